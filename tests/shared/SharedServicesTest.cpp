/*
 * Tests the shared helpers in small worlds of their own, without booting the game: the logger's
 * switches, the texts behind enum values, template loading, list picking and event dispatch. What
 * a helper reports is read through a LogCapture, which sees the lines written while it is alive,
 * so its place in a test decides what is counted. The logger's instance and the template cache are
 * static and outlast a single test, so the tests clear them or compare against an earlier reading.
 * Components that need fields set first are created unfinished, filled in, and then completed with
 * FinishConstruction.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/EventsDispatcher.h"
#include "shared/ListenerBase.h"
#include "shared/ListsHelper.h"
#include "shared/PrefabsManager.h"

using namespace platform;

TEST(Debugger, WritesWithoutADebuggerAndObeysItsSwitches) {
  {
    // No Debugger component exists yet, so this block covers the static calls with no instance to
    // ask for switches.
    core::LogCapture log;
    shared::Debugger::Log("plain");
    shared::Debugger::LogError("broken");
    EXPECT_TRUE(log.Contains("I plain"));
    EXPECT_TRUE(log.Contains("E broken"));
  }
  core::World world;
  auto& first = world.CreateGameObject("Debugger", nullptr, nullptr, true);
  auto* debugger = first.AddComponent<shared::Debugger>();
  // The switches are set before FinishConstruction, so the component never runs with logging on.
  debugger->EnableLogs = false;
  debugger->EnableErrors = false;
  world.FinishConstruction(first);
  ASSERT_EQ(shared::Debugger::I, debugger);

  // A fresh capture, opened after the first block's has ended, so "plain" and "broken" are not in
  // it.
  core::LogCapture log;
  shared::Debugger::Log("hidden");
  shared::Debugger::LogError("hidden error");
  shared::Debugger::ForceLog("forced");
  // One check covers both calls, since "hidden error" contains "hidden" as well.
  EXPECT_FALSE(log.Contains("hidden"));
  EXPECT_TRUE(log.Contains("forced"));

  // A second Debugger (a reloaded scene) removes itself; the first one's switches stay.
  auto& second = world.CreateGameObject("Debugger2");
  // Logs are switched on here so that a wrong takeover would show: "still hidden" would then reach
  // the capture.
  second.AddComponent<shared::Debugger>()->EnableLogs = true;
  world.Frame(0.016f);
  EXPECT_EQ(shared::Debugger::I, debugger);
  EXPECT_EQ(world.Find("Debugger2"), nullptr);
  shared::Debugger::Log("still hidden");
  EXPECT_FALSE(log.Contains("still hidden"));
  // It survives the load of other scenes.
  EXPECT_EQ(first.scene(), &world.dontDestroyOnLoadScene());
  // The instance pointer is static and would dangle into later tests if destruction did not reset
  // it.
  world.DestroyImmediate(first);
  EXPECT_EQ(shared::Debugger::I, nullptr);
}

TEST(EnumHelper, DescriptionsArePathsAndNamesOtherwise) {
  struct Case {
    std::string got, expected;
  };
  // Several texts differ from their enumerator, such as DefaultBullet_Big giving DefaultBulletBig
  // and SpecialOfferPopup giving LimitedOfferPopup, so they cannot be built from the name alone.
  const Case cases[] = {
      {shared::EnumHelper::ToDescription(shared::EnemyType::Kami), "Prefabs/Enemies/DefaultEnemy_Kami"},
      {shared::EnumHelper::ToDescription(shared::BulletType::DefaultBullet_Big), "Prefabs/Bullets/DefaultBulletBig"},
      {shared::EnumHelper::ToDescription(shared::ShootFxType::PlayerShootFx), "Prefabs/Fx/ShootFx/PlayerShoot"},
      {shared::EnumHelper::ToDescription(shared::TowerType::FlameTower_2), "Prefabs/Towers/Flame/FlameTower_2"},
      {shared::EnumHelper::ToDescription(shared::PooledFxType::EnemyBurnFx), "Prefabs/Fx/EnemyBurnFx"},
      {shared::EnumHelper::ToDescription(shared::WeaponType::Firethrower), "Prefabs/Weapons/Firethrower"},
      {shared::EnumHelper::ToDescription(shared::Prefabs::FireworkRedCluster),
       "Prefabs/Fx/Firework/FireworkRedCluster"},
      {shared::EnumHelper::ToDescription(shared::Prefabs::AudioSourceObject), "Prefabs/AudioSource"},
      {shared::EnumHelper::ToDescription(shared::SceneViewType::ShopPopup), "ShopPopup"},
      {shared::EnumHelper::ToDescription(shared::SceneViewType::SpecialOfferPopup), "LimitedOfferPopup"},
      {shared::EnumHelper::ToDescription(shared::SoundType::MusicNoAttack2), "MusicNoAttack2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(PrefabsManager, LoadsByKeyCachesPathsAndRejectsOtherKeys) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("prefabs_test_" + std::to_string(::getpid()));
  fs::create_directories(root / "Prefabs/Bullets");
  // The temporary stream closes at the end of this statement, so the template is fully written
  // before the loader reads it.
  std::ofstream(root / "Prefabs/Bullets/DefaultBullet.json") << R"({"name": "Bullet"})";
  core::World world;
  content::ComponentRegistry registry;
  content::ContentLoader loader(world, registry, root);
  ioc::Injector injector;
  injector.BindValue(&loader);
  injector.Bind<shared::PrefabsManager>();
  auto* prefabs = injector.Get<shared::PrefabsManager>();

  core::LogCapture log;
  auto bullet = prefabs->LoadPrefab(shared::BulletType::DefaultBullet);
  ASSERT_TRUE(bullet);
  core::GameObject* made = prefabs->Instantiate(bullet);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name, "Bullet");
  EXPECT_EQ(log.Errors(), 0);

  // The cache is static and may already hold entries from elsewhere in the process, so the count
  // is compared with itself, not with a fixed number.
  const size_t cached = shared::PrefabsManager::CachedCount();
  prefabs->LoadPrefab(shared::BulletType::DefaultBullet);
  EXPECT_EQ(shared::PrefabsManager::CachedCount(), cached);

  EXPECT_FALSE(prefabs->LoadPrefab(shared::BulletType::PlaneBomb_0));  // no such file: logged
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_FALSE(prefabs->LoadPrefab(shared::SoundType::PlayerWin));  // not a template key
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_TRUE(log.Contains("PrefabsManager -> Unknown prefab key"));

  // A number from content that names no value of a template key: said once per value.
  for (int spawn = 0; spawn < 5; ++spawn) EXPECT_FALSE(prefabs->LoadPrefab(static_cast<shared::EnemyType>(999)));
  EXPECT_FALSE(prefabs->LoadPrefab(static_cast<shared::TowerType>(99)));
  // The count runs on from the 2 above: five loads of EnemyType 999 add one error and TowerType 99
  // adds another, making 4.
  EXPECT_EQ(log.Errors(), 4) << log.Text();
  EXPECT_TRUE(log.Contains("PrefabsManager -> EnemyType 999 has no template")) << log.Text();
  EXPECT_TRUE(log.Contains("PrefabsManager -> TowerType 99 has no template")) << log.Text();
  fs::remove_all(root);
}

TEST(ListsHelper, LastAndRandomElement) {
  std::vector<int> empty;
  EXPECT_EQ(shared::ListsHelper::Last(empty), nullptr);
  std::vector<int> list = {1, 2, 3};
  EXPECT_EQ(*shared::ListsHelper::Last(list), 3);
  // The fixed seed makes the picks repeatable. Passing true removes the picked element, which is
  // what lets the loop below end.
  core::Random random(7);
  std::vector<int> picked;
  while (!list.empty()) picked.push_back(shared::ListsHelper::RandomElement(list, true, random));
  // Sorted because the order of picking is random; what matters is that 1, 2 and 3 each came out
  // once.
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 3}));
}

namespace {
// Records its id in a shared list when the start event arrives. The order is read when the
// listener is registered, so it must be set before Listen; calls and id are read at dispatch, so
// calls must point to a list by then.
struct Counter : shared::ListenerBase {
  std::vector<int>* calls = nullptr;
  int id = 0;
  int order = 1;
  void AddListeners() override {
    AddListener(
        shared::Events::OnStartGame, [this] { calls->push_back(id); }, order);
  }
};
}  // namespace

TEST(EventsDispatcher, ListenersRunByOrderAndLeaveWithTheirObject) {
  // Declared before the world, because the listeners hold a pointer to this list.
  std::vector<int> calls;
  shared::EventsDispatcher hub;  // outlives the world, whose listeners leave it when they go
  core::World world;
  auto make = [&](int id, int order) {
    auto& o = world.CreateGameObject("l", nullptr, nullptr, true);
    auto* c = o.AddComponent<Counter>();
    c->calls = &calls;
    c->id = id;
    c->order = order;
    world.FinishConstruction(o);
    c->Listen(hub);
    return &o;
  };
  make(1, 5);
  auto* second = make(2, 0);
  make(3, 2);
  hub.Dispatch(shared::Events::OnStartGame);
  // Lower orders run first: id 2 has order 0, id 3 has 2 and id 1 has 5, whatever the order of
  // creation.
  EXPECT_EQ(calls, (std::vector<int>{2, 3, 1}));
  world.DestroyImmediate(*second);
  calls.clear();
  hub.Dispatch(shared::Events::OnStartGame);
  EXPECT_EQ(calls, (std::vector<int>{3, 1}));
  EXPECT_EQ(hub.ListenerCount(shared::Events::OnStartGame), 2u);
  // Another world's hub (a second game in the same process) hears none of them.
  shared::EventsDispatcher otherHub;
  // Emptied so that the check below sees only what the other hub's dispatch adds.
  calls.clear();
  otherHub.Dispatch(shared::Events::OnStartGame);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(otherHub.ListenerCount(shared::Events::OnStartGame), 0u);
}

// Listening to a second hub moves the listeners there instead of doubling them.
TEST(EventsDispatcher, ListeningAgainMovesTheListeners) {
  std::vector<int> calls;
  shared::EventsDispatcher first, second;
  core::World world;
  auto& o = world.CreateGameObject("l", nullptr, nullptr, true);
  auto* c = o.AddComponent<Counter>();
  c->calls = &calls;
  world.FinishConstruction(o);
  c->Listen(first);
  // Repeating Listen on the same hub must leave one registration, not two.
  c->Listen(first);
  EXPECT_EQ(first.ListenerCount(shared::Events::OnStartGame), 1u);
  c->Listen(second);
  EXPECT_EQ(first.ListenerCount(shared::Events::OnStartGame), 0u);
  second.Dispatch(shared::Events::OnStartGame);
  // One call shows that the move left a single listener, despite three calls to Listen.
  EXPECT_EQ(calls.size(), 1u);
  world.DestroyImmediate(o);
  EXPECT_EQ(second.ListenerCount(shared::Events::OnStartGame), 0u);
}
