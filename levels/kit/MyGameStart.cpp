/*
 * start schedules Send by name, so that string must match the registered one; cloning redirects
 * the message's target.
 */
#include "levels/kit/MyGameStart.h"

#include "engine/core/game_object.h"

namespace fl {

FL_REGISTER_COMPONENT(MyGameStart) { t.op("Send", &MyGameStart::Send); }

void MyGameStart::start() { invoke("Send", delayTime); }

void MyGameStart::Send() { myMessage.SendMessage(); }

void MyGameStart::remapAfterClone(const CloneMap& map) { myMessage.TargetGO = map.remap(myMessage.TargetGO); }

}  // namespace fl
