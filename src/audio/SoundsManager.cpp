/*
 * Finds table entries by type, makes sound objects for them and routes play requests, checking the
 * save's settings at the time of the request. One-shots and unique sounds share CreateSource;
 * unique ones are also kept in a list whose index is their id, and the music player takes its
 * tracks from that same list. Inject must come before Init, which connects three signals, builds
 * the music lists and starts the calm music. Deconstruct drops the connections.
 */
#include "audio/SoundsManager.h"

#include "audio/GameSound.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "data/SoundsOptions.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/EnumHelper.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"

namespace audio {

// The music player only stores the reference here; it first reads the service in its own Init,
// when the injected fields are set.
SoundsManager::SoundsManager() : musicManager(*this) {}

SoundsManager::~SoundsManager() {
  // Tracks may outlive the service while the scene unloads: they must not call back.
  for (auto& sound : uniqueSounds)
    if (GameSound* s = sound.Get()) s->SetInformOnStop(false, nullptr);
}

void SoundsManager::Inject(platform::ioc::Injector& in) {
  in(dataManager);
  in(world);
  in(levelPlayStartSignal);
  in(startAttackSignal);
  in(flagCapturingAllowedSignal);
  // A scene without a sound table is silent; one without the rest still plays (sources are
  // made in code, at the world's root, and fades jump).
  in.Optional(soundsOptions);
  in.Optional(commonOptions);
  in.Optional(prefabsManager);
  in.Optional(device);
  in.Optional(tweens);
}

void SoundsManager::Init() {
  if (!soundsOptions) shared::Debugger::Log("SoundsManager -> The scene has no SoundsOptions: no sound plays");
  connections.Listen(levelPlayStartSignal, [this] { musicManager.PlayNoAttackMusic(); });
  connections.Listen(startAttackSignal, [this] { musicManager.PlayAttackMusic(); });
  connections.Listen(flagCapturingAllowedSignal, [this] { musicManager.OnAttackFinish(); });
  // Must come before the first play call: with empty playlists that call would start nothing.
  musicManager.Init();
  musicManager.PlayNoAttackMusic();
}

void SoundsManager::Deconstruct() { connections.DisconnectAll(); }

bool SoundsManager::IsSoundsOn() const {
  // No save counts as effects off, and likewise as music off below.
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  return save && save->Sounds;
}

bool SoundsManager::IsMusicOn() const {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  return save && save->Music;
}

// The device's own state decides when there is one; otherwise the last value given to Pause
// answers.
bool SoundsManager::IsOutputPaused() const { return device ? device->paused() : outputPaused; }

const data::SoundParameters* SoundsManager::FindParameters(shared::SoundType type) const {
  if (!soundsOptions) return nullptr;  // a scene without a sound table, said once at Init
  for (const data::SoundParameters& entry : soundsOptions->Sounds)
    if (entry.Type == type) return &entry;
  shared::Debugger::LogError("SoundsManager -> Can't find sound for type: " +
                             std::string(shared::EnumHelper::Name(type)));
  return nullptr;
}

platform::core::GameObject* SoundsManager::PlayerOr(platform::core::GameObject* target) const {
  return target ? target : (commonOptions ? commonOptions->PlayerObject() : nullptr);
}

// Tries the audio prefab first and falls back to a bare object made in the world, so a scene
// without the prefab still gets a source. Returns null without a sound table, or when neither way
// gives an object; callers must check.
GameSound* SoundsManager::CreateSource(const data::SoundParameters& parameters, int id,
                                       platform::core::GameObject* target, bool oneShot) {
  if (!soundsOptions) return nullptr;
  platform::core::Transform* parent =
      commonOptions && commonOptions->SoundsContainer ? &commonOptions->SoundsContainer->transform() : nullptr;
  platform::core::GameObject* object = nullptr;
  if (prefabsManager && prefabsManager->Has(shared::Prefabs::AudioSourceObject))
    object = prefabsManager->Instantiate(prefabsManager->LoadPrefab(shared::Prefabs::AudioSourceObject), parent);
  if (!object) {
    if (!world) return nullptr;
    object = &world->CreateGameObject("AudioSource", parent);
  }
  // The prefab may already carry the component, and adding another would leave two on one object.
  auto* sound = object->GetComponent<GameSound>();
  if (!sound) sound = object->AddComponent<GameSound>();
  sound->Init(parameters, id, target, *soundsOptions, *this, oneShot);
  return sound;
}

void SoundsManager::PlayByType(shared::SoundType type) { PlayByType(type, nullptr); }

void SoundsManager::PlayByType(shared::SoundType type, platform::core::GameObject* target) {
  // Checked before the lookup, so with effects off no object is made and a missing type is not
  // logged.
  if (!IsSoundsOn()) return;
  const data::SoundParameters* parameters = FindParameters(type);
  if (!parameters) return;
  // One-shots carry id 0, which is also the first unique id, but they never enter uniqueSounds, so
  // a lookup by id can't return one.
  if (GameSound* sound = CreateSource(*parameters, 0, PlayerOr(target), true)) sound->Play(true);
}

int SoundsManager::CreateUniqueSoundId(shared::SoundType type, platform::core::GameObject* target, bool asSingleton) {
  return CreateUniqueSoundId(type, target, asSingleton, nullptr);
}

int SoundsManager::CreateUniqueSoundId(const data::SoundParameters& soundParameters, platform::core::GameObject* target,
                                       bool asSingleton) {
  return CreateUniqueSoundId(soundParameters.Type, target, asSingleton, nullptr);
}

// Returns the id, or -1 when the type has no entry or no source could be made. As a singleton, a
// living sound of the same type is handed back as it is, and the target and parameters given now
// are ignored.
int SoundsManager::CreateUniqueSoundId(shared::SoundType type, platform::core::GameObject* target, bool asSingleton,
                                       const data::SoundParameters* soundParameters) {
  target = PlayerOr(target);
  if (asSingleton)
    for (size_t i = 0; i < uniqueSounds.size(); ++i)
      if (uniqueSounds[i] && uniqueSounds[i].Get()->soundParameters.Type == type) return static_cast<int>(i);
  const data::SoundParameters* parameters = soundParameters ? soundParameters : FindParameters(type);
  if (!parameters) return -1;
  // Taken before the push, so it equals the index the sound will get: with 4 entries stored, the
  // new id is 4. A failed source adds nothing and uses up no id. Entries must not be erased, since
  // that would shift the ids their owners hold.
  const int id = static_cast<int>(uniqueSounds.size());
  GameSound* sound = CreateSource(*parameters, id, target, false);
  if (!sound) return -1;
  uniqueSounds.push_back(sound);
  return id;
}

// Logs an error for an id out of range or a sound whose object has gone, so code that expects such
// ids should test them first, as the music player does with its idle -1.
GameSound* SoundsManager::GameSoundById(int id) const {
  if (id >= 0 && id < static_cast<int>(uniqueSounds.size()) && uniqueSounds[static_cast<size_t>(id)])
    return uniqueSounds[static_cast<size_t>(id)].Get();
  shared::Debugger::LogError("SoundsManager -> Can't find unique sound by id: " + std::to_string(id));
  return nullptr;
}

void SoundsManager::PlayById(int id) {
  if (!IsSoundsOn()) return;
  if (GameSound* sound = GameSoundById(id)) sound->Play(true);
}

void SoundsManager::StopById(int id) {
  if (!IsSoundsOn()) return;
  if (id >= 0 && id < static_cast<int>(uniqueSounds.size()) && uniqueSounds[static_cast<size_t>(id)]) {
    uniqueSounds[static_cast<size_t>(id)].Get()->Stop();
    return;
  }
  shared::Debugger::LogError("SoundsManager -> Can't find unique sound to stop for id: " + std::to_string(id));
}

void SoundsManager::SetLoopById(int id, bool loop) {
  if (GameSound* sound = GameSoundById(id)) sound->SetLoop(loop);
}

bool SoundsManager::IsPlayingById(int id) const {
  // An unknown or dead id simply counts as not playing, so this can be polled without filling the
  // log.
  return id >= 0 && id < static_cast<int>(uniqueSounds.size()) && uniqueSounds[static_cast<size_t>(id)] &&
         uniqueSounds[static_cast<size_t>(id)].Get()->IsPlaying();
}

void SoundsManager::Pause(bool pause) {
  // Stored even when there is no device, so IsOutputPaused still has an answer.
  outputPaused = pause;
  if (device) device->SetPaused(pause);
}

void SoundsManager::OnSoundsStateChange() {
  // Only switching effects off needs work here: switching them on restarts nothing, and later
  // plays check the setting themselves.
  if (IsSoundsOn() || !commonOptions || !commonOptions->SoundsContainer) return;
  platform::core::Transform& container = commonOptions->SoundsContainer->transform();
  // Music tracks are made under the same container but follow a setting of their own, so they are
  // passed over here.
  for (int i = 0; i < container.childCount(); ++i)
    if (auto* sound = container.GetChild(i).gameObject().GetComponent<GameSound>())
      if (!sound->IsMusic()) sound->Stop();
}

void SoundsManager::OnMusicStateChange() { musicManager.OnMusicStateChange(); }

}  // namespace audio
