// One physics step of a busy battle: 300 kinematic enemies walking, 60 dynamic ragdoll parts
// (20 dead enemies of three parts each) and 100 trigger volumes (pay zones, coin piles,
// tower ranges) over a static ground.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using platform::core::GameObject;
using platform::core::World;
using namespace platform::physics;

// Adds enter, stay and exit callbacks into one tally, whichever object caused them. An overlap
// reported once as entered, three times as staying and once as left adds 5.
struct EventCounter : platform::core::Component {
  long events = 0;
  void OnTriggerEnter(GameObject&) override { ++events; }
  void OnTriggerStay(GameObject&) override { ++events; }
  void OnTriggerExit(GameObject&) override { ++events; }
};

// Builds the whole field in its constructor; after that the caller alternates Animate and
// physics.Step. The vectors hold plain pointers to objects and components in the world.
struct Battle {
  World world;
  PhysicsWorld physics;
  std::vector<GameObject*> walkers;
  std::vector<Ragdoll*> dead;
  std::vector<EventCounter*> counters;

  Battle() {
    physics.Install(world);
    GameObject& ground = world.CreateGameObject("Ground");
    // The box is 1 m thick and centred at -0.5, which puts its top face at y = 0.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->SetSize({200, 1, 200});

    for (int i = 0; i < 300; ++i) {
      GameObject& enemy = world.CreateGameObject("Enemy");
      enemy.tag = "Enemy";
      enemy.layer = 8;
      // Twenty walkers to a row, 4 m apart. Walker 45 stands at x = 5 * 4 - 40 = -20 and z = 2 * 4
      // - 30 = -22.
      enemy.transform().SetPosition({(i % 20) * 4.f - 40.f, 0, (i / 20) * 4.f - 30.f});
      auto* capsule = enemy.AddComponent<CapsuleCollider>();
      capsule->SetCenter({0, 1, 0});
      // Kinematic bodies are not pushed by forces or gravity; Animate moves them through their
      // transforms.
      enemy.AddComponent<Rigidbody>()->SetKinematic(true);
      walkers.push_back(&enemy);
    }
    for (int i = 0; i < 20; ++i) {
      GameObject& enemy = world.CreateGameObject("DeadEnemy");
      // These rows start at z = 40, clear of the walkers, whose last row is at z = 26.
      enemy.transform().SetPosition({(i % 5) * 6.f - 12.f, 0, (i / 5) * 6.f + 40.f});
      // Each part becomes the parent of the next, giving the chain Hips, Spine, Head.
      GameObject* parent = &enemy;
      float y = 1.f;
      for (const char* name : {"Hips", "Spine", "Head"}) {
        GameObject& part = world.CreateGameObject(name, &parent->transform());
        part.layer = 8;
        part.transform().SetPosition(enemy.transform().position() + glm::vec3(0, y, 0));
        auto* box = part.AddComponent<BoxCollider>();
        box->SetSize({0.4f, 0.4f, 0.3f});
        // The box reaches from the part's origin to 0.4 m above it, and y grows by 0.4 per part,
        // so the three boxes stack from 1.0 to 2.2 m without overlapping.
        box->SetCenter({0, 0.2f, 0});
        part.AddComponent<Rigidbody>();
        parent = &part;
        y += 0.4f;
      }
      // The ragdoll is added and switched on once the whole chain of parts, with bodies and
      // colliders, is in place.
      auto* ragdoll = enemy.AddComponent<Ragdoll>();
      ragdoll->SetRagdollActive(true);
      dead.push_back(ragdoll);
    }
    for (int i = 0; i < 100; ++i) {
      GameObject& zone = world.CreateGameObject("Zone");
      // One zone in ten is large. Zone 30, for example, sits at x = -40, z = -16 with a radius of
      // 6 m, while zone 31 has 1.5 m.
      const bool towerRange = i % 10 == 0;
      zone.transform().SetPosition({(i % 10) * 8.f - 40.f, 0, (i / 10) * 8.f - 40.f});
      auto* sphere = zone.AddComponent<SphereCollider>();
      sphere->SetRadius(towerRange ? 6.f : 1.5f);
      sphere->SetTrigger(true);
      counters.push_back(zone.AddComponent<EventCounter>());
    }
    physics.Flush();
  }

  // Each walker moves 0.06 m per step while its heading turns by 0.02 radians, so it follows a
  // circle of about 3 m radius and stays near its start. The index offsets the headings so that
  // the walkers do not move as one.
  void Animate(long frame) {
    const float phase = static_cast<float>(frame) * 0.02f;
    for (size_t i = 0; i < walkers.size(); ++i) {
      const float a = phase + static_cast<float>(i);
      walkers[i]->transform().Translate({std::cos(a) * 0.06f, 0, std::sin(a) * 0.06f});
    }
    // Bullets keep hitting the dead: they never settle into sleep.
    if (frame % 25 == 0)
      for (Ragdoll* r : dead) r->AddExplosionForce(3.f, r->transform().position() - glm::vec3(1, 0, 0), 4.f, 1.f);
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  Battle battle;
  long frame = 0;
  // 50 steps of 0.02 s are one second of simulated time.
  for (int i = 0; i < 50; ++i) {  // let the ragdolls land first
    battle.Animate(frame++);
    battle.physics.Step(0.02f);
  }
  for (auto _ : state) {
    // The timer is stopped around Animate, so only the physics step is measured.
    state.PauseTiming();
    battle.Animate(frame++);
    state.ResumeTiming();
    battle.physics.Step(0.02f);
  }
  long events = 0;
  // The tally includes the 50 warm-up steps, and so does frame, so the average is over the same
  // steps. It also means that the divisor cannot be zero.
  for (auto* c : battle.counters) events += c->events;
  state.counters["triggerEvents/step"] = static_cast<double>(events) / static_cast<double>(frame);
  state.counters["bodies"] = static_cast<double>(battle.physics.bodyCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
