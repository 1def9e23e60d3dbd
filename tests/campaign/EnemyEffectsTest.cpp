// Burning and slowing without a scene: when an effect takes hold and ends, the burn's ticks, the
// path speed while slowed, what a second effect does to a running one, and a pooled enemy's
// fresh start. Steps are counted from the first one after Apply.
#include "campaign/EnemyEffects.h"

#include <gtest/gtest.h>

#include <vector>

namespace campaign::testing {
namespace {

using shared::DamageEffectType;

// Steps the rule as the enemy view does, a frame of dt at a time: the burn's routine runs
// before the tweens, which step the effect; a burn that the effect starts ticks in that step.
struct Frames {
  Frames(EnemyEffects& e, float frameTime) : effects(e), dt(frameTime) {}

  EnemyEffects& effects;
  float dt;
  int step = 0;
  bool burnRunning = false;
  std::vector<int> ticks;
  int started = -1, ended = -1, burnEnded = -1;

  void Run(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  void Step() {
    ++step;
    if (burnRunning) {
      effects.StepBurning(dt);
      Burn();
    }
    if (effects.Start()) {
      started = step;
      if (effects.CurrentEffect() == DamageEffectType::Burning) {
        burnRunning = true;
        Burn();
      }
    }
    if (effects.Advance(dt)) ended = step;
  }
  void Burn() {
    if (effects.TakeBurnTick()) ticks.push_back(step);
    if (!effects.IsBurning()) {
      burnRunning = false;
      burnEnded = step;
    }
  }
};

EnemyEffects Rule(float burningDelay = 0.25f) {
  EnemyEffects e;
  e.burningDamage = 2;
  e.burningDelay = burningDelay;
  return e;
}

constexpr float kDt = 1.f / 64;  // sums exactly

TEST(EnemyEffects, ABurnTicksAtOnceThenEveryDelayWhileShorterThanItsDuration) {
  struct Case {
    float dt, duration, delay;
    std::vector<int> ticks;
    int effectEnds, burnEnds;
  };
  const Case cases[] = {
      {kDt, 1, 0.25f, {1, 17, 33, 49}, 64, 65},  // the burn outlives its effect by its last wait
      {kDt, 1, 0.5f, {1, 33}, 64, 65},
      {kDt, 0.75f, 0.25f, {1, 17, 33}, 48, 49},  // no tick at exactly the duration
      {kDt, 0.25f, 0.5f, {1}, 16, 33},           // shorter than one delay: the first tick only
      // The game's frames: a wait of 0.3 s is 15 of them though their sum falls short of it.
      {0.02f, 1, 0.3f, {1, 16, 31, 46}, 51, 61},
      {kDt, 1, 0, {1}, 64, 1},  // no delay: one tick, or it would never end
      {kDt, 1, -0.5f, {1}, 64, 1},
      {kDt, 0, 0.25f, {}, 1, 1},  // nothing to burn: the effect ends with its first step
      {kDt, -1, 0.25f, {}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "duration " << c.duration << " delay " << c.delay << " dt " << c.dt);
    EnemyEffects e = Rule(c.delay);
    ASSERT_TRUE(e.Apply(DamageEffectType::Burning, 0, c.duration));
    EXPECT_EQ(e.CurrentEffect(), DamageEffectType::None) << "not before the first step";
    Frames f(e, c.dt);
    f.Run(100);
    EXPECT_EQ(f.started, 1);
    EXPECT_EQ(f.ticks, c.ticks);
    EXPECT_EQ(f.ended, c.effectEnds);
    EXPECT_EQ(f.burnEnded, c.burnEnds);
    EXPECT_EQ(e.CurrentEffect(), DamageEffectType::None);
    EXPECT_FALSE(e.IsActive());
    EXPECT_FALSE(e.IsBurning());
  }
}

TEST(EnemyEffects, SlowingScalesThePathSpeedForItsDuration) {
  struct Case {
    float amount, followingSpeed, slowed;
  };
  const Case cases[] = {{0.5f, 4, 2}, {0.25f, 2, 0.5f}, {0, 4, 0}, {1.5f, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "amount " << c.amount);
    EnemyEffects e = Rule();
    ASSERT_TRUE(e.Apply(DamageEffectType::Slowing, c.amount, 0.5f));
    EXPECT_FLOAT_EQ(e.PathSpeed(c.followingSpeed), c.followingSpeed) << "not before the first step";
    Frames f(e, kDt);
    f.Step();
    EXPECT_EQ(e.CurrentEffect(), DamageEffectType::Slowing);
    EXPECT_FLOAT_EQ(e.PathSpeed(c.followingSpeed), c.slowed);
    EXPECT_FALSE(e.IsBurning());
    f.Run(30);
    EXPECT_FLOAT_EQ(e.PathSpeed(c.followingSpeed), c.slowed) << "still slowed after step 31";
    f.Step();
    EXPECT_EQ(f.ended, 32);
    EXPECT_EQ(e.CurrentEffect(), DamageEffectType::None);
    EXPECT_FLOAT_EQ(e.PathSpeed(c.followingSpeed), c.followingSpeed);
    EXPECT_TRUE(f.ticks.empty());
  }

  // Burning leaves the pace alone; an effect of no length takes hold and ends in one step.
  EnemyEffects burning = Rule();
  burning.Apply(DamageEffectType::Burning, 0.5f, 1);
  Frames(burning, kDt).Step();
  EXPECT_FLOAT_EQ(burning.PathSpeed(4), 4);
  EnemyEffects instant = Rule();
  instant.Apply(DamageEffectType::Slowing, 0.5f, 0);
  Frames g(instant, kDt);
  g.Step();
  EXPECT_EQ(g.started, 1);
  EXPECT_EQ(g.ended, 1);
  EXPECT_FLOAT_EQ(instant.PathSpeed(4), 4);
}

TEST(EnemyEffects, ASecondEffectWhileOneRunsIsIgnoredEntirely) {
  struct Case {
    DamageEffectType first, second;
    int atStep;  // 0: before the first has taken hold
  };
  const Case cases[] = {
      {DamageEffectType::Slowing, DamageEffectType::Burning, 10},
      {DamageEffectType::Burning, DamageEffectType::Slowing, 10},
      {DamageEffectType::Burning, DamageEffectType::Burning, 20},
      {DamageEffectType::Slowing, DamageEffectType::Slowing, 63},  // its last step
      {DamageEffectType::Slowing, DamageEffectType::Burning, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.first) << " then " << static_cast<int>(c.second)
                                      << " at step " << c.atStep);
    // What the first does alone.
    EnemyEffects alone = Rule();
    alone.Apply(c.first, 0.5f, 1);
    Frames a(alone, kDt);
    a.Run(80);

    EnemyEffects e = Rule();
    e.Apply(c.first, 0.5f, 1);
    Frames f(e, kDt);
    f.Run(c.atStep);
    EXPECT_FALSE(e.Apply(c.second, 0.1f, 5));
    if (c.atStep > 0) {
      EXPECT_EQ(e.CurrentEffect(), c.first);
      EXPECT_FLOAT_EQ(e.PathSpeed(4), c.first == DamageEffectType::Slowing ? 2 : 4);
    }
    f.Run(80 - c.atStep);
    EXPECT_EQ(f.ticks, a.ticks);
    EXPECT_EQ(f.ended, a.ended);
    EXPECT_EQ(f.burnEnded, a.burnEnded);
    // Once it has ended the next one is taken.
    EXPECT_TRUE(e.Apply(c.second, 0.5f, 1));
  }
}

TEST(EnemyEffects, ANewBurningRestartsTheBurnThatOutlivedItsEffect) {
  struct Case {
    DamageEffectType next;
    std::vector<int> ticks;
    int burnEnds;
  };
  // The first burn (1 s, ticks every 0.25 s) ends its effect at step 64 and its burn at 65.
  const Case cases[] = {
      {DamageEffectType::Burning, {1, 17, 33, 49, 65, 81, 97, 113}, 129},  // four ticks more
      {DamageEffectType::Slowing, {1, 17, 33, 49}, 65},                    // leaves the burn alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.next));
    EnemyEffects e = Rule();
    e.Apply(DamageEffectType::Burning, 0, 1);
    Frames f(e, kDt);
    f.Run(64);
    ASSERT_EQ(f.ended, 64);
    ASSERT_TRUE(e.IsBurning());
    ASSERT_TRUE(e.Apply(c.next, 0.5f, 1));
    f.Run(100);
    EXPECT_EQ(f.ticks, c.ticks);
    EXPECT_EQ(f.burnEnded, c.burnEnds);
  }
}

TEST(EnemyEffects, APooledEnemyStartsWithoutEffectOrBurn) {
  struct Case {
    DamageEffectType type;
    int steps;  // before it goes back to the pool
  };
  const Case cases[] = {{DamageEffectType::Burning, 0},
                        {DamageEffectType::Burning, 5},
                        {DamageEffectType::Burning, 64},
                        {DamageEffectType::Slowing, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " after " << c.steps << " steps");
    EnemyEffects e = Rule();
    e.Apply(c.type, 0.5f, 1);
    Frames f(e, kDt);
    f.Run(c.steps);
    const size_t ticks = f.ticks.size();
    e.Reset();
    EXPECT_FALSE(e.IsActive());
    EXPECT_FALSE(e.IsBurning());
    EXPECT_EQ(e.CurrentEffect(), DamageEffectType::None);
    EXPECT_FLOAT_EQ(e.PathSpeed(4), 4);
    f.Run(100);
    EXPECT_EQ(f.ticks.size(), ticks) << "nothing of the old life goes on";
    // The new life takes a new effect at once.
    EXPECT_TRUE(e.Apply(DamageEffectType::Slowing, 0.5f, 1));
    f.Step();
    EXPECT_FLOAT_EQ(e.PathSpeed(4), 2);
  }
}

}  // namespace
}  // namespace campaign::testing
