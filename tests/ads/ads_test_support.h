#pragma once
// For tests of the ad manager: the game's engine with the scene loader, a
// private preferences folder and the simulated plugin of one back-end as the
// native bridge. The scenes "Start" (carrying the ad manager), "Map" and
// "Lv1" are small canvases.
#include "ads/AdBuild.h"
#include "ads/banner/MyADBannerManager.h"
#include "ads/manager/AdPeers.h"
#include "ads/manager/MyADEvent.h"
#include "ads/manager/MyADManager.h"
#include "ads/reward/RewardEvent.h"
#include "ads/sim/SimAds.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "runtime/TimeFreeze.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/loader/SceneLoadAds.h"
#include "ui/helpers/UiBuild.h"

#include "../support/game_test.h"
#include "../support/prefs_folder.h"

#include <string>
#include <vector>

namespace fltest {

struct AdsTest : GameTest {
    PrefsFolder prefsFolder;
    fl::ads::sim::SimAdPlugin* sim = nullptr;

    AdsTest() {
        fl::screen().setSize(1280, 720);
        fl::TimeFreeze::Reset();
        resetPeers();
        fl::MyADManager::StartWaitsForConsent(false);
        fl::MyADManager::bannerCloseTime = std::numeric_limits<float>::lowest();
        engine.registerScene("Start", [](fl::Scene&) {
            fl::build::rootCanvas("Canvas_Start", 0);
            fl::AdBuild::BuildManager();
        });
        engine.registerScene("Map", [](fl::Scene&) { fl::build::rootCanvas("Canvas_Map", 0); });
        engine.registerScene("Lv1", [](fl::Scene&) { fl::build::rootCanvas("Canvas_Lv1", 0); });
        engine.registerScene("Loading", fl::buildLoadingScene);
        fl::MySceneLoader::RegisterTemplates();
    }
    ~AdsTest() override {
        fl::setNativeBridge(nullptr);
        fl::SceneLoadAds::setCurrent(nullptr);
        fl::MyADManager::StartWaitsForConsent(false);
        fl::TimeFreeze::Reset();
        resetPeers();
    }
    static void resetPeers() {
        fl::AdPeers::overseasCanvas = nullptr;
        fl::AdPeers::domesticCanvas = nullptr;
        fl::AdPeers::noBannerList = nullptr;
        fl::AdPeers::showHouseInterstitial = {};
        fl::AdPeers::showRecommendation = {};
        fl::AdPeers::showMissReward = {};
        fl::AdPeers::hideMissRewardImmediately = {};
        fl::MyADBannerManager::BannerHeight = 0;
        fl::MyADBannerManager::IsShowing = false;
    }

    // Starts the game on `type`: the simulator first, then the Start scene
    // with its manager. `settle` seconds are run afterwards.
    // `script` readies the simulator before the manager wakes.
    fl::MyADManager* startOn(fl::ADType type, float settle = 2.0f, fl::ads::sim::Options options = {},
                             const std::function<void(fl::ads::sim::SimAdPlugin&)>& script = {}) {
        sim = fl::ads::sim::install(engine, type, options, false);
        if (script) script(*sim);
        fl::AdBuild::current() = fl::AdBuild{type, fl::CompanyType::Tovamo, true};
        engine.loadScene("Start");
        fl::MySceneLoader::Instance();
        frame();
        run(settle);
        return fl::MyADManager::Instance();
    }
    fl::MyADManager* manager() { return fl::MyADManager::Instance(); }

    // Loads `name` through the loader and runs until it has ended.
    void loadScene(const std::string& name) {
        fl::MySceneLoader::LoadScene(name);
        for (int i = 0; i < 16 * 30 && loading(); ++i) frame();
        frame();
    }
    bool loading() {
        fl::MySceneLoader* l = fl::MySceneLoader::Instance();
        return l && l->Loading;
    }
    // The calls made from index `from` on.
    std::vector<std::string> callsFrom(std::size_t from) const {
        std::vector<std::string> all = sim->callNames();
        return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
    }
    // Sends an answer as the plugin would and lets it arrive.
    void answer(const std::string& method, const std::string& text = {}) {
        sim->sendRaw(method, text);
        frame(2);
    }
};

}  // namespace fltest
