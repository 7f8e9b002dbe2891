/*
 * Effects are built in code from layers, each a plain description of one particle system. Shared
 * recipes fill in a layer, builders adjust it and put the systems on a root object and its
 * children, and a last step works out when the whole effect may be destroyed. That step must come
 * after all layers are added, as it reads their times. The table at the end ties each builder to a
 * resource path, and the path lists serve as the default choices for named and random effects.
 */
#include "effects/ParticleTemplates.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/particle_renderer.h"
#include "runtime/DestroyByTime.h"

#include <algorithm>
#include <array>
#include <functional>

namespace fl {

namespace particle_paths {

// The order counts: a search by name takes the first match in it, and index 0 is the star.
std::vector<std::string> namedEffects() { return {kStar, kSparkle, kHeart, kConfetti, kSmoke, kClickBoom}; }
std::vector<std::string> smallSuccessEffects() { return {kSmallSuccessStars, kSmallSuccessHearts}; }
std::vector<std::string> successEffects() { return {kSuccessConfetti, kSuccessStars}; }
std::vector<std::string> bigSuccessEffects() { return {kBigSuccessFireworks, kBigSuccessConfettiRain}; }

// The groups are joined in a fixed order without removing duplicates.
std::vector<std::string> all() {
    std::vector<std::string> out;
    for (auto list : {namedEffects(), smallSuccessEffects(), successEffects(), bigSuccessEffects()})
        out.insert(out.end(), list.begin(), list.end());
    return out;
}

}  // namespace particle_paths

namespace {

// ---- Sprites (assets/sprites/particles/)
constexpr const char* kStarSprite = "particles/star";
constexpr const char* kSparkleSprite = "particles/sparkle";
constexpr const char* kConfettiSprite = "particles/confetti";
constexpr const char* kDotSprite = "particles/dot";
constexpr const char* kHeartSprite = "particles/heart";
constexpr const char* kSmokeSprite = "particles/smoke";
constexpr const char* kGlowSprite = "particles/glow";
constexpr const char* kRingSprite = "particles/ring";

// ---- Colours of the picture-book palette
constexpr Color kPink = Color::hex(0xFF6FA8);
constexpr Color kYellow = Color::hex(0xFFD23F);
constexpr Color kSky = Color::hex(0x4FC3F7);
constexpr Color kGreen = Color::hex(0x7ED957);
constexpr Color kPurple = Color::hex(0xB388FF);
constexpr Color kOrange = Color::hex(0xFF9F43);
constexpr Color kCream = Color::hex(0xFFF6C8);
constexpr Color kPaleGold = Color::hex(0xFFE9A0);
// Users rely on the order: the parity of the index picks the sprite for confetti, and the click
// burst takes the first four colours.
constexpr std::array<Color, 6> kConfettiColours{kPink, kYellow, kSky, kGreen, kPurple, kOrange};

// ---- How particles change over their lives
std::vector<GradientKey> fadeOut(float from) {
    // Key times are fractions of a particle's life. With `from` at 0.65, a particle living 1 s
    // stays opaque for 0.65 s and fades over the remaining 0.35 s.
    return {{0, Color::white()}, {from, Color::white()}, {1, Color(1, 1, 1, 0)}};
}
std::vector<GradientKey> fadeInOut() {
    return {{0, Color(1, 1, 1, 0)}, {0.12f, Color::white()}, {0.55f, Color::white()}, {1, Color(1, 1, 1, 0)}};
}
// Pops up a little larger than it is, settles, and shrinks a bit as it goes.
std::vector<CurveKey> popIn() { return {{0, 0.3f}, {0.12f, 1.15f}, {0.25f, 1.0f}, {1, 0.7f}}; }
// Grows to a glint and shrinks to nothing.
std::vector<CurveKey> twinkle() { return {{0, 0.2f}, {0.3f, 1.2f}, {0.6f, 0.8f}, {1, 0}}; }
// Despite its name it also shrinks, when `to` is the smaller value.
std::vector<CurveKey> grow(float from, float to) { return {{0, from}, {1, to}}; }

EmitterShape circle(float radius) {
    EmitterShape s;
    s.kind = EmitterShape::Kind::Circle;
    s.radius = radius;
    return s;
}
EmitterShape cone(float halfAngle, float radius) {
    EmitterShape s;
    s.kind = EmitterShape::Kind::Cone;
    s.angle = halfAngle;
    s.radius = radius;
    return s;
}
EmitterShape point() {
    EmitterShape s;
    s.kind = EmitterShape::Kind::Point;
    return s;
}
EmitterShape box(Vec2 size) {
    EmitterShape s;
    s.kind = EmitterShape::Kind::Box;
    s.boxSize = size;
    return s;
}

// One particle system of an effect: a burst (or a short stream) of one sprite.
struct Layer {
    // The defaults describe a small burst of white sparkles. Recipes set only what differs, so
    // changing a default alters every layer that leaves that field alone.
    const char* sprite = kSparkleSprite;
    int count = 10;       // particles of the burst
    // It delays the burst only; a stream given by `rate` isn't shifted by it.
    float at = 0;         // seconds into the effect when it bursts
    float rate = 0;       // or particles per second...
    float duration = 0.1f;  // ...for this long
    FloatRange life{0.6f, 1.0f};
    FloatRange speed{200, 400};  // UI units per second
    FloatRange size{30, 50};     // UI units
    FloatRange rotation{0, 360};
    FloatRange spin{0, 0};
    ColorRange color = Color::white();
    float gravity = 0;  // world units per second² (100 UI units)
    EmitterShape shape = circle(10);
    std::vector<GradientKey> colorOverLife = fadeOut(0.65f);
    std::vector<CurveKey> sizeOverLife = popIn();
};

void setUp(GameObject* o, const Layer& l) {
    auto* ps = o->addComponent<ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = true;
    // The system has to run past its burst. A burst at 1.3 s stretches the default 0.1 s to 1.35
    // s.
    ps->duration = std::max(l.duration, l.at + 0.05f);
    ps->rateOverTime = l.rate;
    // A count of 0 leaves out the burst, so a layer can be a pure stream.
    if (l.count > 0) ps->bursts = {ParticleBurst{l.at, l.count}};
    // Room for two bursts, the whole stream and 8 spare, but at least 64. A stream of 14 per
    // second for 2.4 s needs 33 + 8 = 41 and gets 64; a burst of 30 would get 68.
    ps->maxParticles = std::max(64, l.count * 2 + static_cast<int>(l.rate * l.duration) + 8);
    ps->shape = l.shape;
    ps->startLifetime = l.life;
    ps->startSpeed = l.speed;
    ps->startSize = l.size;
    ps->startRotation = l.rotation;
    ps->rotationSpeed = l.spin;
    ps->startColor = l.color;
    ps->gravity = l.gravity;
    ps->colorOverLifetime.keys = l.colorOverLife;
    ps->sizeOverLifetime.keys = l.sizeOverLife;
    // Particles already in flight stay on their course when the object that emitted them moves or
    // shrinks.
    ps->simulationSpace = SimulationSpace::World;
    ps->sprite = l.sprite;
    o->addComponent<ui::ParticleRenderer>();
}

// A system on a child of `parent`, `offset` UI units from it, turned `turn` degrees.
GameObject* addLayer(GameObject* parent, const char* name, const Layer& l, Vec2 offset = {}, float turn = 0) {
    GameObject* o = GameObject::create(name, parent);
    // The offset is local, so a turned or moved parent carries its layers with it.
    o->transform().setLocalPosition(Vec3(offset, 0));
    if (turn != 0) o->transform().setLocalEulerAngles({0, 0, turn});
    setUp(o, l);
    return o;
}

// The effect's own object, holding its first system.
GameObject* makeRoot(GameObject* parent, const char* name, const Layer& l) {
    GameObject* root = GameObject::create(name, parent);
    setUp(root, l);
    return root;
}

// The effect goes once its last particle can have died out.
GameObject* finish(GameObject* root) {
    float last = 0;
    for (ParticleSystem* ps : root->getComponentsInChildren<ParticleSystem>(true)) {
        float emitting = ps->duration;
        // A burst set later than the duration still counts, so the time can't come out too short.
        for (const ParticleBurst& b : ps->bursts) emitting = std::max(emitting, b.time);
        // The longest possible life is added to the latest emission. For the last firework's
        // sparks, with no start delay, that is 1.35 + 1.2 = 2.55 s.
        last = std::max(last, std::max(ps->startDelay.min, ps->startDelay.max) + emitting +
                                  std::max(ps->startLifetime.min, ps->startLifetime.max));
    }
    // Half a second is left as a margin, which makes 3.05 s in that example. A spawn with its own
    // lifetime replaces this value.
    root->addComponent<DestroyByTime>()->time = last + 0.5f;
    return root;
}

// ---- Pieces that several effects share

Layer stars(int count, float scale) {
    Layer l;
    l.sprite = kStarSprite;
    l.count = count;
    l.life = {0.7f, 1.1f};
    // `scale` changes speed, size and the radius of the emitter together, so the burst keeps its
    // proportions; count and life stay as they are. At 0.85 the speed is 357 to 697 and the size
    // 45.9 to 79.9.
    l.speed = {420 * scale, 820 * scale};
    l.size = {54 * scale, 94 * scale};
    l.spin = {-200, 200};
    l.gravity = 3.0f;
    l.shape = circle(12 * scale);
    l.colorOverLife = fadeOut(0.6f);
    return l;
}

Layer sparkles(int count, float scale, ColorRange colour = ColorRange(kCream, Color::white())) {
    Layer l;
    l.sprite = kSparkleSprite;
    l.count = count;
    l.life = {0.5f, 0.9f};
    l.speed = {160 * scale, 480 * scale};
    l.size = {34 * scale, 70 * scale};
    l.spin = {-90, 90};
    l.color = colour;
    l.gravity = 1.0f;
    l.shape = circle(24 * scale);
    // The size reaches zero at the end of life, so a sparkle closes to a point while it fades.
    l.sizeOverLife = twinkle();
    l.colorOverLife = fadeOut(0.7f);
    return l;
}

Layer glow(float size, Color colour, float life = 0.4f) {
    Layer l;
    l.sprite = kGlowSprite;
    // A single particle that neither moves nor turns acts as a flash. At size 240 it widens from
    // 108 to 312 units, and it starts to fade after a fifth of its life, 0.08 s of the default 0.4
    // s.
    l.count = 1;
    l.life = life;
    l.speed = 0;
    l.size = size;
    l.rotation = 0;
    l.color = colour;
    l.shape = point();
    l.colorOverLife = fadeOut(0.2f);
    l.sizeOverLife = grow(0.45f, 1.3f);
    return l;
}

Layer ring(float size, Color colour) {
    // The ring is the same still particle with another sprite. It opens from a smaller start, for
    // size 360 from 54 to 360 units in 0.5 s, and stays opaque until 0.175 s.
    Layer l = glow(size, colour, 0.5f);
    l.sprite = kRingSprite;
    l.sizeOverLife = grow(0.15f, 1.0f);
    l.colorOverLife = fadeOut(0.35f);
    return l;
}

// Paper confetti thrown up and fluttering down, in every colour of the box.
void addConfetti(GameObject* parent, int perColour, float scale, float at = 0) {
    // Each colour is a system of its own, since a layer has one sprite and one colour setting.
    // `perColour` is therefore multiplied by six: 7 gives 42 pieces.
    for (std::size_t i = 0; i < kConfettiColours.size(); ++i) {
        Layer l;
        // Pink, sky and purple come as paper pieces; yellow, green and orange come as dots.
        l.sprite = i % 2 == 0 ? kConfettiSprite : kDotSprite;
        l.count = perColour;
        l.at = at;
        l.life = {1.4f, 2.0f};
        l.speed = {520 * scale, 980 * scale};
        l.size = {30 * scale, 44 * scale};
        l.spin = {-540, 540};
        l.color = kConfettiColours[i];
        // The strong pull turns the pieces round within their life. One thrown straight up at 980
        // units per second against 1000 units per second² stops rising after 0.98 s, and even the
        // shortest life of 1.4 s leaves it time to fall.
        l.gravity = 10.0f;
        l.shape = cone(50, 24 * scale);
        l.colorOverLife = fadeOut(0.75f);
        l.sizeOverLife = {{0, 0.5f}, {0.08f, 1.0f}, {1, 0.9f}};
        addLayer(parent, "Confetti", l);
    }
}

// One firework: a ring of coloured sparkles with a glint of stars.
void addFirework(GameObject* parent, Vec2 at, float delay, Color colour) {
    // The spot carries the position, so the three layers need no offsets of their own.
    GameObject* spot = GameObject::create("Firework", parent);
    spot->transform().setLocalPosition(Vec3(at, 0));
    // Speed, shape, life and gravity are replaced below, so of the scale 1.15 only the size
    // remains: 39.1 to 80.5 units.
    Layer burst = sparkles(26, 1.15f, ColorRange(colour, Color::white()));
    burst.at = delay;
    // A narrow range of speeds from a tiny circle keeps the sparks close together as they spread,
    // which makes the ring.
    burst.speed = {300, 460};
    burst.shape = circle(6);
    burst.life = {0.8f, 1.2f};
    burst.gravity = 1.6f;
    addLayer(spot, "Sparks", burst);
    Layer twinkles = stars(7, 0.8f);
    twinkles.at = delay;
    addLayer(spot, "Stars", twinkles);
    Layer flash = glow(300, Color(colour.r, colour.g, colour.b, 0.85f));
    // Sparks, stars and flash must share the same delay, or the firework would fall apart in time.
    flash.at = delay;
    addLayer(spot, "Glow", flash);
}

// ---- The effects

GameObject* buildStar(GameObject* parent) {
    // The name of the root matters: a search by name compares against the template object's name,
    // not against its path.
    GameObject* root = makeRoot(parent, "Star", stars(12, 1.0f));
    addLayer(root, "Sparkles", sparkles(14, 1.0f));
    addLayer(root, "Glow", glow(240, Color(1, 0.95f, 0.7f, 0.8f)));
    return finish(root);
}

GameObject* buildSparkle(GameObject* parent) {
    GameObject* root = makeRoot(parent, "Sparkle", sparkles(16, 1.1f, ColorRange(kSky, Color::white())));
    // Three layers with their own colour ranges make a mixed burst of 16 + 10 + 10 = 36 sparkles.
    addLayer(root, "Pink", sparkles(10, 1.0f, ColorRange(kPink, Color::white())));
    addLayer(root, "Gold", sparkles(10, 0.9f, ColorRange(kYellow, kCream)));
    addLayer(root, "Glow", glow(200, Color(1, 1, 1, 0.7f)));
    return finish(root);
}

Layer hearts(int count, float scale) {
    Layer l;
    l.sprite = kHeartSprite;
    l.count = count;
    l.life = {0.9f, 1.4f};
    l.speed = {420 * scale, 760 * scale};
    l.size = {52 * scale, 86 * scale};
    // Hearts start nearly upright instead of at a random angle. With at most 40 degrees per second
    // over at most 1.4 s they turn 56 degrees further, so none ends upside down.
    l.rotation = {-20, 20};
    l.spin = {-40, 40};
    l.gravity = 1.5f;  // hearts fly up and sink back softly
    l.shape = cone(70, 30 * scale);
    return l;
}

GameObject* buildHeart(GameObject* parent) {
    GameObject* root = makeRoot(parent, "Heart", hearts(9, 1.0f));
    addLayer(root, "Sparkles", sparkles(12, 1.0f, ColorRange(kPink, Color::white())));
    addLayer(root, "Glow", glow(220, Color(1, 0.8f, 0.9f, 0.75f)));
    return finish(root);
}

GameObject* buildConfetti(GameObject* parent) {
    // The flash takes the root here because the confetti needs six systems, which are added as
    // children.
    GameObject* root = makeRoot(parent, "Confetti", glow(260, Color(1, 1, 0.9f, 0.8f)));
    addConfetti(root, 7, 0.85f);
    addLayer(root, "Stars", stars(6, 0.8f));
    return finish(root);
}

GameObject* buildSmoke(GameObject* parent) {
    Layer puffs;
    puffs.sprite = kSmokeSprite;
    puffs.count = 18;
    puffs.life = {0.9f, 1.5f};
    puffs.speed = {50, 170};
    puffs.size = {170, 290};
    puffs.spin = {-30, 30};
    puffs.color = ColorRange(Color(1, 1, 1, 0.95f), Color(0.93f, 0.95f, 1.0f, 0.95f));
    puffs.gravity = -0.4f;  // a puff drifts up
    puffs.shape = circle(60);
    // Puffs fade in instead of appearing at full strength. One living 1 s is opaque from 0.12 s to
    // 0.55 s and thins out until its end.
    puffs.colorOverLife = fadeInOut();
    puffs.sizeOverLife = grow(0.55f, 1.5f);
    GameObject* root = makeRoot(parent, "Smoke", puffs);
    Layer magic = sparkles(14, 1.1f, ColorRange(kSky, kPink));
    magic.life = {0.7f, 1.2f};
    // The sparkles' usual pull of 1.0 would drag them down out of the smoke; a negative value lets
    // them rise with it.
    magic.gravity = -0.5f;
    addLayer(root, "Magic", magic);
    addLayer(root, "Stars", stars(5, 0.7f));
    return finish(root);
}

GameObject* buildClickBoom(GameObject* parent) {
    GameObject* root = makeRoot(parent, "ClickBoom", ring(360, Color(1, 1, 1, 0.9f)));
    // Only the first four palette colours are used, with six dots each, 24 in all.
    for (std::size_t i = 0; i < 4; ++i) {
        Layer bits;
        bits.sprite = kDotSprite;
        bits.count = 6;
        bits.life = {0.45f, 0.75f};
        bits.speed = {420, 720};
        bits.size = {30, 46};
        bits.color = kConfettiColours[i];
        bits.gravity = 3.0f;
        bits.shape = circle(16);
        bits.colorOverLife = fadeOut(0.6f);
        // The dots shrink to 0.4 of their size as they fly, in place of the default pop.
        bits.sizeOverLife = grow(1.0f, 0.4f);
        addLayer(root, "Bits", bits);
    }
    addLayer(root, "Stars", stars(6, 0.7f));
    // The shorter life of 0.25 s ends the flash before the ring, which takes 0.5 s.
    addLayer(root, "Glow", glow(220, Color(1, 1, 0.85f, 0.9f), 0.25f));
    return finish(root);
}

GameObject* buildSmallSuccessStars(GameObject* parent) {
    GameObject* root = makeRoot(parent, "SmallSuccess_Stars", stars(10, 0.85f));
    addLayer(root, "Sparkles", sparkles(10, 0.9f));
    addLayer(root, "Glow", glow(170, Color(1, 0.95f, 0.7f, 0.75f)));
    return finish(root);
}

GameObject* buildSmallSuccessHearts(GameObject* parent) {
    GameObject* root = makeRoot(parent, "SmallSuccess_Hearts", hearts(8, 0.85f));
    // Stars and hearts differ in gravity, 3.0 against 1.5, so the stars drop away sooner than the
    // hearts.
    addLayer(root, "Stars", stars(5, 0.7f));
    addLayer(root, "Sparkles", sparkles(10, 0.9f, ColorRange(kPink, Color::white())));
    addLayer(root, "Glow", glow(200, Color(1, 0.8f, 0.9f, 0.8f)));
    return finish(root);
}

GameObject* buildSuccessConfetti(GameObject* parent) {
    GameObject* root = makeRoot(parent, "Success_Confetti", glow(320, Color(1, 1, 0.9f, 0.85f)));
    // Ten pieces in each of six colours make 60, against 42 in the plain confetti effect.
    addConfetti(root, 10, 1.0f);
    addLayer(root, "Stars", stars(10, 1.0f));
    return finish(root);
}

GameObject* buildSuccessStars(GameObject* parent) {
    Layer big = stars(20, 1.25f);
    // The longer life overrides the recipe's 0.7 to 1.1 s so that the larger burst stays on view.
    // The end time follows by itself, as it is worked out from the layers.
    big.life = {1.0f, 1.5f};
    GameObject* root = makeRoot(parent, "Success_Stars", big);
    addLayer(root, "Ring", ring(520, Color(1, 0.93f, 0.6f, 0.85f)));
    addLayer(root, "Sparkles", sparkles(20, 1.3f, ColorRange(kPaleGold, Color::white())));
    addLayer(root, "Glow", glow(360, Color(1, 0.95f, 0.7f, 0.85f)));
    return finish(root);
}

GameObject* buildBigSuccessFireworks(GameObject* parent) {
    // The centre burst has no delay, so something is seen at once while the fireworks wait for
    // their turns.
    Layer centre = stars(16, 1.2f);
    GameObject* root = makeRoot(parent, "BigSuccess_Fireworks", centre);
    // Positions are local units around the effect's centre. The delays grow from 0.25 s to 1.3 s,
    // so the five go off one after another; a later one would also lengthen the life of the whole
    // effect.
    addFirework(root, {-380, 160}, 0.25f, kPink);
    addFirework(root, {380, 200}, 0.55f, kSky);
    addFirework(root, {0, 330}, 0.85f, kYellow);
    addFirework(root, {-160, -120}, 1.1f, kPurple);
    addFirework(root, {220, -90}, 1.3f, kGreen);
    return finish(root);
}

GameObject* buildBigSuccessConfettiRain(GameObject* parent) {
    GameObject* root = makeRoot(parent, "BigSuccess_ConfettiRain", stars(14, 1.1f));
    // A curtain along the top of the screen, turned to throw downwards.
    GameObject* curtain = GameObject::create("Curtain", root);
    curtain->transform().setLocalPosition({0, 600, 0});
    // The half turn is passed on to the streams below, so their forward direction points down the
    // screen.
    curtain->transform().setLocalEulerAngles({0, 0, 180});
    for (std::size_t i = 0; i < kConfettiColours.size(); ++i) {
        Layer rain;
        rain.sprite = i % 2 == 0 ? kConfettiSprite : kDotSprite;
        // The default count of 10 has to be cleared, or each colour would open with a burst before
        // its stream. At 14 per second for 2.4 s a colour gives about 33 pieces, some 200 for all
        // six.
        rain.count = 0;
        rain.rate = 14;
        rain.duration = 2.4f;
        // The long life lets slow pieces cross the screen. With the stream's 2.4 s it sets the
        // effect's end at 2.4 + 3.4 + 0.5 = 6.3 s.
        rain.life = {2.6f, 3.4f};
        rain.speed = {120, 280};
        rain.size = {26, 38};
        rain.spin = {-400, 400};
        rain.color = kConfettiColours[i];
        rain.gravity = 1.2f;
        // The box is wide and very flat, so pieces start along a line rather than from a point.
        rain.shape = box({1900, 10});
        rain.colorOverLife = fadeOut(0.8f);
        rain.sizeOverLife = {};
        addLayer(curtain, "Confetti", rain);
    }
    // This burst comes from the root, not from the curtain, so it isn't turned and flies upwards
    // through the rain.
    addConfetti(root, 6, 1.1f);
    return finish(root);
}

}  // namespace

// Unlike the builders, this puts a system on an existing object and adds no timer to destroy it.
// The system is returned stopped and empty, and the caller plays it when the sparkles are wanted.
ParticleSystem* addSparkleRing(GameObject* o, float radius, int count) {
    Layer l = sparkles(count, 1.0f, ColorRange(Color{1.0f, 0.88f, 0.45f, 1.0f}, Color::white()));
    l.duration = 1.0f;
    l.life = {0.6f, 0.9f};
    l.speed = {90, 160};
    l.size = {36, 56};
    l.spin = {0, 0};
    l.gravity = 0;
    // The radius comes from the caller, so the sparkles start around something of that size; the
    // slow speed set above keeps them near it.
    l.shape = circle(radius);
    l.sizeOverLife = {};
    setUp(o, l);
    // The layer set-up returns nothing, so the system it added is fetched from the object.
    auto* ps = o->getComponent<ParticleSystem>();
    // On an object already awake the system has started as it was added.
    ps->playOnAwake = false;
    // Stopping alone would leave sparkles already emitted on view, so they are cleared as well.
    ps->stop(false, ParticleSystem::StopMode::Clear);
    return ps;
}

void registerParticleTemplates(Engine& engine) {
    using Builder = GameObject* (*)(GameObject*);
    // Every path in the default lists needs a row here. A named path without one would make the
    // manager's search by name give up when it reaches it.
    const std::pair<const char*, Builder> templates[] = {
        {particle_paths::kStar, &buildStar},
        {particle_paths::kSparkle, &buildSparkle},
        {particle_paths::kHeart, &buildHeart},
        {particle_paths::kConfetti, &buildConfetti},
        {particle_paths::kSmoke, &buildSmoke},
        {particle_paths::kClickBoom, &buildClickBoom},
        {particle_paths::kSmallSuccessStars, &buildSmallSuccessStars},
        {particle_paths::kSmallSuccessHearts, &buildSmallSuccessHearts},
        {particle_paths::kSuccessConfetti, &buildSuccessConfetti},
        {particle_paths::kSuccessStars, &buildSuccessStars},
        {particle_paths::kBigSuccessFireworks, &buildBigSuccessFireworks},
        {particle_paths::kBigSuccessConfettiRain, &buildBigSuccessConfettiRain},
    };
    for (const auto& [path, build] : templates) engine.registerTemplate(path, build);
}

}  // namespace fl
