/*
 * Does the part of a policy view that is the same for both regions: the button hooks, the hold on
 * the running fetch and the layout of the text. A derived Show() calls Reset(), starts its request
 * and gives it to Keep(); the answer comes back through ShowText() or FetchFailed(), and both let
 * go of the request. ShowText() fills the box at once and leaves the final sizing to FitContent()
 * a moment later.
 */
#include "publisher/consent/PolicyTextView.h"

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace fl {

FL_REGISTER_COMPONENT(PolicyTextView) {}

namespace {

std::string shownPart(const std::string& text) {
    if (text.size() <= PolicyTextView::kMaxShownBytes) return text;
    // text[end] is the first byte left out. While it is a UTF-8 continuation byte, the cut would
    // split a character, so it moves back to the lead byte: with a three-byte character at 49150
    // to 49152, end goes from 49152 to 49150.
    std::size_t end = PolicyTextView::kMaxShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "\n…";
}

}  // namespace

void PolicyTextView::onDestroy() { Reset(); }

void PolicyTextView::HookButtons() {
    const Handle<PolicyTextView> self(this);
    if (ui::Button* b = showBtn.get())
        b->onClick.addListener([self] {
            if (PolicyTextView* v = self.get()) v->Show();
        });
    if (ui::Button* b = closeBtn.get())
        b->onClick.addListener([self] {
            if (PolicyTextView* v = self.get()) v->Close();
        });
}

void PolicyTextView::Reset() {
    if (fetch_) fetch_->cancel();
    fetch_.reset();
    if (GameObject* w = waitImage.get()) w->setActive(true);
    if (ui::Text* t = txt.get()) t->setText("");
}

void PolicyTextView::FetchFailed() {
    fetch_.reset();
    log::info("获取数据失败");
}

void PolicyTextView::ShowText(const std::string& plain) {
    fetch_.reset();
    if (GameObject* w = waitImage.get()) w->setActive(false);
    ui::Text* t = txt.get();
    if (t == nullptr) return;
    GameObject* r = root.get();
    GameObject* view = scrollView.get();
    if (isHorizontal && r != nullptr && view != nullptr) {
        const float width = r->transform().width() * 0.6623681f;
        Vec2 size = view->transform().sizeDelta();
        view->transform().setSizeDelta({width, size.y});
        t->gameObject().transform().setSizeDelta({width, 100});
        log::info("scrollView:({:.1f}, {:.1f})", width, size.y);
    }
    t->setText(shownPart(plain));
    // The consent screen slows the game to a crawl: the wait is real time.
    startCoroutine([](Handle<PolicyTextView> self) -> Co {
        // The handle comes in as a parameter because the coroutine frame keeps its own copy; a
        // capture would die with the temporary lambda before the wait ends.
        co_await realSeconds(0.1f);
        if (PolicyTextView* v = self.get()) v->FitContent();
    }(Handle<PolicyTextView>(this)));
}

void PolicyTextView::FitContent() {
    ui::Text* t = txt.get();
    GameObject* c = content.get();
    if (t == nullptr || c == nullptr) return;
    const float textHeight = t->preferredHeightFor(t->gameObject().transform().width());
    t->gameObject().transform().setSizeDelta({t->gameObject().transform().sizeDelta().x, textHeight});
    const Vec2 size = c->transform().sizeDelta();
    // The content is 150 taller than the text: a text 2000 high gives 2150.
    c->transform().setSizeDelta({size.x, textHeight + 150});
    if (ui::Scrollbar* bar = scrollbar.get()) bar->setValue(1);
}

}  // namespace fl
