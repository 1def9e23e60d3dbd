/*
 * Tests the two spatial queries of PhysicsWorld, OverlapSphere and Raycast, on small scenes with
 * known geometry, so that expected distances can be worked out by hand. Objects are built in code
 * and queried at once, mostly before any physics step has run, so a query has to take in
 * colliders, layers and transforms as they stand at the call. Both queries filter by a mask with
 * one bit per layer and leave triggers out unless asked for them.
 */
#include <algorithm>
#include <string>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

using QueryTest = PhysicsScene;

// Membership only, because the tests do not rely on the order in which a query returns colliders.
bool Has(const std::vector<Collider*>& found, const Collider* c) {
  return std::find(found.begin(), found.end(), c) != found.end();
}

TEST_F(QueryTest, OverlapSphereFiltersByLayerMaskDistanceAndTriggers) {
  // Dead ragdoll parts on layer 8, a living enemy on layer 9, a trigger and far geometry.
  Rigidbody& deadPart = Ball({1, 0, 0}, 0.5f);
  // The layer is set after the collider and body exist, and the query must still go by the new
  // value.
  deadPart.gameObject().layer = 8;
  deadPart.SetUseGravity(false);
  Rigidbody& living = Ball({-1, 0, 0}, 0.5f, true);
  living.gameObject().layer = 9;
  SphereCollider& zone = SphereTrigger("Zone", {0, 1, 0}, 0.5f);
  zone.gameObject().layer = 8;
  // A box is 1 wide by default, so the near face is at 3.2 - 0.5 = 2.7: beyond a radius of 2,
  // within one of 2.8.
  GameObject& far = Make("Far", {0, 0, 3.2f});
  far.layer = 8;
  far.AddComponent<BoxCollider>();  // its near face at z = 2.7
  const Collider* dead = deadPart.gameObject().GetComponent<Collider>();
  const Collider* alive = living.gameObject().GetComponent<Collider>();

  struct Case {
    const char* name;
    float radius;
    uint32_t mask;
    bool triggers;
    std::vector<const Collider*> expected;
  };
  // Both balls and the zone have their centres 1 away and a radius of 0.5, so they begin 0.5 from
  // the origin and a query of radius 0.4 touches none of them.
  const Case cases[] = {
      {"every layer", 2.f, PhysicsWorld::AllLayers, false, {dead, alive}},
      {"layer 8 only", 2.f, 1u << 8, false, {dead}},
      {"layer 8 with triggers", 2.f, 1u << 8, true, {dead, &zone}},
      {"no layer", 2.f, 0u, true, {}},
      {"touching the far box", 2.8f, 1u << 8, false, {dead, far.GetComponent<Collider>()}},
      {"too small to reach anything", 0.4f, PhysicsWorld::AllLayers, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = physics.OverlapSphere({0, 0, 0}, c.radius, c.mask, c.triggers);
    // An equal count, with each expected collider present, makes the two sets equal whatever their
    // order.
    EXPECT_EQ(found.size(), c.expected.size());
    for (const Collider* e : c.expected) EXPECT_TRUE(Has(found, e));
  }
  // A found shape leads to its body: the bullet's push of dead bodies.
  const auto found = physics.OverlapSphere({0, 0, 0}, 2.f, 1u << 8);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(found[0]->attachedRigidbody(), &deadPart);
  // With a mass of 1 the impulse gives 3 m/s, and ten steps of 0.02 s carry the part to z = 0.6.
  found[0]->attachedRigidbody()->AddImpulse({0, 0, 3});
  Steps(10);
  EXPECT_NEAR(deadPart.transform().position().z, 3.f * 10 * kStep, 1e-3f);
}

TEST_F(QueryTest, OverlapSphereSeesCollidersAddedThisFrameAndForgetsRemovedOnes) {
  SphereCollider& zone = SphereTrigger("Zone", {0, 0, 0}, 0.5f);
  // The helper makes a trigger, which a query leaves out by default, so it is made solid first.
  zone.SetTrigger(false);
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1.f).size(), 1u);
  // No step runs between this and the query, so the change has to show at once.
  zone.gameObject().SetActive(false);
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1.f).empty());
}

