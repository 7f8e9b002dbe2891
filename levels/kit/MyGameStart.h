#pragma once
// The level's first step: when the scene starts, `myMessage` is sent after
// `delayTime` seconds (once per scene start).
//
//   auto* start = GameObject::create("GameStart")->addComponent<MyGameStart>();
//   start->myMessage = MyMessage(logic, "Play");
#include "engine/core/component.h"
#include "runtime/MyMessage.h"

namespace fl {

class MyGameStart : public Component {
    FL_COMPONENT(MyGameStart, Component)

    MyMessage myMessage;
    float delayTime = 0.5f;

    void start() override;
    void Send();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
