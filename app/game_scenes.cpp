#include "app/game_scenes.h"

#include "ads/AdBuild.h"
#include "app/consent_setup.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "effects/ParticleTemplates.h"
#include "levels/lv1/Lv1Scene.h"
#include "levels/lv1_2/Lv1_2Scene.h"
#include "levels/lv2/Lv2Scene.h"
#include "levels/lv3/Lv3Scene.h"
#include "levels/lv4/Lv4Scene.h"
#include "levels/lv5/Lv5Scene.h"
#include "levels/lv5_2/Lv5_2Scene.h"
#include "localization/GameTexts.h"
#include "shell/loader/MySceneLoader.h"
#include "shell/scenes/GameScenes.h"
#include "ui/results/VictoryViewTemplate.h"

namespace fl::app {

void registerGameScenes(Engine& engine) {
    // Play order: "Start", "Map", "Lv1", "Lv1_part2", "Lv2", "Lv3", "Lv4",
    // "Lv5", "Lv5_part2", then "Loading".
    // The game's texts, before any scene shows one.
    GameTexts::Load();
    // The first scene also asks for the privacy consent and carries the ad
    // manager (the consent screen first: it wakes before the manager).
    engine.registerScene("Start", [](Scene& scene) {
        buildStartScene(scene);
        BuildConsentScreen(consentSetup());
        AdBuild::BuildManager();
    });
    engine.registerScene("Map", buildMapScene);
    engine.registerScene("Lv1", buildLv1Scene);
    engine.registerScene("Lv1_part2", buildLv1Part2Scene);
    engine.registerScene("Lv2", buildLv2Scene);
    engine.registerScene("Lv3", buildLv3Scene);
    engine.registerScene("Lv4", buildLv4Scene);
    engine.registerScene("Lv5", buildLv5Scene);
    engine.registerScene("Lv5_part2", buildLv5Part2Scene);
    engine.registerScene("Loading", buildLoadingScene);
    MySceneLoader::RegisterTemplates();
    registerParticleTemplates(engine);
    VictoryViewTemplate::Register(engine);
}

void startGame(Engine&) {
    if (!MySceneLoader::Instance()) log::error("the game starts without a scene loader");
}

}  // namespace fl::app
