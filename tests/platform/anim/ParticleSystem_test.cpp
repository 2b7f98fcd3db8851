/*
 * Emits particles from a single system and follows their number, motion and colour, and how often
 * the system reports that it stopped. The fixture leaves the object inactive so that each test can
 * set it up before waking it. Particles then come either directly from Emit or from a cycle of
 * bursts and a steady rate begun by Play. Both ways end in the same `stopped` signal, which the
 * fixture counts.
 */
#include "platform/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace hf::test {
namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystemTest() {
        LoadTestScene();
        auto* go = GameObject::Create("effect");
        go->SetActive(false);  // configure before it wakes, as a template does
        ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        // Equal bounds give each particle a life of exactly one second, which is what makes the
        // times in the tests below predictable.
        ps->startLifetime = {1, 1};
        ps->stopped.Connect([this] { ++stops; });
    }
    void Wake() { ps->gameObject().SetActive(true); }

    ParticleSystem* ps;
    int stops = 0;
};

TEST_F(ParticleSystemTest, BurstParticlesLiveTheirLifetimeThenTheSystemReportsItStopped) {
    Wake();
    ps->Emit(30);
    EXPECT_EQ(ps->particleCount(), 30);
    // Emit starts no cycle, so the system is not playing even with 30 live particles. The
    // `stopped` signal still comes when the last one dies.
    EXPECT_FALSE(ps->isPlaying());
    RunSeconds(0.9f);
    EXPECT_EQ(ps->particleCount(), 30);
    EXPECT_EQ(stops, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stops, 1);
    Run(10);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, CycleThatDoesNotLoopStopsAfterItsLastParticle) {
    ps->duration = 0.5f;
    // The first 10 die at 1.0 s and the 5 from 0.25 s at 1.25 s. The checks fall at 0.3, 0.6, 1.1
    // and 1.4 s: all alive, emission over, five left, finished.
    ps->bursts = {{0, 10}, {0.25f, 5}};
    ps->playOnAwake = true;
    Wake();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 10);  // the burst at 0 comes with Play
    RunSeconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 15);
    RunSeconds(0.3f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // particles still alive
    RunSeconds(0.5f);               // 1.1 s: the first burst has died
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(stops, 0);
    RunSeconds(0.3f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, PlayRestartsAFinishedCycleButNotOneStillEmitting) {
    ps->duration = 0.2f;
    ps->bursts = {{0, 4}};
    Wake();
    ps->Play();
    // A cycle still emitting ignores Play; a restart would repeat the burst at 0 and make 8.
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 4);
    RunSeconds(0.3f);  // the cycle has ended, its particles live on
    ps->Play();
    // The old four live until 1 s, so the new burst adds to them: restarting does not clear.
    EXPECT_EQ(ps->particleCount(), 8);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndNotifiesOnceTheLastParticleDies) {
    ps->looping = true;
    ps->rateOverTime = 20;
    Wake();
    ps->Play();
    RunSeconds(1.0f);
    // At 20 a second with one-second lives, births and deaths balance near 20; the margin allows
    // for one on the edge of a frame.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    ps->Stop();
    // After an explicit Stop the system is not playing even while particles remain, unlike a cycle
    // that runs out by itself.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_EQ(stops, 0);
    RunSeconds(1.05f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stops, 1);

    ps->Play();
    RunSeconds(0.2f);
    ps->Stop(true);  // clearing stops at once
    EXPECT_EQ(ps->particleCount(), 0);
    // No frame runs after Stop(true): the signal is sent within the call.
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximumNorGrowsAfterWarmUp) {
    ps->maxParticles = 50;
    ps->looping = true;
    ps->rateOverTime = 1000;
    // No particle dies during the one-second run, so only the maximum can hold the count at 50
    // against a rate of 1000.
    ps->startLifetime = {5, 5};
    Wake();
    ps->Play();
    const size_t capacity = ps->capacity();
    EXPECT_GE(capacity, 50u);
    RunSeconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 50);
    ps->Emit(100);
    EXPECT_EQ(ps->particleCount(), 50);
    // An unchanged capacity shows that the storage did not grow; what exceeds the maximum is
    // dropped.
    EXPECT_EQ(ps->capacity(), capacity);
}

TEST_F(ParticleSystemTest, ParticlesFallUnderGravityAndFadeFromStartToEndColour) {
    ps->startSpeed = {0, 0};
    ps->gravityModifier = 1;
    ps->startColor = Color{1, 0, 0, 1};
    ps->endColor = Color{0, 0, 1, 0};
    ps->startSize = {2, 2};
    ps->endSizeScale = 0;
    ps->gameObject().transform().SetPosition({1, 5, 0});
    Wake();
    ps->Emit(1);
    // Half of the one-second life: colour lies midway between start and end, and size 2, shrinking
    // to 0, is 1. The fall is about 1.23, from 5 to 3.77, with a tolerance for stepwise motion.
    // With no start speed, x stays exactly where the object stands.
    RunSeconds(0.5f);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(p.position.x, 1);
    EXPECT_NEAR(p.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(p.color.b, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 1, 0.05f);
}

TEST_F(ParticleSystemTest, DisablingClearsWithoutNotifyingAndPlayOnAwakeReplays) {
    ps->playOnAwake = true;
    ps->bursts = {{0, 3}};
    Wake();
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    // Particles removed by disabling do not count as a finished effect, so listeners hear nothing.
    EXPECT_EQ(stops, 0);
    ps->gameObject().SetActive(true);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    ps->randomSeed = 42;
    ps->shapeRadius = 1;
    ps->startSpeed = {1, 3};
    Wake();
    ps->Emit(5);
    auto* other = GameObject::Create("other")->AddComponent<ParticleSystem>();
    other->randomSeed = 42;
    other->shapeRadius = 1;
    other->startSpeed = {1, 3};
    other->playOnAwake = false;
    other->Emit(5);
    ASSERT_EQ(other->particleCount(), 5);
    // No frame has run since either Emit, so exact equality is fair. Lifetimes are not compared:
    // `other` keeps its default, while `ps` has the fixture's.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ps->particles()[size_t(i)].position, other->particles()[size_t(i)].position);
        EXPECT_EQ(ps->particles()[size_t(i)].velocity, other->particles()[size_t(i)].velocity);
    }
}

}  // namespace
}  // namespace hf::test
