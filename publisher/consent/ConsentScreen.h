#pragma once
// Builds the consent screen and its two policy views (inside a scene
// builder, so the fields are set before anything wakes):
//
// PrivacyPolicy                    root canvas above everything (PrivacyPolicyView)
//   Content                        starts hidden; shown when consent is asked
//     Dim                          the game behind, dimmed; takes every touch
//     Card                         the cream card in its leafy frame
//       Emblem                     a shield with a heart
//       Title, Body                a friendly word to the grown-up, in the player's language
//       LinkBtn                    "Read the privacy policy"
//       RefuseBtn, AgreeBtn        two big buttons, refuse on the left, agree on the right
//   PolicyDomestic                 YinSiZhengCe_GuoNeiView
//     DisplayView                  the policy page (starts hidden)
//       Dim, Page, Title, CloseBtn, WaitImage
//       ScrollView / Content / Txt, Scrollbar / Handle
//   PolicyOverseas                 YinSiZhengCeView, the same page ("Panel")
#include "publisher/web/PublisherWeb.h"

#include <string>

namespace fl {

class GameObject;

struct ConsentSetup {
    bool overseas = false;  // the build's region: which policy the link shows
    publisher::Brand brand = publisher::Brand::Tovamo;
    std::string country = "zh-CN";
    bool ask = true;        // false: the screen is not used (the game goes on at once)
};

GameObject* BuildConsentScreen(const ConsentSetup& setup);

}  // namespace fl
