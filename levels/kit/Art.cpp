/*
 * Builds pictures, labels and spirits with the build helpers, then adjusts the components on the
 * result. hidden and still return the object they were given, so they can wrap a build call in one
 * expression, as spirit does with still.
 */
#include "levels/kit/Art.h"

#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "runtime/ObjectLook.h"
#include "ui/helpers/UiBuild.h"
#include "ui/tweens/UIMoveAnim.h"

namespace fl::kit {

namespace {
constexpr Color kLabel = Color::white();
constexpr Color kLabelOutline = Color::hex(0x5B3A29);
constexpr Vec2 kSpiritSize{170, 206};
}  // namespace

GameObject* art(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size,
                float sharpness) {
    GameObject* o = build::node(name, parent, pos, size);
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(loadSprite(sprite, sharpness));
    // The size is a box to fit in: a picture twice as wide as high, in a 200 by 200 box, shows at
    // 200 by 100.
    img->preserveAspect = true;
    img->raycastTarget = false;
    return o;
}

ui::Text* outlinedLabel(const std::string& name, GameObject* parent, const std::string& key, float size, Vec2 pos,
                        Vec2 box, ui::Alignment alignment) {
    ui::Text* t = build::localizedText(name, parent, key, size, pos, box, kLabel, alignment);
    t->outline = true;
    t->outlineColor = kLabelOutline;
    t->outlineWidth = 5;
    return t;
}

GameObject* hidden(GameObject* o) {
    look::setAlpha(o, 0);
    return o;
}

GameObject* still(GameObject* o) {
    // Only this object's own picture changes; children keep their setting, and an object without
    // an Image comes back as it was.
    if (auto* img = o->getComponent<ui::Image>()) img->raycastTarget = false;
    return o;
}

GameObject* spirit(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, float bob) {
    GameObject* s = build::node(name, parent, pos, kSpiritSize);
    GameObject* body = still(build::picture("Body", s, sprite, {}, kSpiritSize));
    auto* hover = body->addComponent<UIMoveAnim>();
    hover->OffsetY = bob;
    hover->timeMin = 1.1f;
    hover->timeMax = 1.5f;
    return s;
}

}  // namespace fl::kit
