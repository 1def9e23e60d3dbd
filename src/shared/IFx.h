// What every effect object offers, whether pooled (hit sparks, muzzle flashes) or one-off
// (the explosion, the lucky-shot mark). Game code holds effects through this interface and
// reaches their scene object with FxObject(); BaseFx is the common implementation.
#pragma once

namespace platform::core {
class GameObject;
}

namespace platform::routines {
class RoutineRunner;
}
namespace player {
class FxObjectPool;
}

namespace shared {

class IFx {
 public:
  virtual ~IFx() = default;

  // The effect's scene object.
  virtual platform::core::GameObject& FxObject() = 0;
  virtual void Play() = 0;
  // Stops emitting; particles already out finish their life.
  virtual void Stop() = 0;
  // Called when the effect goes back to its pool.
  virtual void Reset() = 0;
  // Plays, then destroys the object once its play time has passed on runner (the caller's:
  // effects are plain components, never injected).
  virtual void PlayAndDestroyOnFinish(platform::routines::RoutineRunner& runner) = 0;
  // Returns the effect to pool once its play time has passed on runner (only when it is
  // active now).
  virtual void ReleaseToPoolOnFinish(player::FxObjectPool& pool, platform::routines::RoutineRunner& runner) = 0;
};

}  // namespace shared
