#include "ui/helpers/UiBuild.h"

#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fl::build {

GameObject* rootCanvas(const std::string& name, int sortingOrder, Vec2 reference, float match) {
    GameObject* c = GameObject::createUI(name);
    c->addComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = c->addComponent<ui::CanvasScaler>();
    scaler->referenceResolution = reference;
    scaler->matchWidthOrHeight = match;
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
    o->transform().setSizeDelta({0, 0});
    return o;
}

ui::Image* image(GameObject* obj, const std::string& spritePath, Color tint) {
    auto* img = obj->getOrAddComponent<ui::Image>();
    img->setSprite(loadSprite(spritePath));
    img->color = tint;
    return img;
}

GameObject* picture(const std::string& name, GameObject* parent, const std::string& spritePath, Vec2 pos, Vec2 size,
                    Color tint) {
    GameObject* o = node(name, parent, pos, size);
    ui::Image* img = image(o, spritePath, tint);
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

}  // namespace fl::build
