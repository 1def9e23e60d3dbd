// The shared target choice: guards and chasers nearest first, else the marcher furthest along
// the road; dead, idle and invisible enemies never.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "campaign/EnemiesHelper.h"
#include "campaign/IEnemy.h"
#include "platform/core/World.h"

namespace {

// Lies far below the other spline values in the table (0.01 to 0.9), so a marcher carrying it
// loses to one with a real position, yet it must still be chosen when it is the only candidate.
constexpr double kOffPath = -3.4028234663852886e38;

// The defaults describe a living, visible guard that is attacking, so a case needs to spell out
// only what differs from that.
struct Target {
  glm::vec3 position;
  bool attacking = true;
  bool camp = false;  // marching on the camp
  bool dead = false;
  bool invisible = false;
  double spline = kOffPath;
};

// Answers each query straight from its Target and ignores the commands, so the outcome of a case
// depends on the table alone. It keeps a reference to the game object, so the world that owns the
// object has to outlive it.
class FakeEnemy : public campaign::IEnemy {
 public:
  FakeEnemy(platform::core::GameObject& object, const Target& t) : object_(object), t_(t) {
    // The position goes onto the real transform because EnemyTransform() hands that out; the copy
    // in t_ is not what callers see.
    object.transform().SetPosition(t.position);
  }
  bool IsDead() const override { return t_.dead; }
  bool IsAttacking() const override { return t_.attacking; }
  bool IsAttackingCamp() const override { return t_.camp; }
  bool IsInited() const override { return true; }
  bool IsInvisible() const override { return t_.invisible; }
  platform::core::Transform& EnemyTransform() const override { return object_.transform(); }
  double SplinePosition() const override { return t_.spline; }
  void SetAsAttacker() override {}
  void AttackPlayer() override {}
  void StartFollowPlayer(platform::core::Transform&) override {}
  void StartAttackCamp(const glm::vec3&, float, float, bool) override {}
  void StartProtectFlag(const glm::vec3&) override {}
  void ApplyDamage(float, platform::core::Transform*, shared::DamageSourceType) override {}
  void ApplyEffect(shared::DamageEffectType, float, float) override {}
  void ProcessPlayerBaseReached() override {}
  // The qualified name matters: plain FakeEnemy here would mean this test class, and the override
  // would no longer match the interface.
  void InitFromFakeEnemy(campaign::FakeEnemy&) override {}
  void Reset() override {}

