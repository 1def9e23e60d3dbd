/*
 * Checks that transforms give correct world values through a parent chain, however the chain is
 * changed. Local position, rotation and scale go in, and world position, axes, scale and matrix
 * are read back, often between changes, so that a stale cached value would show. The rotation
 * helpers are tested beside them: Euler conversion, turning a vector by a limited angle, and
 * looking along a direction. The expected numbers rest on +Z as forward and +Y as up, with a
 * positive quarter turn about Y taking forward to +X.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/epsilon.hpp>
#include <vector>

#include "platform/core/World.h"

using namespace platform::core;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  // Compares component by component with a tolerance of 1e-4, since rotations leave small rounding
  // errors; on failure both vectors are printed.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
      << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}
}  // namespace

TEST(Transform, WorldValuesFollowTheParentChain) {
  World world;
  auto& parent = world.CreateGameObject("parent");
  auto& child = world.CreateGameObject("child", &parent.transform());
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});  // forward becomes +X
  parent.transform().SetLocalScale({2, 2, 2});
  child.transform().SetLocalPosition({0, 0, 1});
  // Scale, then rotation, then translation: (0,0,1) doubles to (0,0,2), the quarter turn makes it
  // (2,0,0), and the parent's position brings it to (12,0,0).
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  // Moving the parent moves the cached child.
  parent.transform().SetPosition({0, 5, 0});
  ExpectNear(child.transform().position(), {2, 5, 0});
  // Setting a world position on the child goes through the parent's inverse.
  child.transform().SetPosition({0, 5, 4});
  // The same steps backwards: (0,5,4) less the parent's (0,5,0) is (0,0,4), turning back gives
  // (-4,0,0), and halving gives (-2,0,0).
  ExpectNear(child.transform().localPosition(), {-2, 0, 0});
  ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST(Transform, EulerAnglesRoundTripAndLookAtFacesTheTarget) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {20, 130, 10}, {350, 200, 5}};
  for (const auto& e : cases) {
    const glm::quat q = EulerToQuat(e);
    const glm::quat back = EulerToQuat(QuatToEuler(q));
    // The rotations are compared, not the angles, because different Euler triples can describe one
    // rotation. The absolute value is needed since q and -q are the same rotation too.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
  World world;
  auto& o = world.CreateGameObject("o");
  o.transform().SetPosition({1, 0, 1});
  o.transform().LookAt({1, 0, 5});
  ExpectNear(o.transform().forward(), {0, 0, 1});
  o.transform().LookAt({-3, 0, 1});
  ExpectNear(o.transform().forward(), {-1, 0, 0});
  ExpectNear(o.transform().up(), {0, 1, 0});
}

TEST(Transform, TurnTowardsTurnsByAtMostTheAngleAndBringsTheLengthAlong) {
  struct Case {
    const char* name;
    glm::vec3 from, to;
    float maxRadians;
    glm::vec3 expected;
  };
  const float quarter = glm::half_pi<float>();
  // The length moves by the same share as the angle: 45 of 90 degrees is half, so a length going
  // from 1 to 3 arrives at 2. A zero vector has no direction to turn from, so it yields the target
  // even with a limit of 0.1. Opposite vectors leave the turning axis open, and the last case pins
  // it to up.
  const Case cases[] = {
      {"within reach: the target", {1, 0, 0}, {0, 0, 2}, quarter, {0, 0, 2}},
      {"half way round, half way in length", {1, 0, 0}, {0, 0, 3}, quarter / 2, glm::vec3(0.7071f, 0, 0.7071f) * 2.f},
      {"from nothing: the target", {0, 0, 0}, {0, 0, 1}, 0.1f, {0, 0, 1}},
      {"opposite, level: about the up axis", {1, 0, 0}, {-1, 0, 0}, quarter, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const glm::vec3 turned = TurnTowards(c.from, c.to, c.maxRadians);
    EXPECT_NEAR(glm::distance(turned, c.expected), 0.f, 1e-3f);
  }
  // Looking along a direction puts the forward axis on it, straight down included.
  for (const glm::vec3& d : {glm::vec3(1, 0, 0), glm::vec3(0.3f, -0.2f, 0.9f), glm::vec3(0, -1, 0)}) {
    // Straight down is the delicate direction: it is parallel to the up axis, so the two alone do
    // not define a sideways axis. The result is compared with the normalised direction, as the
    // inputs need not have unit length.
    const glm::vec3 forward = LookRotation(d) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, glm::normalize(d)), 0.f, 1e-4f);
  }
}

TEST(Transform, ReparentingKeepsWorldPoseOrLocalValues) {
  World world;
  auto& a = world.CreateGameObject("a");
  auto& b = world.CreateGameObject("b");
  auto& c = world.CreateGameObject("c", &a.transform());
  a.transform().SetPosition({1, 0, 0});
  b.transform().SetPosition({0, 0, 5});
  b.transform().SetLocalEulerAngles({0, 90, 0});
  c.transform().SetLocalPosition({0, 1, 0});
  // Keeping the world pose means new local values: seen from b, which sits at (0,0,5) and is
  // turned a quarter, the world point (1,1,0) becomes (5,1,1).
  c.transform().SetParent(&b.transform(), true);
  ExpectNear(c.transform().position(), {1, 1, 0});
  EXPECT_EQ(c.transform().parent(), &b.transform());
  EXPECT_EQ(a.transform().childCount(), 0);
  const glm::vec3 localUnderB = c.transform().localPosition();
  // The opposite choice: the local (5,1,1) stays and the world position changes. Under a, which
  // has no rotation, it lands at (6,1,1).
  c.transform().SetParent(&a.transform(), false);  // keeps the local values
  ExpectNear(c.transform().localPosition(), localUnderB);
  ExpectNear(c.transform().position(), glm::vec3(1, 0, 0) + localUnderB);
  // A parent cannot become the child of its own child.
  a.transform().SetParent(&c.transform());
  // The request is refused and a stays a root; accepting it would close a loop that no walk up the
  // parents could leave.
  EXPECT_EQ(a.transform().parent(), nullptr);
  EXPECT_EQ(b.transform().Find("nothing"), nullptr);
  EXPECT_EQ(a.transform().Find("c"), &c.transform());
}

TEST(Transform, CachedWorldRotationAndScaleFollowEveryChangeAboveThem) {
  // A tower's barrel three levels down, read (and so cached) between each change.
  World world;
  auto& base = world.CreateGameObject("base");
  auto& turret = world.CreateGameObject("turret", &base.transform());
  auto& barrel = world.CreateGameObject("barrel", &turret.transform());
  auto& other = world.CreateGameObject("other");
  other.transform().SetLocalEulerAngles({0, 180, 0});
  other.transform().SetLocalScale({3, 3, 3});
  Transform& t = barrel.transform();
  // This first read fills the cache, so the first change below already has an old value to
  // invalidate.
  ExpectNear(t.forward(), {0, 0, 1});

  struct Change {
    const char* what;
    std::function<void()> apply;
    glm::vec3 forward, scale;
  };
  // The changes build on one another, so their order matters and each expected value includes all
  // the steps before it.
  const std::vector<Change> changes = {
      {"base turns",
       [&] {
         base.transform().SetLocalEulerAngles({0, 90, 0});
       },
       {1, 0, 0},
       {1, 1, 1}},
      {"turret turns back",
       [&] {
         // Cancels the base's 90 degrees, so the barrel faces +Z again although the base is still
         // turned.
         turret.transform().SetLocalEulerAngles({0, -90, 0});
       },
       {0, 0, 1},
       {1, 1, 1}},
      {"base grows",
       [&] {
         base.transform().SetLocalScale({2, 2, 2});
       },
       {0, 0, 1},
       {2, 2, 2}},
      {"turret moves under other",
       [&] { turret.transform().SetParent(&other.transform(), false); },
       {1, 0, 0},
       {3, 3, 3}},
      {"barrel set in world space",
       [&] {
         // The turret now stands at 180 - 90 = 90 degrees under other, which is why the barrel
         // faced +X. A world rotation of zero therefore leaves the barrel with a local turn of
         // -90.
         t.SetRotation(EulerToQuat({0, 0, 0}));
       },
       {0, 0, 1},
       {3, 3, 3}},
      {"other turns",
       [&] {
         // The angles add up to 90 - 90 - 90 = -90 degrees, so forward is -X. The barrel keeps its
         // local turn from the step before, not its world rotation.
         other.transform().SetLocalEulerAngles({0, 90, 0});
       },
       {-1, 0, 0},
       {3, 3, 3}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    // Reading after each change also refills the cache, so the next change has to invalidate it
    // anew. The matrix check below uses w = 0 to leave translation out, and its result is forward
    // stretched by the scale.
    ExpectNear(t.forward(), change.forward);
    ExpectNear(t.lossyScale(), change.scale);
    // The matrix agrees with the cached rotation and scale.
    ExpectNear(glm::vec3(t.localToWorldMatrix() * glm::vec4(0, 0, 1, 0)), change.forward * change.scale.z);
  }
}
