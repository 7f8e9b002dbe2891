/*
 * Registers the shared templates, then builds the main canvas, the top canvas and the stand-alone
 * objects, collecting pointers to the main pieces for the level's builder. Order matters within a
 * canvas, because later siblings draw over earlier ones: the background comes first, then the
 * world, then the strip.
 */
#include "levels/kit/LevelScaffold.h"

#include "effects/ParticleManager.h"
#include "effects/ParticleTemplates.h"
#include "engine/core/engine.h"
#include "interaction/guide/GuideBuild.h"
#include "interaction/marks/MarkDisplayEffect.h"
#include "levels/kit/LevelProgressBar.h"
#include "levels/kit/MyGameStart.h"
#include "levels/kit/SettingsMenu.h"
#include "sound/PlayBGMusic.h"
#include "ui/helpers/PortraitScenery.h"
#include "ui/helpers/UiBuild.h"
#include "ui/results/VictoryView.h"
#include "ui/results/VictoryViewTemplate.h"

namespace fl::kit {

LevelScaffold buildLevelScaffold(const LevelScaffoldOptions& options) {
    Engine& engine = Engine::instance();
    registerParticleTemplates(engine);
    // Registered at most once, as an earlier level may have done it already, and before the
    // instantiate call below that needs it.
    if (!engine.hasTemplate(VictoryViewTemplate::kPath)) VictoryViewTemplate::Register(engine);

    LevelScaffold s;
    s.mainCanvas = build::rootCanvas("Canvas_Main", 0);
    s.background = build::background("BG", s.mainCanvas, options.background);
    // One picture is enough to add the scenery; the other side then keeps an empty sprite and
    // passes on just its colour.
    if (!options.above.sprite.empty() || !options.below.sprite.empty()) {
        auto* scenery = s.background->addComponent<PortraitScenery>();
        scenery->above = {"SkyAbove", options.above.sprite, options.above.beyond};
        scenery->below = {"GroundBelow", options.below.sprite, options.below.beyond};
    }
    s.world = build::stretched("World", s.mainCanvas);
    s.strip = buildToolStrip(s.mainCanvas, options.strip);

    s.topCanvas = build::rootCanvas("Canvas_Top", 50);
    s.progressBar = buildProgressBar(s.topCanvas);
    // A failed instantiate, or a panel without a VictoryView, leaves s.victory null and the next
    // scene unset, so callers must check the pointer.
    if (GameObject* view = engine.instantiate(VictoryViewTemplate::kPath, s.topCanvas)) {
        s.victory = view->getComponent<VictoryView>();
        if (s.victory) s.victory->nextSceneName = options.nextScene;
    }
    s.guide = buildGuide(s.topCanvas);
    s.markEffect = build::node("MarkEffect", s.topCanvas, {}, {10, 10});
    s.markEffect->addComponent<MarkDisplayEffect>();
    s.settings = buildSettingsMenu(s.topCanvas, {.corner = build::kTopLeft, .mapEntry = true});

    build::node("ParticleManager", s.mainCanvas)->addComponent<ParticleManager>();
    // With gameStart off, s.gameStart stays null, so a level must not set a message through it.
    if (options.gameStart) s.gameStart = GameObject::create("GameStart")->addComponent<MyGameStart>();
    if (!options.music.empty()) GameObject::create("Music")->addComponent<PlayBGMusic>()->BGMusic = options.music;
    return s;
}

}  // namespace fl::kit
