/*
 * Turns a look into a configured particle system on an inactive object. playEmitter later
 * activates that object first and then starts the system, since playOnAwake is off and activation
 * alone would not start it.
 */
#include "levels/kit/SceneEmitter.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/particle_renderer.h"

namespace fl::kit {

ParticleSystem* sceneEmitter(const std::string& name, GameObject* parent, const EmitterLook& look, Vec2 pos) {
    GameObject* o = GameObject::create(name, parent);
    o->transform().setLocalPosition(Vec3(pos, 0));
    auto* ps = o->addComponent<ParticleSystem>();
    ps->looping = look.loop;
    ps->playOnAwake = false;
    ps->duration = look.seconds;
    ps->rateOverTime = look.perSecond;
    // Room for the particles alive together plus a reserve: by default 12 * (1.4 + 1) = 28.8, cut
    // to 28, plus 16 gives 44.
    ps->maxParticles = static_cast<int>(look.perSecond * (look.life + 1)) + 16;
    ps->shape.kind = EmitterShape::Kind::Box;
    ps->shape.boxSize = {look.spread, look.spread * 0.3f};
    ps->startLifetime = FloatRange(look.life * 0.8f, look.life * 1.2f);
    ps->startSpeed = FloatRange(look.speed.x, look.speed.y);
    ps->startSize = FloatRange(look.size.x, look.size.y);
    ps->startRotation = FloatRange(-20, 20);
    ps->rotationSpeed = FloatRange(-40, 40);
    ps->startColor = look.tint;
    // The keys change alpha alone: a particle fades in over the first 15% of its life and out over
    // the last 30%.
    ps->colorOverLifetime.keys = {{0, Color(1, 1, 1, 0)}, {0.15f, Color::white()}, {0.7f, Color::white()},
                                  {1, Color(1, 1, 1, 0)}};
    ps->sizeOverLifetime.keys = {{0, 0.4f}, {0.2f, 1.0f}, {1, 0.8f}};
    ps->simulationSpace = SimulationSpace::World;
    ps->sprite = look.sprite;
    o->addComponent<ui::ParticleRenderer>();
    o->setActive(false);
    return ps;
}

void playEmitter(ParticleSystem* emitter) {
    if (!emitter) return;
    emitter->gameObject().setActive(true);
    emitter->play();
}

}  // namespace fl::kit
