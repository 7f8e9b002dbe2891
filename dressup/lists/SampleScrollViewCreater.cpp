/*
 * Turns loose items under an object into a scroll list whose entries can be pulled out. EditorInit
 * runs the steps in order: collect the items and their size, bring in the background, find or
 * create the list and size it from both, move the items in, then give each one an inactive copy
 * and a DragBtnCreater. The steps share items, itemWidth, itemHeight, BG and sampleScrollView, so
 * a step called alone works with what earlier ones left there.
 */
#include "dressup/lists/SampleScrollViewCreater.h"

#include "dressup/lists/SampleScrollView.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "interaction/buttons/DragBtn.h"
#include "interaction/buttons/DragBtnCreater.h"
#include "runtime/MyMessage.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(SampleScrollViewCreater) {
    t.op("EditorInit", &SampleScrollViewCreater::EditorInit);
    t.op("ItemParentInit", &SampleScrollViewCreater::ItemParentInit);
    t.op("ItemInit", &SampleScrollViewCreater::ItemInit);
    t.op("ScrollViewInit", &SampleScrollViewCreater::ScrollViewInit);
    // Wrapped in a lambda because the operation receives a Value, which must be turned into an
    // object; the returned copy is dropped.
    t.op("PrefabInit", [](SampleScrollViewCreater& c, const Value& v) { c.PrefabInit(asObject(v)); });
}

namespace {

// A vertical scroll list that clips its rows: viewport, content stacking the
// rows from the top, a SampleScrollView over it.
GameObject* emptyList(GameObject* parent) {
    GameObject* list = GameObject::createUI(SampleScrollViewCreater::kListName, parent);
    // A starting size only; ScrollViewInit replaces it.
    list->transform().setSizeDelta({300, 600});
    GameObject* content = AddVerticalScrollArea(list);
    list->getComponent<ui::ScrollRect>()->movementType = ui::ScrollRect::MovementType::Clamped;
    list->addComponent<SampleScrollView>()->m_content = Handle<GameObject>(content);
    return list;
}

}  // namespace

void SampleScrollViewCreater::RegisterTemplate(Engine& engine) { engine.registerTemplate(kEmptyListPath, emptyList); }

GameObject* SampleScrollViewCreater::background() {
    GameObject* bg = BG.get();
    // A background already under this object is used as it is. One from elsewhere is copied and BG
    // is pointed at the copy, so a second call finds a child and makes no further copy.
    if (!bg || bg->parent() == &gameObject()) return bg;
    GameObject* copy = Engine::instance().instantiate(bg, &gameObject());
    copy->setName(bg->name());
    copy->transform().setAnchoredPosition({0, 0});
    copy->transform().setSiblingIndex(0);  // behind the list
    BG = Handle<GameObject>(copy);
    return copy;
}

void SampleScrollViewCreater::ItemParentInit() {
    GameObject* parent = itemsParent.get();
    if (!parent) parent = gameObject().find(kItemsParentName);
    if (!parent) {
        // Listed before the new parent is created, so that the parent is not among the objects to
        // move, and so that moving them does not disturb the loop.
        std::vector<GameObject*> loose(gameObject().children().begin(), gameObject().children().end());
        parent = GameObject::createUI(kItemsParentName, &gameObject());
        for (GameObject* o : loose)
            if (o != BG.get() && o->name() != kListName) o->transform().setParent(parent, false);
    }
    itemsParent = Handle<GameObject>(parent);
    // Rebuilt from the parent's present children, so repeated calls do not pile up duplicates.
    items.clear();
    for (GameObject* o : parent->children()) items.emplace_back(o);
    if (!items.empty()) {
        // The first item sets the size for all of them. With no items the earlier width and height
        // stay.
        const Vec2 size = items.front()->transform().sizeDelta();
        itemWidth = size.x;
        itemHeight = size.y;
    }
}

