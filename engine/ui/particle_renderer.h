#pragma once
// Draws a particle system's live particles as sprite quads: the system's
// sprite, each particle's colour, size (world units, square) and rotation.
// A system in the world draws at its own sortingOrder like a world sprite; a
// system under a canvas draws with that canvas, in tree order, faded by the
// canvas groups above it and clipped by its masks.
//
// Every enabled particle system is drawn; a ParticleRenderer on the same
// object that is disabled hides it.
#include "engine/core/component.h"
#include "engine/ui/draw_args.h"

namespace fl {
class ParticleSystem;
}

namespace fl::ui {

class ParticleRenderer : public Component {
    FL_COMPONENT(ParticleRenderer, Component)
};

// Adds the system's particles to the frame's draw list.
void drawParticles(const ParticleSystem& system, const DrawArgs& args);

}  // namespace fl::ui
