#pragma once
// Two small buttons that lead to the privacy policy.
//
// YinSiViewOpenBtn, on a button: a tap opens the domestic policy view of the
// scene (YinSiZhengCe_GuoNeiView); Finish() invokes its `finEvent`.
//
// PrivacyPolicyBtn, on a button: a tap opens the hosted policy page of the
// build's brand in the browser (the brand of the ad manager, else of the
// build's ad set-up). Each brand with a page has its address here, set by
// the scene; a brand without one (`all`) opens nothing: an empty address is
// never handed over, and the browser opens only http, https and store
// addresses.
#include "engine/core/component.h"
#include "engine/core/event_list.h"

#include <string>

namespace fl {

class YinSiViewOpenBtn : public Component {
    FL_COMPONENT(YinSiViewOpenBtn, Component)

public:
    Event finEvent;

    void Open();
    void Finish() { finEvent.invoke(); }
    void start() override;
};

class PrivacyPolicyBtn : public Component {
    FL_COMPONENT(PrivacyPolicyBtn, Component)

public:
    std::string brambixPage;
    std::string tovamoPage;
    std::string kestrixPage;

    // The address for the build's brand ("" for a brand without a page).
    std::string PageAddress() const;
    void Open();
    void start() override;
};

}  // namespace fl
