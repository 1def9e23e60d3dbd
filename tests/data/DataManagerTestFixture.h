// A small main scene for the data facade: option records, three enemy-held states and the
// home state with tower points, a player, and fakes for the services of other subsystems.
// Restart() is a new start of the game on the same data folder: storage, preferences, the
// injector and the DataManager are made anew, the scene stays as it is.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/GameModel.h"
#include "data/ICampaignProgress.h"
#include "data/ICurrencyBalances.h"
#include "data/IOfferLocks.h"
#include "data/IPlayerLife.h"
#include "data/IStateSaveView.h"
#include "data/ITowerPointSaveView.h"
#include "data/IWeaponUnlockRule.h"
#include "data/PlayerOptions.h"
#include "data/SaveJson.h"
#include "data/StatesOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"

namespace datatest {

using platform::core::GameObject;

// Tests change the public fields directly; the overrides return references to them, so a change is
// seen at the next call without a restart.
class FakeStateView : public platform::core::Component, public data::IStateSaveView {
 public:
  std::string id;
  int order = 0;
  std::vector<GameObject*> waves, towerPoints, winShowing;
  const std::string& Id() const override { return id; }
  int Order() const override { return order; }
  const std::vector<GameObject*>& AttackWaveObjects() const override { return waves; }
  const std::vector<GameObject*>& TowerPoints() const override { return towerPoints; }
  const std::vector<GameObject*>& WinShowingObjects() const override { return winShowing; }
  // A done wave is an inactive wave object. With three waves, DoneWaves(1) turns off wave 0 and
  // turns on waves 1 and 2, so a later call with a smaller count brings waves back. A count above
  // the number of waves turns them all off.
  void DoneWaves(int count) {
    for (size_t i = 0; i < waves.size(); ++i) waves[i]->SetActive(static_cast<int>(i) >= count);
  }
};

// The tests use stage 0 for a point without a tower, and such a point gets no entry in the save.
// price is what is still to be paid, so paying 30 of 80 is played by setting it to 50.
class FakeTowerPoint : public platform::core::Component, public data::ITowerPointSaveView {
 public:
  std::string id;
  int stage = 0;
  int price = 0;
  const std::string& Id() const override { return id; }
  int CurrentUpgradingStageNum() const override { return stage; }
  int CurrentUpgradePrice() const override { return price; }
};

class FakePlayer : public platform::core::Component, public data::IPlayerLife {
 public:
  bool dead = false;
  bool IsDead() const override { return dead; }
};

struct FakeCurrencies : data::ICurrencyBalances {
  // Plain counters that outlive Restart(): a balance set before a restart stays here, so tests of
  // what was saved look at the record instead.
  int soft = 0, hard = 0, defaultGold = 0, resets = 0;
  std::function<void()> onReset;
  int GetCurrency(shared::CurrencyType type) const override { return type == shared::CurrencyType::Soft ? soft : hard; }
  void ResetCoinsProgress() override {
    ++resets;
    soft = defaultGold;
    // Called after the balance is set, so the callback already sees soft equal to defaultGold.
    if (onReset) onReset();
  }
};

// One number serves as both the state's number and its order, and it also matches the index in the
// fixture's states vector.
struct FakeCampaign : data::ICampaignProgress {
  int current = 0;
  int CurrentEnemyStateNum() const override { return current; }
  std::string CurrentEnemyStateId() const override { return "State_" + std::to_string(current + 1); }
  int CurrentEnemyStateOrder() const override { return current; }
};

// An id that is not in the set is locked, so with the initial empty set no weapon counts as
// unlocked.
struct FakeWeaponUnlocks : data::IWeaponUnlockRule {
  std::set<std::string> unlocked;
  bool IsWeaponUnlocked(const std::string& id) const override { return unlocked.count(id) != 0; }
};

struct FakeOfferLocks : data::IOfferLocks {
  int updates = 0;
  void UpdateLockedOffers() override { ++updates; }
};

// Keeps the played types in call order, duplicates included, so a test can compare the whole
// sequence as well as the number of state changes.
struct FakeSounds : shared::ISoundsService {
  std::vector<shared::SoundType> played;
  int soundsChanges = 0, musicChanges = 0;
  void PlayByType(shared::SoundType type) override { played.push_back(type); }
  void OnSoundsStateChange() override { ++soundsChanges; }
  void OnMusicStateChange() override { ++musicChanges; }
};

// Sets one object reference of a record by field name, as the content loader would.
class ReferenceSetter : public platform::content::FieldVisitor {
 public:
  // The name is kept as a view, so the text behind it must outlive the setter; a literal does.
  ReferenceSetter(std::string_view field, GameObject* object) : field_(field), object_(object) {}
  bool IsLoading() const override { return true; }
  void Field(std::string_view, bool&) override {}
  void Field(std::string_view, int&) override {}
  void Field(std::string_view, float&) override {}
  void Field(std::string_view, std::string&) override {}
  void Field(std::string_view, glm::vec2&) override {}
  void Field(std::string_view, glm::vec3&) override {}
  void Field(std::string_view, glm::vec4&) override {}
  void Field(std::string_view, glm::ivec2&) override {}
  void Field(std::string_view, glm::ivec3&) override {}
  void Field(std::string_view, glm::quat&) override {}
  // The one overload that writes. The reference parameter is the record's own pointer, so
  // assigning it changes the record; fields with other names keep their value. The using line
  // below brings back the base overloads that these declarations would otherwise hide.
  void Field(std::string_view name, GameObject*& ref) override {
    if (name == field_) ref = object_;
  }
  using FieldVisitor::Field;
  // Nested records and lists are declined, here and in BeginList, so the setter is meant for a
  // reference held directly by the visited record.
  bool BeginRecord(std::string_view) override { return false; }
  void EndRecord() override {}
  std::optional<size_t> BeginList(std::string_view, size_t) override { return std::nullopt; }
  void Element(size_t, const std::function<void()>&) override {}
  void EndList() override {}
  void ComponentReference(std::string_view, platform::core::Component*, ComponentFinder, std::string_view,
                          const std::function<void(platform::core::Component*)>&) override {}
  void AssetReference(std::string_view, std::shared_ptr<void>&, std::type_index, AssetFactory) override {}

