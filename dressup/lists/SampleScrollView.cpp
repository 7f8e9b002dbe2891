/*
 * Fills a scroll list with wrapped buttons and controls when it becomes visible. Items arrive in
 * two ways: Init copies the children of dataParent, InitWithData moves existing objects in. Both
 * put each one in its own wrapper and finish with ToBottom, which also undoes the fade from awake.
 */
#include "dressup/lists/SampleScrollView.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(SampleScrollView) {
    t.op("Init", &SampleScrollView::Init);
    // Init names this operation in its invoke call, so the two strings must match.
    t.op("ToBottom", &SampleScrollView::ToBottom);
    t.op("ToTop", &SampleScrollView::ToTop);
}
FL_REGISTER_COMPONENT(SampleScrollViewButton) {}

void SampleScrollView::awake() { MyUGUI::FadeImmediate(&gameObject(), 0.0f); }

void SampleScrollView::start() { Init(); }

GameObject* SampleScrollView::wrap(GameObject* content) {
    GameObject* pack = GameObject::createUI(kPackName, content);
    Transform& t = pack->transform();
    t.setLocalScale({1, 1, 1});
    t.setAnchoredPosition({0, 0});
    // The size is read when the wrapper is made: set btnWidth and btnHeight before filling the
    // list.
    t.setSizeDelta({btnWidth, btnHeight});
    auto* layout = pack->addComponent<ui::LayoutElement>();
    layout->preferredWidth = btnWidth;
    layout->preferredHeight = btnHeight;
    return pack;
}

void SampleScrollView::Init() {
    GameObject* source = dataParent.get();
    GameObject* c = content();
    // Leaves before clearing, so items moved in by InitWithData survive when there is no
    // dataParent.
    if (!source || !c) return;
    // Works on a copy, as destroying a child changes the list being walked.
    std::vector<GameObject*> old(c->children().begin(), c->children().end());
    for (GameObject* o : old) Engine::instance().destroyImmediate(o);
    for (GameObject* templ : std::vector<GameObject*>(source->children().begin(), source->children().end())) {
        GameObject* copy = Engine::instance().instantiate(templ, wrap(c));
        copy->transform().setAnchoredPosition({0, 0});
        copy->setActive(true);
    }
    invoke("ToBottom", 0.01f);
}

void SampleScrollView::InitWithData(const std::vector<GameObject*>& items) {
    GameObject* c = content();
    if (!c) return;
    for (GameObject* item : items) {
        // An item already in a wrapper is passed over, so a repeated call does not nest it twice.
        if (!item || (item->parent() && item->parent()->name() == kPackName)) continue;
        item->transform().setParent(wrap(c), false);
        item->transform().setAnchoredPosition({0, 0});
    }
    ToBottom();
}

void SampleScrollView::ToBottom() {
    ScrollToBottom();
    MyUGUI::FadeImmediate(&gameObject(), 1.0f);
}

}  // namespace fl
