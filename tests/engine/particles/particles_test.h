#pragma once
// Shared set-up for the particle tests: an engine stepped at 60 frames a
// second, and systems built the way a scene builds them (fields first, then
// the object wakes).
#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fltest {

struct ParticlesTest : ::testing::Test {
    fl::Engine engine;
    static constexpr float kFrame = 1.0f / 60.0f;

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.step(kFrame);
    }
    void run(float seconds) { engine.advance(seconds, kFrame); }

    // A system that emits nothing until the test says so: no rate, no bursts,
    // a point shape, particles at rest that live 10 s, a fixed seed.
    static fl::ParticleSystem* make(const std::string& name, const std::function<void(fl::ParticleSystem&)>& setup,
                                    fl::GameObject* parent = nullptr) {
        fl::Engine::BuildScope scope;
        fl::GameObject* o = fl::GameObject::create(name, parent);
        auto* ps = o->addComponent<fl::ParticleSystem>();
        ps->rateOverTime = 0;
        ps->shape.kind = fl::EmitterShape::Kind::Point;
        ps->startSpeed = 0;
        ps->startLifetime = 10;
        ps->randomSeed = 7;
        setup(*ps);
        return ps;
    }
    static std::vector<fl::ParticleBurst> burst(int count, float at = 0) { return {fl::ParticleBurst{at, count}}; }
};

}  // namespace fltest
