// A landmark built outside the map (as a level shows the houses built so
// far): its display is wired to every decoration group, so it shows the
// stored choice in every place of each group, and stays transparent until
// it is shown.
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas_group.h"
#include "shell/map/DecorationCatalogue.h"
#include "shell/map/LandmarkBuild.h"
#include "shell/map/MapLandmarkDisplay.h"
#include "tests/shell_map/map_test_support.h"
#include "ui/helpers/UiBuild.h"

namespace fltest {
namespace {

TEST_F(MapTest, ABuiltLandmarkShowsItsStoredChoiceInEveryPlace) {
    for (const fl::LandmarkDecorations& deco : fl::decorationCatalogue()) {
        // The second item of every group.
        std::string value;
        for (const fl::DecorationGroup& g : deco.groups) value += (value.empty() ? "" : ",") + g.items[1];
        fl::prefs().setString(deco.key, value);
    }
    std::vector<fl::MapLandmarkDisplay*> displays;
    {
        fl::Engine::BuildScope scope;
        fl::GameObject* canvas = fl::build::rootCanvas("Canvas", 0);
        for (const fl::LandmarkDecorations& deco : fl::decorationCatalogue())
            displays.push_back(fl::buildLandmark(deco.landmark, deco.level, canvas, {}));
    }
    frame(2);
    ASSERT_EQ(displays.size(), fl::decorationCatalogue().size());
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const fl::LandmarkDecorations& deco = fl::decorationCatalogue()[i];
        fl::GameObject* root = &displays[i]->gameObject();
        EXPECT_EQ(root->getComponent<fl::ui::CanvasGroup>()->alpha, 0.0f) << deco.level;
        for (const fl::DecorationGroup& g : deco.groups)
            for (const fl::DecorationPlace& p : g.places) {
                fl::GameObject* pack = root->find(g.name + "_" + p.name);
                ASSERT_NE(pack, nullptr) << deco.level << " " << g.name << "_" << p.name;
                for (std::size_t k = 0; k < g.items.size(); ++k)
                    EXPECT_EQ(pack->find(g.items[k])->activeSelf(), k == 1) << pack->name() << " " << g.items[k];
            }
        displays[i]->ShowImmediate();
        EXPECT_EQ(root->getComponent<fl::ui::CanvasGroup>()->alpha, 1.0f) << deco.level;
    }
}

}  // namespace
}  // namespace fltest