 private:
  platform::core::GameObject& object_;
  Target t_;
};

struct Case {
  const char* name;
  std::vector<Target> enemies;
  int expected;  // index in enemies, -1 for none
};

Target Guard(glm::vec3 p) { return {p}; }
// Only camp separates a marcher from a guard; attacking stays true, since an idle enemy would be
// passed over whatever its spline value.
Target Marcher(glm::vec3 p, double spline) {
  Target t{p};
  t.camp = true;
  t.spline = spline;
  return t;
}
template <class F>
Target With(Target t, F change) {
  // Works on its own copy, so a case can alter one flag inside the table without a named variable.
  change(t);
  return t;
}

class TargetChoice : public ::testing::TestWithParam<Case> {};

TEST_P(TargetChoice, FollowsTheSharedRule) {
  const Case& c = GetParam();
  platform::core::World world;
  world.SetActiveScene(&world.CreateScene("Main"));
  platform::core::GameObject& shooter = world.CreateGameObject("Shooter");
  platform::core::GameObject& parent = world.CreateGameObject("Parent");
  parent.transform().SetPosition({100, 0, 0});
  // Passing false keeps the local position, so the shooter takes on its parent's offset instead of
  // staying at the world origin.
  shooter.transform().SetParent(&parent.transform(), false);  // world position (100, 0, 0)

  // The unique_ptrs own the enemies while list holds plain pointers in the same order. Growing
  // this vector moves only the unique_ptrs, so pointers already in list stay valid, and an index
  // into the case also fits list.
  std::vector<std::unique_ptr<FakeEnemy>> owned;
  std::vector<campaign::IEnemy*> list;
  for (size_t i = 0; i < c.enemies.size(); ++i) {
    Target t = c.enemies[i];
    // Shifts the enemy by the same 100 as the shooter, so positions in the table read as offsets
    // from the shooter: {5, 0, 0} is 5 units away.
    t.position += glm::vec3(100, 0, 0);
    owned.push_back(std::make_unique<FakeEnemy>(world.CreateGameObject("E" + std::to_string(i)), t));
    list.push_back(owned.back().get());
  }
  campaign::IEnemy* chosen = campaign::EnemiesHelper::GetClosestEnemyToAttack(list, shooter.transform());
  // A negative index means that no enemy may be chosen, which the helper reports as a null
  // pointer.
  campaign::IEnemy* expected = c.expected < 0 ? nullptr : list[static_cast<size_t>(c.expected)];
  EXPECT_EQ(chosen, expected);
}

// Each case name becomes part of the test's name, so it must be unique and free of spaces. In
// NearestGuard the distances are 5, 3 and 4, so index 1 wins; leaving out height would make them
// 5, 3 and 0 and pick index 2. In MarcherFurthestAlongTheRoad the spline 0.7 wins although that
// marcher is 9 units away and the others 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetChoice,
    ::testing::Values(
        Case{"Empty", {}, -1}, Case{"NearestGuard", {Guard({5, 0, 0}), Guard({0, 0, 3}), Guard({0, 4, 0})}, 1},
        Case{"DistanceIsThreeDimensional", {Guard({3, 0, 0}), Guard({0, 2.5f, 0})}, 1},
        Case{"GuardTenMetresAwayBeatsMarcherTwoMetresAway", {Marcher({2, 0, 0}, 0.9), Guard({10, 0, 0})}, 1},
        Case{"EqualDistanceKeepsTheEarlier", {Guard({0, 0, 3}), Guard({3, 0, 0})}, 0},
        Case{"MarcherFurthestAlongTheRoad",
             {Marcher({1, 0, 0}, 0.2), Marcher({9, 0, 0}, 0.7), Marcher({2, 0, 0}, 0.5)},
             1},
        Case{"EqualSplineKeepsTheEarlier", {Marcher({9, 0, 0}, 0.5), Marcher({1, 0, 0}, 0.5)}, 0},
        Case{"MarcherOffThePathStillChosenAlone", {Marcher({1, 0, 0}, kOffPath)}, 0},
        Case{"MarcherOnThePathBeatsOneOff", {Marcher({1, 0, 0}, kOffPath), Marcher({9, 0, 0}, 0.01)}, 1},
        Case{"InvisibleGuardIgnoredEntirely",
             {With(Guard({1, 0, 0}), [](Target& t) { t.invisible = true; }), Marcher({8, 0, 0}, 0.1)},
             1},
        Case{"InvisibleMarcherIgnored",
             {With(Marcher({1, 0, 0}, 0.9), [](Target& t) { t.invisible = true; }), Marcher({8, 0, 0}, 0.1)},
             1},
        Case{"DeadIgnored",
             {With(Guard({1, 0, 0}), [](Target& t) { t.dead = true; }),
              With(Marcher({1, 0, 0}, 0.9), [](Target& t) { t.dead = true; }), Guard({7, 0, 0})},
             2},
        Case{"IdleIgnored", {With(Guard({1, 0, 0}), [](Target& t) { t.attacking = false; })}, -1},
        Case{"OnlyUnfitEnemies",
             {With(Guard({1, 0, 0}), [](Target& t) { t.dead = true; }),
              With(Marcher({1, 0, 0}, 0.3), [](Target& t) { t.invisible = true; })},
             -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A separate test because a table of Targets cannot express a null entry.
TEST(TargetChoice, NullEntriesAreSkipped) {
  platform::core::World world;
  world.SetActiveScene(&world.CreateScene("Main"));
  platform::core::GameObject& shooter = world.CreateGameObject("Shooter");
  FakeEnemy guard(world.CreateGameObject("G"), Guard({4, 0, 0}));
  // Nulls stand on both sides of the guard, so one is met before any candidate exists and one
  // after the guard has been found.
  std::vector<campaign::IEnemy*> list{nullptr, &guard, nullptr};
  EXPECT_EQ(campaign::EnemiesHelper::GetClosestEnemyToAttack(list, shooter.transform()), &guard);
}

}  // namespace
