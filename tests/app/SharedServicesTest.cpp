/*
 * Exercises small shared services one at a time, without booting a game: the logger and its
 * switches, the texts belonging to enum values, prefab loading, list helpers and the event
 * dispatcher. Where a service needs surroundings, the test builds its own world, loader or
 * injector. The logger, the prefab cache and the dispatcher are reached through static members, so
 * these tests check what an object leaves behind when destroyed, or compare with the state found
 * beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Debugger.h"
#include "app/EnumHelper.h"
#include "app/EventsDispatcher.h"
#include "app/ListenerBase.h"
#include "app/ListsHelper.h"
#include "app/PrefabsManager.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"

using namespace platform;

TEST(Debugger, WritesWithoutADebuggerAndObeysItsSwitches) {
  {
    // This capture has its own scope, so it has ended before the second one starts.
    core::LogCapture log;
    // No Debugger component has been created in this test yet, so the static calls must work
    // without an instance.
    app::Debugger::Log("plain");
    app::Debugger::LogError("broken");
    EXPECT_TRUE(log.Contains("I plain"));
    EXPECT_TRUE(log.Contains("E broken"));
  }
  core::World world;
  // Construction is left open, so the switches are already set when FinishConstruction brings the
  // component to life.
  auto& first = world.CreateGameObject("Debugger", nullptr, nullptr, true);
  auto* debugger = first.AddComponent<app::Debugger>();
  debugger->EnableLogs = false;
  debugger->EnableErrors = false;
  world.FinishConstruction(first);
  ASSERT_EQ(app::Debugger::I, debugger);

  core::LogCapture log;
  app::Debugger::Log("hidden");
  app::Debugger::LogError("hidden error");
  app::Debugger::ForceLog("forced");
  // "hidden" is also part of "hidden error", so this one check covers both switches.
  EXPECT_FALSE(log.Contains("hidden"));
  EXPECT_TRUE(log.Contains("forced"));

  // A second Debugger (a reloaded scene) removes itself; the first one's switches stay.
  auto& second = world.CreateGameObject("Debugger2");
  // Its switch is the opposite of the first one's, so if the second object took over, "still
  // hidden" would appear in the log. The frame below gives it time to remove itself.
  second.AddComponent<app::Debugger>()->EnableLogs = true;
  world.Frame(0.016f);
  EXPECT_EQ(app::Debugger::I, debugger);
  EXPECT_EQ(world.Find("Debugger2"), nullptr);
  app::Debugger::Log("still hidden");
  EXPECT_FALSE(log.Contains("still hidden"));
  // It survives the load of other scenes.
  EXPECT_EQ(first.scene(), &world.dontDestroyOnLoadScene());
  // Destroying the registered object must clear the static pointer, or later log calls would read
  // a dead component.
  world.DestroyImmediate(first);
  EXPECT_EQ(app::Debugger::I, nullptr);
}

TEST(EnumHelper, DescriptionsArePathsAndNamesOtherwise) {
  struct Case {
    std::string got, expected;
  };
  // Paths cannot be built from the names alone: DefaultBullet_Big maps to DefaultBulletBig. The
  // last two rows have no path and give the plain enum name.
  const Case cases[] = {
      {app::EnumHelper::ToDescription(data::EnemyType::Kami), "Prefabs/Enemies/DefaultEnemy_Kami"},
      {app::EnumHelper::ToDescription(data::BulletType::DefaultBullet_Big), "Prefabs/Bullets/DefaultBulletBig"},
      {app::EnumHelper::ToDescription(data::ShootFxType::PlayerShootFx), "Prefabs/Fx/ShootFx/PlayerShoot"},
      {app::EnumHelper::ToDescription(data::TowerType::FlameTower_2), "Prefabs/Towers/Flame/FlameTower_2"},
      {app::EnumHelper::ToDescription(data::PooledFxType::EnemyBurnFx), "Prefabs/Fx/EnemyBurnFx"},
      {app::EnumHelper::ToDescription(data::WeaponType::Firethrower), "Prefabs/Weapons/Firethrower"},
      {app::EnumHelper::ToDescription(app::Prefabs::FireworkRedCluster), "Prefabs/Fx/Firework/FireworkRedCluster"},
      {app::EnumHelper::ToDescription(app::Prefabs::AudioSourceObject), "Prefabs/AudioSource"},
      {app::EnumHelper::ToDescription(data::SceneViewType::ShopPopup), "ShopPopup"},
      {app::EnumHelper::ToDescription(data::SoundType::MusicNoAttack2), "MusicNoAttack2"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(PrefabsManager, LoadsByKeyCachesPathsAndRejectsOtherKeys) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("prefabs_test_" + std::to_string(::getpid()));
  fs::create_directories(root / "Prefabs/Bullets");
  // The only prefab on disk. It has no components, so the empty registry is enough to load it.
  std::ofstream(root / "Prefabs/Bullets/DefaultBullet.json") << R"({"name": "Bullet"})";
  core::World world;
  content::ComponentRegistry registry;
  content::ContentLoader loader(world, registry, root);
  ioc::Injector injector;
  // The injector is handed a pointer to a local. Being declared last of the two, it is destroyed
  // before the loader it refers to.
  injector.BindValue(&loader);
  injector.Bind<app::PrefabsManager>();
  auto* prefabs = injector.Get<app::PrefabsManager>();

  core::LogCapture log;
  auto bullet = prefabs->LoadPrefab(data::BulletType::DefaultBullet);
  ASSERT_TRUE(bullet);
  core::GameObject* made = prefabs->Instantiate(bullet);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name, "Bullet");
  EXPECT_EQ(log.Errors(), 0);

  // The cache is static and may already hold entries, so the test compares sizes before and after
  // instead of expecting a fixed number.
  const size_t cached = app::PrefabsManager::CachedCount();
  prefabs->LoadPrefab(data::BulletType::DefaultBullet);
  EXPECT_EQ(app::PrefabsManager::CachedCount(), cached);

  EXPECT_FALSE(prefabs->LoadPrefab(data::BulletType::PlaneBomb_0));  // no such file: logged
  EXPECT_EQ(log.Errors(), 1);
  // The enum value does have a description, but its type is not accepted for prefabs, so the error
  // count goes from 1 to 2.
  EXPECT_FALSE(prefabs->LoadPrefab(data::SoundType::PlayerWin));  // not a template key
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_TRUE(log.Contains("PrefabsManager -> Unknown prefab key"));
  fs::remove_all(root);
}

TEST(ListsHelper, LastAndRandomElement) {
  std::vector<int> empty;
  EXPECT_EQ(app::ListsHelper::Last(empty), nullptr);
  std::vector<int> list = {1, 2, 3};
  EXPECT_EQ(*app::ListsHelper::Last(list), 3);
  core::Random random(7);
  // Passing true removes the picked element from the list, which is what ends the loop after three
  // draws.
  std::vector<int> picked;
  while (!list.empty()) picked.push_back(app::ListsHelper::RandomElement(list, true, random));
  // The order of the draws depends on the generator, so only the set of values is compared: each
  // element once.
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 3}));
}

namespace {
// Appends its id to a list shared by several listeners, which makes the calling order visible. The
// list and the order must be set before AddListeners runs, since the order is read there.
struct Counter : app::ListenerBase {
  std::vector<int>* calls = nullptr;
  int id = 0;
  int order = 1;
  void AddListeners() override {
    AddListener(app::Events::OnStartGame, [this] { calls->push_back(id); }, order);
  }
};
}  // namespace

TEST(EventsDispatcher, ListenersRunByOrderAndLeaveWithTheirObject) {
  std::vector<int> calls;
  core::World world;
  // Fills the fields between creation and FinishConstruction; otherwise the listener could
  // register with the default order 1 and a null list.
  auto make = [&](int id, int order) {
    auto& o = world.CreateGameObject("l", nullptr, nullptr, true);
    auto* c = o.AddComponent<Counter>();
    c->calls = &calls;
    c->id = id;
    c->order = order;
    world.FinishConstruction(o);
    return &o;
  };
  // Ids 1, 2, 3 get orders 5, 0, 2, so the calls come as 2, 3, 1. Creation order would give 1, 2,
  // 3, so the two cannot be confused.
  make(1, 5);
  auto* second = make(2, 0);
  make(3, 2);
  app::EventsDispatcher::Dispatch(app::Events::OnStartGame);
  EXPECT_EQ(calls, (std::vector<int>{2, 3, 1}));
  // No frame runs before the next dispatch, so the listener must leave together with its object;
  // its callback holds a raw pointer to it.
  world.DestroyImmediate(*second);
  calls.clear();
  app::EventsDispatcher::Dispatch(app::Events::OnStartGame);
  EXPECT_EQ(calls, (std::vector<int>{3, 1}));
}