void SampleScrollViewCreater::ScrollViewInit() {
    // An assigned list comes first, then a child of the expected name; only when both are missing
    // is one made from the template.
    GameObject* list = sampleScrollView ? &sampleScrollView->gameObject() : gameObject().find(kListName);
    if (!list) {
        Engine& engine = Engine::instance();
        if (!engine.hasTemplate(kEmptyListPath)) RegisterTemplate(engine);
        list = engine.instantiate(kEmptyListPath, &gameObject());
        if (!list) return;
        list->setName(kListName);
    }
    auto* view = list->getComponent<SampleScrollView>();
    if (!view) {
        log::error("{}: {} has no SampleScrollView", gameObject().name(), list->name());
        return;
    }
    sampleScrollView = Handle<SampleScrollView>(view);
    // Without a background the list is as tall as its items: 4 of 70 give 280. An empty list
    // counts as one row.
    Vec2 size{itemWidth, itemHeight * static_cast<float>(std::max<std::size_t>(items.size(), 1))};
    Vec2 at{0, 0};
    // A background overrides that size, so background() has to run first for the list to be
    // measured against its copy.
    if (GameObject* bg = BG.get()) {
        size = {bg->transform().width(), bg->transform().height() * kListHeightShare};
        at = bg->transform().anchoredPosition();
    }
    list->transform().setSizeDelta(size);
    list->transform().setAnchoredPosition(at);
    const float rows = static_cast<float>(std::max<std::size_t>(items.size(), 1));
    view->btnWidth = itemWidth;
    // Rows share the list height but do not shrink below the item: in a list of 600, 4 items of 70
    // get 150 each, while 10 would get 60 and so keep 70, making the content longer than the view.
    view->btnHeight = std::max(itemHeight, size.y / rows);
}

GameObject* SampleScrollViewCreater::PrefabInit(GameObject* ParentItem) {
    if (!ParentItem) return nullptr;
    // An existing copy is returned unchanged, so later changes to the item or to
    // prefabComponentNames do not reach it.
    if (GameObject* old = ParentItem->find(kPrefabName)) return old;
    // Copied beside the item, then moved under it (a copy made straight under
    // its own original would copy itself again).
    GameObject* copy = Engine::instance().instantiate(ParentItem, ParentItem->parent());
    if (!copy) return nullptr;
    copy->transform().setParent(ParentItem, false);
    copy->setName(kPrefabName);
    copy->transform().setAnchoredPosition({0, 0});
    copy->transform().setLocalScale({1, 1, 1});
    // Added to the copy alone; the item itself gets a DragBtnCreater in ItemInit.
    copy->addComponent<DragBtn>()->myTriggerCheck.castLayerMask = castLayerMask;
    for (const std::string& name : prefabComponentNames) copy->addComponentByName(name);  // an unknown name is logged
    copy->setActive(false);
    // First below the item: what the pull-out takes when it looks for its copy.
    copy->transform().setSiblingIndex(0);
    return copy;
}

void SampleScrollViewCreater::ItemInit() {
    for (const Handle<GameObject>& h : items) {
        GameObject* item = h.get();
        // DragBtnCreater marks a finished item, so running this again handles only new ones.
        if (!item || item->getComponent<DragBtnCreater>()) continue;
        // The item is made ready first, so that its copy says what it says.
        for (const std::string& name : itemComponentNames)
            if (!item->getComponentByName(name)) item->addComponentByName(name);  // an unknown name is logged
        // Sent before PrefabInit, so whatever the message sets up on the item is there to be
        // copied.
        if (!itemInitFunName.empty()) MyMessage::SendMessageOneTime(item, itemInitFunName);
        GameObject* prefab = PrefabInit(item);
        auto* creater = item->addComponent<DragBtnCreater>();
        creater->copyTemplate = Handle<GameObject>(prefab);
        creater->isVerticalListener = isVerticalListener;
        creater->isHorizontalListener = isHorizontalListener;
    }
}

void SampleScrollViewCreater::EditorInit() {
    // The whole build runs once per object; later calls return here.
    if (m_built) return;
    m_built = true;
    ItemParentInit();
    background();
    ScrollViewInit();
    // If no list could be set up, the items stay under their parent and are still prepared below.
    if (SampleScrollView* view = sampleScrollView.get()) {
        std::vector<GameObject*> list;
        for (const Handle<GameObject>& h : items)
            if (GameObject* o = h.get()) list.push_back(o);
        view->InitWithData(list);
    }
    // In the list now: the pull direction follows its scrolling.
    ItemInit();
    // Removed only once every child has moved into the list; items left behind keep their parent.
    // The handle is cleared along with it.
    if (GameObject* parent = itemsParent.get(); parent && parent->childCount() == 0) {
        Engine::instance().destroy(parent);
        itemsParent = {};
    }
}

// Points a clone's handles at the objects copied with it; left alone, they would still refer to
// those of the original.
void SampleScrollViewCreater::remapAfterClone(const CloneMap& map) {
    BG = map.remap(BG);
    itemsParent = map.remap(itemsParent);
    for (auto& h : items) h = map.remap(h);
    sampleScrollView = map.remap(sampleScrollView);
}

}  // namespace fl
