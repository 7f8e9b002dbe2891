/*
 * Checks the two buttons that lead to a privacy policy: one opens a hosted web page chosen by the
 * build's brand, the other shows a view in the scene. The fixture replaces the URL launcher with
 * one that records addresses, so a tap leaves its result in a list and no browser opens. The
 * launcher and the current build are global, and the destructor puts both back.
 */
#include "ads/AdBuild.h"
#include "engine/platform/open_url.h"
#include "publisher/consent/PolicyButtons.h"
#include "publisher/consent/YinSiZhengCe_GuoNeiView.h"
#include "tests/support/finger.h"
#include "tests/support/game_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace fl;

struct PolicyButtons : fltest::GameTest, fltest::Finger<PolicyButtons> {
    std::vector<std::string> opened;
    GameObject* root = canvas();

    PolicyButtons() {
        // The launcher holds a pointer to this fixture, so it must be cleared before the fixture
        // goes.
        setUrlLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~PolicyButtons() override {
        setUrlLauncher({});
        AdBuild::current() = AdBuild{};
    }

    // The Tovamo address is a parameter so that a test can put a bad one in its place; the other
    // two are fixed.
    GameObject* policyButton(const std::string& tovamo) {
        GameObject* b = nullptr;
        build([&] {
            b = element("PolicyBtn", root, {}, {300, 120});
            auto* p = b->addComponent<PrivacyPolicyBtn>();
            p->brambixPage = "https://brambix.example/privacy";
            p->tovamoPage = tovamo;
            p->kestrixPage = "https://kestrix.example/privacy";
        });
        frame();
        return b;
    }
};

TEST_F(PolicyButtons, TheHostedPageOfTheBuildsBrandOpens) {
    struct Case {
        CompanyType brand;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {CompanyType::brambix, {"https://brambix.example/privacy"}},
        {CompanyType::Tovamo, {"https://tovamo.example/privacy"}},
        {CompanyType::kestrix, {"https://kestrix.example/privacy"}},
        {CompanyType::all, {}},  // no page: an empty address is never opened
    };
    GameObject* b = policyButton("https://tovamo.example/privacy");
    for (const Case& c : cases) {
        opened.clear();
        // The brand changes after the button was built, so this also shows that it is read at the
        // tap.
        AdBuild::current().brand = c.brand;
        tap(b);
        EXPECT_EQ(opened, c.opened) << static_cast<int>(c.brand);
    }
}

TEST_F(PolicyButtons, AnAddressThatIsNotAWebPageIsRefused) {
    GameObject* b = policyButton("javascript:alert(1)");
    AdBuild::current().brand = CompanyType::Tovamo;
    tap(b);
    EXPECT_TRUE(opened.empty());
}

TEST_F(PolicyButtons, TheOpenButtonShowsTheScenesDomesticPolicyView) {
    GameObject* panel = nullptr;
    GameObject* open = nullptr;
    int finished = 0;
    build([&] {
        GameObject* holder = element("PolicyView", root, {}, {1920, 1080});
        panel = element("DisplayView", holder, {}, {1500, 900});
        // The view sits on the holder, which stays active, and switches the separate panel on and
        // off.
        holder->addComponent<YinSiZhengCe_GuoNeiView>()->displayView = panel;
        open = element("OpenBtn", root, {0, -450}, {300, 120});
        open->addComponent<YinSiViewOpenBtn>()->finEvent.addPersistentListener([&] { ++finished; });
    });
    frame();
    // The build leaves the panel active; the first frame hides it.
    EXPECT_FALSE(panel->activeInHierarchy());
    tap(open);
    EXPECT_TRUE(panel->activeInHierarchy());
    open->getComponent<YinSiViewOpenBtn>()->Finish();
    // One call after both the tap and Finish() shows that the tap alone does not raise the event.
    EXPECT_EQ(finished, 1);
}

}  // namespace
