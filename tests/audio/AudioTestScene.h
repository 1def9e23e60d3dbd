// A small scene for the sounds service: the option records with a sound table written in the
// test, a sounds container and a player, a silent audio device and tweens on the world, the
// real data facade on a temporary save (so the settings are the save's), and the sounds,
// haptic and optimisation services as the game binds them. Clips are made in code: each path
// of the table gets a tone of the length the test gives (1 s by default).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/GameSound.h"
#include "audio/HapticManager.h"
#include "audio/SoundsManager.h"
#include "data/DataManagerTestFixture.h"
#include "data/SoundsOptions.h"
#include "data/StatesOptions.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Haptics.h"
#include "platform/tween/TweenManager.h"

namespace audiotest {

using data::SoundParameters;
using shared::SoundType;

inline SoundParameters Entry(SoundType type, std::vector<std::string> paths) {
  SoundParameters p;
  p.Type = type;
  p.Paths = std::move(paths);
  p.MinMaxPitch = {1, 1};
  return p;
}

inline SoundParameters Music(SoundType type, const std::string& path, bool attack, glm::vec2 loopTimes) {
  SoundParameters p = Entry(type, {path});
  p.LoopMusic = true;
  p.AttackMusic = attack;
  p.NoAttackMusic = !attack;
  p.LoopTimes = loopTimes;
  p.Volume = 0.8f;
  return p;
}

class AudioScene : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::core::Log::SetQuiet(true);
    device.Install(world);
    tweens.Install(world);
    world.SetFacility(&clips);
    auto& options = world.CreateGameObject("Options");
    playerOptions = options.AddComponent<data::PlayerOptions>();
    commonOptions = options.AddComponent<data::CommonOptions>();
    statesOptions = options.AddComponent<data::StatesOptions>();
    soundsOptions = options.AddComponent<data::SoundsOptions>();
    auto weapon = std::make_shared<data::WeaponInfo>();
    weapon->Id = "Assault";
    playerOptions->Weapons.push_back(weapon);
    soundsOptions->TrackFadeInTime = 0.5f;
    soundsOptions->TrackFadeOutTime = 0.5f;
    soundsOptions->TrackWinFadeOutTime = 0.5f;
    auto& player = world.CreateGameObject("Player");
    player.AddComponent<datatest::FakePlayer>();
    player.transform().SetPosition({3, 0, 4});
    commonOptions->SetPlayerObject(&player);
    container = &world.CreateGameObject("SoundsContainer");
    datatest::ReferenceSetter setContainer("SoundsContainer", container);
    commonOptions->Visit(setContainer);
  }
  void TearDown() override {
    if (sounds) sounds->Deconstruct();
    platform::core::Log::SetQuiet(false);
  }

  // A clip of `seconds` under every path of the table not given one yet.
  void MakeClips(float seconds = 1.f) {
    for (const SoundParameters& entry : soundsOptions->Sounds)
      for (const std::string& path : entry.Paths)
        if (!clips.Contains(path)) ClipOf(path, seconds);
  }
  void ClipOf(const std::string& path, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.25f);
    clips.Add(path, platform::audio::AudioClip::FromFloatSamples(path, samples, 1, 8000));
  }

  // Makes the services (after the table is written) and starts sounds as the start command does.
  void Start(bool initSounds = true) {
    MakeClips();
    storage = std::make_unique<platform::storage::Storage>(temp.Path());
    prefs = std::make_unique<platform::storage::PreferenceStore>(*storage);
    version.BundleId = "1.0";
    injector = std::make_unique<platform::ioc::Injector>();
    auto& in = *injector;
    in.BindValue(playerOptions);
    in.BindValue(commonOptions);
    in.BindValue(statesOptions);
    in.BindValue(soundsOptions);
    in.BindValue(storage.get());
    in.BindValue(prefs.get());
    in.BindValue(&version);
    in.BindValue(&world);
    in.BindValue(&device);
    in.BindValue(&tweens);
    in.BindValue(&haptics);
    in.BindValue<data::ICurrencyBalances>(&currencies);
    in.BindValue<data::ICampaignProgress>(&campaign);
    in.BindValue<data::IWeaponUnlockRule>(&weaponUnlocks);
    in.BindValue<data::IOfferLocks>(&offerLocks);
    in.Bind<data::IGameModel, data::GameModel>();
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.BindSignal<shared::CampStatsUpdatedSignal>();
    in.BindSignal<shared::PlayerStatsUpdatedSignal>();
    in.BindSignal<shared::PlayerXpUpdatedSignal>();
    in.BindSignal<shared::LevelPlayStartSignal>();
    in.BindSignal<shared::StartAttackSignal>();
    in.BindSignal<shared::FlagCapturingAllowedSignal>();
    in.Bind<audio::SoundsManager>();
    in.BindAlias<shared::ISoundsService, audio::SoundsManager>();
    in.Bind<audio::HapticManager>();
    in.Bind<data::DataManager>();
    data = in.Get<data::DataManager>();
    data->Init();
    sounds = in.Get<audio::SoundsManager>();
    haptic = in.Get<audio::HapticManager>();
    if (initSounds) sounds->Init();
  }

  void Frames(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) world.Frame(1.f / 60);
  }
  template <class S>
  S& Signal() {
    return *injector->Get<S>();
  }
  // Sources under the container that are playing, by their object's name (the sound type).
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      auto& o = container->transform().GetChild(i).gameObject();
      if (auto* s = o.GetComponent<audio::GameSound>(); s && s->IsPlaying()) names.push_back(o.name);
    }
    return names;
  }
  int Sources() const { return container->transform().childCount(); }
  audio::GameSound* Track() const { return sounds->Music().PlayingSound(); }
  std::string TrackName() const { return Track() ? Track()->gameObject().name : "<none>"; }

  testing_support::TempFolder temp;
  platform::core::World world;
  platform::audio::AudioDevice device{true};
  platform::tween::TweenManager tweens;
  platform::audio::AudioClipCache clips{"/nonexistent"};
  platform::input::Haptics haptics;
  data::PlayerOptions* playerOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::StatesOptions* statesOptions = nullptr;
  data::SoundsOptions* soundsOptions = nullptr;
  platform::core::GameObject* container = nullptr;
  datatest::FakeCurrencies currencies;
  datatest::FakeCampaign campaign;
  datatest::FakeWeaponUnlocks weaponUnlocks;
  datatest::FakeOfferLocks offerLocks;
  std::unique_ptr<platform::storage::Storage> storage;
  std::unique_ptr<platform::storage::PreferenceStore> prefs;
  data::AppVersion version;
  std::unique_ptr<platform::ioc::Injector> injector;
  data::DataManager* data = nullptr;
  audio::SoundsManager* sounds = nullptr;
  audio::HapticManager* haptic = nullptr;
};

}  // namespace audiotest
