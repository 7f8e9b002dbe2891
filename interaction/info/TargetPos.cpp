/*
 * Moves a marker under its hierarchy's top in awake() and creates new markers from code. Both
 * factories leave Auto2Root false, so their markers stay where they were created.
 */
#include "interaction/info/TargetPos.h"

namespace fl {

FL_REGISTER_COMPONENT(TargetPos) {}

void TargetPos::awake() {
    if (!Auto2Root) return;
    GameObject* top = transform().root();
    // Skipped when the marker is the top itself or already its direct child.
    if (top && top != &gameObject() && gameObject().parent() != top) transform().setParent(top, true);
}

GameObject* TargetPos::CreateTargetPosGO() {
    GameObject* marker = GameObject::create("targetPos");
    marker->addComponent<TargetPos>();
    return marker;
}

GameObject* TargetPos::CreateNewTran(const std::string& name, GameObject* parent) {
    GameObject* marker = GameObject::create(name, parent);
    marker->transform().setLocalPosition({0, 0, 0});
    marker->addComponent<TargetPos>();
    return marker;
}

}  // namespace fl
