#include "PhysicsScene.h"

#include "platform/physics/Ragdoll.h"

namespace physics_test {
namespace {

// An enemy: a kinematic root body with its capsule, and a three-part ragdoll below it
// (hips, spine under the hips, head under the spine), all on the enemy layer.
class RagdollTest : public PhysicsScene {
 protected:
  static constexpr int kEnemyLayer = 8;

  struct Enemy {
    GameObject* root;
    Rigidbody *hips, *spine, *head;
    Ragdoll* ragdoll;
    std::vector<Rigidbody*> Parts() const { return {hips, spine, head}; }
  };

  RagdollTest() {
    Ground();
    const Enemy first = Spawn({0, 0, 0});
    enemy = first.root;
    hips = first.hips;
    spine = first.spine;
    head = first.head;
    ragdoll = first.ragdoll;
  }
  // fromPool: built inactive and then activated, as the enemies pool hands one out, so that
  // the ragdoll has put its parts away before they reach the physics world.
  Enemy Spawn(const glm::vec3& at, bool fromPool = false) {
    Enemy e{};
    e.root = &Make("Enemy", at);
    e.root->tag = "Enemy";
    if (fromPool) e.root->SetActive(false);
    auto* capsule = e.root->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    e.root->AddComponent<Rigidbody>()->SetKinematic(true);
    e.hips = &Part("Hips", at + glm::vec3(0, 1, 0), e.root, {0.4f, 0.3f, 0.3f});
    e.spine = &Part("Spine", at + glm::vec3(0, 1.3f, 0), &e.hips->gameObject(), {0.4f, 0.5f, 0.3f});
    e.head = &Part("Head", at + glm::vec3(0, 1.8f, 0), &e.spine->gameObject(), {0.25f, 0.25f, 0.25f});
    e.ragdoll = e.root->AddComponent<Ragdoll>();
    if (fromPool) e.root->SetActive(true);
    return e;
  }
  Rigidbody& Part(const char* name, const glm::vec3& at, GameObject* parent, const glm::vec3& size) {
    GameObject& o = Make(name, at, parent);
    o.layer = kEnemyLayer;
    auto* box = o.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0, size.y * 0.5f, 0});
    return *o.AddComponent<Rigidbody>();
  }
  std::vector<Rigidbody*> Parts() const { return {hips, spine, head}; }

  GameObject* enemy = nullptr;
  Rigidbody *hips = nullptr, *spine = nullptr, *head = nullptr;
  Ragdoll* ragdoll = nullptr;
};

TEST_F(RagdollTest, AlivePartsAreKinematicAndFollowTheAnimation) {
  EXPECT_EQ(ragdoll->parts.size(), 3u);
  for (Rigidbody* part : Parts()) {
    EXPECT_TRUE(part->isKinematic());
    EXPECT_FALSE(part->gameObject().GetComponent<Collider>()->enabled());
  }
  EXPECT_TRUE(enemy->GetComponent<Collider>()->enabled());
  // Walking and bobbing the spine as an animation would; nothing falls or drifts.
  for (int i = 0; i < 50; ++i) {
    enemy->transform().Translate({0.04f, 0, 0});
    spine->transform().SetLocalPosition({0, 0.3f + 0.05f * std::sin(i * 0.3f), 0});
    Steps(1);
  }
  EXPECT_NEAR(enemy->transform().position().x, 2.f, 1e-4f);
  EXPECT_NEAR(hips->transform().position().x, 2.f, 1e-4f);
  EXPECT_NEAR(hips->transform().position().y, 1.f, 1e-4f);
  EXPECT_NEAR(head->transform().localPosition().y, 0.5f, 1e-4f);
  EXPECT_NEAR(hips->velocity().x, 2.f, 0.01f);  // the velocity of the walk
  // Alive, the parts are not found by the search for dead bodies.
  EXPECT_TRUE(physics.OverlapSphere(hips->transform().position(), 2.f, 1u << kEnemyLayer).empty());
}

