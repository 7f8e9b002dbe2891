#pragma once
// The overseas policy view. Show() sends the policy report (kept until the
// privacy consent is given), shows the view, hides the banner and fetches
// the brand's policy from the overseas service with the country; the text is
// made plain with its paragraphs, spaces, tags and entities removed
// (PolicyText.h). The close button hides the view a quarter second later
// and, half a second after that, lets the banner show again. Those waits are
// real time: the view also opens over the consent screen, which holds the
// game's clock almost still.
#include "publisher/consent/PolicyTextView.h"
#include "publisher/web/PublisherWeb.h"

#include <string>

namespace fl {

class YinSiZhengCeView : public PolicyTextView {
    FL_COMPONENT(YinSiZhengCeView, PolicyTextView)

public:
    Handle<GameObject> panel;  // what shows and hides (starts hidden)
    publisher::Brand brand = publisher::Brand::Tovamo;
    std::string country = "zh-CN";  // the overseas country code

    void Show() override;
    void Close() override;
    void HideView();
    void ShowBannerAgain();

    void start() override;
};

}  // namespace fl
