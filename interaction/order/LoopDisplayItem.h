#pragma once
// A flip-book that never stops: the pictures (the object's children unless
// set) are shown one at a time, each for `time` seconds, round and round.
// It starts by itself, moving on from the first picture at once.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <vector>

namespace fl {

class LoopDisplayItem : public Component {
    FL_COMPONENT(LoopDisplayItem, Component)

    std::vector<Handle<GameObject>> tranArray;
    int currentIndex = 0;
    // Seconds each picture shows.
    float time = 0.1f;

    void start() override;
    // The next picture, and the one after it `time` seconds later.
    void ShowNext();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