TEST_F(RagdollTest, DeathMakesThePartsFallKeepingTheirVelocityThenTheyCanBePushed) {
  for (int i = 0; i < 10; ++i) {
    enemy->transform().Translate({0.06f, 0, 0});  // running at 3 m/s
    Steps(1);
  }
  ragdoll->SetRagdollActive(true);
  EXPECT_TRUE(ragdoll->isRagdollActive());
  for (Rigidbody* part : Parts()) {
    EXPECT_FALSE(part->isKinematic());
    EXPECT_NEAR(part->velocity().x, 3.f, 0.05f);
  }
  const float headStart = head->transform().position().y;
  const float jointLength = glm::length(spine->transform().position() - hips->transform().position());
  Steps(150);
  EXPECT_LT(head->transform().position().y, headStart - 0.8f);  // slumped to the ground
  for (Rigidbody* part : Parts()) {
    EXPECT_GT(part->transform().position().y, -0.05f);  // on the ground, not through it
    EXPECT_GT(part->transform().position().x, 0.7f);    // carried on by the run
  }
  // The joints hold the body together.
  EXPECT_NEAR(glm::length(spine->transform().position() - hips->transform().position()), jointLength, 0.05f);

  // A bullet's push: the dead parts are found on their layer and given an impulse.
  const glm::vec3 bullet = hips->transform().position() - glm::vec3(1, 0, 0);
  const auto found = physics.OverlapSphere(bullet, 2.f, 1u << kEnemyLayer);
  EXPECT_EQ(found.size(), 3u);
  const float before = hips->transform().position().x;
  ragdoll->AddExplosionForce(6.f, bullet, 5.f, 1.f);
  EXPECT_GT(hips->velocity().x, 0.5f);
  Steps(20);
  EXPECT_GT(hips->transform().position().x, before + 0.3f);
}

TEST_F(RagdollTest, AnEnemyThatStoppedDiesWithoutTheWalksVelocity) {
  // Left still, neither the enemy's own body nor the parts keep the speed of the walk they
  // had: a dead enemy that stood does not slide away.
  for (int i = 0; i < 10; ++i) {
    enemy->transform().Translate({0.06f, 0, 0});
    Steps(1);
  }
  Steps(3);
  EXPECT_NEAR(glm::length(enemy->GetComponent<Rigidbody>()->velocity()), 0.f, 1e-4f);
  ragdoll->SetRagdollActive(true);
  for (Rigidbody* part : Parts()) EXPECT_NEAR(glm::length(part->velocity()), 0.f, 1e-4f);
  const float x = hips->transform().position().x;
  Steps(100);
  EXPECT_NEAR(hips->transform().position().x, x, 0.3f);
}

TEST_F(RagdollTest, BackToThePoolTheRagdollIsKinematicInItsOldPose) {
  ragdoll->SetRagdollActive(true);
  Steps(100);
  ASSERT_LT(head->transform().position().y, 1.f);
  ragdoll->SetRagdollActive(false);
  Steps(5);
  for (Rigidbody* part : Parts()) {
    EXPECT_TRUE(part->isKinematic());
    EXPECT_FALSE(part->gameObject().GetComponent<Collider>()->enabled());
  }
  EXPECT_NEAR(head->transform().position().y, 1.8f, 1e-4f);
  EXPECT_NEAR(hips->transform().position().x, 0.f, 1e-4f);
  EXPECT_NEAR(glm::length(hips->velocity()), 0.f, 1e-3f);
  // And it can die again.
  ragdoll->SetRagdollActive(true);
  Steps(100);
  EXPECT_LT(head->transform().position().y, 1.f);
}

TEST_F(RagdollTest, DestroyingALimpEnemyLeavesNothingBehind) {
  ragdoll->SetRagdollActive(true);
  Steps(5);
  world.Destroy(*enemy);
  Steps(1);
  EXPECT_EQ(physics.bodyCount(), 0u);
  EXPECT_EQ(physics.colliderCount(), 1u);  // the ground
  Steps(5);
}

