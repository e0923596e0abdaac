// The desktop's pointer ids: the mouse and touch-screen fingers down at the same time never share a
// touch id, whatever order they go down and up in, and a finger keeps its id until it lifts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/common/pointer_ids.h"

namespace {

TEST(PointerIds, PointersDownTogetherNeverShareAnId) {
    // Each step: 'm' / 'M' mouse down / up, 'a'..'c' / 'A'..'C' that finger down / up.
    const char* const sequences[] = {
        "am",       // a finger first, then the mouse
        "ma",       // the mouse first, then a finger
        "abAcm",    // a freed id is reused by the next finger, the mouse still apart
        "mabMcAm",  // the mouse comes and goes between fingers
        "abcBAbm",
    };
    for (const char* seq : sequences) {
        PointerIds ids;
        std::map<char, int> down;  // pointer -> its id while down
        for (const char* s = seq; *s; ++s) {
            char c = *s;
            if (c == 'm')
                down['m'] = PointerIds::kMouse;
            else if (c == 'M')
                down.erase('m');
            else if (c >= 'a' && c <= 'z')
                down[c] = ids.fingerDown(c);
            else {
                ids.fingerUp(c - 'A' + 'a');
                down.erase(c - 'A' + 'a');
            }
            std::map<int, char> owner;
            for (auto& [pointer, id] : down) {
                if (pointer != 'm') {
                    EXPECT_EQ(ids.finger(pointer), id) << seq << ": finger " << pointer;
                }
                auto [it, fresh] = owner.insert({id, pointer});
                EXPECT_TRUE(fresh) << seq << " after step " << (s - seq) << ": " << pointer << " and " << it->second
                                   << " share id " << id;
            }
        }
    }
}

TEST(PointerIds, FingersTakeTheSmallestFreeIdAndForgetOnLift) {
    PointerIds ids;
    EXPECT_EQ(ids.fingerDown(7), 0);
    EXPECT_EQ(ids.fingerDown(9), 1);
    EXPECT_EQ(ids.fingerDown(7), 0) << "a finger already down keeps its id";
    ids.fingerUp(7);
    EXPECT_FALSE(ids.finger(7));
    EXPECT_EQ(ids.fingerDown(3), 0);
    EXPECT_EQ(ids.finger(9), 1);
}

}  // namespace