 private:
  std::string_view field_;
  GameObject* object_;
};

class DataManagerFixture : public ::testing::Test {
 protected:
  static constexpr int DefaultGold = 50;

  void SetUp() override {
    // Every save says so; keep the test output readable.
    platform::core::Log::SetQuiet(true);
    auto& options = world.CreateGameObject("Options");
    playerOptions = options.AddComponent<data::PlayerOptions>();
    commonOptions = options.AddComponent<data::CommonOptions>();
    statesOptions = options.AddComponent<data::StatesOptions>();
    playerOptions->DefaultGoldAmount = DefaultGold;
    // Two upgrade stages, which is the upper limit the start checks apply: a saved StageNum of 9
    // comes back as 2.
    playerOptions->CampStatsUpgradingStages.push_back({shared::CampStatsType::HitPoints, {100, 150}, {0, 40}});
    // The order matters: tests expect Assault, the first one, to be the weapon selected on a fresh
    // start. An id outside this list, such as Gone, counts as unknown when the save is mended.
    for (const char* id : {"Assault", "Shotgun"}) {
      auto weapon = std::make_shared<data::WeaponInfo>();
      weapon->Id = id;
      playerOptions->Weapons.push_back(weapon);
    }
    auto& playerObject = world.CreateGameObject("Player");
    player = playerObject.AddComponent<FakePlayer>();
    // PlayerView is filled through the visitor, the way loaded content would fill it.
    ReferenceSetter setPlayer("PlayerView", &playerObject);
    commonOptions->Visit(setPlayer);

    // Home has no waves and stays out of states, so an index into states is also an enemy state's
    // order.
    home = AddState("Home", 0, 0, {"home_1", "home_2"}, {});
    statesOptions->PlayerState = &home->gameObject();
    // The wave counts 3, 2 and 2 reappear in the expected records: marking State_0 and State_1 as
    // played gives 3 and 2.
    states.push_back(AddState("State_0", 0, 3, {"s0_1", "s0_2"}, {}));
    states.push_back(AddState("State_1", 1, 2, {"s1_1"}, {"s1_win"}));
    states.push_back(AddState("State_2", 2, 2, {"s2_1"}, {}));
    for (FakeStateView* state : states) statesOptions->EnemyStates.push_back(&state->gameObject());
    currencies.defaultGold = DefaultGold;
    // Comes last, because Init() checks the save against the states and option tables built above.
    Restart();
  }

  void TearDown() override { platform::core::Log::SetQuiet(false); }

