#pragma once
// The consent screen of the first scene. Before anything of the game's
// adverts, analytics or publisher services starts, it asks the grown-up for
// consent to the privacy policy, with the game's clock held almost still
// (0.0001):
//   - agree stores "Privacy consent" = 1 and goes on (Next);
//   - refuse quits the game and stores nothing;
//   - the link opens the policy text of the build's region.
// With the consent already stored, or `isUsePrivacyPolicy` off, it goes on
// at once and the screen never shows.
//
// Next: the clock runs again, the screen's content goes, the publisher's web
// services may be used, the ad manager's consent-driven start runs, and a
// tenth of a second later the whole screen goes.
//
// Until then nothing leaves the game: the screen asks the ad manager, as it
// wakes, to hold its whole start-up for the consent (on overseas builds too,
// which would otherwise start on their first frame), and the publisher's web
// services stay closed but for the policy text (PublisherWeb.h). The screen
// is built before the manager, so it wakes first.
#include "engine/core/component.h"
#include "runtime/TimeFreeze.h"

#include <string>

namespace fl {

namespace ui {
class Button;
}
class YinSiZhengCe_GuoNeiView;
class YinSiZhengCeView;

class PrivacyPolicyView : public Component {
    FL_COMPONENT(PrivacyPolicyView, Component)

public:
    Handle<ui::Button> comitBtn;   // agree
    Handle<ui::Button> cancelBtn;  // refuse
    Handle<ui::Button> linkBtn;    // the policy text
    bool isUsePrivacyPolicy = true;
    std::string PrivacyConsentKey = "Privacy consent";
    Handle<GameObject> privacyPolicyGO;  // the screen's root
    Handle<GameObject> content;          // what the screen shows
    bool isFirst = true;                 // not read
    // The policy views the link opens: the domestic one on domestic builds,
    // the overseas one on the others (the ad manager's back-end says which;
    // without a manager, `overseasPolicy`).
    Handle<YinSiZhengCe_GuoNeiView> domesticView;
    Handle<YinSiZhengCeView> overseasView;
    bool overseasPolicy = false;

    bool ConsentStored() const;
    void Agree();
    void Refuse();
    void OpenPolicy();
    void Next();
    void HideScreen();
    // Erases every stored preference (no caller in the game).
    void ClearSave();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    TimeFreeze::Token freeze_ = 0;
    bool done_ = false;
};

}  // namespace fl
