/*
 * Creates UI objects under a parent and gives them their rectangle, picture or text in one call.
 * The larger helpers rest on the smaller ones: background goes through picture, which uses node
 * and image, and localizedText goes through text. New objects come back already attached, so
 * callers can go on adjusting them. Since anchored works from the size an object has at that
 * moment, it must come after sizing.
 */
#include "ui/helpers/UiBuild.h"

#include "localization/GameTexts.h"
#include "localization/MyLocalizationTextItem.h"

#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/helpers/BackgroundCover.h"

namespace fl::build {

GameObject* rootCanvas(const std::string& name, int sortingOrder, Vec2 reference, float match, Vec2 safeArea) {
    GameObject* c = GameObject::createUI(name);
    c->addComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = c->addComponent<ui::CanvasScaler>();
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
    scaler->safeArea = safeArea;
    c->addComponent<ui::GraphicRaycaster>();
    return c;
}

GameObject* node(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    GameObject* o = GameObject::createUI(name, parent);
    o->transform().setSizeDelta(size);
    o->transform().setAnchoredPosition(pos);
    return o;
}

GameObject* stretched(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::createUI(name, parent);
    o->transform().setAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners, the size delta is the difference from the parent's
    // size, so zero makes the node match the parent.
    o->transform().setSizeDelta({0, 0});
    return o;
}

GameObject* background(const std::string& name, GameObject* canvas, const std::string& spritePath, Vec2 size,
                       Color tint) {
    GameObject* bg = picture(name, canvas, spritePath, {}, size, tint);
    bg->addComponent<BackgroundCover>();
    return bg;
}

void anchored(GameObject* obj, Vec2 anchor, float margin, Vec2 offset) {
    if (!obj) return;
    Transform& t = obj->transform();
    // Measured once, here: an object resized later no longer keeps its margin until this is called
    // again.
    const Vec2 size = t.rect().size();
    t.setAnchors(anchor, anchor);
    // Inward from each edge the anchor touches: right from the left edge,
    // down from the top. The object keeps its pivot (a button still grows
    // and springs about its middle); its outer edge stays `margin` in.
    const Vec2 inward{anchor.x < 0.5f ? 1.0f : anchor.x > 0.5f ? -1.0f : 0.0f,
                      anchor.y < 0.5f ? 1.0f : anchor.y > 0.5f ? -1.0f : 0.0f};
    const Vec2 pivot = t.pivot();
    // Distance from the pivot to the outer edge. A 120 x 120 button with a centred pivot at
    // kTopLeft has inward {1, -1} and toEdge {60, 60}, so a margin of 40 puts its pivot at {100,
    // -100} from the corner. On an axis where the anchor is 0.5, inward is 0, so the margin drops
    // out and only the offset counts.
    const Vec2 toEdge{inward.x > 0 ? pivot.x * size.x : (1 - pivot.x) * size.x,
                      inward.y > 0 ? pivot.y * size.y : (1 - pivot.y) * size.y};
    t.setAnchoredPosition(inward * (Vec2{margin, margin} + toEdge) + offset);
}

ui::Image* image(GameObject* obj, const std::string& spritePath, Color tint) {
    // An image already on the object is reused, so a second call swaps its sprite and tint.
    auto* img = obj->getOrAddComponent<ui::Image>();
    img->setSprite(loadSprite(spritePath));
    img->color = tint;
    return img;
}

GameObject* picture(const std::string& name, GameObject* parent, const std::string& spritePath, Vec2 pos, Vec2 size,
                    Color tint) {
    GameObject* o = node(name, parent, pos, size);
    ui::Image* img = image(o, spritePath, tint);
    // One missing dimension drops both: {300, 0} gives the sprite's own size, not a width of 300.
    // The sprite must be set first, as its size is what counts here.
    if (size.x <= 0 || size.y <= 0) img->setNativeSize();
    return o;
}

ui::Text* text(const std::string& name, GameObject* parent, const std::string& content, float fontSize, Vec2 pos,
               Vec2 size, Color color, ui::Alignment alignment) {
    GameObject* o = node(name, parent, pos, size);
    auto* t = o->addComponent<ui::Text>();
    t->text = content;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    t->raycastTarget = false;
    return t;
}

ui::Text* localizedText(const std::string& name, GameObject* parent, const std::string& textKey, float fontSize,
                        Vec2 pos, Vec2 size, Color color, ui::Alignment alignment) {
    ui::Text* t = text(name, parent, GameTexts::Get(textKey), fontSize, pos, size, color, alignment);
    // The lookup above fills the text once; the key kept here allows a new lookup in another
    // language.
    t->gameObject().addComponent<MyLocalizationTextItem>()->textKey = textKey;
    return t;
}

}  // namespace fl::build
