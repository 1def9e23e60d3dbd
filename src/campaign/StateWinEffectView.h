// The short staged scene after a state is won: the soldier salutes and dances, fireworks go up
// over the state, its floor takes its won colours and its win objects appear; a state that
// moves the camp then folds the camp into its truck, drives it along the camp's route to the
// state's spline percent and unfolds it, and the camp builds its tower points there. The win
// popup follows. StateWinEffectMediator starts it on StartStateWinEffectSignal.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "platform/core/Object.h"
#include "platform/ioc/View.h"
#include "platform/tween/Sequence.h"
#include "shared/Prefabs.h"
#include "shared/PrefabsManager.h"

namespace shared {
class ISoundsService;
class IViewsManager;
struct SpawnCampTowerPointsSignal;
}  // namespace shared
namespace platform::core {
class GameObject;
}
namespace platform::ioc {
class Injector;
}
namespace platform::spline {
class SplineFollower;
}
namespace platform::tween {
class TweenManager;
}
namespace data {
class CommonOptions;
class IGameModel;
}  // namespace data

namespace campaign {

class IEnemyState;

class StateWinEffectView : public platform::ioc::View {
 public:
  std::vector<shared::Prefabs> fireworkPrefabs;
  glm::ivec2 minMaxFireworksCountInEffect{8, 13};  // max exclusive
  glm::ivec2 minMaxFireworksCountInFinal{2, 4};    // max exclusive
  glm::vec2 fireworksMinMaxYPos{4, 8};
  float finalFireworksShowingTime = 2;
  // The rhythm of the firework sounds.
  glm::vec2 minMaxDelayBetweenSounds{0.3f, 0.8f};
  glm::vec2 minMaxSoundsAtOnceAmount{1, 3};
  glm::vec2 minMaxDelayBetweenSoundsAtOnce{0.05f, 0.15f};
  float danceAnimStartDelay = 0.6f;  // salute -> dance
  float startDelay = 0.6f;           // dance -> recolouring
  float stateColoringTime = 0.8f;
  float hidingAnimationTime = 0.4f;
  float showingAnimationTime = 0.4f;
  float cameraMovingDelay = 0.4f;  // camera switch -> camp folding
  float campScalingTime = 0.3f;    // each fold or unfold step
  // Kept for the designer's data; the effect does not read them.
  float stateMovingHeightY = 0;
  float flagMovingTime = 0;
  bool showWinFireworks = true;

  // By the context when the view registers.
  void Inject(platform::ioc::Injector& in);
  // Loads the firework templates that exist; a missing one is left out without a fuss.
  void LoadFireworkPrefabs();

  void StartWinEffect(IEnemyState& state);
  // Once play has resumed the kept fireworks burn for finalFireworksShowingTime, then go.
  void DeleteFireworksAfterDelay();

  // How long the camp drives from where its follower is to `targetPercent` at its speed; 0
  // without a route or speed.
  static float CampDrivingTime(const platform::spline::SplineFollower& follower, double targetPercent);

  bool IsPlaying() const { return sequence.IsActive(); }
  // Fireworks alive and lit.
  int LitFireworks() const;
  int FireworkPrefabCount() const { return static_cast<int>(fireworkPrefabGOs.size()); }

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewDestroy() override;

 private:
  void SetPlayerTrigger(int hash);
  void SetCampTrigger(int hash);
  void SwitchToCampCamera();
  void AppendCampMove(platform::tween::Sequence& s, IEnemyState& state);
  void StartFireworks(IEnemyState& state);
  void LaunchFirework(const glm::vec3& min, const glm::vec3& max);
  void KeepFinalFireworks();
  void DeleteFireworks();
  // One burst of firework bangs, then the next after a pause, while makeFireWorksSound holds.
  void PlayFireworkSounds();
  void StartBaseMoveSound(bool start);
  platform::spline::SplineFollower* CampFollower() const;
  IEnemyState* WinState() const;

  data::CommonOptions* commonOptions = nullptr;
  data::IGameModel* gameModel = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  platform::content::ContentLoader* contentLoader = nullptr;
  shared::IViewsManager* viewsManager = nullptr;
  shared::SpawnCampTowerPointsSignal* spawnNewCampTowerPointsSignal = nullptr;
  platform::tween::TweenManager* tweenManager = nullptr;
  shared::ISoundsService* soundsManager = nullptr;
  int BaseMoveSoundId = -1;

  std::vector<shared::PrefabTemplate> fireworkPrefabGOs;
  std::vector<platform::core::WeakRef<platform::core::GameObject>> winFireworks;
  // The won state, held weakly: the effect outlives nothing it does not own.
  platform::core::WeakRef<platform::core::Object> winStateObject;
  IEnemyState* winState = nullptr;
  platform::tween::Sequence sequence;
  platform::tween::Sequence fireworksSequence;
  platform::tween::Sequence deletingSequence;
  // Set while the firework sounds should keep playing.
  bool makeFireWorksSound = false;
  platform::tween::Sequence fireworkSoundsSequence;
};

}  // namespace campaign
