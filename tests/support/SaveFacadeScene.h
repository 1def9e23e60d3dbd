// The smallest scene with a real save: the data facade over a fresh save in a temporary
// folder (one weapon, no states), the campaign at a settable state, a settable XP level, the
// real events service over a recording analytics SDK, and the clock pinned to a fixed date
// that tests move by seconds (At). Services that need more bind it on `in` before use.
#pragma once

#include <memory>
#include <string>

#include "analytics/EventsManager.h"
#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/DateManager.h"
#include "data/DateTime.h"
#include "data/GameModel.h"
#include "data/PlayerOptions.h"
#include "data/SaveJson.h"
#include "data/StatesOptions.h"
#include "data/WeaponInfo.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"
#include "shared/Signals.h"
#include "support/AnalyticsStandIns.h"
#include "support/DataStandIns.h"

namespace test_support {

class SaveFacadeScene {
 public:
  testing_support::TempFolder folder;
  platform::core::World world;
  std::unique_ptr<platform::storage::Storage> storage;
  std::unique_ptr<platform::storage::PreferenceStore> prefs;
  data::AppVersion version{"facade-test"};
  FixedCampaignProgress campaign;
  FixedXpLevel xp;
  RecordingAnalytics analytics;
  platform::ioc::Injector in;
  data::DataManager* dataManager = nullptr;
  data::DateManager* clock = nullptr;

  SaveFacadeScene() {
    platform::core::Log::SetQuiet(true);
    auto& options = world.CreateGameObject("Options");
    auto* player = options.AddComponent<data::PlayerOptions>();
    auto weapon = std::make_shared<data::WeaponInfo>();
    weapon->Id = "Assault";
    player->Weapons.push_back(weapon);
    storage = std::make_unique<platform::storage::Storage>(folder.Path());
    prefs = std::make_unique<platform::storage::PreferenceStore>(*storage);
    in.BindValue(player);
    in.BindValue(options.AddComponent<data::CommonOptions>());
    in.BindValue(options.AddComponent<data::StatesOptions>());
    in.BindValue(storage.get());
    in.BindValue(prefs.get());
    in.BindValue(&version);
    in.BindValue<data::ICampaignProgress>(&campaign);
    in.BindValue<data::IPlayerXpLevel>(&xp);
    in.BindValue<platform::sdk::IAnalytics>(&analytics);
    in.Bind<data::IGameModel, data::GameModel>();
    in.Bind<data::ICurrencyBalances, ZeroBalances>();
    in.Bind<data::IWeaponUnlockRule, NoWeaponUnlocks>();
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.Bind<data::DataManager>();
    in.Bind<data::DateManager>();
    in.Bind<analytics::EventsManager>();
    dataManager = in.Get<data::DataManager>();
    dataManager->Init();
    clock = in.Get<data::DateManager>();
    At(0);
  }
  ~SaveFacadeScene() { platform::core::Log::SetQuiet(false); }

  // A fixed local date-time, plus `seconds`.
  static data::DateTime Date(double seconds) {
    return data::DateTime::FromParts(2025, 3, 14, 12, 0, 0, 0, data::DateTimeKind::Local, 60)->AddSeconds(seconds);
  }
  // Pins the clock `seconds` after the fixed date.
  void At(double seconds) { clock->SetNow(Date(seconds)); }

  data::SaveInfo& Save() { return *dataManager->SaveInfo(); }
  analytics::EventsManager& events() { return *in.Get<analytics::EventsManager>(); }
  // The record as its file holds it now.
  data::SaveInfo SavedFile() const {
    std::string error;
    return data::SaveJson::Read(storage->ReadText("Saves/Save.txt").value_or(""), data::SaveInfo(), "test", error)
        .value_or(data::SaveInfo("<unreadable>"));
  }
};

}  // namespace test_support
