// The ring of sparkles a guide plays on a spot: it waits to be played, bursts
// out from the spot and is gone within a second, ready to play again.
#include "effects_test_support.h"
#include "engine/ui/particle_renderer.h"
#include "effects/ParticleTemplates.h"

namespace fltest {
namespace {

using namespace fl;

TEST_F(EffectsTest, TheSparkleRingWaitsToBePlayedBurstsOutFromItsSpotAndComesBackEmpty) {
    struct Case {
        float radius;  // UI units
        int count;
    } cases[] = {{70, 24}, {30, 8}};
    for (const Case& c : cases) {
        GameObject* spot = GameObject::createUI("Ring", mainCanvas());
        spot->transform().setAnchoredPosition({300, -200});
        ParticleSystem* ring = addSparkleRing(spot, c.radius, c.count);
        ASSERT_NE(ring, nullptr);
        EXPECT_NE(spot->getComponent<ui::ParticleRenderer>(), nullptr) << "it is drawn";
        frame(3);
        EXPECT_TRUE(particlesOf(spot).empty()) << c.radius << ": it does not play by itself";

        const Vec3 centre = spot->transform().position();
        const float scale = spot->transform().lossyScale().x;  // world units a UI unit
        for (int round = 0; round < 2; ++round) {
            ring->play();
            frame();
            const auto born = particlesOf(spot);
            ASSERT_EQ(static_cast<int>(born.size()), c.count) << c.radius << ": all at once";
            float farthest = 0;
            for (const ParticleView& p : born) farthest = std::max(farthest, Vec3::distance(p.position, centre) / scale);
            EXPECT_LE(farthest, c.radius + 10) << c.radius << ": from within the ring";
            EXPECT_LT(Vec3::distance(centreOf(born), centre) / scale, c.radius * 0.5f) << c.radius << ": round its spot";
            engine.advance(0.4f);
            for (const ParticleView& p : particlesOf(spot))
                EXPECT_GT(Vec3::distance(p.position, centre) / scale, 30.0f) << c.radius << ": flying out";
            engine.advance(0.6f);
            EXPECT_TRUE(particlesOf(spot).empty()) << c.radius << ": faded within a second";
            EXPECT_TRUE(spot->alive()) << "the ring stays to be played again";
        }
    }
}

}  // namespace
}  // namespace fltest
