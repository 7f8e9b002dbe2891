/*
 * Shows and hides the domestic policy panel and fetches its text each time it opens. Show() clears
 * the last text, shows the panel and leaves the request with the base class, and the answer ends
 * in ShowText() or FetchFailed(). A shared handle, set in awake() and cleared in onDestroy(), lets
 * other code reach the view through Instance().
 */
#include "publisher/consent/YinSiZhengCe_GuoNeiView.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "publisher/consent/PolicyText.h"
#include "publisher/web/PublisherWeb.h"

namespace fl {

FL_REGISTER_COMPONENT(YinSiZhengCe_GuoNeiView) {
    t.op("Show", &YinSiZhengCe_GuoNeiView::Show);
    t.op("Close", &YinSiZhengCe_GuoNeiView::Close);
    t.op("Finish", &YinSiZhengCe_GuoNeiView::Finish);
}

YinSiZhengCe_GuoNeiView* YinSiZhengCe_GuoNeiView::Instance() { return s_instance.get(); }

void YinSiZhengCe_GuoNeiView::awake() {
    // The first view to wake keeps the place; a later one leaves it alone while that view lives.
    if (!s_instance.get()) s_instance = Handle<YinSiZhengCe_GuoNeiView>(this);
}

void YinSiZhengCe_GuoNeiView::onDestroy() {
    if (s_instance.get() == this) s_instance = {};
    PolicyTextView::onDestroy();
}

void YinSiZhengCe_GuoNeiView::start() {
    HookButtons();
    if (GameObject* panel = displayView.get()) panel->setActive(false);
}

void YinSiZhengCe_GuoNeiView::Show() {
    Reset();
    if (GameObject* panel = displayView.get()) panel->setActive(true);
    const Handle<YinSiZhengCe_GuoNeiView> self(this);
    Keep(publisher::requestDomesticPolicy([self](std::optional<std::string> html) {
        YinSiZhengCe_GuoNeiView* v = self.get();
        if (v == nullptr) return;
        if (!html) {
            v->FetchFailed();
            return;
        }
        v->ShowText(publisher::domesticPolicyText(*html));
    }));
}

void YinSiZhengCe_GuoNeiView::Close() {
    Reset();
    if (GameObject* panel = displayView.get()) panel->setActive(false);
}

}  // namespace fl
