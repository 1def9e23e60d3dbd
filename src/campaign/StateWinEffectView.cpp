/*
 * Builds the win scene as a main tween sequence, with separate sequences for launching fireworks,
 * for their sounds and for their delayed removal, so that each can be stopped on its own.
 * StartWinEffect queues the steps, and for a state that moves the camp AppendCampMove puts the
 * drive in before the popup. The won state and the fireworks are held through weak references and
 * looked up again when a callback needs them, since they can be destroyed while the tweens wait.
 * LoadFireworkPrefabs has to run before a win for any firework to go up. Launched fireworks
 * outlast the main sequence until DeleteFireworks removes them.
 */
#include "campaign/StateWinEffectView.h"

#include <algorithm>

#include "campaign/IEnemyState.h"
#include "data/CommonOptions.h"
#include "data/IGameModel.h"
#include "platform/anim/Animator.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/render/MeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/TweenManager.h"
#include "shared/Debugger.h"
#include "shared/ISoundsService.h"
#include "shared/Signals.h"
#include "shared/popups/IViewsManager.h"

namespace campaign {

using platform::core::GameObject;
using platform::tween::Ease;

namespace {

const int FlagSaluteHash = platform::anim::Animator::StringToHash("FlagSalute");
const int WinDanceHash = platform::anim::Animator::StringToHash("WinDance");
const int CampAppearHash = platform::anim::Animator::StringToHash("CampAppear");
const int CampDisappearHash = platform::anim::Animator::StringToHash("CampDisappear");

// A missing carrier or Animator makes this do nothing, so the sequence around it keeps its timing.
void SetTriggerOn(GameObject* carrier, int hash) {
  if (!carrier) return;
  if (auto* animator = carrier->GetComponentInChildren<platform::anim::Animator>()) animator->SetTrigger(hash);
}

}  // namespace

void StateWinEffectView::Inject(platform::ioc::Injector& in) {
  in(commonOptions);
  in(gameModel);
  in(prefabsManager);
  in(contentLoader);
  in(viewsManager);
  in(spawnNewCampTowerPointsSignal);
  in(tweenManager);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
}

// Clearing first lets a repeated call rebuild the list instead of doubling it. Without a content
// loader the existence test is skipped and the result of LoadPrefab decides. An id listed twice is
// kept twice, which makes that firework more likely to be picked.
void StateWinEffectView::LoadFireworkPrefabs() {
  fireworkPrefabGOs.clear();
  if (!prefabsManager) return;
  for (shared::Prefabs id : fireworkPrefabs) {
    const std::string path = shared::PrefabsManager::PathOf(id);
    // Fireworks are decoration: a missing template only means fewer colours.
    if (path.empty() || (contentLoader && !contentLoader->Exists(path))) continue;
    if (shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(path)) fireworkPrefabGOs.push_back(prefab);
  }
}

// Hands out the raw interface pointer only while the weak reference to the same object is alive.
// If the cast in StartWinEffect finds no platform Object behind the state, the reference is empty
// and this returns null from the start.
IEnemyState* StateWinEffectView::WinState() const { return winStateObject ? winState : nullptr; }

platform::spline::SplineFollower* StateWinEffectView::CampFollower() const {
  GameObject* carrier = commonOptions ? commonOptions->CampFollower : nullptr;
  return carrier ? carrier->GetComponent<platform::spline::SplineFollower>() : nullptr;
}

// Measures the stretch between the two percents in ascending order, so a drive back along the
// route also gets a positive time. A stretch of 12 units at speed 4 takes 3 seconds. With a result
// of 0 the drive has no waiting time, and the camp is simply placed at its target.
float StateWinEffectView::CampDrivingTime(const platform::spline::SplineFollower& follower, double targetPercent) {
  const platform::spline::SplinePath* path = follower.path();
  if (!path || follower.speed <= 0.f) return 0.f;
  const double from = follower.percent();
  const float length = path->CalculateLength(std::min(from, targetPercent), std::max(from, targetPercent));
  return length / follower.speed;
}

void StateWinEffectView::StartWinEffect(IEnemyState& state) {
  // This also kills a pending delayed removal from the previous win, which would otherwise delete
  // the new fireworks partway through.
  DeleteFireworks();
  winState = &state;
  winStateObject = dynamic_cast<platform::core::Object*>(&state);
  if (gameModel) gameModel->SetIsGameGoing(false);

  sequence.Kill();
  sequence = tweenManager->CreateSequence(this);
  // With the defaults the dance starts at 0.6 seconds, the recolouring at 1.2 and the win objects
  // at 1.6. No interval follows the win objects, so without a camp move the popup is requested at
  // that same point.
  sequence.AppendCallback([this] { SetPlayerTrigger(FlagSaluteHash); })
      .AppendInterval(danceAnimStartDelay)
      .AppendCallback([this] {
        if (soundsManager) soundsManager->PlayByType(shared::SoundType::PlayerWin);
        // Set before the call below, because PlayFireworkSounds returns at once while the flag is
        // false.
        makeFireWorksSound = true;
        fireworkSoundsSequence.Kill();
        PlayFireworkSounds();
        if (viewsManager) viewsManager->PreloadDialogPopup(shared::SceneViewType::StateWinPopup);
        SetPlayerTrigger(WinDanceHash);
      })
      .AppendInterval(startDelay)
      .AppendCallback([this] {
        IEnemyState* won = WinState();
        if (!won) return;
        if (platform::render::MeshRenderer* border = won->BorderRenderer()) border->gameObject().SetActive(false);
        // The border keeps its bounds while hidden: they mark out where the fireworks go up.
        StartFireworks(*won);
        won->ChangeToWinFloorMaterial(stateColoringTime);
        won->HideEnemyObjects(hidingAnimationTime);
      })
      .AppendInterval(hidingAnimationTime)
      .AppendCallback([this] {
        if (IEnemyState* won = WinState()) won->ShowWinObjects(showingAnimationTime);
      });
  // The camp steps are planned now, while the state reference is known to be valid. AppendCampMove
  // copies the target percent into its callbacks, and they do not touch the state again.
  if (state.ChangeCampPosition()) AppendCampMove(sequence, state);
  sequence.AppendCallback([this] {
    // Runs even if the won state is gone, so that waiting launches are still cancelled. The popup
    // is skipped in that case, because it takes the state as its parameter.
    KeepFinalFireworks();
    IEnemyState* won = WinState();
    if (!won) return;
    if (viewsManager)
      viewsManager->ShowDialogPopup(shared::SceneViewType::StateWinPopup, won);
    else
      shared::Debugger::LogError("StateWinEffectView -> No views manager to show the win popup");
  });
}

void StateWinEffectView::AppendCampMove(platform::tween::Sequence& s, IEnemyState& state) {
  GameObject* campBody = commonOptions ? commonOptions->CampBody : nullptr;
  GameObject* truckBody = commonOptions ? commonOptions->TruckBody : nullptr;
  platform::spline::SplineFollower* follower = CampFollower();
  if (!follower) shared::Debugger::LogError("StateWinEffectView -> The camp has no spline follower to move it");
  const double target = state.CampSplinePosition();
  // Both the distance and the speed are taken now, as the drive is planned.
  const float drivingTime = follower ? CampDrivingTime(*follower, target) : 0.f;
  // Going from percent 0.6 to 0.4 is driven backward. Equal percents count as forward.
  const bool forward = !follower || target >= follower->percent();
  platform::core::WeakRef<platform::spline::SplineFollower> followerRef(follower);

  // A missing body still uses up campScalingTime, so the steps after it keep their times. The
  // captures by reference hold because the lambda is called only while this method runs.
  auto scaleStep = [&](GameObject* body, float to) {
    if (body)
      s.Append(tweenManager->Scale(body->transform(), to, campScalingTime).SetEase(Ease::InOutSine));
    else
      s.AppendInterval(campScalingTime);
  };

  s.AppendCallback([this] { SwitchToCampCamera(); }).AppendInterval(cameraMovingDelay).AppendCallback([this] {
    SetCampTrigger(CampDisappearHash);
  });
  scaleStep(campBody, 0.f);
  if (truckBody) {
    platform::core::WeakRef<GameObject> truck(truckBody);
    s.AppendCallback([truck] {
      if (!truck) return;
      // Shrunk before it is activated, so the truck does not appear at its old size before the
      // unfolding starts.
      truck->transform().SetLocalScale(glm::vec3(0.f));
      truck->SetActive(true);
    });
  }
  scaleStep(truckBody, 1.f);
  s.AppendCallback([this, followerRef, forward] {
    StartBaseMoveSound(true);
    if (platform::spline::SplineFollower* f = followerRef.Get()) {
      f->direction = forward ? platform::spline::SplineFollower::Direction::Forward
                             : platform::spline::SplineFollower::Direction::Backward;
      f->follow = true;
    }
  });
  // The follower moves the camp by itself during this wait. Changing its speed after the planning
  // would put the wait out of step with the drive.
  s.AppendInterval(drivingTime);
  s.AppendCallback([this, followerRef, target] {
    StartBaseMoveSound(false);
    if (platform::spline::SplineFollower* f = followerRef.Get()) {
      f->follow = false;
      // Frame steps overshoot or fall short a little: the camp stops exactly at the state's
      // percent, where a reload would also place it.
      f->SetStartPercent(target);
    }
  });
  scaleStep(truckBody, 0.f);
  s.AppendCallback([this, truck = platform::core::WeakRef<GameObject>(truckBody)] {
    if (truck) truck->SetActive(false);
    SetCampTrigger(CampAppearHash);
  });
  scaleStep(campBody, 1.f);
  // Sent last, once the camp has been placed at its target and scaled back up, so the tower points
  // are asked for at the new position.
  s.AppendCallback([this] { spawnNewCampTowerPointsSignal->Dispatch(); });
}

void StateWinEffectView::SetPlayerTrigger(int hash) {
  SetTriggerOn(commonOptions ? commonOptions->PlayerAnimator : nullptr, hash);
}

void StateWinEffectView::SetCampTrigger(int hash) {
  SetTriggerOn(commonOptions ? commonOptions->CampAnimator : nullptr, hash);
}

void StateWinEffectView::SwitchToCampCamera() {
  if (!commonOptions) return;
  if (commonOptions->PlayerVirtualCamera) commonOptions->PlayerVirtualCamera->SetActive(false);
  if (commonOptions->CampVirtualCamera) commonOptions->CampVirtualCamera->SetActive(true);
}

// A range whose upper bound is not above the lower one turns the fireworks off. The bounds 8 and
// 13 give 8 to 12 launches.
void StateWinEffectView::StartFireworks(IEnemyState& state) {
  if (fireworkPrefabGOs.empty() || minMaxFireworksCountInEffect.y <= minMaxFireworksCountInEffect.x) return;
  platform::render::MeshRenderer* border = state.BorderRenderer();
  // Without a border the area shrinks to the position of this view, and the fireworks all share
  // one x and z.
  const platform::render::Bounds bounds =
      border ? border->GetBounds() : platform::render::Bounds{transform().position(), glm::vec3(0.f)};
  const glm::vec3 min = bounds.min(), max = bounds.max();
  const int count = random().Range(minMaxFireworksCountInEffect.x, minMaxFireworksCountInEffect.y);
  // Also guards the division by count below. With the defaults the launches share 0.6 + 2 * 0.6 =
  // 1.8 seconds, so 9 fireworks start 0.2 seconds apart.
  if (count <= 0) return;
  // Spread over the dance and the recolouring.
  const float gap = (startDelay + 2.f * danceAnimStartDelay) / static_cast<float>(count);
  fireworksSequence.Kill();
  fireworksSequence = tweenManager->CreateSequence(this);
  // The corners are captured by value, so later launches need neither the border nor the state.
  for (int i = 0; i < count; ++i)
    fireworksSequence.AppendCallback([this, min, max] { LaunchFirework(min, max); }).AppendInterval(gap);
}

// Takes x and z from the area given, but y straight from fireworksMinMaxYPos, without adding the
// height of the border. The random index has an exclusive upper bound, which keeps it inside the
// template list.
void StateWinEffectView::LaunchFirework(const glm::vec3& min, const glm::vec3& max) {
  if (fireworkPrefabGOs.empty() || !prefabsManager) return;
  platform::core::Random& rnd = random();
  const shared::PrefabTemplate& prefab =
      fireworkPrefabGOs[static_cast<size_t>(rnd.Range(0, static_cast<int>(fireworkPrefabGOs.size())))];
  GameObject* firework = prefabsManager->Instantiate(prefab, &transform());
  if (!firework) return;
  const glm::vec3 at(rnd.Range(min.x, max.x), rnd.Range(fireworksMinMaxYPos.x, fireworksMinMaxYPos.y),
                     rnd.Range(min.z, max.z));
  firework->transform().SetPosition(at);
  winFireworks.emplace_back(firework);
}

// Surplus fireworks are hidden, not destroyed: they stay in winFireworks until DeleteFireworks. If
// the final range is empty, no firework is hidden. The bangs are left running here.
void StateWinEffectView::KeepFinalFireworks() {
  // A firework still waiting to go up would come after the cut: none is launched any more.
  fireworksSequence.Kill();
  if (winFireworks.empty() || minMaxFireworksCountInFinal.y <= minMaxFireworksCountInFinal.x) return;
  const int kept = random().Range(minMaxFireworksCountInFinal.x, minMaxFireworksCountInFinal.y);
  for (size_t i = 0; i < winFireworks.size(); ++i)
    if (static_cast<int>(i) > kept)
      if (GameObject* firework = winFireworks[i].Get()) firework->SetActive(false);
}

// Calling this again during the wait starts the full finalFireworksShowingTime over.
void StateWinEffectView::DeleteFireworksAfterDelay() {
  if (winFireworks.empty()) return;
  deletingSequence.Kill();
  deletingSequence = tweenManager->CreateSequence(this);
  deletingSequence.AppendInterval(finalFireworksShowingTime).AppendCallback([this] { DeleteFireworks(); });
}

// Launching stops before the list is emptied, so no waiting callback can add a firework
// afterwards. Fireworks already destroyed elsewhere have empty references and are passed over.
// Clearing the flag and killing the sound sequence together end the chain of bursts.
void StateWinEffectView::DeleteFireworks() {
  deletingSequence.Kill();
  fireworksSequence.Kill();
  for (auto& firework : winFireworks)
    if (GameObject* object = firework.Get()) world().Destroy(*object);
  winFireworks.clear();
  makeFireWorksSound = false;
  fireworkSoundsSequence.Kill();
}

// Each burst ends by queuing the next call, so the chain goes on until the flag is cleared or the
// sequence is killed. The check for a sounds service here is what lets the callbacks use it
// directly.
void StateWinEffectView::PlayFireworkSounds() {
  // Called again from the end of its own sequence, which is over by then: nothing to kill.
  if (!makeFireWorksSound || !soundsManager || !tweenManager) return;
  platform::core::Random& rnd = random();
  fireworkSoundsSequence = tweenManager->CreateSequence(this);
  // Drawn as a float and cut down to a whole number, so 2.7 gives 2 bangs.
  const int bangs = static_cast<int>(rnd.Range(minMaxSoundsAtOnceAmount.x, minMaxSoundsAtOnceAmount.y));
  for (int i = 0; i < bangs; ++i)
    fireworkSoundsSequence
        .AppendCallback([this] { soundsManager->PlayByType(shared::SoundType::BaseFireworks, &gameObject()); })
        .AppendInterval(rnd.Range(minMaxDelayBetweenSoundsAtOnce.x, minMaxDelayBetweenSoundsAtOnce.y));
  fireworkSoundsSequence.AppendInterval(rnd.Range(minMaxDelayBetweenSounds.x, minMaxDelayBetweenSounds.y))
      .AppendCallback([this] { PlayFireworkSounds(); });
}

// The id is made on first use and then kept, so that stopping reaches the same sound that was
// started. A negative id means there is none yet, and the next call tries again.
void StateWinEffectView::StartBaseMoveSound(bool start) {
  if (!soundsManager) return;
  if (BaseMoveSoundId < 0) {
    platform::core::GameObject* truck = commonOptions ? commonOptions->CampFollower : nullptr;
    BaseMoveSoundId = soundsManager->CreateUniqueSoundId(shared::SoundType::BaseMove, truck, false);
  }
  if (BaseMoveSoundId < 0) return;
  if (start)
    soundsManager->PlayById(BaseMoveSoundId);
  else
    soundsManager->StopById(BaseMoveSoundId);
}

// Leaves out both destroyed fireworks and those hidden by KeepFinalFireworks.
int StateWinEffectView::LitFireworks() const {
  int lit = 0;
  for (const auto& firework : winFireworks)
    if (GameObject* object = firework.Get(); object && object->activeSelf()) ++lit;
  return lit;
}

void StateWinEffectView::OnViewDestroy() {
  sequence.Kill();
  fireworksSequence.Kill();
  deletingSequence.Kill();
}

// Only the tunable settings pass through here, not the injected pointers or the running state. A
// setting added to the class stays unknown to the visitor until it is listed.
void StateWinEffectView::Visit(platform::content::FieldVisitor& v) {
  v.Field("fireworkPrefabs", fireworkPrefabs);
  v.Field("minMaxFireworksCountInEffect", minMaxFireworksCountInEffect);
  v.Field("minMaxFireworksCountInFinal", minMaxFireworksCountInFinal);
  v.Field("fireworksMinMaxYPos", fireworksMinMaxYPos);
  v.Field("finalFireworksShowingTime", finalFireworksShowingTime);
  v.Field("minMaxDelayBetweenSounds", minMaxDelayBetweenSounds);
  v.Field("minMaxSoundsAtOnceAmount", minMaxSoundsAtOnceAmount);
  v.Field("minMaxDelayBetweenSoundsAtOnce", minMaxDelayBetweenSoundsAtOnce);
  v.Field("danceAnimStartDelay", danceAnimStartDelay);
  v.Field("startDelay", startDelay);
  v.Field("stateColoringTime", stateColoringTime);
  v.Field("hidingAnimationTime", hidingAnimationTime);
  v.Field("showingAnimationTime", showingAnimationTime);
  v.Field("cameraMovingDelay", cameraMovingDelay);
  v.Field("campScalingTime", campScalingTime);
  v.Field("stateMovingHeightY", stateMovingHeightY);
  v.Field("flagMovingTime", flagMovingTime);
  v.Field("showWinFireworks", showWinFireworks);
}

}  // namespace campaign
