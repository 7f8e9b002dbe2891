#pragma once
// A notice set up in a scene: "call operation MessageName on TargetGO"
// (optionally on one component type only), with an argument. Components keep
// one as their completion callback (finMsg, finishMessage, clickMsg, ...).
// Delivery is immediate; a target without such an operation is not an error.
#include "engine/core/object.h"
#include "engine/core/value.h"

#include <string>
#include <string_view>

namespace fl {

class GameObject;
class Transform;

struct MyMessage {
    Handle<GameObject> TargetGO;
    std::string MessageName = "Play";
    // When set, only the target's component of this type receives the message.
    std::string ComponentName;
    // The argument passed with the message (an object, usually; or nothing).
    Value value;

    MyMessage() = default;
    MyMessage(GameObject* target, std::string messageName, std::string componentName = {}, Value value = {});
    // The same address as `other` (target, message name, component name),
    // without its argument.
    static MyMessage From(const MyMessage& other);

    // False when there is no target (never set, or its object is gone);
    // otherwise delivers the message and returns true.
    bool SendMessage() const;

    // Calls `message` with `value` on every component of `target` that has
    // it, or only on the component whose type is `componentName` when that is
    // not empty. True once delivered (with or without a receiver); false, with
    // a warning, when there is no target.
    static bool SendMessageOneTime(GameObject* target, std::string_view message, std::string_view componentName = {},
                                   const Value& value = {});
    static bool SendMessageOneTime(Transform* target, std::string_view message, std::string_view componentName = {},
                                   const Value& value = {});
};

}  // namespace fl
