#pragma once
// A step of a tool's sequence on a child object of its own, so that each
// object receives a message name once (a tool root that carries a
// UIInteractiveManager must not carry a second "Play" or "PlayNext").
//
//   kit::step<ClickOneTime>("s1", tool)->IsPointerDown = true;
//   kit::step<SendMessageOneTime>("s2", tool)->myMessage = MyMessage(logic, "ShowPanZi");
#include "engine/core/game_object.h"

#include <string>

namespace fl::kit {

template <typename Step>
Step* step(const std::string& name, GameObject* tool) {
    return GameObject::createUI(name, tool)->addComponent<Step>();
}

}  // namespace fl::kit
