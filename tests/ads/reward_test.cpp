/*
 * Follows a reward video from the request to the actions it runs. A test passes counting actions
 * to StaticShowRewardVideo(), lets the simulated advert play out with run() and checks how often
 * each action ran. The simulator's script decides beforehand whether a video loads and how it
 * ends. Other tests cover what happens around the video: the waiting view, the reward locks, the
 * five-finger request and the muting of the music.
 */
#include "ads_test_support.h"

#include "engine/audio/audio.h"
#include "engine/platform/prefs.h"
#include "sound/AudioManager.h"
#include "ui/results/WaitView.h"
#include "ui/views/ViewItemDisplay.h"

namespace fltest {
namespace {

using fl::ADType;
using fl::MyADManager;
using fl::ads::sim::RewardOutcome;

// The actions made here only raise these counters, so a test can tell which of them ran and how
// many times. A test that loops over cases has to set them back to 0 itself if it compares them.
struct RewardTest : AdsTest {
    int finished = 0, closed = 0;
    MyADManager::Action onFinish() {
        return [this] { ++finished; };
    }
    MyADManager::Action onClose() {
        return [this] { ++closed; };
    }
    // A lock button of the scene asking for the video.
    fl::Component* lockButton() {
        fl::GameObject* o = fl::GameObject::create("RewardLock");
        return o->addComponent<fl::Component>();
    }
};

TEST_F(RewardTest, TheVideosEndDecidesWhatRunsAndItRunsOnce) {
    struct Case {
        const char* name;
        RewardOutcome outcome;
        int finished, closed;
        std::string answer;
    };
    // Watching to the end runs both actions, finish and close; closing early runs the close action
    // alone.
    const std::vector<Case> cases = {
        {"watched to the end", RewardOutcome::Finish, 1, 1, "RewardFinish"},
        {"closed early", RewardOutcome::Close, 0, 1, "RewardClose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = closed = 0;
        startOn(ADType::Google, 2.0f, {}, [&](fl::ads::sim::SimAdPlugin& s) { s.rewardOutcomes.always(c.outcome); });
        ASSERT_TRUE(manager()->IsRewardStandBY) << "the simulator reported a loaded video";
        MyADManager::StaticShowRewardVideo(onFinish(), onClose());
        EXPECT_EQ(sim->count("ShowRewardVideo"), 1);
        // The loaded video is used up by the request itself, before the advert has ended.
        EXPECT_FALSE(manager()->IsRewardStandBY);
        run(3.5f);
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(closed, c.closed);
        EXPECT_FALSE(manager()->HasRewardActions()) << "cleared after the final answer";
        // A late or repeated answer of either kind grants nothing more.
        answer("RewardFinish");
        answer("RewardClose");
        EXPECT_EQ(finished, c.finished);
        EXPECT_EQ(closed, c.closed);
        // Gives the load that follows the advert time to report back.
        run(1.5f);
        EXPECT_TRUE(manager()->IsRewardStandBY) << "the next video loaded";
        // The next case needs a manager that wakes under its own script, so this one is removed
        // first.
        engine.destroy(&manager()->gameObject());
        frame();
    }
}

TEST_F(RewardTest, AnAnswerAfterTheAskerIsGoneRunsNothing) {
    startOn(ADType::Tencent);
    fl::Component* lock = lockButton();
    // The third argument names the asker. It is destroyed while the video is still playing, so the
    // answer finds nobody to serve, and a sum of 0 means that neither action ran.
    MyADManager::StaticShowRewardVideo(onFinish(), onClose(), lock);
    engine.destroy(&lock->gameObject());
    run(3.5f);
    EXPECT_EQ(finished + closed, 0);
    EXPECT_TRUE(fl::log::contains("the one who asked for the video is gone"));
}

TEST_F(RewardTest, WithNothingLoadedTheNoVideoViewShowsAndTheEarlierActionsStay) {
    int missShown = 0;
    fl::AdPeers::showMissReward = [&] { ++missShown; };
    // The first load fills and the next one does not, so the first request gets a video and the
    // second, made during that video, finds none.
    startOn(ADType::Google, 2.0f, {}, [](fl::ads::sim::SimAdPlugin& s) { s.reward.fill.sequence({true, false}); });
    MyADManager::StaticShowRewardVideo(onFinish(), onClose());
    run(1.2f);  // the advert shows for 3 s
    MyADManager::StaticShowRewardVideo([] { FAIL() << "the refused request's action"; }, nullptr);
    EXPECT_EQ(missShown, 1);
    // Only the refused request asks the plugin whether a video is ready; the first one had its
    // video standing by.
    EXPECT_EQ(sim->count("IsRewardVideoReady"), 1);
    // 1.2 s and 2.5 s make 3.7 s, past the end of the first advert.
    run(2.5f);
    EXPECT_EQ(finished, 1) << "the first request's actions were kept";
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardTest, OnHonorALoadedInterstitialServesTheReward) {
    startOn(ADType::Honor, 2.0f, {}, [](fl::ads::sim::SimAdPlugin& s) { s.reward.fill.never(); });
    ASSERT_FALSE(manager()->IsRewardStandBY);
    ASSERT_TRUE(manager()->IsInterStandBY);
    // With no video loaded, the standing interstitial is enough for the manager to send
    // "ShowRewardVideo", and the finish action runs as after a video.
    MyADManager::StaticShowRewardVideo(onFinish(), onClose());
    EXPECT_EQ(sim->count("ShowRewardVideo"), 1);
    run(3.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(RewardTest, FiveFingersHeldFiveSecondsAskForAVideoWithNoActions) {
    startOn(ADType::Google);
    // Five touches with ids 10 to 14, spaced 50 pixels apart, stay down for the whole wait; 5.2 s
    // is just over the five needed.
    for (int i = 0; i < 5; ++i) fl::input().touchDown(10 + i, 100.0f + 50 * i, 300);
    run(5.2f);
    EXPECT_EQ(sim->count("ShowRewardVideo"), 1);
    for (int i = 0; i < 5; ++i) fl::input().touchUp(10 + i, 100.0f + 50 * i, 300);
    run(3.5f);  // the video ends: nothing to call, nothing breaks
    EXPECT_TRUE(fl::log::contains("ADS Java触发 激励成功 RewardFinish"));
    EXPECT_EQ(manager()->touchTime, 0);
}

TEST_F(RewardTest, OnHonorALoadedVideoRefreshesTheRewardLocks) {
    for (ADType type : {ADType::Honor, ADType::Google}) {
        int refreshes = 0;
        // Subscribed before the start, because the refresh to be counted is raised by the first
        // video loading during startOn().
        const auto sub = engine.events().subscribe<fl::RewardEvent>([&](const fl::RewardEvent& e) {
            if (e.EventName == "RefreshAll") ++refreshes;
        });
        startOn(type);
        answer("RewardSuccess");  // already standing by: nothing more
        EXPECT_EQ(refreshes, type == ADType::Honor ? 1 : 0) << fl::adTypeName(type);
        // The subscriber refers to this round's counter, so it has to go before the round ends.
        engine.events().unsubscribe<fl::RewardEvent>(sub);
        engine.destroy(&manager()->gameObject());
        frame();
    }
}

// The waiting view covers the first two seconds of a video, except on Honor.
TEST_F(RewardTest, TheWaitingViewShowsForTwoSecondsExceptOnHonor) {
    for (ADType type : {ADType::Google, ADType::Tencent, ADType::HonorHaiWai, ADType::Oppo, ADType::Vivo, ADType::Honor}) {
        SCOPED_TRACE(std::string(fl::adTypeName(type)));
        MyADManager* m = startOn(type);
        fl::GameObject* canvas = fl::build::rootCanvas("Canvas_Wait", 10);
        auto* wait = canvas->addComponent<fl::WaitView>();
        // Starts hidden, so that if it shows below, the request must have brought it up.
        wait->Hide();
        MyADManager::StaticShowRewardVideo(onFinish(), onClose());
        ASSERT_EQ(sim->count("ShowRewardVideo"), 1);
        auto* display = canvas->getComponent<fl::ViewItemDisplay>();
        // Read straight after the request with no frame in between: the view has to be up at once.
        EXPECT_EQ(display->isShowing(), type != ADType::Honor);
        run(2.1f);
        EXPECT_FALSE(display->isShowing());
        engine.destroy(canvas);
        engine.destroy(&m->gameObject());
        frame();
        fl::prefs().removeAll();
    }
}

// The music around a full-screen advert: silent while it shows, then as the
// child had it; the advert's silence is never stored.
TEST_F(RewardTest, AfterAnAdvertTheMusicIsAsTheChildHadIt) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // Stored before the audio manager is asked for, so that it starts with the child's
        // setting.
        fl::prefs().setInt(fl::AudioManager::kMusicOnKey, musicOn ? 1 : 0);
        fl::AudioManager::Instance();
        startOn(ADType::Google);
        MyADManager::StaticShowRewardVideo(onFinish(), onClose());
        // The plugin's answers come later than the call, so a few frames pass before the silence
        // is checked.
        frame(3);
        EXPECT_TRUE(fl::audio::engine().musicMuted());
        // The fallback of -1 would give away a key that had been removed, which a fallback of 0 or
        // 1 could hide.
        EXPECT_EQ(fl::prefs().getInt(fl::AudioManager::kMusicOnKey, -1), musicOn ? 1 : 0);
        run(3.5f);
        EXPECT_EQ(fl::audio::engine().musicMuted(), !musicOn);
        EXPECT_EQ(fl::prefs().getInt(fl::AudioManager::kMusicOnKey, -1), musicOn ? 1 : 0);
        engine.destroy(&manager()->gameObject());
        // The audio manager goes too, so that the second round starts from the other stored value.
        engine.destroy(&fl::AudioManager::Instance()->gameObject());
        frame();
    }
}

}  // namespace
}  // namespace fltest
