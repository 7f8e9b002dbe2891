/*
 * Runs particles from birth to removal and turns them into world-space views for drawing. Playing
 * only marks a run as pending; the next update starts it, ages the live particles, asks the clock
 * how many are due and emits them. World-space particles take on the transform at birth, local
 * ones each time they are read. Colour and size over life are worked out on reading too, so the
 * stored particles keep their start values.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace fl {

FL_REGISTER_COMPONENT(ParticleSystem) {
    t.op("Play", &ParticleSystem::Play);
    t.op("Stop", &ParticleSystem::Stop);
    t.op("Clear", &ParticleSystem::Clear);
}

namespace {

// Seeds for systems that ask for none: the same sequence on every run.
std::uint32_t nextSharedSeed() {
    static std::uint32_t counter = 0;
    return 0x5EED0000u + ++counter;
}

// How much the transform enlarges a particle (the mean stretch of its x and y axes).
float sizeScale(const Mat4& m) { return (m.column(0).length() + m.column(1).length()) / 2; }

// Which way the transform turns a particle on the screen, in degrees.
float screenAngle(const Mat4& m) { return std::atan2(m.m[1], m.m[0]) * kRad2Deg; }

}  // namespace

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* ps : withChildrenOrSelf(withChildren)) {
        // Skips only this system; others in the list that are stopped still start.
        if (ps->m_playing) continue;
        ps->m_playing = true;
        // The run begins in step, so a seed or start delay changed before the next update still
        // counts.
        ps->m_runPending = true;
    }
}

void ParticleSystem::stop(bool withChildren, StopMode mode) {
    for (ParticleSystem* ps : withChildrenOrSelf(withChildren)) {
        ps->m_playing = false;
        // Left set, this would make the next step start a run on a stopped system.
        ps->m_runPending = false;
        if (mode == StopMode::Clear) ps->m_particles.clear();
    }
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* ps : withChildrenOrSelf(withChildren)) ps->m_particles.clear();
}

bool ParticleSystem::isAlive(bool withChildren) const {
    for (const ParticleSystem* ps : withChildrenOrSelf(withChildren))
        if (ps->m_playing || !ps->m_particles.empty()) return true;
    return false;
}

// Until startRun resets the clock it still holds the previous run's position, so a pending run
// reports 0.
float ParticleSystem::time() const { return m_runPending ? 0.0f : m_clock.cycleTime(clockSettings()); }

std::vector<ParticleSystem*> ParticleSystem::withChildrenOrSelf(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> all = gameObject().getComponentsInChildren<ParticleSystem>(true);
    // Puts this system in front if the search did not return it, so the call always reaches the
    // system it was made on.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::onEnable() {
    // Starts this system alone; those below decide by their own playOnAwake when they are enabled.
    if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() { stop(false, StopMode::Clear); }

void ParticleSystem::update() { step(Time::deltaTime()); }

EmissionClock::Settings ParticleSystem::clockSettings() const {
    return EmissionClock::Settings{duration, looping, rateOverTime, &bursts};
}

void ParticleSystem::startRun() {
    m_runPending = false;
    // Reseeding must come before the delay is picked, because the delay draws from the same
    // sequence as the particles.
    m_rng.reseed(randomSeed != 0 ? randomSeed : nextSharedSeed());
    m_clock.restart(startDelay.pick(m_rng));
    if (maxParticles <= 0)
        log::warn("particle system on \"{}\" emits nothing: maxParticles is {}", name(), maxParticles);
    if (std::max(startLifetime.min, startLifetime.max) <= 0)
        log::warn("particle system on \"{}\" emits nothing: its particles' lifetime is not above 0", name());
    if (duration <= 0)
        log::warn("particle system on \"{}\" has a duration of {} s; it runs in cycles of 0.01 s", name(), duration);
}

void ParticleSystem::step(float dt) {
    if (m_runPending) startRun();
    if (dt < 0) dt = 0;
    // Ageing comes first so that expired particles free their places under maxParticles, and new
    // ones are shown where they were born. It also runs when not playing, which lets the remaining
    // particles live out their lives after a stop.
    age(dt);
    if (!m_playing) return;
    int due = m_clock.advance(dt, clockSettings());
    // With a limit of 1000, 990 alive and 25 due, 10 are emitted and the other 15 are dropped, not
    // postponed. If the limit was lowered below the live count, the result is negative and emit
    // does nothing.
    emit(std::min(due, maxParticles - particleCount()));
    // Checked after emitting, so particles due in the final step are still born.
    if (m_clock.finished()) m_playing = false;
}

void ParticleSystem::age(float dt) {
    if (m_particles.empty() || dt == 0) return;
    Vec3 pull{0, -gravity, 0};
    // Gravity is given in world units, so local particles need it converted to keep falling down
    // the world's y when the system is turned or scaled.
    if (gravity != 0 && simulationSpace == SimulationSpace::Local) pull = transform().worldToLocal().transformVector(pull);
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity changes before position: from rest, gravity 10 and a step of 0.1 give a speed
        // of 1 and a drop of 0.1 in that same step.
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
    }
    // The survivors keep their order, which the oldest-first listing depends on.
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::emit(int count) {
    if (count <= 0) return;
    const Mat4& toWorld = transform().localToWorld();
    const bool world = simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        EmitterShape::Birth birth = shape.sample(m_rng);
        Particle p;
        p.lifetime = startLifetime.pick(m_rng);
        p.position = Vec3(birth.position, 0);
        p.velocity = Vec3(birth.direction * startSpeed.pick(m_rng), 0);
        p.startSize = startSize.pick(m_rng);
        p.rotation = startRotation.pick(m_rng);
        p.rotationSpeed = rotationSpeed.pick(m_rng);
        p.startColor = startColor.pick(m_rng);
        // Tested after all the picks, so a skipped particle uses up the same random draws as a
        // kept one and later particles stay the same. It still counts towards the number
        // requested.
        if (p.lifetime <= 0) continue;
        if (world) {
            p.position = toWorld.transformPoint(p.position);
            p.velocity = toWorld.transformVector(p.velocity);
            p.startSize *= sizeScale(toWorld);
            p.rotation += screenAngle(toWorld);
        }
        m_particles.push_back(p);
    }
}

std::vector<ParticleView> ParticleSystem::particles() const {
    std::vector<ParticleView> out;
    readParticles(out);
    return out;
}

void ParticleSystem::readParticles(std::vector<ParticleView>& out) const {
    out.clear();
    out.reserve(m_particles.size());
    const bool local = simulationSpace == SimulationSpace::Local;
    const Mat4& toWorld = transform().localToWorld();
    // World particles already received scale and turn in emit; applying them again here would
    // double their effect.
    const float scale = local ? sizeScale(toWorld) : 1.0f;
    const float turn = local ? screenAngle(toWorld) : 0.0f;
    for (const Particle& p : m_particles) {
        float t = p.lifeFraction();
        ParticleView v;
        v.position = local ? toWorld.transformPoint(p.position) : p.position;
        v.size = p.startSize * sizeOverLifetime.evaluate(t) * scale;
        v.rotation = p.rotation + turn;
        v.color = p.startColor * colorOverLifetime.evaluate(t);
        out.push_back(v);
    }
}

}  // namespace fl