TEST_F(QueryTest, RaycastReportsPointNormalDistanceAndCollider) {
  GameObject& ground = Ground(0);
  // A dynamic body whose collider is offset from its object's origin.
  GameObject& crate = Make("Crate", {5, 1, 0});
  auto* box = crate.AddComponent<BoxCollider>();
  box->SetCenter({0, 1, 0});
  auto* rb = crate.AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  // Spans y from 2 to 4 above the ground, in the way of the downward rays.
  SphereCollider& zone = SphereTrigger("Zone", {0, 3, 0}, 1.f);
  zone.gameObject().layer = 4;
  crate.layer = 5;

  RaycastHit hit;
  // The direction is 2 long yet the distance is 10, not 5: it is measured in world units, not in
  // multiples of the direction.
  ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -2, 0}, 100.f, PhysicsWorld::AllLayers, hit));
  EXPECT_EQ(hit.collider, ground.GetComponent<Collider>());
  EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
  EXPECT_NEAR(hit.distance, 10.f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);

  // With triggers asked for, the zone's top at y = 4 comes first, 10 - 4 = 6 away.
  ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 100.f, PhysicsWorld::AllLayers, hit, true));
  EXPECT_EQ(hit.collider, &zone);
  EXPECT_NEAR(hit.distance, 6.f, 1e-3f);

  // Sideways into the crate's box (x from 4.5 to 5.5, y from 1.5 to 2.5).
  ASSERT_TRUE(physics.Raycast({0, 2, 0}, {1, 0, 0}, 100.f, PhysicsWorld::AllLayers, hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_EQ(hit.collider->attachedRigidbody(), rb);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
  // Too short, or the crate's layer masked out.
  EXPECT_FALSE(physics.Raycast({0, 2, 0}, {1, 0, 0}, 4.f, PhysicsWorld::AllLayers, hit));
  // At y = 2 the ray runs above the ground, so without layer 5 nothing solid is left to hit.
  EXPECT_FALSE(physics.Raycast({0, 2, 0}, {1, 0, 0}, 100.f, ~(1u << 5), hit));
  // A zero vector points nowhere, and the answer is a miss.
  EXPECT_FALSE(physics.Raycast({0, 2, 0}, {0, 0, 0}, 100.f, PhysicsWorld::AllLayers, hit));
  // Unlimited length, as the camera's ray is.
  EXPECT_TRUE(
      physics.Raycast({0, 500, 0}, {0, -1, 0}, std::numeric_limits<float>::infinity(), PhysicsWorld::AllLayers, hit));
}

// Rays meet each kind of piece at its surface, the piece on its own or one of a body's parts,
// turned or not.
TEST(RaycastShapes, RaysMeetEachPieceAtItsSurface) {
  struct Case {
    const char* name;
    Piece piece;
    glm::vec3 origin, direction;
    bool hits;
    // Capsule height includes the caps: the upright one reaches y = 1, so a ray from y = 10 meets
    // it after 9. The turned plank spans 0.5 either side in x and 1 in z, so a ray at z = 0.9 hits
    // at 4.5 and one at 1.1 passes. Unused for a miss, as is the normal.
    float distance;
    // For the ball met 0.3 above its centre, the surface is sqrt(0.25 - 0.09) = 0.4 before the
    // centre, so the distance is 4.6 and the normal (-0.4, 0.3) / 0.5 = (-0.8, 0.6).
    glm::vec3 normal;
  };
  // Every piece stands at (5, 0, 0).
  const Case cases[] = {
      {"ball head on", Piece::Ball, {0, 0, 0}, {1, 0, 0}, true, 4.5f, {-1, 0, 0}},
      {"ball off centre", Piece::Ball, {0, 0.3f, 0}, {1, 0, 0}, true, 4.6f, {-0.8f, 0.6f, 0}},
      {"ball passed by", Piece::Ball, {0, 0.6f, 0}, {1, 0, 0}, false, 0, {}},
      {"upright capsule's side", Piece::UprightCapsule, {0, 0.5f, 0}, {1, 0, 0}, true, 4.7f, {-1, 0, 0}},
      {"upright capsule's top", Piece::UprightCapsule, {5, 10, 0}, {0, -1, 0}, true, 9.f, {0, 1, 0}},
      {"upright capsule passed over", Piece::UprightCapsule, {0, 1.1f, 0}, {1, 0, 0}, false, 0, {}},
      {"lying capsule's end", Piece::LyingCapsule, {0, 0, 0}, {1, 0, 0}, true, 4.f, {-1, 0, 0}},
      {"lying capsule from above", Piece::LyingCapsule, {4.5f, 5, 0}, {0, -1, 0}, true, 4.7f, {0, 1, 0}},
      {"turned plank's narrow face", Piece::TurnedPlank, {0, 0, 0.9f}, {1, 0, 0}, true, 4.5f, {-1, 0, 0}},
      {"turned plank's end", Piece::TurnedPlank, {5, 0, 5}, {0, 0, -1}, true, 4.f, {0, 0, 1}},
      {"turned plank passed by", Piece::TurnedPlank, {0, 0, 1.1f}, {1, 0, 0}, false, 0, {}},
  };
  for (const Case& c : cases) {
    for (const bool onBody : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (onBody ? ", on a body" : ", alone"));
      // A new world for each run, so pieces of earlier runs cannot stand in the ray's way.
      Sandbox scene;
      GameObject& piece = scene.Make("Piece", {5, 0, 0});
      AddPiece(piece, c.piece);
      if (onBody) piece.AddComponent<Rigidbody>()->SetKinematic(true);
      RaycastHit hit;
      ASSERT_EQ(scene.physics.Raycast(c.origin, c.direction, 100.f, PhysicsWorld::AllLayers, hit), c.hits);
      if (!c.hits) continue;
      EXPECT_EQ(hit.collider, piece.GetComponent<Collider>());
      EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
      // Works because the table's directions have length 1.
      EXPECT_NEAR(glm::distance(hit.point, c.origin + c.direction * c.distance), 0.f, 1e-3f);
      EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.f, 1e-3f);
    }
  }
}

// Both parts belong to the root's body, and the ray crosses the shield before the core.
TEST_F(QueryTest, ABodysPartOutsideTheMaskDoesNotHideThePartBehindIt) {
  GameObject& body = Make("Body", {0, 0, 0});
  GameObject& shield = Make("Shield", {3, 0, 0}, &body);
  shield.AddComponent<BoxCollider>()->SetSize({0.2f, 2, 2});
  // Set on the child alone: the mask goes by the layer of the collider's own object, not the
  // body's.
  shield.layer = 5;
  GameObject& core = Make("Core", {5, 0, 0}, &body);
  auto* ball = core.AddComponent<SphereCollider>();
  ball->SetRadius(0.5f);
  body.AddComponent<Rigidbody>()->SetKinematic(true);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 100.f, PhysicsWorld::AllLayers, hit));
  EXPECT_EQ(hit.collider, shield.GetComponent<Collider>());
  // The shield is 0.2 thick around x = 3, so its near face is at 2.9.
  EXPECT_NEAR(hit.distance, 2.9f, 1e-3f);
  // Checking the mask against just the body's nearest part would give a miss here; the search has
  // to go on to the ball, at 5 - 0.5 = 4.5.
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 100.f, ~(1u << 5), hit));
  EXPECT_EQ(hit.collider, ball);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
