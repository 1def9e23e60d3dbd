#include "PhysicsScene.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, DynamicBodyFallsAndRestsOnStaticGround) {
  Ground();
  Rigidbody& ball = Ball({0, 5, 0});
  Steps(25);  // half a second of free fall: about 1.2 m
  const float falling = ball.transform().position().y;
  EXPECT_LT(falling, 4.f);
  EXPECT_GT(falling, 3.f);
  EXPECT_LT(ball.velocity().y, -3.f);
  Steps(150);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);  // the radius above the top face
  EXPECT_NEAR(glm::length(ball.velocity()), 0.f, 0.1f);
}

TEST_F(RigidbodyTest, BlockedLayersLetABodyFallThrough) {
  Ground(10);
  Rigidbody& ball = Ball({0, 2, 0});
  ball.gameObject().layer = 9;
  physics.SetLayerCollision(9, 10, false);
  Steps(60);
  EXPECT_LT(ball.transform().position().y, -2.f);
}

// A body driven by setting its velocity every physics step, as the soldier is.
struct Driver : platform::core::Component {
  glm::vec3 speed{0.f};
  void FixedUpdate() override {
    auto* rb = gameObject().GetComponent<Rigidbody>();
    rb->SetVelocity({speed.x, rb->velocity().y, speed.z});
  }
};

TEST_F(RigidbodyTest, VelocitySetEachStepMovesTheExpectedDistance) {
  struct Case {
    const char* name;
    bool onGround;
  };
  for (const Case& c : {Case{"in the air without gravity", false}, Case{"on frictionless ground", true}}) {
    SCOPED_TRACE(c.name);
    GameObject* ground = c.onGround ? &Ground() : nullptr;
    GameObject& body = Make("Soldier", {0, 1.f, 0});
    auto* capsule = body.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(2.f);
    capsule->SetFriction(0.f);
    auto* rb = body.AddComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    rb->SetUseGravity(c.onGround);
    body.AddComponent<Driver>()->speed = {3.f, 0, -1.5f};
    Steps(10);  // settle on the ground
    const glm::vec3 start = body.transform().position();
    Steps(50);  // one second
    const glm::vec3 moved = body.transform().position() - start;
    EXPECT_NEAR(moved.x, 3.f, 0.02f);
    EXPECT_NEAR(moved.z, -1.5f, 0.02f);
    EXPECT_NEAR(moved.y, 0.f, 0.01f);
    // Frozen rotation: a capsule pushed along the ground stays upright.
    EXPECT_NEAR(glm::dot(body.transform().up(), glm::vec3(0, 1, 0)), 1.f, 1e-4f);
    world.DestroyImmediate(body);
    if (ground) world.DestroyImmediate(*ground);
  }
}

TEST_F(RigidbodyTest, DragSlowsAndImpulseDependsOnMass) {
  Rigidbody& light = Ball({0, 10, 0});
  Rigidbody& heavy = Ball({5, 10, 0});
  light.SetUseGravity(false);
  heavy.SetUseGravity(false);
  heavy.SetMass(4.f);
  // Applied before the first step: the bodies are made on demand.
  light.AddImpulse({2, 0, 0});
  heavy.AddImpulse({2, 0, 0});
  EXPECT_NEAR(light.velocity().x, 2.f, 1e-4f);
  EXPECT_NEAR(heavy.velocity().x, 0.5f, 1e-4f);
  light.SetDrag(5.f);
  Steps(10);
  EXPECT_NEAR(light.velocity().x, 2.f / std::pow(1.f + 5.f * kStep, 10.f), 1e-3f);
  EXPECT_NEAR(heavy.velocity().x, 0.5f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Ground();
  Rigidbody& pusher = Ball({-3, 0.5f, 0}, 0.5f, true);
  Rigidbody& ball = Ball({0, 0.5f, 0});
  Steps(5);
  for (int i = 0; i < 50; ++i) {
    pusher.transform().Translate({0.1f, 0, 0});  // 5 m/s, as a tween would move it
    Steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.f, 1e-4f);
  EXPECT_NEAR(pusher.velocity().x, 5.f, 0.01f);
  EXPECT_GT(ball.transform().position().x, 2.5f);
  // A jump (taken from a pool, placed at a spawn point) gives no velocity.
  pusher.transform().SetPosition({-20, 0.5f, 0});
  Steps(1);
  EXPECT_NEAR(glm::length(pusher.velocity()), 0.f, 1e-3f);
}

TEST_F(RigidbodyTest, NestedDynamicBodiesEachFollowTheirOwnBody) {
  // A falling child under a falling parent: writing the parent last would move the child twice.
  Rigidbody& parent = Ball({0, 20, 0});
  GameObject& childObject = Make("Child", {3, 20, 0}, &parent.gameObject());
  childObject.AddComponent<SphereCollider>();
  auto* child = childObject.AddComponent<Rigidbody>();
  child->SetUseGravity(false);
  child->SetVelocity({0, 0, 1});
  Steps(25);
  const float fall = 0.5f * 9.81f * 0.5f * 0.5f;
  EXPECT_NEAR(parent.transform().position().y, 20.f - fall, 0.1f);
  EXPECT_NEAR(childObject.transform().position().y, 20.f, 1e-3f);
  EXPECT_NEAR(childObject.transform().position().z, 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, TeleportingADynamicBodyMovesItsBody) {
  Ground();
  Rigidbody& ball = Ball({0, 0.5f, 0});
  Steps(20);
  ball.transform().SetPosition({10, 3, 0});
  Steps(1);
  EXPECT_NEAR(ball.transform().position().x, 10.f, 1e-3f);
  EXPECT_LT(ball.transform().position().y, 3.f);  // falling from the new place
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, ChildColliderJoinsTheBodyAboveAndLeavesWhenMovedAway) {
  Ground();
  GameObject& crate = Make("Crate", {0, 4, 0});
  crate.AddComponent<BoxCollider>();
  crate.AddComponent<Rigidbody>();
  GameObject& lid = Make("Lid", {3, 6, 0});
  lid.AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
  Steps(5);
  EXPECT_EQ(lid.GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  // Put under the falling crate, the lid falls with it.
  lid.transform().SetParent(&crate.transform());
  lid.transform().SetLocalPosition({0, 0.6f, 0});
  Steps(150);
  EXPECT_EQ(lid.GetComponent<BoxCollider>()->attachedRigidbody(), crate.GetComponent<Rigidbody>());
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.1f);
  EXPECT_NEAR(lid.transform().position().y, 1.1f, 0.1f);
  // Taken out again, it stays where it is as fixed geometry and is hit there.
  lid.transform().SetParent(nullptr);
  lid.transform().SetPosition({8, 2, 0});
  Steps(2);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({8, 10, 0}, {0, -1, 0}, 20.f, PhysicsWorld::AllLayers, hit));
  EXPECT_EQ(hit.collider, lid.GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.point.y, 2.1f, 1e-3f);
}

TEST_F(RigidbodyTest, DisabledBodyLeavesAndReturnsWithItsVelocity) {
  Rigidbody& ball = Ball({0, 10, 0});
  ball.SetUseGravity(false);
  ball.SetVelocity({1, 0, 0});
  Steps(10);
  EXPECT_EQ(physics.bodyCount(), 1u);
  ball.SetEnabled(false);
  EXPECT_EQ(physics.bodyCount(), 0u);
  const float x = ball.transform().position().x;
  Steps(10);
  EXPECT_FLOAT_EQ(ball.transform().position().x, x);
  ball.SetEnabled(true);
  Steps(10);
  EXPECT_NEAR(ball.transform().position().x, x + 0.2f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
