// Particle systems in the frame's drawing: sprite quads at their particles,
// in the world at the system's order, or on a canvas in tree order.
#include "engine/particles/particle_system.h"
#include "engine/render/picture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/particle_renderer.h"
#include "ui_fixture.h"

#include <cmath>

using namespace fl;
using namespace fl::ui;
using fltest::UiTest;

namespace {

// Each call makes a new picture, so its address tells in the draw list which sprite a command
// belongs to.
Sprite plainSprite(Rgba8 c) { return Sprite::whole(std::make_shared<const Picture>(10, 10, c)); }

// Three still particles, 0.6 units wide, turned 45 degrees, half-transparent red.
ParticleSystem* sparkles(GameObject* o) {
    auto* ps = o->addComponent<ParticleSystem>();
    ps->shape.kind = EmitterShape::Kind::Point;
    // No steady emission: the three particles come from the single burst at time 0, and the
    // lifetime of 10 keeps them alive through the few frames a test runs.
    ps->rateOverTime = 0;
    ps->bursts = {ParticleBurst{0, 3}};
    ps->startSpeed = 0;
    ps->startSize = 0.6f;
    ps->startRotation = 45;
    ps->startLifetime = 10;
    ps->startColor = Color(1, 0, 0, 0.5f);
    ps->sprite = "ui_test/white";
    ps->simulationSpace = SimulationSpace::World;
    return ps;
}

// One entry per draw command, in drawing order, so tests can read the stacking from the positions.
std::vector<const Picture*> textures() {
    std::vector<const Picture*> out;
    for (const DrawCommand& c : frameDrawList().commands()) out.push_back(c.texture.get());
    return out;
}

}  // namespace

TEST_F(UiTest, AWorldParticleSystemDrawsItsParticlesAtItsOrder) {
    const Sprite a = plainSprite({0, 0, 255, 255}), b = plainSprite({0, 255, 0, 255});
    image("A", canvas("Below", 4))->getComponent<Image>()->sprite = a;
    image("B", canvas("Above", 6))->getComponent<Image>()->sprite = b;
    GameObject* fx = GameObject::create("Sparkles");
    fx->transform().setPosition({2, 1, 0});
    ParticleSystem* ps = sparkles(fx);
    ps->sortingOrder = 5;
    frame(2);
    ASSERT_EQ(ps->particleCount(), 3);
    const auto tex = textures();
    // The image at order 4, three particles at order 5 and the image at order 6: each particle is
    // a command of its own, although all three share one texture.
    ASSERT_EQ(tex.size(), 5u);
    EXPECT_EQ(tex.front(), a.picture.get());
    EXPECT_EQ(tex.back(), b.picture.get());
    const Picture* spark = tex[1];
    EXPECT_EQ(tex[2], spark);
    EXPECT_EQ(tex[3], spark);

    // Each quad: centred on the particle, turned 45 degrees, tinted by its colour.
    const DrawList& l = frameDrawList();
    // Command 0 is image A, so this is the first particle.
    const DrawCommand& c = l.commands()[1];
    const View view = mainView();
    const Vec2 centre = view.worldToScreen({2, 1, 0});
    // The corners of a square 0.6 wide lie 0.3 * sqrt(2), about 0.42 units, from its centre. A
    // point emitter and zero speed keep that centre at the system's own position.
    const float halfDiagonal = 0.3f * std::sqrt(2.0f) * view.pixelsPerWorldUnit();
    float top = 1e9f;
    for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
        const Vertex& v = l.vertices()[l.indices()[i]];
        EXPECT_NEAR(Vec2::distance(v.position, centre), halfDiagonal, 0.05f);
        // Half opacity is 0.5 * 255 = 127.5, rounded to 128.
        EXPECT_EQ(v.color, (Rgba8{255, 0, 0, 128}));
        // Screen y grows downwards, so the smallest y is the highest corner. An unturned quad
        // would reach only 0.3 units up, not the full half diagonal.
        top = std::min(top, v.position.y);
    }
    EXPECT_NEAR(top, centre.y - halfDiagonal, 0.05f);  // a corner points straight up

    // The particles were drawn without the test adding a renderer; a disabled one stops that and
    // leaves just the two images.
    fx->addComponent<ParticleRenderer>()->setEnabled(false);
    frame();
    EXPECT_EQ(textures().size(), 2u);
}

TEST_F(UiTest, AParticleSystemOnACanvasDrawsInTreeOrderAndFadesWithItsGroup) {
    const Sprite a = plainSprite({0, 0, 255, 255}), b = plainSprite({0, 255, 0, 255});
    GameObject* root = canvas("Canvas", 0);
    image("A", root)->getComponent<Image>()->sprite = a;
    GameObject* fx = GameObject::createUI("Sparkles", root);
    ParticleSystem* ps = sparkles(fx);
    ps->sortingOrder = 100;  // the canvas decides, not this
    image("B", root)->getComponent<Image>()->sprite = b;
    // The group sits on the root, so it fades the particles along with both images.
    root->addComponent<CanvasGroup>()->alpha = 0.5f;
    frame(2);
    const auto tex = textures();
    ASSERT_EQ(tex.size(), 5u);
    EXPECT_EQ(tex.front(), a.picture.get());
    EXPECT_EQ(tex.back(), b.picture.get());
    const DrawList& l = frameDrawList();
    // The particle's own 0.5 times the group's 0.5 is 0.25, and 0.25 * 255 = 63.75 rounds to 64.
    // Command 1 is again the first particle, after image A.
    EXPECT_EQ(l.vertices()[l.indices()[l.commands()[1].firstIndex]].color.a, 64);
}
