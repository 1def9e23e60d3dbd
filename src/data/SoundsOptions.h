// The sound table: one entry per sound type with its clips and playback settings, plus the
// defaults and the music fade times.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "data/BaseOptions.h"
#include "shared/SharedEnums.h"

namespace data {

struct SoundParameters {
  // A smaller number is a more important source.
  enum class Prior { High = 100, Mid = 128, Low = 200 };

  shared::SoundType Type = shared::SoundType::WeaponPistol;
  std::vector<std::string> Paths;
  Prior Priority = Prior::Mid;
  glm::vec2 MinMaxPitch{1, 1};
  float Volume = 0.5f;
  bool Loopable = false;
  bool IgnorePause = false;
  bool TrackPosition = false;
  bool OverrideSpatialBlend = false;
  float SpatialBlend = 1;
  bool OverrideMaxDistance = false;
  int MaxDistance = 20;
  bool NoAttackMusic = false;
  bool AttackMusic = false;
  bool LoopMusic = false;
  glm::vec2 LoopTimes{2, 4};

  void Visit(platform::content::FieldVisitor& v);
};

class SoundsOptions : public BaseOptions {
 public:
  bool CheckUpOnPause = false;
  bool PrintNameToConsole = false;
  float SpatialBlend = 1;
  int MaxDistance = 20;
  float TrackWinFadeOutTime = 2;
  float TrackFadeOutTime = 5;
  float TrackFadeInTime = 5;
  std::vector<SoundParameters> Sounds;

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace data
