/*
 * Sends copies of random templates across the screen. Shot depends on moveDistance, which start
 * works out once from the screen size. Each copy is moved by a tween and destroyed when that
 * completes, so no list of copies is kept.
 */
#include "interaction/motion/EntityCreater.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/tween/move.h"
#include "ui/helpers/ArrayTools.h"
#include "ui/helpers/GameObjectTools.h"

#include <algorithm>

namespace fl {

FL_REGISTER_COMPONENT(EntityCreater) {
    // The op gives nothing back, so the copy Shot returns is dropped here.
    t.op("Shot", std::function<void(EntityCreater&, const Value&)>([](EntityCreater& c, const Value&) { c.Shot(); }));
}

namespace {
std::vector<GameObject*> live(const std::vector<Handle<GameObject>>& list) {
    // Entries whose object is gone are left out, so the random pick falls on one that still
    // exists.
    std::vector<GameObject*> out;
    for (const Handle<GameObject>& h : list)
        if (GameObject* o = h.get()) out.push_back(o);
    return out;
}
}  // namespace

void EntityCreater::start() {
    // A 1920 x 1080 screen gives 0.01 x 1920 x 1.2 = 23.04 world units.
    moveDistance = 0.01f * static_cast<float>(std::max(screen().width(), screen().height())) * kScreensToCross;
}

GameObject* EntityCreater::Shot() {
    GameObject* original = ArrayTools::GetRandomItem(live(templates));
    GameObject* exit = ArrayTools::GetRandomItem(live(exports));
    if (!original || !exit) {
        log::warn("EntityCreater \"{}\": nothing to shoot ({} templates, {} export points)", name(),
                  live(templates).size(), live(exports).size());
        return nullptr;
    }
    GameObject* copy = GameObjectTools::CreateEntity(original, exit);
    if (!copy) return nullptr;
    // Templates wait in the scene switched off; what is shot is seen.
    copy->setActive(true);
    const Vec3 to = exit->transform().position() + exit->transform().right() * moveDistance;
    const float seconds = GameRandom::Range(durationMin, durationMax);
    // Holds a handle, since the copy may be destroyed before it arrives.
    tween::moveTo(copy, to, seconds).onComplete([h = Handle<GameObject>(copy)] {
        if (GameObject* arrived = h.get()) Engine::instance().destroy(arrived);
    });
    return copy;
}

void EntityCreater::remapAfterClone(const CloneMap& map) {
    for (Handle<GameObject>& h : templates) h = map.remap(h);
    for (Handle<GameObject>& h : exports) h = map.remap(h);
}

}  // namespace fl
