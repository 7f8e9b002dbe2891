#pragma once
// A container that pours solid pieces (a bowl of cherries, a scoop of
// pebbles): Play sends startMsg, plays soundName (unless empty) and throws
// ten pieces, one every 0.1 s, each a copy of a random template made at
// `export` that flies to movePos (shifted by up to flyOffset world units on x
// and y) in 0.5 s, fades out in 0.2 s and is gone. The templates are the
// children of prefsbParent, which is switched off at start-up.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"

#include <string>
#include <vector>

namespace fl {

class DaoGuTi : public Component {
    FL_COMPONENT(DaoGuTi, Component)

    static constexpr int kPieces = 10;

    Handle<GameObject> exportPos;  // where the pieces are made ("export")
    Handle<GameObject> movePos;
    Handle<GameObject> prefsbParent;
    std::vector<Handle<GameObject>> prefabs;
    float flyOffset = 0.1f;
    std::string soundName;
    MyMessage startMsg;

    void start() override;
    void Play();

    void remapAfterClone(const CloneMap& map) override;

private:
    void throwPiece(int i);
};

}  // namespace fl
