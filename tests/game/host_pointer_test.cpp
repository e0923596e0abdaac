// How the hosts read SDL's input, and the desktop's pointer ids: the mouse and touch-screen fingers down at the same
// time never share a touch id, whatever order they go down and up in, and a finger keeps its id until it lifts.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "host/common/pointer_ids.h"
#include "host/common/sdl_input.h"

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

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The same events through the desktop's and the Android host's reading: what each makes of them.
TEST(SdlInput, BothHostsReadFingersAndBackAlikeAndOnlyTheDesktopTheMouse) {
    using Kind = GameInput::Kind;
    // A 200 x 100 window whose left quarter is a bar that takes no touch; mouse coordinates are half
    // the output pixels (a high-density screen).
    const SdlInput::Window window{.size = {200, 100},
                                  .mouseToPixels =
                                      [](float x, float y) {
                                          return gw::Vec2{2 * x, 2 * y};
                                      },
                                  .takesTouchAt = [](gw::Vec2 p) { return p.x >= 50; }};
    struct Step {
        SDL_Event event;
        std::optional<GameInput> desktop, android;
    };
    auto in = [](Kind k, int id, float x, float y) { return std::optional<GameInput>(GameInput{k, id, {x, y}}); };
    const std::optional<GameInput> none;
    const std::optional<GameInput> back = GameInput{Kind::BackPressed, 0, {}},
                                   up = GameInput{Kind::BackReleased, 0, {}};
    const int m = PointerIds::kMouse;
    const Step steps[] = {
        {Mouse(SDL_MOUSEMOTION, 40, 10), none, none},      // no button down
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), none, none},  // in the bar
        {Mouse(SDL_MOUSEBUTTONDOWN, 40, 10), in(Kind::TouchBegan, m, 80, 20), none},
        {Mouse(SDL_MOUSEBUTTONDOWN, 45, 10), none, none},                        // already down
        {Mouse(SDL_MOUSEMOTION, 5, 10), in(Kind::TouchMoved, m, 10, 20), none},  // moves may leave
        {Mouse(SDL_MOUSEMOTION, 60, 10, SDL_TOUCH_MOUSEID), none, none},         // a touch screen's copy
        {Mouse(SDL_MOUSEBUTTONUP, 6, 10), in(Kind::TouchEnded, m, 12, 20), none},
        {Finger(SDL_FINGERDOWN, 7, 0.1f, 0.5f), none, none},  // lands in the bar: no id
        {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), none, none},
        {Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), none, none},
        {Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f), in(Kind::TouchBegan, 0, 100, 50), in(Kind::TouchBegan, 0, 100, 50)},
        {Finger(SDL_FINGERDOWN, 3, 0.75f, 0.25f), in(Kind::TouchBegan, 1, 150, 25), in(Kind::TouchBegan, 1, 150, 25)},
        {Finger(SDL_FINGERMOTION, 9, 0.1f, 0.5f), in(Kind::TouchMoved, 0, 20, 50), in(Kind::TouchMoved, 0, 20, 50)},
        {Finger(SDL_FINGERUP, 9, 0.1f, 0.5f), in(Kind::TouchEnded, 0, 20, 50), in(Kind::TouchEnded, 0, 20, 50)},
        {Finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f), none, none},  // lifted: forgotten
        {Key(SDL_KEYDOWN, SDLK_AC_BACK), back, back},
        {Key(SDL_KEYDOWN, SDLK_AC_BACK, true), none, none},  // held: one press
        {Key(SDL_KEYUP, SDLK_AC_BACK), up, up},
        {Key(SDL_KEYDOWN, SDLK_ESCAPE), back, none},
        {Key(SDL_KEYUP, SDLK_BACKSPACE), up, none},
        {Key(SDL_KEYDOWN, SDLK_a), none, none},
    };
    SdlInput desktop(true), android(false);
    SdlInput::Window androidWindow = window;
    androidWindow.mouseToPixels = nullptr;  // the Android host gives none: the mouse is never read there
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(i++));
        for (auto [host, got, want] : {std::tuple{"desktop", desktop.read(s.event, window), s.desktop},
                                       std::tuple{"android", android.read(s.event, androidWindow), s.android}}) {
            ASSERT_EQ(got.has_value(), want.has_value()) << host;
            if (!got) continue;
            EXPECT_EQ(static_cast<int>(got->kind), static_cast<int>(want->kind)) << host;
            EXPECT_EQ(got->id, want->id) << host;
            EXPECT_FLOAT_EQ(got->window.x, want->window.x) << host;
            EXPECT_FLOAT_EQ(got->window.y, want->window.y) << host;
        }
    }
}

}  // namespace
