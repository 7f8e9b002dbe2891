#pragma once
// A particle effect that belongs to the scene (a harp's glow, music notes
// rising while it plays), as opposed to the one-shot bursts the particle
// manager spawns: it waits inactive until the level activates and plays it,
// then streams for `seconds` (or keeps streaming with `loop`).
//
//   ParticleSystem* notes = kit::sceneEmitter("ShuQinNotes", harp, {.sprite = "lv1/fx_note", .seconds = 3});
//   kit::playEmitter(notes);   // the level's step
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <string>

namespace fl {
class ParticleSystem;
}

namespace fl::kit {

struct EmitterLook {
    std::string sprite = "particles/sparkle";
    float seconds = 2.0f;         // how long it streams
    bool loop = false;
    float perSecond = 12;         // particles per second
    Vec2 size{34, 60};            // UI units, smallest and largest
    Vec2 speed{60, 160};          // UI units per second, up
    float spread = 120;           // UI units: how wide the stream starts
    float life = 1.4f;            // seconds a particle lives
    Color tint = Color::white();
};

ParticleSystem* sceneEmitter(const std::string& name, GameObject* parent, const EmitterLook& look, Vec2 pos = {});

// The level's cue: the effect becomes active and plays (from the start when
// it is already playing). Nothing when it is gone.
void playEmitter(ParticleSystem* emitter);

}  // namespace fl::kit
