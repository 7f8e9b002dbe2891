#pragma once
// The game's particle effects, as templates loaded by resource path
// ("Particle/Star", ...). Each is an object with a particle system and its
// renderer (most with a few more systems on children: sparkles, a glow, the
// colours of the confetti) that plays once and cleans itself up.
//
// Sizes and speeds are in UI units: the effects are made to be spawned on a
// canvas (the particle manager's, or a UI node), whose scale turns them into
// world units. The app registers them once at start-up:
//
//   registerParticleTemplates(engine);
#include <string>
#include <vector>

namespace fl {

class Engine;
class GameObject;
class ParticleSystem;

namespace particle_paths {
// Named effects (the particle manager's particlePathArray by default).
inline constexpr const char* kStar = "Particle/Star";
inline constexpr const char* kSparkle = "Particle/Sparkle";
inline constexpr const char* kHeart = "Particle/Heart";
inline constexpr const char* kConfetti = "Particle/Confetti";
inline constexpr const char* kSmoke = "Particle/Smoke";
inline constexpr const char* kClickBoom = "Particle/ClickBoom";
// The three strengths of reward.
inline constexpr const char* kSmallSuccessStars = "Particle/SmallSuccess_Stars";
inline constexpr const char* kSmallSuccessHearts = "Particle/SmallSuccess_Hearts";
inline constexpr const char* kSuccessConfetti = "Particle/Success_Confetti";
inline constexpr const char* kSuccessStars = "Particle/Success_Stars";
inline constexpr const char* kBigSuccessFireworks = "Particle/BigSuccess_Fireworks";
inline constexpr const char* kBigSuccessConfettiRain = "Particle/BigSuccess_ConfettiRain";

// The standard lists of the particle manager.
std::vector<std::string> namedEffects();
std::vector<std::string> smallSuccessEffects();
std::vector<std::string> successEffects();
std::vector<std::string> bigSuccessEffects();
// Every path above.
std::vector<std::string> all();
}  // namespace particle_paths

// Registers every particle template with the engine (again: replaces them).
void registerParticleTemplates(Engine& engine);

// A ring of soft golden sparkles on `o` (a particle system and its
// renderer): `count` of them burst out at once from within `radius` UI units
// and fade within a second. It is the owner's to play (it does not play on
// waking) and stays when it is done, to be played again: the guide's ring.
ParticleSystem* addSparkleRing(GameObject* o, float radius = 70, int count = 24);

}  // namespace fl
