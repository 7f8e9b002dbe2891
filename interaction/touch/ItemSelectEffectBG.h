#pragma once
// The glow behind the item the player has picked: one highlight object for
// the scene. Show(item) puts it behind the item (as its first child, so it
// draws first), plays the button sound and, 0.1 s later, a small-success
// sparkle where it is.
//
// Instance() is the scene's highlight; when there is none it is made from the
// template at kTemplatePath (the game's standard glow unless the game has
// registered its own picture there), at scale 1 and not taking touches. The
// standard glow is a golden ring with a sunny wash that takes the size of
// the item it is shown on, a little past its edges, so that the pick stands
// out on a white card.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace fl {

class Engine;

class ItemSelectEffectBG : public Component {
    FL_COMPONENT(ItemSelectEffectBG, Component)

    static constexpr const char* kTemplatePath = "UI/ItemSelectEffectBG";
    static constexpr float kParticleDelay = 0.1f;

    // The highlight of the scene (set by the highlight itself when it is made).
    static inline Handle<ItemSelectEffectBG> instance;
    static ItemSelectEffectBG* Instance();

    void awake() override;

    void Show(GameObject* parent);
    void Show(GameObject* parent, Vec3 position);
    // The sparkle where the highlight is.
    void ShowParticle();

    // Registers the standard glow as the highlight's template (again: replaces it).
    static void RegisterTemplate(Engine& engine);
};

// Makes the object's button (added when missing) show the highlight behind
// the object's parent on every click: put on the pictures of a pick list.
class ItemSelectEffectBtn : public Component {
    FL_COMPONENT(ItemSelectEffectBtn, Component)

    void start() override;
};

}  // namespace fl
