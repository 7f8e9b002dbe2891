/*
 * Records each call from the game, then acts on it by name in handle(). Answers are not sent from
 * there: at() and answer() queue timed actions in pending_, and pump() runs them once the clock
 * has reached them, so without regular pumping nothing loads, closes or answers. A slot goes from
 * loading to loaded to showing, and the end of a show starts the next load. The scripts decide
 * whether a load fills and how a show ends.
 */
#include "ads/sim/SimAdPlugin.h"

#include "ads/plugin/AdPlugin.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>

namespace fl::ads::sim {

namespace cb = ads::callback;

SimAdPlugin::SimAdPlugin(ADType type, Options options, Clock clock)
    : profile_(Profile::of(type)), options_(std::move(options)), clock_(std::move(clock)) {
    // The clock must be set before startLoading(), which reads it through at(); calling an empty
    // std::function throws.
    if (!clock_) clock_ = [] { return Time::unscaledTimeExact(); };
    // These loads take Options::loadDelay, since no caller can have set a slot's own delay yet.
    // Fill scripts set after construction still count for them, because a script is read only when
    // the load falls due.
    if (options_.loadAtStart) startLoading();
}

double SimAdPlugin::now() const { return clock_(); }

void SimAdPlugin::call(const std::string& method) {
    // Recorded first, because note() writes to the last entry of calls_ while handle() runs.
    record(method, std::nullopt);
    handle(method, {});
}

void SimAdPlugin::call(const std::string& method, const std::string& text) {
    record(method, text);
    handle(method, text);
}

void SimAdPlugin::record(const std::string& method, const std::optional<std::string>& text) {
    // The number logged is the size after this push, so numbering starts at 1 again after
    // clearCalls().
    calls_.push_back(Call{now(), Time::timeExact(), method, text, {}});
    if (text)
        log::info("ADS sim call {}: {} {}", calls_.size(), safeText(method, 64), safeText(*text));
    else
        log::info("ADS sim call {}: {}", calls_.size(), safeText(method, 64));
}

// A call holds one note; a later note for the same call replaces the earlier one.
void SimAdPlugin::note(const std::string& what) {
    if (calls_.empty()) return;
    calls_.back().note = what;
    log::info("ADS sim call {}: {}", calls_.size(), what);
}

// ---------------------------------------------------------------- scheduling

void SimAdPlugin::at(double delay, std::function<void()> action) {
    // The sequence number keeps actions with the same due time in the order they were queued. A
    // negative delay counts as 0, which still waits for a pump.
    pending_.push_back(Pending{now() + std::max(delay, 0.0), seq_++, std::move(action)});
}

void SimAdPlugin::answer(double delay, const std::string& method, const std::string& text) {
    // The strings are captured by value, since the caller's own may be gone when the action runs.
    at(delay, [this, method, text] { deliver(method, text); });
}

void SimAdPlugin::sendRaw(const std::string& method, const std::string& text, double delay) {
    answer(delay, method, text);
}

void SimAdPlugin::pump() {
    // The clock is read once, so an action queued during this pump runs in it only if its due time
    // is not past this reading.
    const double t = now();
    // Actions may schedule more; those due by now run in this pump too.
    for (;;) {
        auto due = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        if (due == pending_.end() || due->due > t) return;
        // The action is moved out and its entry erased before it runs: it may add to pending_,
        // which can move the elements and leave `due` invalid.
        std::function<void()> action = std::move(due->action);
        pending_.erase(due);
        action();
    }
}

// ---------------------------------------------------------------- loading

void SimAdPlugin::startLoading() {
    // Both the constructor and "UMengStart" can lead here; only the first call has an effect.
    if (loadsStarted_) return;
    loadsStarted_ = true;
    if (profile_.interstitial || profile_.chartBoost || profile_.juHe) load(interstitial, cb::ADInterIsReady);
    if (profile_.reward) load(reward, cb::RewardSuccess);
    if (profile_.native) load(native, cb::onNativeSuccess);
}

void SimAdPlugin::load(Slot& slot, const char* readyAnswer) {
    // At most one attempt per slot is under way, and a filled slot is left as it is. The action
    // below keeps a reference to the slot, so the slot must be a member of this plugin, and
    // readyAnswer must outlive the delay.
    if (slot.loaded || slot.loading) return;
    slot.loading = true;
    const double delay = slot.loadDelay.value_or(options_.loadDelay);
    at(delay, [this, &slot, readyAnswer] {
        // Cleared first, or the retry below would be turned away by the guard at the top of
        // load(). With fills {false, true} and a delay of 1 s, the first attempt fails at 1 s and
        // the second fills at 2 s. When the script has no true left, trying stops and the slot
        // stays empty.
        slot.loading = false;
        if (slot.fill.next()) {
            slot.loaded = true;
            deliver(readyAnswer, "");
        } else if (slot.fill.mayStill(true)) {
            // Not this time; a later try may fill.
            load(slot, readyAnswer);
        }
    });
}

// ---------------------------------------------------------------- showing

void SimAdPlugin::present(Format format, double seconds, bool visible) {
    // Without a presenter the plugin runs the same way, just unseen.
    if (presenter) presenter(Showing{format, seconds, visible});
}

// Returns true after noting the reason, so a caller only has to return.
bool SimAdPlugin::formatMissing(Format format) {
    if (profile_.has(format)) return false;
    note("no " + std::string(formatName(format)) + " on " + std::string(adTypeName(profile_.type)));
    return true;
}

void SimAdPlugin::showFullScreen(Format format) {
    if (formatMissing(format)) return;
    if (interstitial.showing) {
        note("an interstitial is already showing");
        return;
    }
    if (!interstitial.loaded) {
        note("no fill");
        return;
    }
    // Each show uses up one fill.
    interstitial.loaded = false;
    interstitial.showing = true;
    present(format, options_.showTime, true);
    // Even with no delay this goes through the queue, so the game does not get it inside its own
    // call.
    if (options_.musicHooks) answer(0, cb::CloseMusic);
    // With the default times, a show at 10 s closes at 13 s and the slot can be ready again at 14
    // s. The flag is cleared before the answers go out, and the reload comes last.
    at(options_.showTime, [this, format] {
        interstitial.showing = false;
        present(format, 0, false);
        if (options_.musicHooks) deliver(cb::OpenMusic, "");
        deliver(cb::HuaWeiInterFinish, "");
        load(interstitial, cb::ADInterIsReady);
    });
}

void SimAdPlugin::showReward() {
    if (formatMissing(Format::Reward)) return;
    if (reward.showing || interstitial.showing) {
        note("a full-screen advert is already showing");
        return;
    }
    Slot* slot = &reward;
    const char* readyAnswer = cb::RewardSuccess;
    // Only tried when no rewarded video is loaded, and only for ADType::Honor, not HonorHaiWai.
    // The ready answer changes along with the slot, so the reload after the show refills the
    // interstitial and reports that one.
    if (!reward.loaded && profile_.type == ADType::Honor && options_.honorInterAsReward && interstitial.loaded) {
        // An interstitial serves the reward request.
        slot = &interstitial;
        readyAnswer = cb::ADInterIsReady;
        note("an interstitial serves the reward");
    }
    if (!slot->loaded) {
        note("no fill");
        return;
    }
    slot->loaded = false;
    slot->showing = true;
    present(Format::Reward, options_.showTime, true);
    if (options_.musicHooks) answer(0, cb::CloseMusic);
    const RewardOutcome outcome = slot == &reward ? rewardOutcomes.next() : RewardOutcome::Finish;
    at(options_.showTime, [this, slot, readyAnswer, outcome] {
        slot->showing = false;
        present(Format::Reward, 0, false);
        if (options_.musicHooks) deliver(cb::OpenMusic, "");
        deliver(outcome == RewardOutcome::Finish ? cb::RewardFinish : cb::RewardClose, "");
        load(*slot, readyAnswer);
    });
}

// ---------------------------------------------------------------- the calls

void SimAdPlugin::handle(const std::string& method, const std::string& text) {
    const double quick = options_.answerDelay;
    // These names are accepted without an answer; listing them keeps them out of the
    // unknown-method branch at the end.
    if (method == call::IsBannerReady || method == call::UMengStart || method == call::showAuthority ||
        method == call::addFirebaseInfo || method == call::addFirebaseLevel || method == call::RateUs ||
        method == call::ShowCommon || method == call::ShowExit || method == call::onVivoExitDialog) {
        if (method == call::UMengStart) startLoading();
    } else if (method == call::GetCountry) {
        answer(quick, cb::SetCountry, options_.country);
    } else if (method == call::GetPara) {
        answer(quick, cb::SetHuaWeiPara, options_.appCode + "|" + options_.package);
    } else if (method == call::GetAppList) {
        std::string joined;
        // Joined by commas: "a" and "b" give "a,b", and an empty list gives an empty text.
        for (const auto& p : options_.installed) joined += (joined.empty() ? "" : ",") + p;
        answer(quick, cb::SetAppList, joined);
    } else if (method == call::initLogin) {
        if (formatMissing(Format::Login)) return;
        if (login == LoginOutcome::Never) {
            note("the login never answers");
            return;
        }
        answer(options_.loginDelay, cb::VivoLoginEnd);
        // With the default delay the two answers come 0.5 s and 1 s after the call.
        if (login == LoginOutcome::Twice) answer(options_.loginDelay * 2, cb::VivoLoginEnd);
    } else if (method == call::showOpen || method == call::showOpenBack || method == call::ShowSplash) {
        if (formatMissing(Format::Open)) return;
        if (openShowing_) {
            note("duplicate: an open advert is showing");
            return;
        }
        // The outcome is drawn after the duplicate check, so a refused call does not advance the
        // script. The flag is set at once, before the card appears, so a second call in that gap
        // is refused too. With the defaults, success and card come at 0.05 s, and the end at 3.05
        // s.
        if (openOutcomes.next() == OpenOutcome::Success) {
            openShowing_ = true;
            answer(quick, cb::onOpenSuccess);
            at(quick, [this] { present(Format::Open, options_.showTime, true); });
            at(quick + options_.showTime, [this] {
                openShowing_ = false;
                present(Format::Open, 0, false);
                deliver(cb::onOpenEnd, "");
            });
        } else {
            note("the open advert fails");
            answer(quick, cb::onOpenFail);
            // Queued after the failure with the same delay, so it arrives second.
            if (options_.openFailEnds) answer(quick, cb::onOpenEnd);
        }
    } else if (method == call::ShowBanner) {
        if (formatMissing(Format::Banner)) return;
        // Read before the flag is set: the first show brings the height answer and starts the
        // user's close timer.
        const bool first = !bannerShownOnce_;
        bannerShownOnce_ = true;
        if (!bannerVisible_) present(Format::Banner, 0, true);
        bannerVisible_ = true;
        if (first || options_.bannerHeightEveryShow) answer(quick, cb::getBannerHeight, std::to_string(options_.bannerPx));
        if (first && bannerUserCloseAfter) {
            at(*bannerUserCloseAfter, [this] {
                // A banner already hidden gets no "CloseBanner". The timer is not reset by hiding:
                // with a close after 5 s, a banner hidden at 2 s and shown again at 4 s still
                // closes at 5 s.
                if (!bannerVisible_) return;
                bannerVisible_ = false;
                present(Format::Banner, 0, false);
                deliver(cb::CloseBanner, "");
            });
        }
    } else if (method == call::HideBanner) {
        if (bannerVisible_) present(Format::Banner, 0, false);
        bannerVisible_ = false;
        // The echo is sent even when no banner was visible.
        if (options_.echoHideBanner) answer(quick, cb::HideBanner);
    } else if (method == call::ShowAdmobInterstitial) {
        showFullScreen(Format::Interstitial);
    } else if (method == call::ShowChartBoostInterstitial) {
        showFullScreen(Format::ChartBoost);
    } else if (method == call::ShowInterstitialJuHe) {
        showFullScreen(Format::JuHe);
    } else if (method == call::ShowRewardVideo) {
        showReward();
    } else if (method == call::IsRewardVideoReady) {
        // There is no "not ready" answer: silence means not loaded, and load() announces a later
        // fill itself.
        if (reward.loaded) answer(quick, cb::RewardSuccess);
    } else if (method == call::IsInterViewReady) {
        if (interstitial.loaded) answer(quick, cb::ADInterIsReady);
    } else if (method == call::IsNativeReady) {
        if (native.loaded) answer(quick, cb::onNativeSuccess);
    } else if (method == call::RewardReload) {
        // Drops a loaded video and loads anew. If an attempt is already under way, load() leaves
        // it to finish.
        reward.loaded = false;
        load(reward, cb::RewardSuccess);
    } else if (method == call::showNative) {
        if (formatMissing(Format::Native)) return;
        if (native.showing) {
            note("the native advert is already showing");
            return;
        }
        if (!native.loaded) {
            note("no fill");
            return;
        }
        native.loaded = false;
        native.showing = true;
        // No timer ends this one; it stays until "closeNative", which also starts the next load.
        present(Format::Native, 0, true);
    } else if (method == call::closeNative) {
        if (!native.showing) {
            note("no native advert showing");
            return;
        }
        native.showing = false;
        present(Format::Native, 0, false);
        if (options_.nativeCloseAnswer) answer(quick, cb::onNativeClose);
        load(native, cb::onNativeSuccess);
    } else if (method == call::showReview) {
        formatMissing(Format::Review);
    } else if (method == call::onApp || method == call::onDownApp || method == call::ShowNewGame) {
        // Only the verdict on the link is noted; nothing is opened.
        note(isOpenableLink(text) ? "link ok" : "link REFUSED by the plugin: not a store or web link");
    } else {
        // Stays set for the plugin's lifetime, even after clearCalls().
        unknownCall_ = true;
        note("UNKNOWN method");
        log::warn("ADS sim: the game called \"{}\", which the plugin does not have", safeText(method, 64));
    }
}

// ---------------------------------------------------------------- queries

std::vector<std::string> SimAdPlugin::callNames() const {
    std::vector<std::string> names;
    for (const Call& c : calls_) names.push_back(c.method);
    return names;
}

// Indices start at 0, so the call logged as number 3 is index 2. Passing the last result plus 1
// finds the next match; a negative `from` counts as 0.
int SimAdPlugin::indexOf(const std::string& method, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(calls_.size()); ++i)
        if (calls_[i].method == method) return i;
    return -1;
}

int SimAdPlugin::count(const std::string& method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

}  // namespace fl::ads::sim
