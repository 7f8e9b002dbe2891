#include "interaction/guide/GuideBuild.h"

#include "effects/ParticleTemplates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "ui/helpers/UiBuild.h"

namespace fl {
namespace {

// Big enough for a small child to see at once.
constexpr Vec2 kHandSize{180, 206};
// Where the fingertip is on the hand picture (UI units from its top-left).
constexpr Vec2 kFingertip{44 * 180.0f / 140, 10 * 206.0f / 160};
constexpr Vec2 kRingSize{170, 170};
constexpr Vec2 kTargetSize{140, 140};
constexpr Vec2 kArrowSize{130, 156};

// A picture that lets touches through to what it points at.
GameObject* passThroughPicture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos,
                               Vec2 size) {
    GameObject* p = build::picture(name, parent, sprite, pos, size);
    if (auto* img = p->getComponent<ui::Image>()) img->raycastTarget = false;
    return p;
}

}  // namespace

Guide* buildGuide(GameObject* canvas) {
    GameObject* root = build::stretched("Guide", canvas);
    root->addComponent<ui::CanvasGroup>()->blocksRaycasts = false;

    GameObject* target = build::node("ClickPosition", root, {}, kTargetSize);
    target->addComponent<GuideClickPos>();

    GameObject* ring = passThroughPicture("Circle", root, "guide/ring", {}, kRingSize);

    // The hand's origin is the spot; its picture hangs from the fingertip.
    GameObject* hand = build::node("Hand", root, {}, kHandSize);
    GameObject* finger = passThroughPicture("Finger", hand, "guide/hand", {}, kHandSize);
    finger->transform().setPivot({kFingertip.x / kHandSize.x, 1.0f - kFingertip.y / kHandSize.y});
    finger->transform().setAnchoredPosition({0, 0});

    // The arrow's origin is the spot; the picture stands above it, tip down.
    GameObject* arrow = build::node("Arrow", root, {}, kArrowSize);
    arrow->addComponent<ui::CanvasGroup>()->alpha = 0;
    passThroughPicture("Picture", arrow, "guide/arrow", {0, kArrowSize.y * 0.5f + 10}, kArrowSize);

    GameObject* particles = build::node("ParticleCircle", root, {}, kRingSize);
    addSparkleRing(particles);

    auto* guide = root->addComponent<Guide>();
    guide->hand = hand;
    guide->finger = finger;
    guide->circle = ring;
    guide->ClickPosition = target;
    guide->arrow = arrow;
    guide->particleCircle = particles;
    return guide;
}

}  // namespace fl
