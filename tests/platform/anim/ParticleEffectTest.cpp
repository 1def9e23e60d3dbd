/*
 * Runs particle effects in a bare world at steps of 0.05 s and checks how many particles live,
 * where they are and whether the effect is still going. The fixture makes an effect under
 * construction, a test sets its fields, and Start then finishes the object, which begins emission
 * if the effect plays on awake. Emitting and being alive are separate: emission ends with the
 * duration or with Stop, while the effect stays alive as long as a particle is left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/ParticleEffect.h"
#include "platform/core/World.h"

using namespace platform;
using anim::ParticleEffect;

namespace {

constexpr float kDt = 0.05f;

struct ParticleFixture : ::testing::Test {
  core::World world;
  ParticleEffect* Make(core::Transform* parent = nullptr, const char* name = "fx") {
    auto& o = world.CreateGameObject(name, parent, nullptr, true);
    auto* e = o.AddComponent<ParticleEffect>();
    // With no rate and a 10 s lifetime, nothing is born or dies unless a test asks for it, so the
    // counts can be exact.
    e->rateOverTime = 0.f;
    e->startLifetime = {10.f, 10.f};
    return e;
  }
  void Start(ParticleEffect* e) { world.FinishConstruction(e->gameObject()); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kDt);
  }
};

}  // namespace

TEST_F(ParticleFixture, RateEmitsOverOneShotDurationThenDiesOut) {
  auto* e = Make();
  e->rateOverTime = 10.f;
  e->duration = 1.f;
  e->startLifetime = {0.5f, 0.5f};
  Start(e);
  EXPECT_TRUE(e->IsPlaying());  // playOnAwake
  Run(10);                      // 0.5 s: 5 emitted, the first ones about to die
  // 10 per second for 0.5 s; one more or less is allowed because births and deaths fall on frame
  // edges.
  EXPECT_NEAR(e->particleCount(), 5, 1);
  Run(10);  // 1 s: emission over
  EXPECT_FALSE(e->IsEmitting());
  EXPECT_TRUE(e->IsAlive());
  EXPECT_TRUE(e->IsPlaying());
  Run(11);  // the last ones have lived out their 0.5 s
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->IsAlive());
  EXPECT_FALSE(e->IsPlaying());
  EXPECT_TRUE(e->particles().empty());
}

TEST_F(ParticleFixture, EmissionCountsWithRateAndBurstsPerCycle) {
  struct Case {
    bool looping;
    float rate;
    int frames;
    int expected;
  };
  // Bursts of 5 at 0 s and 3 at 0.5 s in a 1 s cycle.
  const Case cases[] = {
      {false, 0.f, 1, 5},   {false, 0.f, 11, 8},   {false, 0.f, 40, 8},  // one cycle only
      {true, 0.f, 21, 13},  {true, 0.f, 31, 16},                         // each cycle bursts again
      {false, 20.f, 9, 14}, {false, 20.f, 30, 28},                       // rate adds 20/s for 1 s
  };
  // The lifetime outlasts the longest run of 2 s, so the live count is everything emitted. Looping
  // for 21 frames (1.05 s) gives 5 + 3 + 5 = 13. At rate 20, 9 frames (0.45 s) give 5 + 9 = 14,
  // and 30 frames give 8 + 20 = 28, since the rate stops at 1 s.
  for (const Case& c : cases) {
    auto* e = Make();
    e->bursts = {{0.f, 5}, {0.5f, 3}};
    e->duration = 1.f;
    e->looping = c.looping;
    e->rateOverTime = c.rate;
    Start(e);
    Run(c.frames);
    EXPECT_EQ(e->particleCount(), c.expected)
        << "looping " << c.looping << " rate " << c.rate << " frames " << c.frames;
    // The small margin keeps rounding from deciding a case that ends at exactly 1 s.
    EXPECT_EQ(e->IsEmitting(), c.looping || c.frames * kDt < 1.f - 1e-4f);
    world.DestroyImmediate(e->gameObject());
  }
}

TEST_F(ParticleFixture, MaxParticlesCapsEmission) {
  auto* e = Make();
  // One burst alone exceeds the limit, so the cap has to hold within a burst and not just between
  // frames.
  e->bursts = {{0.f, 100}};
  e->maxParticles = 30;
  Start(e);
  Run(1);
  EXPECT_EQ(e->particleCount(), 30);
  EXPECT_EQ(e->particles().size(), 30u);
}

TEST_F(ParticleFixture, StopLetsParticlesFinishAndClearRemovesThemWithChildren) {
  auto* parent = Make();
  parent->looping = true;
  parent->rateOverTime = 20.f;
  parent->startLifetime = {0.3f, 0.3f};
  auto* child = Make(&parent->transform(), "child");
  child->looping = true;
  child->bursts = {{0.f, 4}};
  // Finishing the parent starts the child as well, whose particles keep the 10 s lifetime from
  // Make.
  Start(parent);
  Run(10);
  const int before = parent->particleCount();
  EXPECT_GT(before, 0);
  parent->Stop();  // with children
  EXPECT_FALSE(parent->IsEmitting());
  EXPECT_FALSE(child->IsEmitting());
  EXPECT_TRUE(parent->IsAlive());
  Run(1);
  EXPECT_LE(parent->particleCount(), before);
  Run(6);  // past the 0.3 s lifetime: the parent is empty, the child's long-lived ones remain
  EXPECT_EQ(parent->particleCount(), 0);
  // False leaves the children out; the default call below still finds the child's particles.
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());
  parent->Stop(true, ParticleEffect::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_FALSE(parent->IsAlive());

  parent->Play();  // with children again
  Run(1);
  // A single burst of 4: Play began the cycle again at 0.
  EXPECT_EQ(child->particleCount(), 4);
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
  // Clear removes the particles but, unlike StopEmittingAndClear, does not end playback.
  EXPECT_TRUE(parent->IsPlaying());
}

TEST_F(ParticleFixture, PlaysWhenActivatedAndClearsWhenDeactivated) {
  auto* e = Make();
  e->bursts = {{0.f, 3}};
  e->playOnAwake = true;
  Start(e);
  Run(1);
  EXPECT_EQ(e->particleCount(), 3);
  e->gameObject().SetActive(false);  // back to the pool
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->IsPlaying());
  e->gameObject().SetActive(true);  // taken again
  Run(1);
  // Activation plays the effect from the start again, so the burst at 0 s comes a second time.
  EXPECT_EQ(e->particleCount(), 3);

  auto* manual = Make(nullptr, "manual");
  manual->bursts = {{0.f, 3}};
  manual->playOnAwake = false;
  Start(manual);
  Run(2);
  EXPECT_EQ(manual->particleCount(), 0);
  manual->Play();
  Run(1);
  EXPECT_EQ(manual->particleCount(), 3);
}

TEST_F(ParticleFixture, SimulationSpaceGravityAndSizes) {
  auto* world_ = Make(nullptr, "worldFx");
  world_->simulationSpace = ParticleEffect::SimulationSpace::World;
  auto* local = Make(nullptr, "localFx");
  local->simulationSpace = ParticleEffect::SimulationSpace::Local;
  for (auto* e : {world_, local}) {
    e->bursts = {{0.f, 1}};
    // With no radius and no start speed, gravity alone moves the particle.
    e->radius = 0.f;
    e->startSpeed = {0.f, 0.f};
    e->startSize = {0.5f, 0.5f};
    e->startLifetime = {2.f, 2.f};
    // Size falls from full to nothing over the 2 s life, so at 1 s it is 0.5 * 0.5 = 0.25.
    e->sizeOverLifetime = {1.f, 0.f};
    e->gravity = 1.f;
    e->gameObject().transform().SetPosition({0, 10, 0});
    Start(e);
  }
  Run(1);
  // The move has to wait for the first frame, so that both particles are born at x = 0.
  for (auto* e : {world_, local}) e->gameObject().transform().SetPosition({5, 10, 0});
  Run(19);  // 1 s in all
  for (auto* e : {world_, local}) {
    ASSERT_EQ(e->particles().size(), 1u);
    const auto& p = e->particles()[0];
    // 10 - 4.905 = 5.095; the margin allows for motion in steps.
    EXPECT_NEAR(p.position.y, 10.f - 0.5f * 9.81f, 0.3f);  // fell about g t^2 / 2
    EXPECT_NEAR(p.size, 0.25f, 0.02f);                     // half way through its life
  }
  EXPECT_NEAR(world_->particles()[0].position.x, 0.f, 1e-4f);  // stayed where it was born
  EXPECT_NEAR(local->particles()[0].position.x, 5.f, 1e-4f);   // moved with its object
}

TEST_F(ParticleFixture, ShapesEmitInsideTheirVolume) {
  auto* cone = Make(nullptr, "cone");
  cone->shape = ParticleEffect::Shape::Cone;
  // All particles start from one point, the origin, so each later position points along its flight
  // and can be measured against the cone's axis, here +X.
  cone->radius = 0.f;
  cone->coneAngle = 20.f;
  cone->startSpeed = {1.f, 2.f};
  cone->bursts = {{0.f, 200}};
  cone->gameObject().transform().SetForward({1, 0, 0});  // the cone follows the object's +Z
  auto* sphere = Make(nullptr, "sphere");
  sphere->radius = 2.f;
  sphere->startSpeed = {0.f, 0.f};
  sphere->bursts = {{0.f, 200}};
  Start(cone);
  Start(sphere);
  // After one frame the cone's particles would still sit at the origin, where normalize has no
  // direction to give.
  Run(2);  // born in the first frame, moved in the second
  for (const auto& p : cone->particles()) {
    const float angle = glm::degrees(std::acos(glm::normalize(p.position).x));
    EXPECT_LE(angle, 20.5f);
  }
  float farthest = 0.f;
  for (const auto& p : sphere->particles()) farthest = std::max(farthest, glm::length(p.position));
  EXPECT_LE(farthest, 2.f + 1e-4f);
  // The particles spread out through the ball instead of crowding at its centre.
  EXPECT_GT(farthest, 1.5f);
}
