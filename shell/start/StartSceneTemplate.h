#pragma once
// The start screen: the title draws itself in, the start button breathes and
// the scene's music plays; a moment later the spirits come out to wave. A
// tap on the start button plays the harp, a little burst on the button, and
// leads to the map a moment after.
#include "engine/core/component.h"

#include <string>

namespace fl {

class TitleDisplay;
class ViewDisplay;

class StartSceneTemplate : public Component {
    FL_COMPONENT(StartSceneTemplate, Component)

    static constexpr float kDetailDelay = 1.5f;
    static constexpr float kToMapDelay = 1.5f;
    static constexpr const char* kStartSound = "琴";

    Handle<fl::TitleDisplay> title;
    Handle<ViewDisplay> detailView;
    Handle<GameObject> startBtn;
    // The music and more-games buttons work on their own.
    Handle<GameObject> musicBtn;
    Handle<GameObject> moreBtn;
    // The scene's background music ("bgm_start").
    std::string BGMusic;
    // Resource path of the tap effect shown on the start button.
    std::string EffectPrefab;

    void start() override;

    void StartBtnClick();
    void TitleDisplay();
    void DetailDisplay();
    void ToMap();

    void remapAfterClone(const CloneMap& map) override;
};

}  // namespace fl
