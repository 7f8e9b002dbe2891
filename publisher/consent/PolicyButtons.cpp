/*
 * Ties two kinds of button to the privacy policy: one shows the scene's domestic policy view, the
 * other hands a brand's page address to the browser. Both hook themselves up in start() through
 * the same helper, so a tap runs Open(), which is also registered as an op. The view, the manager
 * and the address are looked up at each tap, not when the button is hooked.
 */
#include "publisher/consent/PolicyButtons.h"

#include "ads/AdBuild.h"
#include "ads/manager/MyADManager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/open_url.h"
#include "engine/ui/button.h"
#include "publisher/consent/YinSiZhengCe_GuoNeiView.h"

namespace fl {

FL_REGISTER_COMPONENT(YinSiViewOpenBtn) {
    t.op("Open", &YinSiViewOpenBtn::Open);
    t.op("Finish", &YinSiViewOpenBtn::Finish);
}

FL_REGISTER_COMPONENT(PrivacyPolicyBtn) { t.op("Open", &PrivacyPolicyBtn::Open); }

namespace {

// Calls `open` on `self` whenever the button on the same object is tapped.
template <typename T>
void openOnTap(T* self) {
    ui::Button* b = self->gameObject().template getOrAddComponent<ui::Button>();
    // The listener keeps a Handle instead of `self`, so a tap after the component is gone does
    // nothing.
    b->onClick.addListener([h = Handle<T>(self)] {
        if (T* c = h.get()) c->Open();
    });
}

}  // namespace

void YinSiViewOpenBtn::start() { openOnTap(this); }

void YinSiViewOpenBtn::Open() {
    if (YinSiZhengCe_GuoNeiView* v = YinSiZhengCe_GuoNeiView::Instance()) v->Show();
    else log::info("YinSiViewOpenBtn: no policy view in this scene");
}

void PrivacyPolicyBtn::start() { openOnTap(this); }

std::string PrivacyPolicyBtn::PageAddress() const {
    const MyADManager* m = MyADManager::Instance();
    switch (m ? m->companyType : AdBuild::current().brand) {
        case CompanyType::brambix: return brambixPage;
        case CompanyType::Tovamo: return tovamoPage;
        case CompanyType::kestrix: return kestrixPage;
        default: return {};
    }
}

void PrivacyPolicyBtn::Open() {
    const std::string page = PageAddress();
    if (page.empty()) {
        log::info("PrivacyPolicyBtn: this brand has no hosted policy page; nothing is opened");
        return;
    }
    openUrl(page);
}

}  // namespace fl
