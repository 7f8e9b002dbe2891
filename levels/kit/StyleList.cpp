/*
 * Turns catalogue entries into style choices, stacks those choices as transparent pictures on the
 * landmark, and builds the card panel that switches between them. buildStyles comes first, since
 * its changer is the target handed to buildStyleList, and both need the same choices. A tapped
 * card sends ChangeDisplay to the changer's object with the Item_ object as value; the name in
 * that object's GameObjectInfo is the one the matching picture under the changer was created with.
 */
#include "levels/kit/StyleList.h"

#include "dressup/lists/ScrollViewWithDressUpBtn.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interaction/change/ChangeDisplayManager.h"
#include "interaction/info/GameObjectInfo.h"
#include "interaction/touch/ItemSelectEffectBG.h"
#include "runtime/ObjectLook.h"
#include "shell/map/DecorationCatalogue.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewItemDisplay.h"

#include <algorithm>

namespace fl::kit {

namespace {

// The named place of a catalogue group (its first place when `place` is
// empty), or nullptr.
const DecorationPlace* findPlace(const DecorationGroup* g, const std::string& place) {
    // A group without places has to stop here, as front() on an empty vector is undefined
    // behaviour.
    if (!g || g->places.empty()) return nullptr;
    if (place.empty()) return &g->places.front();
    auto it = std::find_if(g->places.begin(), g->places.end(), [&](const DecorationPlace& p) { return p.name == place; });
    return it == g->places.end() ? nullptr : &*it;
}

}  // namespace

std::vector<StyleChoice> catalogueStyles(Landmark landmark, const std::string& group, const std::string& place) {
    std::vector<StyleChoice> out;
    const DecorationGroup* g = landmarkDecorations(landmark).group(group);
    const DecorationPlace* where = findPlace(g, place);
    // A found place implies a found group, which is why g can be used below without a check of its
    // own.
    if (!where) return out;
    for (int i = 0; i < kItemsPerGroup; ++i) out.push_back({g->items[static_cast<std::size_t>(i)], where->spriteOf(i)});
    return out;
}

StylePlace cataloguePlace(Landmark landmark, const std::string& group, const std::string& place, float scale) {
    const DecorationPlace* where = findPlace(landmarkDecorations(landmark).group(group), place);
    if (!where) return {};
    // With scale 2, an offset of {10, -20} and a size of {50, 30} become {20, -40} and {100, 60}.
    return {where->offset * scale, where->size * scale};
}

ChangeDisplayManager* buildStyles(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                                  const std::vector<StyleChoice>& styles) {
    GameObject* node = build::node(name, parent, pos, size);
    look::setAlpha(node, 1.0f);
    look::setTouchable(node, false);
    for (const StyleChoice& s : styles) {
        GameObject* style = build::picture(s.name, node, s.sprite, {}, size);
        look::setAlpha(style, 0.0f);
    }
    auto* changer = node->addComponent<ChangeDisplayManager>();
    changer->content = node;
    return changer;
}

GameObject* styleCard(GameObject* parent, const StyleChoice& style, Vec2 pos, const StyleListLook& look,
                      MyMessage click) {
    GameObject* card = build::picture("Slot_" + style.name, parent, look.card, pos, look.cardSize);
    GameObject* item = build::node("Item_" + style.name, card, {}, look.cardSize);
    // Fully transparent, this image gives the button a surface as large as the card.
    build::image(item, "ui/white", Color{1, 1, 1, 0});
    item->addComponent<ui::Button>();
    item->addComponent<GameObjectInfo>()->valueName = style.name;
    // click was passed by value, so each card can name its own item; the value must be set before
    // the message is copied into clickMsg.
    click.value = Value(Handle<GameObject>(item));
    item->addComponent<ButtonWithEvent>()->clickMsg = click;
    item->addComponent<ItemSelectEffectBtn>();
    GameObject* icon = build::picture("Icon", item, style.sprite, {}, look.cardSize * look.iconScale);
    icon->getComponent<ui::Image>()->preserveAspect = true;
    // A touchable icon would lie over the item and could take the tap meant for it.
    look::setTouchable(icon, false);
    return item;
}

StyleList buildStyleList(const std::string& name, GameObject* parent, Vec2 pos, ChangeDisplayManager* target,
                         const std::vector<StyleChoice>& styles, const MyMessage& finMsg, const StyleListLook& look) {
    StyleList out;
    GameObject* root = build::picture(name, parent, look.panel, pos, look.panelSize);
    out.root = root;
    auto* slide = root->addComponent<ViewItemDisplay>();
    slide->displayAnimType = DisplayAnimType::MoveRight;

    GameObject* viewport = build::node("Viewport", root, {}, look.panelSize);
    GameObject* content = build::node("Content", viewport, {}, look.panelSize);
    const float count = static_cast<float>(styles.size());
    // Three cards of 180 with gaps of 24 make 3 * 180 + 2 * 24 = 588, so their centres come out at
    // 204, 0 and -204. For an empty list the max keeps the number of gaps from becoming -1.
    const float column = count * look.cardSize.y + std::max(0.0f, count - 1) * look.spacing;
    float y = column / 2 - look.cardSize.y / 2;
    for (const StyleChoice& s : styles) {
        out.items.push_back(styleCard(content, s, {0, y}, look,
                                      MyMessage(target ? &target->gameObject() : nullptr, "ChangeDisplay",
                                                "ChangeDisplayManager")));
        y -= look.cardSize.y + look.spacing;
    }

    GameObject* done = build::picture("Done", root, look.done, look.donePos, look.doneSize);
    auto* pop = done->addComponent<ViewItemDisplay>();
    pop->displayAnimType = DisplayAnimType::Scale;
    out.done = done;

    auto* list = root->addComponent<ScrollViewWithDressUpBtn>();
    list->triggerGameObject = target ? &target->gameObject() : nullptr;
    list->finishBtn = done;
    list->finMsg = finMsg;
    out.view = list;
    return out;
}

}  // namespace fl::kit
