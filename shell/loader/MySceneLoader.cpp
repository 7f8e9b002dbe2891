/*
 * Carries a scene change through under a cover. The cover turns opaque, the loading screen appears
 * and is uncovered, the scene loads with its activation held back, and the cover closes again
 * before the new scene is activated and revealed. LoadSequence() runs these stages as a coroutine
 * while update() advances the fades; the two meet in FadingOut, FadingIn and FadeTime, whose end
 * the coroutine waits for. Loading turns further loads away while one runs. Requests by name first
 * choose between the generic and native-ad screens, which are built for a load and destroyed at
 * its end.
 */
#include "shell/loader/MySceneLoader.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "shell/loader/SceneLoadAds.h"
#include "runtime/MySuperInvoke.h"
#include "runtime/SceneChange.h"

#include <algorithm>
#include <cctype>

namespace fl {

FL_REGISTER_COMPONENT(MySceneLoader) {
    t.op("ShowTongYong", &MySceneLoader::ShowTongYong);
    t.op("ShowYuanSheng", &MySceneLoader::ShowYuanSheng);
    t.op("Load", [](MySceneLoader& l, const Value& v) {
        if (std::holds_alternative<int>(v))
            l.Load(asInt(v));
        else
            l.Load(asString(v));
    });
}

Handle<MySceneLoader> MySceneLoader::SceneLoaderInstance;

namespace {

std::string lower(const std::string& s) { return lowerAscii(s); }

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

// ---------------------------------------------------------------- finding the loader

MySceneLoader* MySceneLoader::Instance() {
    if (MySceneLoader* l = SceneLoaderInstance.get()) return l;
    Engine& e = Engine::instance();
    if (MySceneLoader* l = e.findFirst<MySceneLoader>(true)) {
        SceneLoaderInstance = l;
        return l;
    }
    // A square screen counts as portrait.
    const char* path = screen().height() < screen().width() ? kLandscapeTemplate : kPortraitTemplate;
    GameObject* made = e.instantiate(path);
    if (!made) {
        log::error("scene loader: no template \"{}\"; the load is dropped", path);
        return nullptr;
    }
    MySceneLoader* l = made->getComponentInChildren<MySceneLoader>(true);
    SceneLoaderInstance = l;
    return l;
}

void MySceneLoader::awake() {
    if (!FadeImage) log::error("Fade Image is required!");
    if (VRMode) log::error("Fade Material is required for VR Support!");
    // The loader must outlive the scene it replaces, because its own coroutine carries the change
    // through to the end.
    Engine::instance().dontDestroyOnLoad(gameObject().transform().root());
    // When no loader is known yet, none is recorded here; Instance() finds and records one on the
    // first request.
    MySceneLoader* current = SceneLoaderInstance.get();
    if (current && current != this) {
        if (current->Loading) {
            // A loader brought in by a new scene while a load is under way
            // would cut that load short (no fade-in, no end of load): the
            // running one stays.
            log::warn("scene loader: a second loader arrived during a load and is removed");
            Engine::instance().destroy(gameObject().transform().root());
            return;
        }
        Engine::instance().destroy(current->gameObject().transform().root());
        SceneLoaderInstance = this;
    }
}

void MySceneLoader::start() {
    prefetchSprites(ScreenSprites);
    setFaders(true);
    if (GameObject* ls = LoadingScreen.get()) ls->setActive(false);
    // A loader created for a request can already be loading by now; a fade-in here would cancel
    // its fade-out and leave the change uncovered.
    if (!Loading) BeginFadeIn();
}

void MySceneLoader::onDestroy() {
    // A replaced loader may be destroyed after its successor has registered, and must not clear
    // that entry.
    if (SceneLoaderInstance.get() == this) SceneLoaderInstance.reset();
}

// ---------------------------------------------------------------- requests

// Kits below the shell (victory views, buttons, levels) ask for scenes
// through the scene-change front; this loader answers them.
namespace {
[[maybe_unused]] const bool kAnswersSceneChanges = (scene_change::setLoader([](const std::string& name) { MySceneLoader::LoadScene(name); }), true);
}  // namespace

void MySceneLoader::LoadScene(const std::string& name) {
    MySuperInvoke::KillAll();
    MySceneLoader* loader = Instance();
    if (!loader) return;
    SceneLoadAds* ads = SceneLoadAds::current();
    if (!ads || !ads->IsNativeADDisplayed() || ads->IsHideAllAD()) {
        loader->ShowTongYong(name);
        return;
    }
    if (ads->IsHonorHaiWai() && !ads->isNativeADReady()) {
        loader->ShowTongYong(name);
        ads->IsNativeReady();
        return;
    }
    // The key is lower-cased and then compared exactly, so an entry in either list matches only
    // when it is written in lower case itself.
    const std::string key = lower(name);
    if (contains(ads->theNamesShowNativeAD(), key)) {
        loader->ShowYuanSheng(name);
        return;
    }
    loader->ShowTongYong(name);
    if (contains(ads->theNamesShowReview(), key)) ads->StaticShowReview();
}

void MySceneLoader::LoadScene(int buildIndex) {
    MySuperInvoke::KillAll();
    if (MySceneLoader* loader = Instance()) loader->Load(buildIndex);
}

void MySceneLoader::ReStart() {
    Scene* s = Engine::instance().activeScene();
    LoadScene(s ? s->buildIndex() : 0);
}

void MySceneLoader::Hide() {
    if (MySceneLoader* loader = Instance()) loader->gameObject().setActive(false);
}

void MySceneLoader::PrepareScreens() {
    // Either screen still alive means they are built, so the second call, from startLoad(), does
    // nothing.
    if (!BuildScreens || tongYong || yuanSheng) return;
    BuildScreens(*this);
}

void MySceneLoader::ReleaseScreens() {
    if (!BuildScreens) return;  // screens made by hand stay as they are
    Engine& e = Engine::instance();
    for (Handle<GameObject>* screenHandle : {&tongYong, &yuanSheng}) {
        // Destroyed at once, as LoadSequence() activates the new scene right after this.
        if (GameObject* s = screenHandle->get()) e.destroyImmediate(s);
        screenHandle->reset();
    }
    // The entries point at images of the destroyed screens, and the next build adds new ones.
    LatePictures.clear();
}

void MySceneLoader::DressScreens() {
    for (const LatePicture& late : LatePictures) {
        ui::Image* img = late.image.get();
        if (!img || img->sprite.picture) continue;
        img->setSprite(loadSprite(late.sprite));
        if (late.nativeSize) img->setNativeSize();
    }
}

void MySceneLoader::ShowTongYong(const std::string& name) {
    PrepareScreens();
    if (GameObject* y = yuanSheng.get()) y->setActive(false);
    if (GameObject* t = tongYong.get()) t->setActive(true);
    MinimumLoadingScreenSeconds = 0.5f;
    Load(name);
}

void MySceneLoader::ShowYuanSheng(const std::string& name) {
    PrepareScreens();
    if (GameObject* y = yuanSheng.get()) y->setActive(true);
    if (GameObject* t = tongYong.get()) t->setActive(false);
    // Large enough to hold the screen until the animation reports its end and the callback below
    // sets 0; LoadSequence() rereads the value while it waits.
    MinimumLoadingScreenSeconds = 999;
    Load(name);
    if (GameObject* y = yuanSheng.get()) {
        // Comes before the search below, so that an animation this call adds to the screen would
        // be found too.
        if (SceneLoadAds* ads = SceneLoadAds::current()) ads->PrepareNativeLoadingScreen(*y);
        for (const auto& c : y->components()) {
            if (auto* anim = dynamic_cast<LoadingScreenAnimation*>(c.get())) {
                Handle<MySceneLoader> self(this);
                anim->PlayLoading([self] {
                    if (MySceneLoader* l = self.get()) l->MinimumLoadingScreenSeconds = 0;
                });
                break;
            }
        }
    }
}

void MySceneLoader::Load(const std::string& name) {
    if (Loading) return;
    startLoad(Target{name, -1});
}

void MySceneLoader::Load(int buildIndex) {
    if (Loading) return;
    loadStartEvent.invoke();
    startLoad(Target{"", buildIndex});
}

void MySceneLoader::startLoad(Target target) {
    PrepareScreens();
    // Turning a hidden loader's load away here, before the coroutine sets Loading, keeps later
    // requests possible.
    if (!gameObject().activeInHierarchy()) {
        log::warn("scene loader: hidden, the load of \"{}\" is dropped", target.name);
        return;
    }
    startCoroutine(LoadSequence(std::move(target)));
}

// ---------------------------------------------------------------- the load sequence

Co MySceneLoader::LoadSequence(Target target) {
    Engine& e = Engine::instance();
    Loading = true;
    Progress = 0;
    BeginFadeOut();
    co_await whileTrue([this] { return FadingOut; });

    if (SceneLoadAds* ads = SceneLoadAds::current()) ads->OnSceneLoadStart();

    if (UseSceneForLoadingScreen) {
        e.loadScene(LoadingSceneName);
    } else if (GameObject* ls = LoadingScreen.get()) {
        ls->setActive(true);
        // Checked before the current scene is left, so that a bad target can return to it: with 12
        // scenes, index 11 passes and 12 does not.
        const bool loadable = target.name.empty() ? target.buildIndex >= 0 && target.buildIndex < e.sceneCount()
                                                  : e.hasScene(target.name);
        if (LeaveSceneBehindLoadingScreen && loadable && e.hasScene(LoadingSceneName)) {
            e.loadScene(LoadingSceneName);
            co_await nextFrame();  // the scene left is gone; the cover still hides everything
        }
        // Done behind the opaque cover, so the pictures are not seen appearing.
        DressScreens();
    }

    if (FadeInLoadingScreen) {
        BeginFadeIn();
        // This is the operation of the load before this one, as the new one is made only after the
        // wait. On a loader's first load it is null, and the fade-in runs to its end.
        std::shared_ptr<SceneLoad> previous = SceneLoadingOperation;
        auto fadingInLoadingScreen = [this, previous] {
            bool readyEarly = MinimumLoadingScreenSeconds == 0 && previous && previous->progress >= 0.9f;
            return FadingIn && !readyEarly;
        };
        co_await whileTrue(fadingInLoadingScreen);
    } else {
        FadingIn = false;
        setFadeColor(withAlpha(FadeColor, 0));
        setFaders(false);
    }

    // Taken after the wait for the fade-in, so that wait does not count toward the minimum;
    // unscaled time runs on when game time is slowed or stopped.
    const double startTime = Time::unscaledTimeExact();
    std::shared_ptr<SceneLoad> op =
        target.name.empty() ? e.loadSceneAsync(target.buildIndex) : e.loadSceneAsync(target.name);
    SceneLoadingOperation = op;
    if (!op) {
        // Nothing to load: back to the scene as it was.
        log::error("scene loader: \"{}\" cannot be loaded; the load ends here",
                   target.name.empty() ? std::to_string(target.buildIndex) : target.name);
        if (GameObject* ls = LoadingScreen.get()) ls->setActive(false);
        ReleaseScreens();
        BeginFadeIn();
        Loading = false;
        co_return;
    }
    // The new scene waits until the loading screen has gone.
    op->allowSceneActivation = false;

    // Activation is still held back, so 0.9 already counts as loaded; Progress then goes to 1,
    // which lets the bar fill up.
    while (op->progress < 0.9f) {
        Progress = op->progress;
        co_await nextFrame();
    }
    Progress = 1;

    // With a minimum of 0.5 s, a load ready after 0.2 s waits 0.3 s more, and one that took 0.8 s
    // goes straight on.
    co_await until([this, startTime] { return Time::unscaledTimeExact() - startTime >= MinimumLoadingScreenSeconds; });

    // A finished fade-in has switched the cover off; the branch without a fade-out relies on this
    // line to bring it back.
    setFaders(true);
    if (FadeOutLoadingScreen) {
        BeginFadeOut();
        co_await whileTrue([this] { return FadingOut; });
    } else {
        setFadeColor(FadeColor);
        FadingOut = false;
    }

    // Covered now: the loading screen goes before the new scene is built.
    if (GameObject* ls = LoadingScreen.get()) ls->setActive(false);
    ReleaseScreens();
    op->allowSceneActivation = true;
    auto activated = [op] { return op->isDone; };
    co_await until(activated);

    BeginFadeIn();
    // Cleared as the last fade-in begins, so a new load may start during it; BeginFadeOut() can
    // then take its reversing branch.
    Loading = false;
    if (SceneLoadAds* ads = SceneLoadAds::current()) ads->OnSceneLoadEnd();
}

// ---------------------------------------------------------------- fades

Color MySceneLoader::fadeColor() const {
    ui::Image* img = FadeImage.get();
    return img ? img->color : Color::clear();
}

void MySceneLoader::setFaders(bool on) {
    if (ui::Image* img = FadeImage.get()) img->gameObject().setActive(on);
}

void MySceneLoader::setFadeColor(Color c) {
    if (ui::Image* img = FadeImage.get()) img->color = c;
}

void MySceneLoader::BeginFadeOut() {
    // A fade begun while the opposite one runs takes 1 / its progress, which
    // is 1 or more: it shows its end colour and completes on the next frame.
    if (FadingIn && FadeTime > 0) {
        // At FadeTime 0.25 this gives 4, past the end of the fade; the test for more than 0 also
        // keeps the division valid.
        FadeTime = 1 / FadeTime;
    } else {
        FadeTime = 0;
        setFadeColor(withAlpha(FadeColor, 0));
    }
    setFaders(true);
    FadingIn = false;
    FadingOut = true;
    FadeClearColor = withAlpha(FadeColor, 0);
}

void MySceneLoader::BeginFadeIn() {
    if (FadingOut && FadeTime > 0) {
        FadeTime = 1 / FadeTime;
    } else {
        FadeTime = 0;
        setFadeColor(FadeColor);
    }
    setFaders(true);
    FadingIn = true;
    FadingOut = false;
    FadeClearColor = withAlpha(FadeColor, 0);
}

void MySceneLoader::updateFadeOut() {
    // With FadeSeconds at 0.5, a 0.02 s frame adds 0.04. At zero or less the step is 2, which ends
    // the fade on its first update.
    FadeTime += FadeSeconds > 0 ? Time::unscaledDeltaTime() / FadeSeconds : 2.0f;
    setFadeColor(Color::lerp(FadeClearColor, FadeColor, clamp01(FadeTime)));
    if (FadeTime > 1) {
        setFadeColor(FadeColor);
        FadingOut = false;
    }
}

void MySceneLoader::updateFadeIn() {
    FadeTime += FadeSeconds > 0 ? Time::unscaledDeltaTime() / FadeSeconds : 2.0f;
    // FadeTime rises here just as in the fade-out; only the two colours change places.
    setFadeColor(Color::lerp(FadeColor, FadeClearColor, clamp01(FadeTime)));
    if (FadeTime > 1) {
        setFadeColor(withAlpha(FadeColor, 0));
        // A cleared cover is switched off, not left active over the scene.
        setFaders(false);
        FadingIn = false;
    }
}

void MySceneLoader::update() {
    if (FadingIn)
        updateFadeIn();
    else if (FadingOut)
        updateFadeOut();
}

}  // namespace fl