TEST_F(RagdollTest, ACrowdSpawnedInOneFrameWalksTriggersAndDiesAsOneEnemyDoes) {
  // Twenty more enemies in the same frame, marching 6 m in a column past a trigger gate.
  std::vector<Enemy> crowd;
  for (int i = 0; i < 20; ++i) crowd.push_back(Spawn({-2.f, 0.f, 2.f + 1.5f * static_cast<float>(i)}, true));
  auto* gate = &SphereTrigger("Gate", {1.f, 1.f, 1.5f}, 0.6f);
  auto* log = gate->gameObject().AddComponent<TriggerLog>();
  for (int i = 0; i < 100; ++i) {
    for (const Enemy& e : crowd) e.root->transform().Translate({0.06f, 0, 0});  // 3 m/s
    Steps(1);
  }
  EXPECT_EQ(log->enters, 1);  // the first of the column walks through the gate, the rest pass beside it
  EXPECT_EQ(log->enterTags, std::vector<std::string>{"Enemy"});
  EXPECT_EQ(log->exits, 1);
  // Living, they are found by their capsules, and their limbs follow the walk.
  EXPECT_EQ(physics.OverlapSphere({4.f, 1.f, 2.f + 1.5f * 10}, 0.2f).size(), 1u);
  for (const Enemy& e : crowd) {
    EXPECT_NEAR(e.head->transform().position().x, 4.f, 1e-4f);
    EXPECT_NEAR(e.hips->velocity().x, 3.f, 0.01f);
    EXPECT_NEAR(glm::length(e.hips->angularVelocity()), 0.f, 1e-3f);
  }

  // One of them dies at a run: it falls with the walk's speed onto the ground and no further.
  const Enemy& dying = crowd[7];
  dying.ragdoll->SetRagdollActive(true);
  for (Rigidbody* part : dying.Parts()) EXPECT_NEAR(part->velocity().x, 3.f, 0.05f);
  Steps(150);
  for (Rigidbody* part : dying.Parts()) {
    EXPECT_GT(part->transform().position().y, -0.05f);
    EXPECT_GT(part->transform().position().x, 4.7f);
  }
  EXPECT_LT(dying.head->transform().position().y, 1.f);
  // The others stood still meanwhile: still on their feet, with no speed.
  EXPECT_NEAR(crowd[6].head->transform().position().y, 1.8f, 1e-4f);
  EXPECT_NEAR(glm::length(crowd[6].hips->velocity()), 0.f, 1e-4f);
}

TEST_F(RagdollTest, AGrowingEnemyDiesWithoutTheSpeedOfItsGrowth) {
  // Spawned small and scaled up where it stands: the limbs move away from the root as it grows,
  // which is no walk.
  const Enemy grown = Spawn({5.f, 0.f, 5.f}, true);
  grown.root->transform().SetLocalScale(glm::vec3(0.1f));
  Steps(1);
  for (int i = 1; i <= 10; ++i) {
    grown.root->transform().SetLocalScale(glm::vec3(0.1f + 0.09f * static_cast<float>(i)));
    Steps(1);
  }
  grown.ragdoll->SetRagdollActive(true);
  for (Rigidbody* part : grown.Parts()) EXPECT_NEAR(glm::length(part->velocity()), 0.f, 1e-3f);
}

TEST_F(RagdollTest, ALivingEnemysPartCanBeJoined) {
  // A joint to a part of a living enemy (kinematic, without colliders) holds like any other.
  const Enemy living = Spawn({5.f, 0.f, 5.f}, true);
  Steps(1);
  Rigidbody& weight = Ball({5.f, 2.8f, 5.f}, 0.2f);
  EXPECT_NE(physics.AddJoint(weight, *living.head, living.head->transform().position()), 0);
  Steps(50);
  EXPECT_NEAR(glm::length(weight.transform().position() - glm::vec3(5.f, 2.8f, 5.f)), 0.f, 0.1f);
}

}  // namespace
}  // namespace physics_test
