/*
 * Assembles a machine panel from separate pictures: a jar that can fill up, a chunk with the two
 * points of its way, and a lever drawn as an off and an on picture. Placements are given in the
 * panel picture's pixels and converted by one lambda, so they follow the scale; the chunk and
 * lever pictures keep fixed sizes.
 */
#include "levels/kit/recipes/Machine.h"

#include "engine/ui/image.h"
#include "levels/kit/Art.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/ObjectLook.h"
#include "ui/helpers/UiBuild.h"
#include "ui/views/ViewItemDisplay.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace fl::kit {

MachinePanel buildMachinePanel(const std::string& name, GameObject* parent, Vec2 pos, const MachineLook& art) {
    const float scale = art.scale;
    // Panel picture coordinates (1000 x 640, y down) to the panel's units.
    auto at = [scale](float px, float py) { return Vec2{(px - 500) * scale, (320 - py) * scale}; };

    MachinePanel m;
    m.root = build::node(name, parent, pos, {10, 10});
    GameObject* view = build::picture("View", m.root, art.panel, {}, Vec2{1000, 640} * scale);
    m.view = view->addComponent<ViewItemDisplay>();
    m.view->displayAnimType = DisplayAnimType::Scale;
    // At scale 1, picture point (760, 432) becomes (260, -112) from the panel's centre.
    m.jarFill = build::picture("JarFill", view, art.jarFill, at(760, 432), Vec2{220, 240} * scale);
    auto* fill = m.jarFill->getComponent<ui::Image>();
    fill->imageType = ui::ImageType::Filled;
    fill->fillMethod = FillMethod::Vertical;
    fill->fillOrigin = FillOrigin::Bottom;
    // The jar starts empty, and a growing amount shows the picture from the bottom up.
    fill->fillAmount = 0;
    m.chunk = hidden(build::picture("Chunk", view, art.chunk, at(320, 100), {64, 64}));
    m.chunkFrom = build::node("ChunkFrom", view, at(300, 104), {10, 10});
    m.chunkTo = build::node("ChunkTo", view, at(700, 110), {10, 10});
    const Vec2 leverAt = at(398, 370);
    m.switchOff = build::picture("SwitchOff", view, art.switchOff, leverAt, {160, 160});
    // Both lever pictures share one spot, so only one should show at a time; off is the first.
    m.switchOn = hidden(build::picture("SwitchOn", view, art.switchOn, leverAt, {160, 160}));
    look::setTouchable(m.switchOff, false);
    look::setTouchable(m.switchOn, false);

    // The lever's arrows: round the lever's foot, from where its knob rests
    // (up-left, off) over the top to up-right (on).
    const Vec2 foot = leverAt + Vec2{0, -56};
    std::vector<Vec2> arc;
    for (int i = 0; i < 3; ++i) {
        // The angles are 140, 90 and 40 degrees, which puts the points at about (-84, 71), (0,
        // 110) and (84, 71) from the foot.
        const float rad = (140.0f - 50.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        arc.push_back(foot + Vec2{110 * std::cos(rad), 110 * std::sin(rad)});
    }
    m.lever = traceControl("SwitchArrows", view, {}, arc, {});
    return m;
}

}  // namespace fl::kit
