/*
 * Exposes one operation that copies the object's current name; later renames do not follow.
 */
#include "interaction/info/GameObjectInfo.h"

namespace fl {

FL_REGISTER_COMPONENT(GameObjectInfo) { t.op("EditorInitWithSelf", &GameObjectInfo::EditorInitWithSelf); }

void GameObjectInfo::EditorInitWithSelf() { valueName = name(); }

}  // namespace fl
