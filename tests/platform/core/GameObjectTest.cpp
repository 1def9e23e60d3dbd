/*
 * Checks the callback order of a component from creation to destruction, and that components
 * without an Update are left out of the update list. A recorder appends its id and the callback
 * name to a log owned by the test, which is compared as a whole.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace platform::core;

namespace {
struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::string id;
  // Callbacks that arrive before log is set are dropped silently.
  void Rec(const char* what) {
    if (log) log->push_back(id + ":" + what);
  }
  void Awake() override { Rec("Awake"); }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void Update() override { Rec("Update"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
};
struct Idle : Component {};
}  // namespace

TEST(GameObject, LifeCycleOrder) {
  World world;
  std::vector<std::string> log;
  auto& o = world.CreateGameObject("o", nullptr, nullptr, true);
  auto* r = o.AddComponent<Recorder>();
  // Awake has not run yet, so setting log and id here is early enough to record it.
  r->log = &log;
  r->id = "a";
  world.FinishConstruction(o);
  world.Frame(0.016f);
  o.SetActive(false);
  o.SetActive(true);
  world.Destroy(o);
  EXPECT_FALSE(log.empty());
  std::vector<std::string> expected = {"a:Awake",    "a:OnEnable",  "a:Start",    "a:Update", "a:OnDisable",
                                       "a:OnEnable", "a:OnDisable", "a:OnDestroy"};  // no Update once destroyed
  world.Frame(0.016f);
  EXPECT_EQ(log, expected);
}

TEST(GameObject, IdleComponentsAreNotUpdated) {
  World world;
  auto& o = world.CreateGameObject("o");
  o.AddComponent<Idle>();
  o.AddComponent<Recorder>();
  // Of the two components only Recorder overrides Update, so the count is 1.
  EXPECT_EQ(world.UpdatingCount(), 1u);
}
