/*
 * Throws copies of randomly chosen templates from one point towards another. start() hides the
 * templates' parent and collects its children if no list was given. Play() then makes the whole
 * batch in one loop, and each piece runs its own chain of delay, flight, fade and destruction.
 */
#include "levels/tools/DaoGuTi.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/all.h"
#include "levels/tools/ToolPieces.h"
#include "runtime/GameRandom.h"
#include "sound/MyPlaySound.h"
#include "ui/helpers/MyUGUI.h"

namespace fl {

FL_REGISTER_COMPONENT(DaoGuTi) { t.op("Play", &DaoGuTi::Play); }

void DaoGuTi::start() {
    GameObject* parent = prefsbParent.get();
    if (!parent) return;
    parent->setActive(false);
    if (prefabs.empty())
        for (int i = 0; i < parent->childCount(); ++i) prefabs.emplace_back(parent->child(i));
}

void DaoGuTi::Play() {
    startMsg.SendMessage();
    if (!soundName.empty()) MyPlaySound::Play(soundName);
    for (int i = 0; i < kPieces; ++i) throwPiece(i);
}

void DaoGuTi::throwPiece(int i) {
    std::vector<GameObject*> templates;
    // Handles that no longer resolve are dropped first, so the random index covers live templates
    // only.
    for (const Handle<GameObject>& h : prefabs)
        if (GameObject* t = h.get()) templates.push_back(t);
    GameObject* at = exportPos.get();
    GameObject* to = movePos.get();
    if (templates.empty() || !at || !to) return;
    const int pick = GameRandom::Index(static_cast<int>(templates.size()));
    GameObject* piece = tools::makePiece(templates[static_cast<size_t>(pick)], at);
    if (!piece) return;
    const Vec3 end = to->transform().position() +
                     Vec3{GameRandom::Range(-flyOffset, flyOffset), GameRandom::Range(-flyOffset, flyOffset), 0};
    const Handle<GameObject> h(piece);
    // The delay staggers the flights, not the creation: piece 9 waits 0.9 s, lands at 1.4 s and is
    // destroyed at 1.6 s.
    tween::moveTo(piece, end, 0.5f).setDelay(static_cast<float>(i) * 0.1f).onComplete([h] {
        GameObject* p = h.get();
        if (!p) return;
        MyUGUI::Fade(p, 0.0f, 0.2f).onComplete([h] {
            if (GameObject* q = h.get()) Engine::instance().destroy(q);
        });
    });
}

void DaoGuTi::remapAfterClone(const CloneMap& map) {
    exportPos = map.remap(exportPos);
    movePos = map.remap(movePos);
    prefsbParent = map.remap(prefsbParent);
    // The list needs remapping of its own because start() leaves a non-empty list as it is.
    for (auto& p : prefabs) p = map.remap(p);
    startMsg.TargetGO = map.remap(startMsg.TargetGO);
}

}  // namespace fl
