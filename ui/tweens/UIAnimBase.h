#pragma once
// The base of scripted animations: when the object starts, Init() and, with
// autoStart, Play(). Both do nothing here; kinds override them.
//
// HideAnim and AnimArrayPlay are scene data of this family with no
// behaviour of their own (AnimArrayPlay lists animation players and their
// times for the scenes that carry it).
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <vector>

namespace fl {

class UIAnimBase : public Component {
    FL_COMPONENT(UIAnimBase, Component)

    bool autoStart = true;

    void start() override;

    virtual void Init() {}
    virtual void Play() {}
};

class HideAnim : public UIAnimBase {
    FL_COMPONENT(HideAnim, UIAnimBase)
};

class AnimArrayPlay : public UIAnimBase {
    FL_COMPONENT(AnimArrayPlay, UIAnimBase)

    std::vector<Handle<GameObject>> array;  // the animation players
    std::vector<float> times;
    int index = 0;

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
