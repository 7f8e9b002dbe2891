/*
 * Turns a stored address and argument into a single engine send. The member form and the Transform
 * form both end in the GameObject overload, which checks the target and the engine before
 * delivering.
 */
#include "runtime/MyMessage.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace fl {

MyMessage::MyMessage(GameObject* target, std::string messageName, std::string componentName, Value value)
    : TargetGO(target), MessageName(std::move(messageName)), ComponentName(std::move(componentName)),
      value(std::move(value)) {}

// The argument stays empty in the copy, so the caller can attach its own.
MyMessage MyMessage::From(const MyMessage& other) {
    MyMessage m;
    m.TargetGO = other.TargetGO;
    m.MessageName = other.MessageName;
    m.ComponentName = other.ComponentName;
    return m;
}

bool MyMessage::SendMessage() const {
    GameObject* target = TargetGO.get();
    // A missing target is an ordinary case here and returns quietly, while the static form warns.
    if (!target) return false;
    return SendMessageOneTime(target, MessageName, ComponentName, value);
}

bool MyMessage::SendMessageOneTime(GameObject* target, std::string_view message, std::string_view componentName,
                                   const Value& value) {
    if (!target || !target->alive()) {
        log::warn("MyMessage: \"{}\" has no target and was not sent", message);
        return false;
    }
    if (!Engine::exists()) {
        log::error("MyMessage: no engine is running; \"{}\" was not sent", message);
        return false;
    }
    Engine::instance().sendMessage(target, message, value, componentName);
    return true;
}

bool MyMessage::SendMessageOneTime(Transform* target, std::string_view message, std::string_view componentName,
                                   const Value& value) {
    // A null Transform becomes a null GameObject, so the overload above gives the warning.
    return SendMessageOneTime(target ? &target->gameObject() : nullptr, message, componentName, value);
}

}  // namespace fl
