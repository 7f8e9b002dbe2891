#pragma once
// The native-ad loading screen's load animation: a card below the advert
// with a bar that fills and a percentage that counts up over animTime
// seconds of game time. It asks the ad manager for the native advert when it
// starts and closes it when it ends; the scene loader waits for its end.
#include "ads/manager/ADType.h"
#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "shell/loader/SceneLoadAds.h"

#include <functional>

namespace fl {

namespace ui {
class Image;
class Text;
}  // namespace ui

class NativeADLoadAnim : public Component, public LoadingScreenAnimation {
    FL_COMPONENT(NativeADLoadAnim, Component)

public:
    Handle<ui::Text> text;         // the percentage
    Handle<ui::Image> fill;        // the bar's fill
    Handle<ui::Text> loadingTxt;
    Handle<GameObject> displayPack;  // the card
    float startTime = 0;
    float animTime = 4;
    bool isPlaying = false;
    Event finEvent;

    // Starts the animation; `finAction` becomes the only listener of finEvent.
    void Play(std::function<void()> finAction);
    void PlayLoading(std::function<void()> finished) override { Play(std::move(finished)); }
    // Closes the native advert and raises finEvent.
    void AnimEnd();

    void update() override;

    // The animation on `screen`, built there (with its card) when it has none.
    static LoadingScreenAnimation* Attach(GameObject& screen, CompanyType brand);
};

}  // namespace fl