  FakeStateView* AddState(const std::string& id, int order, int waves, const std::vector<std::string>& points,
                          const std::vector<std::string>& winPoints) {
    auto& object = world.CreateGameObject(id);
    auto* view = object.AddComponent<FakeStateView>();
    view->id = id;
    view->order = order;
    for (int i = 0; i < waves; ++i)
      view->waves.push_back(&world.CreateGameObject(id + "_wave" + std::to_string(i), &object.transform()));
    for (const auto& p : points) view->towerPoints.push_back(&AddTowerPoint(p, object));
    // These points are children of the same state but go in the other list; the save puts them
    // after the state's own points, as s1_1 before s1_win.
    for (const auto& p : winPoints) view->winShowing.push_back(&AddTowerPoint(p, object));
    // An object of the list without a tower point is passed over.
    view->towerPoints.push_back(&world.CreateGameObject(id + "_prop", &object.transform()));
    return view;
  }

  GameObject& AddTowerPoint(const std::string& id, GameObject& state) {
    auto& object = world.CreateGameObject(id, &state.transform());
    auto* point = object.AddComponent<FakeTowerPoint>();
    point->id = id;
    // Ids must be unique over all states and home, since a repeated id would replace the earlier
    // point in this map.
    towerPoints[id] = point;
    return object;
  }

  void Restart(const std::string& bundleId = "1.0") {
    // Torn down from user to used: the injector holds pointers to storage and prefs, and prefs was
    // built on storage. Pointers and references taken from the old injector, including those from
    // Info() and Model(), must not be used after this.
    injector.reset();
    prefs.reset();
    // Opened on the same folder, so the files written before the restart are found again.
    storage = std::make_unique<platform::storage::Storage>(temp.Path());
    prefs = std::make_unique<platform::storage::PreferenceStore>(*storage);
    // Set before Init(), which compares it with the saved one: restarting with "1.1" over a "1.0"
    // save starts a fresh record.
    version.BundleId = bundleId;
    injector = std::make_unique<platform::ioc::Injector>();
    auto& in = *injector;
    in.BindValue(playerOptions);
    in.BindValue(commonOptions);
    in.BindValue(statesOptions);
    in.BindValue(storage.get());
    in.BindValue(prefs.get());
    in.BindValue(&version);
    // The fakes are bound under their interfaces, the types the data code asks for.
    in.BindValue<data::ICurrencyBalances>(&currencies);
    in.BindValue<data::ICampaignProgress>(&campaign);
    in.BindValue<data::IWeaponUnlockRule>(&weaponUnlocks);
    in.BindValue<data::IOfferLocks>(&offerLocks);
    in.BindValue<shared::ISoundsService>(&sounds);
    in.Bind<data::IGameModel, data::GameModel>();
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.BindSignal<shared::CampStatsUpdatedSignal>();
    in.BindSignal<shared::PlayerStatsUpdatedSignal>();
    in.BindSignal<shared::PlayerXpUpdatedSignal>();
    in.Bind<data::DataManager>();
    manager = in.Get<data::DataManager>();
    manager->Init();
  }

  // Needs a record in memory: SaveInfo() is null after DeleteSaves() until SaveAll() or a restart
  // makes a new one.
  data::SaveInfo& Info() { return *manager->SaveInfo(); }
  data::IGameModel& Model() { return *injector->Get<data::IGameModel>(); }
  // The marker tells a missing file from an empty one, which is what DeleteSaves() leaves.
  std::string FileText() { return storage->ReadText("Saves/Save.txt").value_or("<none>"); }
  // Parses the file anew on each call, so it shows what was written and not what is in memory.
  // Text that fails to parse gives a record whose BundleId is the marker, and a comparison then
  // fails visibly.
  data::SaveInfo FileRecord() {
    std::string error;
    return data::SaveJson::Read(FileText(), data::SaveInfo(), "test", error).value_or(data::SaveInfo("<unreadable>"));
  }

  // Declared first and so destroyed last, after the storage that works in it. The world likewise
  // outlives the injector, which holds pointers to its components.
  testing_support::TempFolder temp;
  platform::core::World world;
  data::PlayerOptions* playerOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::StatesOptions* statesOptions = nullptr;
  FakePlayer* player = nullptr;
  FakeStateView* home = nullptr;
  std::vector<FakeStateView*> states;
  std::map<std::string, FakeTowerPoint*> towerPoints;

  FakeCurrencies currencies;
  FakeCampaign campaign;
  FakeWeaponUnlocks weaponUnlocks;
  FakeOfferLocks offerLocks;
  FakeSounds sounds;

  std::unique_ptr<platform::storage::Storage> storage;
  std::unique_ptr<platform::storage::PreferenceStore> prefs;
  data::AppVersion version;
  std::unique_ptr<platform::ioc::Injector> injector;
  data::DataManager* manager = nullptr;
};

}  // namespace datatest
