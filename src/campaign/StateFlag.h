// The flag of an enemy-held state. While the waves are fought it only hands out guard points
// around itself; once the state opens it (SetCapturingAllowed(true)) the soldier standing in
// its capture zone lowers the enemy cloth and raises the player's. Leaving the zone before the
// cloths have changed hands lets the enemy cloth climb back; coming back lowers it from
// wherever it is. OnFlagCaptured fires the moment the cloths change hands. The zone fades
// in and out with the tween manager its state lends it; without one (at Awake, a flag on its
// own) it changes at once.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "campaign/ITriggerEventsListener.h"
#include "platform/core/Component.h"
#include "platform/ioc/Signal.h"

namespace platform::physics {
class SphereCollider;
}
namespace platform::render {
class MeshRenderer;
}
namespace platform::tween {
class TweenManager;
}

namespace campaign {

class StateFlag : public platform::core::Component, public ITriggerEventsListener {
 public:
  platform::ioc::Signal<> OnFlagCaptured;
  platform::ioc::Signal<> OnStartCapturingFlag;
  platform::ioc::Signal<> OnFlagUp;

  // Designer fields.
  std::vector<platform::core::GameObject*> enemyPoints;
  platform::core::GameObject* topFlagPoint = nullptr;
  platform::core::GameObject* bottomFlagPoint = nullptr;
  platform::core::GameObject* flagTransform = nullptr;
  platform::core::GameObject* enemyFlag = nullptr;
  platform::core::GameObject* playerFlag = nullptr;
  platform::physics::SphereCollider* capturingSphere = nullptr;
  platform::render::MeshRenderer* capturingSprite = nullptr;
  platform::core::GameObject* ringAnimation = nullptr;
  float capturingSpeedEnemyFlag = 1;
  float capturingSpeedPlayerFlag = 1;
  float fadingTime = 0.3f;
  float fadingValue = 0.5f;

  void SetTweens(platform::tween::TweenManager* tweenManager) { tweens = tweenManager; }
  void SetCapturingAllowed(bool isAllowed);
  // The look of a state won in an earlier run: zone closed, player's cloth at the top.
  void SetCaptured();
  // A guard point: each designer point once, then random points inside the zone's radius.
  glm::vec3 GetEnemyDefencePoint();

  bool IsCaptured() const { return isCaptured; }
  bool IsCapturingAllowed() const;
  bool IsLowering() const { return phase == Phase::Lowering || phase == Phase::RaisingPlayer; }
  bool IsRaising() const { return phase == Phase::LoweringPlayer || phase == Phase::RaisingEnemy; }
  // Height of the cloth on the pole: 0 at the bottom point, 1 at the top.
  float ClothHeight() const;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(platform::core::GameObject& other) override { OnTriggerEnterEvent(other); }
  void OnTriggerExit(platform::core::GameObject& other) override { OnTriggerExitEvent(other); }

  // ITriggerEventsListener: the capture zone, on this object or through a forwarder.
  void OnTriggerEnterEvent(platform::core::GameObject& other) override;
  void OnTriggerStayEvent(platform::core::GameObject&) override {}
  void OnTriggerExitEvent(platform::core::GameObject& other) override;

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  // Lowering: the enemy cloth goes down; RaisingPlayer: the player's goes up after the
  // capture. LoweringPlayer / RaisingEnemy: the soldier left before the capture.
  enum class Phase { Idle, Lowering, RaisingPlayer, LoweringPlayer, RaisingEnemy };

  void StartCapturing();
  void StartUncapturing();
  void BeginMove(Phase next, const glm::vec3& to, float duration);
  void FinishMove();
  void ShowPlayerCloth(bool shown);
  bool PlayerClothShown() const;
  float PoleLength() const;
  glm::vec3 Top() const;
  glm::vec3 Bottom() const;

  platform::tween::TweenManager* tweens = nullptr;
  bool isCaptured = false;
  Phase phase = Phase::Idle;
  glm::vec3 moveFrom{0.f};
  glm::vec3 moveTo{0.f};
  float moveDuration = 0;
  float moveElapsed = 0;
};

}  // namespace campaign
