#pragma once
// A small CPU particle effect: sparkles, puffs, confetti. The system emits
// particles from a shape over time and in bursts, moves them with their
// start speed and gravity, and changes their colour and size over their
// life. It runs on scaled game time; the renderer draws what particles()
// shows (drawing lives elsewhere).
//
// Start values (speed, size, shape) are in the system's local units. With
// world simulation they are carried into the world when a particle is born
// and the particle then stays put in the world when the system moves; with
// local simulation particles move, turn and scale with the system.
//
// The random source is seeded from `randomSeed` at the start of every run,
// so an effect plays the same each time; seed 0 takes the next seed of a
// sequence shared by all systems, which is the same on every run of the game.
#include "engine/core/component.h"
#include "engine/particles/emission_clock.h"
#include "engine/particles/emitter_shape.h"
#include "engine/particles/lifetime_curves.h"
#include "engine/particles/particle.h"
#include "engine/particles/random.h"
#include "engine/particles/ranges.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fl {

enum class SimulationSpace { Local, World };

class ParticleSystem : public Component {
    FL_COMPONENT(ParticleSystem, Component)

    enum class StopMode { KeepParticles, Clear };

    // ---- Playback
    float duration = 5;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;  // plays whenever it is enabled
    FloatRange startDelay = 0;

    // ---- Emission
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    EmitterShape shape;

    // ---- Each particle at birth
    FloatRange startLifetime = 5;  // seconds
    FloatRange startSpeed = 5;     // local units per second
    FloatRange startSize = 1;      // local units
    FloatRange startRotation = 0;  // degrees
    ColorRange startColor = Color::white();

    // ---- Over its life
    float gravity = 0;            // world units per second², pulling down the world's y
    FloatRange rotationSpeed = 0;  // degrees per second
    ColorGradient colorOverLifetime;  // multiplies the start colour
    FloatCurve sizeOverLifetime;      // multiplies the start size
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // ---- For the renderer
    std::string sprite;  // resource path of the particle picture
    int sortingOrder = 0;

    std::uint32_t randomSeed = 0;

    // Starts emitting from the beginning (the systems below too, by default).
    // A system that is playing already goes on as it was.
    void play(bool withChildren = true);
    // Stops emitting; the particles out there live out their lives unless
    // asked to clear at once.
    void stop(bool withChildren = true, StopMode mode = StopMode::KeepParticles);
    // Removes every particle now; emitting goes on if it was playing.
    void clear(bool withChildren = true);
    // Emitting (or waiting out its start delay).
    bool isPlaying() const { return m_playing; }
    // Emitting, or particles still alive (here or, by default, below).
    bool isAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    // Seconds into the current cycle.
    float time() const;

    // The live particles in world space, oldest first.
    std::vector<ParticleView> particles() const;
    void readParticles(std::vector<ParticleView>& out) const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Named operations for messages.
    void Play() { play(true); }
    void Stop() { stop(true); }
    void Clear() { clear(true); }

private:
    void startRun();
    void step(float dt);
    void age(float dt);
    void emit(int count);
    EmissionClock::Settings clockSettings() const;
    std::vector<ParticleSystem*> withChildrenOrSelf(bool withChildren) const;

    std::vector<Particle> m_particles;
    EmissionClock m_clock;
    particles::Random m_rng;
    bool m_playing = false;
    bool m_runPending = false;  // played, its run begins on the next step
};

}  // namespace fl
