// An enemy-held state: a region defended by waves (index 0 the pre-placed first wave, the
// others barracks) and a flag. The win effect, the barracks, the wave bar, the camp and the
// performance tuner read it through this interface; the campaign counts it won when its
// saved done-waves count equals the number of its wave objects.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "campaign/IState.h"

namespace platform::core {
class Transform;
}
namespace platform::render {
class MeshRenderer;
}

namespace campaign {

class StateFlag;

class IEnemyState : public IState {
 public:
  virtual platform::render::MeshRenderer* BorderRenderer() const = 0;
  virtual float EnemySpeedMultiplier() const = 0;
  virtual float EnemyHpMultiplier() const = 0;
  virtual const std::vector<platform::core::GameObject*>& WaveObjects() const = 0;
  // The state's floor plane.
  virtual platform::core::Transform* StatePlane() const = 0;
  // The object that holds the state's whole world.
  virtual platform::core::Transform* StateTransform() const = 0;
  // The state's own group of props, when the props container has one for its order.
  virtual platform::core::Transform* StateProps() const = 0;
  // The state's reference point.
  virtual glm::vec3 StatePosition() const = 0;
  virtual StateFlag* Flag() const = 0;
  // Parent of every live enemy of the state's attack.
  virtual platform::core::Transform* AttackingEnemies() const = 0;
  virtual platform::core::GameObject* WinVirtualCamera() const = 0;
  // Percent on the camp's spline where the camp stops once this state is won.
  virtual double CampSplinePosition() const = 0;
  virtual void SetCampSplinePosition(double value) = 0;
  virtual int WinRewardAmount() const = 0;
  virtual bool ResetProgressOnWin() const = 0;
  // Winning this state moves the camp into it.
  virtual bool ChangeCampPosition() const = 0;

  // The won look, played by the win effect (times in seconds).
  virtual void ChangeToWinFloorMaterial(float changingTime) = 0;
  virtual void ShowWinObjects(float showingTime) = 0;
  virtual void HideEnemyObjects(float hidingTime) = 0;
};

}  // namespace campaign
