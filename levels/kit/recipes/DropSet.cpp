/*
 * Builds a game of dropping pieces into slots. dropSet comes first, because it creates the Pieces
 * and Slots parents that dropPiece and dropSlot fill. The dragging component and the StepFinish on
 * the game object share the same Slots parent, so a slot placed elsewhere would be outside what
 * they are given. When a slot's trigger fires, the piece fades out there and a sound and sparkle
 * follow.
 */
#include "effects/ParticleManager.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "interaction/carry/ItemFinish.h"
#include "interaction/carry/StepFinish.h"
#include "interaction/change/RepeatedlyDragItemToChange.h"
#include "interaction/drag/UIDragFSM.h"
#include "interaction/triggers/DisplayChangeWithTrigger.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/triggers/TriggerQuery.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/ObjectLook.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"
#include "ui/helpers/UiBuild.h"

namespace fl::kit {

namespace {
constexpr float kPieceFadeSeconds = 0.2f;
constexpr const char* kLandSound = "换装小件";
}  // namespace

DropSet dropSet(const std::string& name, GameObject* parent, GameObject* slotParent, const MyMessage& finish) {
    DropSet set;
    set.game = build::stretched(name, parent);
    set.pieces = build::stretched("Pieces", set.game);
    set.pieces->addComponent<ui::CanvasGroup>()->blocksRaycasts = false;  // until the game is played
    // Slots may hang under another parent than the pieces, so the positions given to dropSlot and
    // dropPiece need not share an origin.
    set.slots = build::stretched("Slots", slotParent);
    set.drag = set.game->addComponent<RepeatedlyDragItemToChange>();
    set.drag->DragItemParent = set.pieces;
    set.drag->TargetParent = set.slots;
    set.drag->useAnim = true;
    set.finish = set.game->addComponent<StepFinish>();
    set.finish->TargetParent = set.slots;
    set.finish->finishMessage = finish;
    return set;
}

GameObject* dropPiece(DropSet& set, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    GameObject* piece = build::picture(name, set.pieces, sprite, pos, size);
    piece->addComponent<ui::CanvasGroup>();
    auto* drag = piece->addComponent<UIDragFSM>();
    drag->isTriggerWithDragEnd = true;
    drag->ResetPosWhenDragEnd = true;
    drag->UseStartPos = true;
    drag->TopLayerWhenDrag = true;
    return piece;
}

GameObject* dropSlot(DropSet& set, const std::string& name, const std::string& outlineSprite,
                     const std::string& filledSprite, Vec2 pos, Vec2 size) {
    GameObject* slot = build::node(name, set.slots, pos, size);
    auto* target = slot->addComponent<TriggerActivation>();
    triggers::addArea(slot, size);
    // Has to follow addArea, so that the collider made for the area is switched off too.
    for (Collider2D* c : slot->getComponents<Collider2D>()) c->setEnabled(false);  // until the game is played
    // No outline sprite: the place shows nothing until a piece lands (a
    // basket's mouth, say).
    GameObject* empty = outlineSprite.empty() ? build::node("Empty", slot, {}, size)
                                              : build::picture("Empty", slot, outlineSprite, {}, size);
    // The plain node made for an empty outline name may carry no image, hence the check.
    if (auto* img = empty->getComponent<ui::Image>()) img->raycastTarget = false;
    GameObject* filled = build::picture("Filled", slot, filledSprite, {}, size);
    filled->getComponent<ui::Image>()->raycastTarget = false;
    // The filled picture is there from the start but unseen; the two arrays below hold the looks
    // before and after the change.
    look::setAlpha(filled, 0);
    slot->addComponent<ItemFinish>();
    auto* looks = slot->addComponent<DisplayChangeWithTrigger>();
    looks->tranArray1 = {Handle<GameObject>(empty)};
    looks->tranArray2 = {Handle<GameObject>(filled)};
    // The dropped piece melts into the one drawn in place, with a sparkle:
    // it fades where it was let go, not back where it lay (a drag that ends
    // puts the piece back home before the slot hears of it).
    target->OnTrigger.addPersistentListener([s = Handle<GameObject>(slot)](Vec3 at, GameObject* piece) {
        if (piece) {
            // Only x and y come from the trigger; the piece keeps its own z and so its depth.
            const Vec3 now = piece->transform().position();
            piece->transform().setPosition({at.x, at.y, now.z});
            MyUGUI::FadeWithRay(piece, 0, kPieceFadeSeconds);
        }
        MyPlaySound::Play(kLandSound);
        // The listener holds a handle, not a pointer, since the slot may be gone when it fires.
        // This inner name hides the position parameter, which is no longer needed here.
        if (GameObject* at = s.get())
            if (ParticleManager* particles = ParticleManager::Instance()) particles->SmallSuccess(at);
    });
    return slot;
}

}  // namespace fl::kit
