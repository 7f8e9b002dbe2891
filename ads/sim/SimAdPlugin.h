#pragma once
// A stand-in for the phone's ad plugin, for the desktop game and the tests.
// It keeps the real plugin's manners: calls return at once and every answer
// comes later, on the main thread, after a delay of real (unscaled) time —
// never from inside the call. It has a profile of the formats its back-end
// offers, loads each full-screen format a while after it starts, can be told
// per format whether loads fill and how shown adverts end, and records every
// call with its time.
//
//   auto sim = std::make_unique<SimAdPlugin>(ADType::Google);
//   sim->reward.fill.sequence({true, false});
//   sim->reward.outcomes.always(RewardOutcome::Close);
//   setNativeBridge(std::move(sim));
//
// pump() (called every frame once installed, see SimAds.h) sends the answers
// that are due; they reach the game through the bridge on the next drain of
// the main queue. Every call is also logged as "ADS sim call N: METHOD [TEXT]",
// N counting from 1, so a play script can check the order of the calls.
#include "ads/manager/ADType.h"
#include "ads/sim/SimProfile.h"
#include "ads/sim/SimScript.h"
#include "engine/platform/native_bridge.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fl::ads::sim {

struct Options {
    double answerDelay = 0.05;  // quick answers (parameters, heights, open result)
    double loadDelay = 1.0;     // a format loads this long after it is asked to
    double showTime = 3.0;      // a full-screen advert stays this long
    double loginDelay = 0.5;
    int bannerPx = 150;
    std::string appCode = "10001";
    std::string package = "com.fairyland.builders";
    std::vector<std::string> installed;
    std::string country = "US";
    bool loadAtStart = true;          // else the first loads start at "UMengStart"
    bool musicHooks = true;           // "CloseMusic" before and "OpenMusic" after a full-screen advert
    bool openFailEnds = true;         // a failed open advert is followed by "onOpenEnd"
    bool bannerHeightEveryShow = false;
    bool echoHideBanner = false;
    bool nativeCloseAnswer = false;   // "closeNative" is answered by "onNativeClose"
    bool honorInterAsReward = true;   // Honor: a loaded interstitial serves a reward request
};

// One recorded call.
struct Call {
    double realTime = 0;  // the simulator's clock
    double gameTime = 0;  // the game's scaled clock
    std::string method;
    std::optional<std::string> text;
    std::string note;  // what the simulator made of it ("no fill", "duplicate", ...)
};

// What a presenter is told when an advert appears or goes.
struct Showing {
    Format format;
    double seconds;  // how long it stays (0: until closed)
    bool visible;
};

class SimAdPlugin : public NativeBridge {
public:
    using Clock = std::function<double()>;

    // A format that loads and shows.
    struct Slot {
        Fill fill;
        bool loaded = false;
        bool loading = false;
        bool showing = false;
        std::optional<double> loadDelay;  // replaces Options::loadDelay
    };

    explicit SimAdPlugin(ADType type, Options options = {}, Clock clock = {});

    void call(const std::string& method) override;
    void call(const std::string& method, const std::string& text) override;

    // Sends the answers due by now.
    void pump();
    // The time of the simulator's clock.
    double now() const;
    // Answers waiting to be sent.
    std::size_t pending() const { return pending_.size(); }

    // ---------------------------------------------------------------- scripting
    Slot interstitial;  // every interstitial kind shares it
    Slot reward;
    Slot native;
    Script<RewardOutcome> rewardOutcomes{RewardOutcome::Finish};
    Script<OpenOutcome> openOutcomes{OpenOutcome::Success};
    LoginOutcome login = LoginOutcome::Answer;
    // The user closes the banner this long after it first shows.
    std::optional<double> bannerUserCloseAfter;
    // Sends any answer, with any text, after `delay`.
    void sendRaw(const std::string& method, const std::string& text, double delay = 0);

    // ---------------------------------------------------------------- what happened
    const Profile& profile() const { return profile_; }
    const Options& options() const { return options_; }
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> callNames() const;
    // Index of the first call of `method` (from `from` on), or -1.
    int indexOf(const std::string& method, int from = 0) const;
    int count(const std::string& method) const;
    // A method the plugin does not know was called.
    bool sawUnknownCall() const { return unknownCall_; }
    bool bannerVisible() const { return bannerVisible_; }
    bool openShowing() const { return openShowing_; }
    void clearCalls() { calls_.clear(); }

    // Told whenever an advert appears or goes (the desktop's cards).
    std::function<void(const Showing&)> presenter;

private:
    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> action;
    };
    void record(const std::string& method, const std::optional<std::string>& text);
    void note(const std::string& what);
    void handle(const std::string& method, const std::string& text);
    void at(double delay, std::function<void()> action);
    void answer(double delay, const std::string& method, const std::string& text = {});
    void startLoading();
    void load(Slot& slot, const char* readyAnswer);
    void showFullScreen(Format format);
    void showReward();
    void present(Format format, double seconds, bool visible);
    bool formatMissing(Format format);

    Profile profile_;
    Options options_;
    Clock clock_;
    std::vector<Call> calls_;
    std::vector<Pending> pending_;
    std::uint64_t seq_ = 0;
    bool unknownCall_ = false;
    bool loadsStarted_ = false;
    bool bannerVisible_ = false;
    bool bannerShownOnce_ = false;
    bool openShowing_ = false;
};

}  // namespace fl::ads::sim
