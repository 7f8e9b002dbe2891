/*
 * Builds the whole consent screen in code: a card with the question and its three buttons, and two
 * policy pages, all under one root canvas. BuildConsentScreen picks the words, creates the parts
 * through bigButton and policyPage, and finally hands them to a PrivacyPolicyView on the root.
 * Nothing here reacts to a click; the buttons are only passed on to the views.
 */
#include "publisher/consent/ConsentScreen.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "localization/AppLanguage.h"
#include "publisher/consent/PrivacyPolicyView.h"
#include "publisher/consent/YinSiZhengCeView.h"
#include "publisher/consent/YinSiZhengCe_GuoNeiView.h"
#include "ui/helpers/UiBuild.h"

namespace fl {
namespace {

constexpr Color kInk = Color::hex(0x5B3A29);
constexpr Color kLinkBlue = Color::hex(0x2F6DB0);

// One language's words for the screen. The pointers refer to string literals, so nothing has to be
// freed.
struct Words {
    const char* title;
    const char* body;
    const char* link;
    const char* refuse;
    const char* agree;
    const char* policyTitle;
};

// Filled by position, in the order of the fields of Words: two strings swapped by mistake would
// still compile and show in the wrong place.
constexpr Words kEnglish{
    "Hello, grown-ups!",
    "Fairyland Builders shows a few adverts and counts how the game is played, so that we can keep "
    "making it. For that, our partners may use an identifier of this device. We never ask for a "
    "child's name, photos or location.\nPlease read our privacy policy, then tell us if you agree.",
    "Read the privacy policy",
    "No, quit",
    "I agree",
    "Privacy policy",
};

constexpr Words kChinese{
    "家长您好！",
    "《仙境建造师》会展示少量广告，并统计游戏的使用情况，这样我们才能继续制作游戏。为此，"
    "我们的合作伙伴可能会使用这台设备的标识。我们从不询问孩子的姓名、照片或位置。\n"
    "请阅读我们的隐私政策，并告诉我们您是否同意。",
    "阅读隐私政策",
    "不同意并退出",
    "同意",
    "隐私政策",
};

// A big button: its picture, and its words beside the picture's icon.
struct BigButton {
    ui::Button* button;
    ui::Text* label;
};

BigButton bigButton(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 pos, Vec2 size,
                      const std::string& words, float fontSize, Color color, float textShift) {
    GameObject* b = build::picture(name, parent, sprite, pos, size);
    // The shift moves the label sideways to clear the icon, and twice the shift comes off its
    // width so that the far edge stays put. "AgreeBtn", 500 wide with a shift of 50, gets a label
    // 500 - 100 - 60 = 340 wide; "LinkBtn", 620 wide with a shift of 30, gets 500.
    ui::Text* label = build::text("Label", b, words, fontSize, {textShift, 6}, {size.x - 2 * textShift - 60, size.y},
                                  color, ui::Alignment::MiddleCenter);
    // Keeps the words on a single line, even when they are wider than the label.
    label->wrap = false;
    return {b->addComponent<ui::Button>(), label};
}

// The policy page both views show; the view's fields point into it.
GameObject* policyPage(PolicyTextView* view, GameObject* holder, const std::string& panelName, const Words& w) {
    // The panel is a child of the holder that carries the view component, so it can be hidden
    // while the holder stays active. It is returned because the two view classes keep it in
    // differently named fields.
    GameObject* panel = build::stretched(panelName, holder);
    GameObject* dim = build::stretched("Dim", panel);
    build::image(dim, "ui/white", Color(0.16f, 0.1f, 0.06f, 0.55f));
    GameObject* page = build::picture("Page", panel, "consent/policy_panel", {0, 0}, {1500, 900});
    build::text("Title", page, w.policyTitle, 60, {0, 388}, {1000, 90}, kInk);
    GameObject* close = build::picture("CloseBtn", page, "common/btn_close", {690, 390}, {120, 120});
    view->closeBtn = close->addComponent<ui::Button>();

    GameObject* scrollView = build::node("ScrollView", page, {-10, -50}, {1340, 700});
    scrollView->addComponent<ui::Image>()->color = Color(1, 1, 1, 0);  // takes the drags
    auto* scroll = scrollView->addComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ui::ScrollRect::MovementType::Clamped;
    GameObject* content = GameObject::createUI("Content", scrollView);
    // Anchored along the top edge with its pivot there, so a greater height extends it downwards
    // and the first line stays in place. Its starting height of 700 equals that of the scroll
    // view, which leaves nothing to scroll yet.
    content->transform().setAnchors({0, 1}, {1, 1});
    content->transform().setPivot({0.5f, 1});
    content->transform().setSizeDelta({0, 700});
    scroll->content = content;
    // Starts empty; the view receives it through `txt`. A width of 1280 inside the 1340 of the
    // scroll view leaves 30 on either side.
    ui::Text* txt = build::text("Txt", content, "", 40, {0, -30}, {1280, 100}, kInk, ui::Alignment::UpperLeft);
    txt->gameObject().transform().setAnchors({0.5f, 1}, {0.5f, 1});
    txt->gameObject().transform().setPivot({0.5f, 1});
    txt->lineSpacing = 1.2f;

    // Has the same height and vertical position as the scroll view. That one reaches from -680 to
    // 660 across, this bar from 670 to 710, so they sit 10 apart.
    GameObject* bar = build::picture("Scrollbar", page, "consent/scroll_track", {690, -50}, {40, 700});
    auto* scrollbar = bar->addComponent<ui::Scrollbar>();
    GameObject* handle = build::stretched("Handle", bar);
    build::image(handle, "consent/scroll_handle");
    scrollbar->handleRect = handle;
    scroll->verticalScrollbar = scrollbar;

    GameObject* wait = build::picture("WaitImage", page, "consent/wait", {0, -50}, {160, 160});
    // The picture lies over the scrolling text, so it must not catch the touches meant for it.
    wait->getComponent<ui::Image>()->raycastTarget = false;

    // This is the scrolled area, not the "Content" object that holds the card in
    // BuildConsentScreen.
    view->content = content;
    view->txt = txt;
    view->scrollbar = scrollbar;
    view->waitImage = wait;
    // Both holders are made directly under the root canvas, so this is the root of the whole
    // screen.
    view->root = holder->parent();
    view->scrollView = scrollView;
    return panel;
}

}  // namespace

GameObject* BuildConsentScreen(const ConsentSetup& setup) {
    // Read once, while building: a later language change does not rewrite these texts. IsChinese
    // also stores a language if none is stored yet.
    const Words& w = MyAppLanguage::IsChinese() ? kChinese : kEnglish;
    GameObject* root = build::rootCanvas("PrivacyPolicy", 1000);

    // ---- What the grown-up sees first
    GameObject* content = build::stretched("Content", root);
    GameObject* dim = build::stretched("Dim", content);
    build::image(dim, "ui/white", Color(0.16f, 0.1f, 0.06f, 0.6f));
    GameObject* card = build::picture("Card", content, "consent/panel", {0, -10}, {1300, 820});
    build::picture("Emblem", card, "consent/emblem", {0, 300}, {150, 150})->getComponent<ui::Image>()->raycastTarget =
        false;
    build::text("Title", card, w.title, 68, {0, 185}, {1100, 100}, kInk);
    ui::Text* body = build::text("Body", card, w.body, 37, {0, 20}, {1120, 250}, kInk);
    body->lineSpacing = 1.15f;
    BigButton link = bigButton("LinkBtn", card, "consent/btn_link", {0, -165}, {620, 100}, w.link, 38, kLinkBlue, 30);
    // The two answers mirror each other at -285 and 285. At 500 wide they cover -535 to -35 and 35
    // to 535, a gap of 70 inside the card's 1300.
    BigButton refuse =
        bigButton("RefuseBtn", card, "consent/btn_refuse", {-285, -290}, {500, 160}, w.refuse, 50, kInk, 50);
    BigButton agree =
        bigButton("AgreeBtn", card, "consent/btn_agree", {285, -290}, {500, 160}, w.agree, 58, Color::white(), 50);
    agree.label->outline = true;
    agree.label->outlineColor = Color::hex(0x2E6B28);
    // The card and its dimming start hidden; the root and the policy holders are not switched off
    // here.
    content->setActive(false);

    // ---- The two policy pages
    GameObject* domesticHolder = build::stretched("PolicyDomestic", root);
    // Both pages are built whatever `setup.overseas` says; the flag is only handed to the main
    // view below.
    auto* domestic = domesticHolder->addComponent<YinSiZhengCe_GuoNeiView>();
    domestic->displayView = policyPage(domestic, domesticHolder, "DisplayView", w);

    GameObject* overseasHolder = build::stretched("PolicyOverseas", root);
    auto* overseas = overseasHolder->addComponent<YinSiZhengCeView>();
    overseas->panel = policyPage(overseas, overseasHolder, "Panel", w);
    // Only the overseas view is given the brand and the country.
    overseas->brand = setup.brand;
    overseas->country = setup.country;

    // Added last, when all the objects it refers to exist. Its fields are filled after
    // addComponent returns, so code that runs during that call still sees their defaults.
    auto* view = root->addComponent<PrivacyPolicyView>();
    view->comitBtn = agree.button;
    view->cancelBtn = refuse.button;
    view->linkBtn = link.button;
    view->isUsePrivacyPolicy = setup.ask;
    view->privacyPolicyGO = root;
    view->content = content;
    view->domesticView = domestic;
    view->overseasView = overseas;
    view->overseasPolicy = setup.overseas;
    return root;
}

}  // namespace fl
