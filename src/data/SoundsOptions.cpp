/*
 * Offers the sound table to the rest of the game and describes its members to a field visitor.
 * OnBinding binds the object itself under its own type, while the two Visit methods pair each
 * member with its name.
 */
#include "data/SoundsOptions.h"

#include "platform/ioc/Injector.h"

namespace data {

void SoundParameters::Visit(platform::content::FieldVisitor& v) {
  // The visitor gets the member by its text name, so renaming a text breaks the match with data
  // that uses the old one.
  v.Field("Type", Type);
  v.Field("Paths", Paths);
  v.Field("Priority", Priority);
  v.Field("MinMaxPitch", MinMaxPitch);
  v.Field("Volume", Volume);
  v.Field("Loopable", Loopable);
  v.Field("IgnorePause", IgnorePause);
  v.Field("TrackPosition", TrackPosition);
  // The override flag stands beside the value it belongs to, here and for MaxDistance;
  // SoundsOptions has members of the same two names.
  v.Field("OverrideSpatialBlend", OverrideSpatialBlend);
  v.Field("SpatialBlend", SpatialBlend);
  v.Field("OverrideMaxDistance", OverrideMaxDistance);
  v.Field("MaxDistance", MaxDistance);
  v.Field("NoAttackMusic", NoAttackMusic);
  v.Field("AttackMusic", AttackMusic);
  v.Field("LoopMusic", LoopMusic);
  v.Field("LoopTimes", LoopTimes);
}

void SoundsOptions::OnBinding(platform::ioc::Injector& injectionBinder) {
  injectionBinder.BindValue<SoundsOptions>(this);
}

void SoundsOptions::Visit(platform::content::FieldVisitor& v) {
  v.Field("CheckUpOnPause", CheckUpOnPause);
  v.Field("PrintNameToConsole", PrintNameToConsole);
  v.Field("SpatialBlend", SpatialBlend);
  v.Field("MaxDistance", MaxDistance);
  v.Field("TrackWinFadeOutTime", TrackWinFadeOutTime);
  v.Field("TrackFadeOutTime", TrackFadeOutTime);
  v.Field("TrackFadeInTime", TrackFadeInTime);
  v.Field("Sounds", Sounds);
}

}  // namespace data
