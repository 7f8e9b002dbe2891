/*
 * Creates, switches and destroys game objects with null checks in front of the engine calls. Both
 * CreateEntity forms, from a live object or from a template path, end in the same two steps: the
 * name is tidied and the copy is put at its parent's origin at scale one.
 */
#include "ui/helpers/GameObjectTools.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <string_view>

namespace fl {

namespace {

// Copies are named like what they were made from, without a copy mark.
void nameLike(GameObject& copy, std::string name) {
    constexpr std::string_view kCloneMark = "(Clone)";
    // "Box (Clone)" becomes "Box": the mark goes first, then the spaces before it. Only one mark
    // is removed, so "Box(Clone)(Clone)" keeps its first.
    if (name.size() >= kCloneMark.size() && name.ends_with(kCloneMark)) {
        name.resize(name.size() - kCloneMark.size());
        while (!name.empty() && name.back() == ' ') name.pop_back();
    }
    copy.setName(std::move(name));
}

void placeAtOrigin(GameObject& copy) {
    Transform& t = copy.transform();
    // Any scale or position set on the prefab is overwritten here; its rotation is left alone.
    t.setLocalScale(Vec3::one());
    if (t.isRect())
        t.setAnchoredPosition3D({});
    else
        t.setLocalPosition({});
}

}  // namespace

void GameObjectTools::SetActive(GameObject* go, bool value) {
    if (!go || go->activeSelf() == value) return;
    go->setActive(value);
}

void GameObjectTools::SetActive(const std::vector<GameObject*>& gos, int index) {
    // Turns on the entry at `index` and turns the others off. A negative or too large index turns
    // all of them off.
    for (std::size_t i = 0; i < gos.size(); ++i) SetActive(gos[i], index >= 0 && static_cast<std::size_t>(index) == i);
}

GameObject* GameObjectTools::CreateEntity(GameObject* prefab, GameObject* parent) {
    if (!prefab || !prefab->alive()) return nullptr;
    GameObject* copy = Engine::instance().instantiate(prefab, parent);
    if (!copy) return nullptr;
    nameLike(*copy, prefab->name());
    placeAtOrigin(*copy);
    return copy;
}

GameObject* GameObjectTools::CreateEntity(const std::string& path, GameObject* parent) {
    Engine& engine = Engine::instance();
    // Checked first so that a wrong path is logged by name and gives null to the caller.
    if (!engine.hasTemplate(path)) {
        log::error("CreateEntity: there is no template at \"{}\"", path);
        return nullptr;
    }
    GameObject* made = engine.instantiate(path, parent);
    if (!made) return nullptr;
    nameLike(*made, made->name());
    placeAtOrigin(*made);
    return made;
}

void GameObjectTools::Destroy(GameObject* go) {
    if (go) Engine::instance().destroy(go);
}

}  // namespace fl
