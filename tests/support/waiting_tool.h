#pragma once
// A tool of a level's strip reduced to its step sequence: two long waits, so
// it plays when the level plays it and stays on its first step until the
// level pushes it on ("PlayNext").
#include "levels/kit/Steps.h"
#include "runtime/steps/DelayOneTime.h"
#include "runtime/steps/UIInteractiveManager.h"
#include "tests/support/game_test.h"

#include <string>

namespace fltest {

inline fl::UIInteractiveManager* waitingTool(const std::string& name, fl::GameObject* parent) {
    fl::GameObject* tool = GameTest::element(name, parent, {0, 0}, {100, 100});
    auto* seq = tool->addComponent<fl::UIInteractiveManager>();
    seq->AutoPlayFirst = false;
    fl::kit::step<fl::DelayOneTime>("s1", tool)->delayTime = 9999;
    fl::kit::step<fl::DelayOneTime>("s2", tool)->delayTime = 9999;
    return seq;
}

}  // namespace fltest
