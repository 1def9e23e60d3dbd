// What the game's folders ask of the sounds service: one-shot sounds by type (at the player
// character or at an object), unique sources created once and then started and stopped by
// id (footsteps, flames, engines, the flag), the global pause, and the notices that the
// sounds or music setting changed. The sounds service implements it.
#pragma once

#include "shared/SharedEnums.h"

namespace platform::core {
class GameObject;
}

namespace shared {

class ISoundsService {
 public:
  virtual ~ISoundsService() = default;
  // At the player character.
  virtual void PlayByType(SoundType type) = 0;
  // The rest do nothing unless a service overrides them, so stand-ins in tests need only
  // the calls they check.
  // At the object (null: the player character).
  virtual void PlayByType(SoundType type, platform::core::GameObject* target) {
    (void)target;
    PlayByType(type);
  }
  // A persistent source at the object (null: the player character); with asSingleton an
  // existing source of that type is shared. -1 when the type has no entry in the table.
  virtual int CreateUniqueSoundId(SoundType type, platform::core::GameObject* target, bool asSingleton) {
    (void)type, (void)target, (void)asSingleton;
    return -1;
  }
  virtual void PlayById(int id) { (void)id; }
  virtual void StopById(int id) { (void)id; }
  virtual void SetLoopById(int id, bool loop) { (void)id, (void)loop; }
  virtual bool IsPlayingById(int id) const {
    (void)id;
    return false;
  }
  virtual void Pause(bool pause) { (void)pause; }
  virtual void OnSoundsStateChange() = 0;
  virtual void OnMusicStateChange() = 0;
};

}  // namespace shared
