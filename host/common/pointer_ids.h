// Touch ids of the hosts' pointers: the desktop mouse has an id of its own and touch-screen fingers take the
// smallest free id from 0 on, so no two pointers down at the same time share an id.
#pragma once
#include <cstdint>
#include <map>
#include <optional>

class PointerIds {
public:
    // Above every id a finger can get while fewer than this many fingers are down.
    static constexpr int kMouse = 100;

    // A finger touched the screen (SDL's finger id): the id it keeps until it lifts.
    int fingerDown(int64_t finger);
    // The id of a finger that is down; nothing for one that never went down where the game could see it.
    std::optional<int> finger(int64_t finger) const;
    void fingerUp(int64_t finger);

private:
    std::map<int64_t, int> fingers_;
};
