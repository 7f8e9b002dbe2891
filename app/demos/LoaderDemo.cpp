// Two small scenes that hand over to each other through the scene loader:
// tap the round button and watch the cover fade, the loading screen, and the
// other scene fade in.
#include "app/demo_scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/loader/MySceneLoader.h"
#include "ui/helpers/UiBuild.h"

namespace fl::app {
namespace {

void buildSide(const char* other, Color sky, Vec2 spiritPos) {
    GameObject* canvas = build::rootCanvas("Canvas_Main", 0);
    build::background("BG", canvas, "loader/background", {}, sky);
    build::picture("Spirit", canvas, "loader/spirit", spiritPos, {300, 300});
    GameObject* go = build::picture("GoButton", canvas, "loader/star", {0, -260}, {220, 220});
    std::string target = other;
    go->addComponent<ui::Button>()->onClick.addPersistentListener([target] { MySceneLoader::LoadScene(target); });
}

}  // namespace

FL_DEMO_SCENE("Demo_LoaderA") { buildSide("Demo_LoaderB", Color::white(), {-420, 40}); }
FL_DEMO_SCENE("Demo_LoaderB") { buildSide("Demo_LoaderA", Color{1.0f, 0.85f, 0.9f, 1}, {420, 40}); }

}  // namespace fl::app
