// The sound calls the data facade makes: the weapon-upgrade sound, and the notices that the
// sounds or music setting changed. The sounds service implements it.
#pragma once

#include "shared/SharedEnums.h"

namespace shared {

class ISoundsService {
 public:
  virtual ~ISoundsService() = default;
  virtual void PlayByType(SoundType type) = 0;
  virtual void OnSoundsStateChange() = 0;
  virtual void OnMusicStateChange() = 0;
};

}  // namespace shared
