#pragma once
// A level's calls on its tools through the handles it keeps: start a tool's
// sequence, move it on, show its mark, or send an object a message. A tool
// that is gone is skipped.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "runtime/MyMessage.h"
#include "runtime/steps/UIInteractiveManager.h"

namespace fl::kit {

inline void play(const Handle<UIInteractiveManager>& tool) {
    if (UIInteractiveManager* t = tool.get()) t->Play();
}
inline void playNext(const Handle<UIInteractiveManager>& tool) {
    if (UIInteractiveManager* t = tool.get()) t->PlayNext();
}
inline void showMark(const Handle<UIInteractiveManager>& tool) {
    if (UIInteractiveManager* t = tool.get()) t->ShowMark();
}
inline void send(const Handle<GameObject>& target, const char* message) {
    if (GameObject* go = target.get()) MyMessage(go, message).SendMessage();
}

}  // namespace fl::kit
