/*
 * Exercises the World's activation, destruction, component search and frame loop through small
 * components that record which callbacks reach them. The tests build a little hierarchy, switch
 * objects or components on and off, and compare counts or null results with what the hierarchy
 * should allow. Time moves only when a test calls Frame, so a check placed before that call sees
 * the state in which Start, Update and deferred destruction have not yet happened.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace platform::core;

namespace {
// Separate counters let a test tell a callback that never ran from one that ran twice.
struct Counts : Component {
  int awake = 0, enable = 0, disable = 0, destroy = 0, start = 0, update = 0, fixed = 0, late = 0;
  void Awake() override { ++awake; }
  void OnEnable() override { ++enable; }
  void OnDisable() override { ++disable; }
  void OnDestroy() override { ++destroy; }
  void Start() override { ++start; }
  void Update() override { ++update; }
  void FixedUpdate() override { ++fixed; }
  void LateUpdate() override { ++late; }
};
struct Marker : Component {};
// The flag lives outside the component, so it can still be read after the component is gone. It
// must be set before destruction, because OnDestroy writes through it without a null check.
struct Probe : Component {
  bool* destroyed = nullptr;
  void OnDestroy() override { *destroyed = true; }
};
}  // namespace

TEST(Activation, ParentChangesReachEveryComponentOnce) {
  World world;
  auto& root = world.CreateGameObject("root");
  auto& mid = world.CreateGameObject("mid", &root.transform());
  auto& leaf = world.CreateGameObject("leaf", &mid.transform());
  auto* c = leaf.AddComponent<Counts>();
  EXPECT_EQ(c->awake, 1);
  EXPECT_EQ(c->enable, 1);

  mid.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_TRUE(leaf.activeSelf());
  root.SetActive(false);  // already inactive below: no second OnDisable
  EXPECT_EQ(c->disable, 1);
  mid.SetActive(true);  // root still off
  EXPECT_EQ(c->enable, 1);
  root.SetActive(true);
  EXPECT_EQ(c->enable, 2);

  c->SetEnabled(false);
  EXPECT_EQ(c->disable, 2);
  // A whole frame passes while the component is disabled on an active object, so neither Start nor
  // Update may run.
  world.Frame(0.02f);
  EXPECT_EQ(c->update, 0);
  EXPECT_EQ(c->start, 0);  // Start waits for the first enabled frame
  c->SetEnabled(true);
  world.Frame(0.02f);
  EXPECT_EQ(c->start, 1);
  EXPECT_EQ(c->update, 1);
  EXPECT_EQ(c->late, 1);
  // One, although two frames have run: the first 0.02 frame passed while the component was
  // disabled.
  EXPECT_EQ(c->fixed, 1);
}

TEST(Activation, ObjectCreatedInactiveAwakesOnFirstActivation) {
  World world;
  // The last argument leaves the object under construction, so it can be made inactive before
  // FinishConstruction would wake its components.
  auto& o = world.CreateGameObject("o", nullptr, nullptr, true);
  o.SetActive(false);
  auto* c = o.AddComponent<Counts>();
  world.FinishConstruction(o);
  EXPECT_EQ(c->awake, 0);
  o.SetActive(true);
  EXPECT_EQ(c->awake, 1);
  EXPECT_EQ(c->enable, 1);
  o.SetActive(false);
  EXPECT_EQ(c->disable, 1);
  world.DestroyImmediate(o);  // inactive: no second OnDisable, and c is gone now
}

TEST(Activation, DestroyIsDeferredToTheEndOfTheFrame) {
  World world;
  auto& parent = world.CreateGameObject("parent");
  auto& child = world.CreateGameObject("child", &parent.transform());
  bool destroyed = false;
  child.AddComponent<Probe>()->destroyed = &destroyed;
  WeakRef<GameObject> ref(&child);
  world.Destroy(parent);
  // Destroying the parent marks the child at once; only the OnDestroy callback waits for the
  // frame.
  EXPECT_TRUE(child.IsDestroyed());
  EXPECT_FALSE(destroyed);
  EXPECT_FALSE(ref);  // reads null from the Destroy call on
  world.Frame(0.016f);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(world.Find("child"), nullptr);
}

TEST(Activation, ComponentSearchOnSelfChildrenAndParents) {
  World world;
  auto& root = world.CreateGameObject("root");
  auto& a = world.CreateGameObject("a", &root.transform());
  auto& b = world.CreateGameObject("b", &a.transform());
  auto* onB = b.AddComponent<Marker>();
  auto* onRoot = root.AddComponent<Marker>();
  root.layer = 31;
  b.tag = "Enemy";
  // The search starts at the object itself, so b's own marker wins over the one on root, while a
  // has none and climbs to root.
  EXPECT_EQ(b.GetComponentInParent<Marker>(), onB);
  EXPECT_EQ(a.GetComponentInParent<Marker>(), onRoot);
  EXPECT_EQ(a.GetComponentInChildren<Marker>(), onB);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
  a.SetActive(false);
  // Switching a off also hides b below it, so the default search finds nothing; passing true
  // includes inactive objects.
  EXPECT_EQ(a.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(a.GetComponentInChildren<Marker>(true), onB);
  // The one left is root's own marker.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_TRUE(b.CompareTag("Enemy"));
}

TEST(FrameLoop, PhasesRunInTheirOrderAndFixedStepsFollowScaledTime) {
  World world;
  std::vector<std::string> order;
  struct Rec : Component {
    std::vector<std::string>* order;
    void Update() override { order->push_back("Update"); }
    void FixedUpdate() override { order->push_back("FixedUpdate"); }
    void LateUpdate() override { order->push_back("LateUpdate"); }
  };
  world.CreateGameObject("o").AddComponent<Rec>()->order = &order;
  using P = World::Phase;
  // The name is copied into each hook by an init-capture, since a structured binding cannot be
  // captured directly before C++20 and the hook outlives the loop step.
  for (auto [phase, name] : {std::pair{P::FrameStart, "FrameStart"},
                             {P::Input, "Input"},
                             {P::PhysicsStep, "Physics"},
                             {P::Routines, "Routines"},
                             {P::Tweens, "Tweens"},
                             {P::Render, "Render"},
                             {P::EndOfFrame, "EndOfFrame"}})
    world.AddPhaseHook(phase, [&order, n = std::string(name)] { order.push_back(n); });
  // A 0.02 frame holds two steps of 0.01, so the FixedUpdate and Physics pair appears twice,
  // interleaved, before the single Update.
  world.time().fixedDeltaTime = 0.01f;
  world.Frame(0.02f);
  const std::vector<std::string> expected = {"FrameStart",  "Input",      "FixedUpdate", "Physics",
                                             "FixedUpdate", "Physics",    "Update",      "Routines",
                                             "Tweens",      "LateUpdate", "Render",      "EndOfFrame"};
  EXPECT_EQ(order, expected);

  order.clear();
  world.time().timeScale = 0;  // paused: no physics steps, frames still run
  world.Frame(0.02f);
  EXPECT_EQ(std::count(order.begin(), order.end(), "FixedUpdate"), 0);
  // Unscaled time adds both frames, 0.02 + 0.02 = 0.04, while scaled time stays at the 0.02 of the
  // first.
  EXPECT_FLOAT_EQ(world.time().unscaledTime, 0.04f);
  EXPECT_FLOAT_EQ(world.time().time, 0.02f);
}
