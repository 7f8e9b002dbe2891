/*
 * Turns a list of points into a chain of arrows, working out each arrow's angle from its neighbour
 * before the chain is built and made untouchable.
 */
#include "interaction/buttons/ArrowOrbitBtn.h"
#include "levels/kit/recipes/Recipes.h"
#include "runtime/ObjectLook.h"

#include <cmath>
#include <numbers>

namespace fl::kit {

ArrowOrbitBtn* traceControl(const std::string& name, GameObject* parent, Vec2 pos, const std::vector<Vec2>& path,
                            const MyMessage& finish) {
    // Each segment points to the next one (the last one along the one before it).
    std::vector<std::pair<Vec2, float>> placed;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // For the path (0,0), (100,0), (100,100) the angles are 0, 90 and 90 degrees: the last
        // point has no next one, so it repeats the direction from the point before.
        Vec2 from = i + 1 < path.size() ? path[i] : (i > 0 ? path[i - 1] : path[i]);
        Vec2 to = i + 1 < path.size() ? path[i + 1] : path[i];
        // A single point, or two equal neighbours, gives no direction, so the angle is set to 0.
        float angle = (to.x == from.x && to.y == from.y) ? 0.0f
                                                         : std::atan2(to.y - from.y, to.x - from.x) * 180 /
                                                               std::numbers::pi_v<float>;
        placed.push_back({path[i], angle});
    }
    ArrowOrbitBtn* chain = ArrowOrbitBtn::Build(parent, name, placed);
    GameObject& root = chain->gameObject();
    root.transform().setAnchoredPosition(pos);
    look::setTouchable(&root, false);
    chain->finishMessage = finish;
    return chain;
}

}  // namespace fl::kit
