// A tiny scene for physics tests: a world with the physics facility installed, helpers to
// build objects with bodies and colliders in code, and a recorder of trigger callbacks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using platform::core::GameObject;
using platform::core::World;
using namespace platform::physics;

// Counts trigger callbacks and remembers the other object's tag for each.
struct TriggerLog : platform::core::Component {
  int enters = 0, stays = 0, exits = 0;
  std::vector<std::string> enterTags, exitTags;
  void OnTriggerEnter(GameObject& other) override {
    ++enters;
    enterTags.push_back(other.tag);
  }
  void OnTriggerStay(GameObject&) override { ++stays; }
  void OnTriggerExit(GameObject& other) override {
    ++exits;
    exitTags.push_back(other.tag);
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsScene() {
    world.time().fixedDeltaTime = kStep;
    physics.Install(world);
  }

  GameObject& Make(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr) {
    GameObject& o = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    o.transform().SetPosition(position);
    return o;
  }
  // Static ground: a 40 x 1 x 40 box whose top face is at y = 0.
  GameObject& Ground(int layer = 0) {
    GameObject& g = Make("Ground", {0, -0.5f, 0});
    g.layer = layer;
    g.AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    return g;
  }
  Rigidbody& Ball(const glm::vec3& position, float radius = 0.5f, bool kinematic = false) {
    GameObject& o = Make("Ball", position);
    o.AddComponent<SphereCollider>()->SetRadius(radius);
    auto* rb = o.AddComponent<Rigidbody>();
    rb->SetKinematic(kinematic);
    return *rb;
  }
  SphereCollider& SphereTrigger(const std::string& name, const glm::vec3& position, float radius) {
    GameObject& o = Make(name, position);
    auto* c = o.AddComponent<SphereCollider>();
    c->SetRadius(radius);
    c->SetTrigger(true);
    return *c;
  }
  // One frame of exactly one physics step.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }

  World world;  // declared first: the facility must go before the world
  PhysicsWorld physics;
};

// The pieces colliders are made of, for tables of cases that try each: a ball of radius 0.5,
// capsules of radius 0.3 and 2 long standing or lying along x, a cube of 1, and a 2 x 1 x 1
// plank turned a quarter about y (so lying along z).
enum class Piece { Ball, UprightCapsule, LyingCapsule, Cube, TurnedPlank };

inline void AddPiece(GameObject& o, Piece piece) {
  switch (piece) {
    case Piece::Ball:
      o.AddComponent<SphereCollider>()->SetRadius(0.5f);
      break;
    case Piece::UprightCapsule:
    case Piece::LyingCapsule: {
      auto* capsule = o.AddComponent<CapsuleCollider>();
      capsule->SetRadius(0.3f);
      capsule->SetHeight(2.f);
      capsule->SetDirection(piece == Piece::LyingCapsule ? 0 : 1);
      break;
    }
    case Piece::Cube:
      o.AddComponent<BoxCollider>()->SetSize({1, 1, 1});
      break;
    case Piece::TurnedPlank:
      o.AddComponent<BoxCollider>()->SetSize({2, 1, 1});
      o.transform().SetEulerAngles({0, 90, 0});
      break;
  }
}

// A scene of its own for each case of a table (a fixture's scene serves one test).
struct Sandbox : PhysicsScene {
  using PhysicsScene::Make;
  using PhysicsScene::physics;
  using PhysicsScene::SphereTrigger;
  using PhysicsScene::Steps;
  void TestBody() override {}
};

}  // namespace physics_test
