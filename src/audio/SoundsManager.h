// Plays every sound of the game from the sound table (SoundsOptions.Sounds, keyed by sound
// type): one-shots made for one play under the sounds container and gone after it; unique
// sources created once by their owner and then played and stopped by id; and the music,
// two rotating playlists run by the inner music player (calm from the start and after each
// win, attack from the attack's start until the flag may be taken). The save's Sounds and
// Music settings switch effects and music.
#pragma once

#include <string>
#include <vector>

#include "audio/MusicManager.h"
#include "platform/core/Object.h"
#include "platform/ioc/Connections.h"
#include "shared/ISoundsService.h"

namespace data {
class CommonOptions;
class DataManager;
class SoundsOptions;
struct SoundParameters;
}  // namespace data
namespace platform::audio {
class AudioDevice;
}
namespace platform::core {
class GameObject;
class World;
}  // namespace platform::core
namespace platform::ioc {
class Injector;
}
namespace platform::tween {
class TweenManager;
}
namespace shared {
class PrefabsManager;
struct LevelPlayStartSignal;
struct StartAttackSignal;
struct FlagCapturingAllowedSignal;
}  // namespace shared

namespace audio {

class GameSound;

class SoundsManager : public shared::ISoundsService {
 public:
  SoundsManager();
  ~SoundsManager() override;
  void Inject(platform::ioc::Injector& in);

  void Init();
  void Deconstruct();

  void PlayByType(shared::SoundType type) override;
  void PlayByType(shared::SoundType type, platform::core::GameObject* target) override;
  int CreateUniqueSoundId(shared::SoundType type, platform::core::GameObject* target, bool asSingleton) override;
  // With parameters given they are used as they stand; otherwise looked up by type.
  int CreateUniqueSoundId(shared::SoundType type, platform::core::GameObject* target, bool asSingleton,
                          const data::SoundParameters* soundParameters);
  // The entry is looked up again by its type.
  int CreateUniqueSoundId(const data::SoundParameters& soundParameters, platform::core::GameObject* target,
                          bool asSingleton);
  void PlayById(int id) override;
  void StopById(int id) override;
  void SetLoopById(int id, bool loop) override;
  bool IsPlayingById(int id) const override;
  GameSound* GameSoundById(int id) const;
  void Pause(bool pause) override;
  void OnSoundsStateChange() override;
  void OnMusicStateChange() override;

  // The first table entry of the type, or null (logged).
  const data::SoundParameters* FindParameters(shared::SoundType type) const;

  bool IsSoundsOn() const;
  bool IsMusicOn() const;
  bool IsOutputPaused() const;
  const data::SoundsOptions* Options() const { return soundsOptions; }
  platform::tween::TweenManager* Tweens() const { return tweens; }
  MusicManager& Music() { return musicManager; }
  int UniqueSoundCount() const { return static_cast<int>(uniqueSounds.size()); }

 private:
  GameSound* CreateSource(const data::SoundParameters& parameters, int id, platform::core::GameObject* target,
                          bool oneShot);
  platform::core::GameObject* PlayerOr(platform::core::GameObject* target) const;

  data::SoundsOptions* soundsOptions = nullptr;
  data::DataManager* dataManager = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  platform::core::World* world = nullptr;
  platform::audio::AudioDevice* device = nullptr;
  platform::tween::TweenManager* tweens = nullptr;
  shared::LevelPlayStartSignal* levelPlayStartSignal = nullptr;
  shared::StartAttackSignal* startAttackSignal = nullptr;
  shared::FlagCapturingAllowedSignal* flagCapturingAllowedSignal = nullptr;

  // A unique sound's id is its index; an entry whose object went away stays, null.
  std::vector<platform::core::WeakRef<GameSound>> uniqueSounds;
  MusicManager musicManager;
  platform::ioc::Connections connections;
  bool outputPaused = false;
};

}  // namespace audio
