#pragma once
// The one long-lived object every change of scene goes through: it covers the
// screen, shows a loading screen, loads the next scene in the background,
// keeps the loading screen up for a minimum time and lets the new scene fade
// in. Fades and waits run on real time, so they move while the game is frozen.
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_prefetch.h"

#include <functional>
#include <vector>

#include <memory>
#include <string>

namespace fl {

namespace ui {
class Image;
}

class MySceneLoader : public Component {
    FL_COMPONENT(MySceneLoader, Component)

    static Handle<MySceneLoader> SceneLoaderInstance;

    Event loadStartEvent;
    Handle<GameObject> yuanSheng;      // the native-ad loading screen
    Handle<GameObject> tongYong;       // the generic loading screen
    Handle<GameObject> LoadingScreen;  // shown during a load when no loading scene is used
    Handle<ui::Image> FadeImage;       // full-screen cover, drawn above everything
    bool VRMode = false;               // kept for the fields' sake: fades always use FadeImage
    bool UseSceneForLoadingScreen = true;
    std::string LoadingSceneName = "Loading";
    // With LoadingScreen shown (no loading scene), the scene being left also
    // gives way to the light scene LoadingSceneName once the screen is
    // covered, so that its pictures are freed before the next scene's are
    // read: a change of scene holds one scene in memory, not two. Not when
    // the target cannot be loaded (the scene left stays, as it was).
    bool LeaveSceneBehindLoadingScreen = false;
    bool FadeInLoadingScreen = true;
    bool FadeOutLoadingScreen = true;
    float FadeSeconds = 1;
    float MinimumLoadingScreenSeconds = 1;
    Color FadeColor{0, 0, 0, 1};
    float Progress = 0;
    std::shared_ptr<SceneLoad> SceneLoadingOperation;
    bool FadingIn = true;
    bool FadingOut = false;
    float FadeTime = 0;
    Color FadeClearColor{0, 0, 0, 0};
    bool Loading = false;
    // The loading screens stand only while a load runs: the template leaves
    // them to BuildScreens, which PrepareScreens runs as each load begins, and
    // the load's end takes them down again, so that their pictures (a sky as
    // wide as the longest screen among them) are not held while a scene
    // plays. The template names their sprites, which start() reads in the
    // background for the first load.
    std::function<void(MySceneLoader&)> BuildScreens;
    std::vector<SpriteRequest> ScreenSprites;
    // Pictures of the screens read only once the scene left has gone, when a
    // screen shows (the sky, the largest of them): the image that shows one,
    // its sprite, and whether the image takes the picture's own size.
    struct LatePicture {
        Handle<ui::Image> image;
        std::string sprite;
        bool nativeSize = false;
    };
    std::vector<LatePicture> LatePictures;

    // The loader, found in the loaded scenes or made from the template that
    // suits the screen; null (and a log line) when there is neither.
    static MySceneLoader* Instance();
    // Every change of scene by name: clears the pending delayed calls, picks
    // the loading screen by the ad manager's rules and starts the load.
    static void LoadScene(const std::string& name);
    // A load by build index with the generic settings as they are.
    static void LoadScene(int buildIndex);
    // Reloads the active scene by its build index.
    static void ReStart();
    static void Hide();

    // Makes the loading screens when they are not made yet.
    void PrepareScreens();
    // Takes the loading screens down (they are hidden by then); their
    // pictures leave the sprite cache with the next scene's build, which
    // releases what no scene shows. The next load makes them again.
    void ReleaseScreens();
    // Gives the screens' late pictures their sprites.
    void DressScreens();
    void ShowTongYong(const std::string& name);
    void ShowYuanSheng(const std::string& name);
    void Load(const std::string& name);
    void Load(int buildIndex);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // The colour the cover shows now.
    Color fadeColor() const;

    // Registers the landscape and portrait loader templates.
    static void RegisterTemplates();
    static constexpr const char* kLandscapeTemplate = "MySceneLoader_横屏";
    static constexpr const char* kPortraitTemplate = "MySceneLoader_竖屏";

private:
    struct Target {
        std::string name;
        int buildIndex = -1;
    };
    void startLoad(Target target);
    Co LoadSequence(Target target);
    void BeginFadeOut();
    void BeginFadeIn();
    void setFaders(bool on);
    void setFadeColor(Color c);
    void updateFadeOut();
    void updateFadeIn();
};

// The loading scene shown between two scenes when a loader uses one.
void buildLoadingScene(Scene& scene);

}  // namespace fl
