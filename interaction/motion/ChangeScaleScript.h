#pragma once
// A set-up aid for UI layouts drawn at one scale and wanted at another: it
// bakes local scales into rectangle sizes, so that every rectangle of the
// subtree ends with scale 1 and the same look (place and size on the
// screen). Objects without a rectangle keep their scale.
//
//   ChangeScale()      rectangle by rectangle from rootTran down: the
//                      children step aside under a temporary object
//                      "tempGO" while their parent is resized, then come
//                      back (keeping where they are) and are treated the same
//   ChangeScale2(t, s) the same by arithmetic: s is the scale accumulated
//                      above t, multiplied down the tree
//   ScaleCallBack()    the object's image takes its picture's own size and a
//                      scale that keeps its shown size
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace fl {

class ChangeScaleScript : public Component {
    FL_COMPONENT(ChangeScaleScript, Component)

    // The top of the subtree (this object when empty).
    Handle<GameObject> rootTran;
    // The temporary holder while ChangeScale() runs.
    Handle<GameObject> tempTran;

    void ChangeScale();
    void ChangeScale2(Transform* tran, Vec3 parentScale);
    void ScaleCallBack();

    void remapAfterClone(const CloneMap& map) override;

private:
    GameObject* root();
    void bakeAside(GameObject& rect, GameObject& temp);
    void bakeBelow(Transform& tran, Vec3 parentScale, Vec3 oldLocal, Vec2 oldSize);
};

}  // namespace fl
