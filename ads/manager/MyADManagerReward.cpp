// Rewarded videos: the request, and the answer reaching the one who asked.
//
// The actions of the request in flight are kept only until its one final
// answer (watched to the end, or closed early): a late or repeated answer
// finds nothing to run, so nothing is granted twice. An action given with an
// owner runs only while that owner lives (a lock button gone with its scene).
#include "ads/manager/AdPeers.h"
#include "ads/manager/MyADManager.h"
#include "ads/plugin/AdPlugin.h"
#include "ads/reward/RewardEvent.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "runtime/LimitExec.h"
#include "runtime/MySuperInvoke.h"
#include "ui/results/WaitView.h"

#include <algorithm>

namespace fl {
namespace {

WaitView* existingWaitView() { return Engine::exists() ? Engine::instance().findFirst<WaitView>(true) : nullptr; }

}  // namespace

void MyADManager::StaticShowRewardVideo(Action finishAction, Action closeAction, const Component* owner) {
    if (MyADManager* m = Instance()) m->ShowRewardVideo(std::move(finishAction), std::move(closeAction), owner);
}

void MyADManager::ShowRewardVideo(Action finishAction, Action closeAction, const Component* owner) {
    if (IsHideAllAD) {
        // The reward is granted without an advert.
        if (finishAction && (!owner || Handle<Component>(owner).get())) finishAction();
        return;
    }
    log::info("ADS RewardIsStandBY = {}", IsRewardStandBY ? "True" : "False");
    LimitExec* limiter = LimitExec::Instance();
    if (!limiter || !limiter->IsUsable("ShowRewardVideo", 1, this)) return;
    const bool ready = IsRewardStandBY || (aDType == ADType::Honor && IsInterStandBY);
    if (!ready) {
        // The actions of an earlier request stay as they are.
        if (AdPeers::showMissReward)
            AdPeers::showMissReward();
        else
            log::info("MyADManager: no \"no video\" view in this build");
        ads::send(ads::call::IsRewardVideoReady);
        return;
    }
    log::info("ADS ShowRewardVideo Nimbo");
    IsRewardStandBY = false;
    reward_ = RewardActions{std::move(finishAction), std::move(closeAction), Handle<Component>(owner), owner != nullptr};
    ads::send(ads::call::ShowRewardVideo);
    log::info("增加两个callBack");
    if (aDType != ADType::Honor) {
        if (WaitView* wait = existingWaitView()) {
            wait->Show();
            Handle<WaitView> view(wait);
            MySuperInvoke::Run(2.0f, [view] {
                if (WaitView* w = view.get()) w->Hide();
            });
        }
    }
}

bool MyADManager::HasRewardActions() const { return reward_.finish || reward_.close; }

void MyADManager::hideRewardViews() {
    if (WaitView* wait = existingWaitView()) wait->Hide();
    if (AdPeers::hideMissRewardImmediately) AdPeers::hideMissRewardImmediately();
}

void MyADManager::RewardSuccess(const std::string&) {
    log::info("ADS Java触发 RewardSuccess");
    if (IsRewardStandBY) return;
    IsRewardStandBY = true;
    rewardIsStandBYTime = Time::time();
    if (std::find(hideRewardADList.begin(), hideRewardADList.end(), aDType) != hideRewardADList.end())
        Engine::instance().events().publish(RewardEvent{"RefreshAll"});
}

std::optional<MyADManager::RewardActions> MyADManager::takeRewardActions(const char* answer) {
    // Taken out first: the actions may ask for the next video.
    RewardActions actions = std::move(reward_);
    reward_ = {};
    if (!actions.finish && !actions.close) {
        log::info("MyADManager: {} with no request in flight; nothing to run", answer);
        return std::nullopt;
    }
    if (!actions.alive()) {
        log::info("MyADManager: the one who asked for the video is gone; nothing to run");
        return std::nullopt;
    }
    return actions;
}

void MyADManager::RewardFinish(const std::string&) {
    hideRewardViews();
    log::info("ADS Java触发 激励成功 RewardFinish");
    std::optional<RewardActions> actions = takeRewardActions("RewardFinish");
    if (!actions) return;
    if (actions->finish) actions->finish();
    if (actions->close && actions->alive()) actions->close();
}

void MyADManager::RewardClose(const std::string&) {
    hideRewardViews();
    log::info("ADS Java触发 激励未成功 RewardClose");
    std::optional<RewardActions> actions = takeRewardActions("RewardClose");
    if (actions && actions->close) actions->close();
}

}  // namespace fl
