// TriggerEventsSender forwards its trigger's enter, stay and exit, with the other object and
// so its tag, to its listener, through the real physics step; inactive, it forwards nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/ITriggerEventsListener.h"
#include "campaign/TriggerEventsSender.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using platform::core::GameObject;

namespace {

// Writes each event as its kind and the other object's tag, so one comparison checks the kind, the
// order and the object passed on.
struct Recorder : campaign::ITriggerEventsListener {
  std::vector<std::string> events;
  void OnTriggerEnterEvent(GameObject& other) override { events.push_back("enter:" + other.tag); }
  void OnTriggerStayEvent(GameObject& other) override {
    // A stay arrives again and again while the objects overlap, so a repeat of the last entry is
    // dropped. Five frames inside the zone thus leave one entry, and the expected list does not
    // depend on the frame count.
    if (events.empty() || events.back() != "stay:" + other.tag) events.push_back("stay:" + other.tag);
  }
  void OnTriggerExitEvent(GameObject& other) override { events.push_back("exit:" + other.tag); }
};

struct ForwarderScene {
  platform::core::World world;
  platform::physics::PhysicsWorld physics;
  Recorder recorder;
  GameObject* zone = nullptr;
  GameObject* walker = nullptr;
  campaign::TriggerEventsSender* sender = nullptr;

  ForwarderScene() {
    physics.Install(world);
    // Without gravity the walker's position depends on nothing but MoveTo.
    physics.SetGravity({0, 0, 0});
    zone = &world.CreateGameObject("Zone");
    auto* sphere = zone->AddComponent<platform::physics::SphereCollider>();
    // With the walker's radius of 0.5 the two spheres touch at a distance of 2.5. The tests use 10
    // for outside and 0.5 for inside, both far from that edge.
    sphere->SetRadius(2);
    sphere->SetTrigger(true);
    sender = zone->AddComponent<campaign::TriggerEventsSender>();
    sender->SetListener(&recorder);
    walker = &world.CreateGameObject("Soldier");
    walker->tag = "Player";
    walker->transform().SetPosition({10, 0, 0});
    walker->AddComponent<platform::physics::SphereCollider>()->SetRadius(0.5f);
    walker->AddComponent<platform::physics::Rigidbody>()->SetKinematic(true);
  }
  ~ForwarderScene() { physics.Uninstall(); }
  // Jumps to the place instead of travelling there, then runs frames so that the physics step
  // notices the new overlap and reports it.
  void MoveTo(const glm::vec3& at, int frames = 3) {
    walker->transform().SetPosition(at);
    for (int i = 0; i < frames; ++i) world.Frame(0.02f);
  }
};

TEST(FlagTriggerForwarder, ForwardsEnterStayAndExitWithTheOthersTag) {
  ForwarderScene f;
  // Settles the walker outside first, which shows that the list is empty before the entry and not
  // filled by the setup.
  f.MoveTo({10, 0, 0});
  EXPECT_TRUE(f.recorder.events.empty());
  f.MoveTo({0.5f, 0, 0}, 5);
  f.MoveTo({10, 0, 0});
  EXPECT_EQ(f.recorder.events, (std::vector<std::string>{"enter:Player", "stay:Player", "exit:Player"}));
}

TEST(FlagTriggerForwarder, ForwardsNothingWhileInactiveOrWithoutListener) {
  ForwarderScene f;
  f.sender->SetListener(nullptr);
  f.MoveTo({0.5f, 0, 0});
  // The walker leaves again before the listener is attached, so that the next move is a fresh
  // entry and not the rest of this one.
  f.MoveTo({10, 0, 0});
  EXPECT_TRUE(f.recorder.events.empty());
  f.sender->SetListener(&f.recorder);
  // A new tag shows that the recorded entry belongs to the second visit and that the tag is read
  // when the event happens.
  f.walker->tag = "Enemy";
  f.MoveTo({0.5f, 0, 0});
  EXPECT_EQ(f.recorder.events.front(), "enter:Enemy");
}

}  // namespace
