// Runtime flags and live object lists of the current run, shared by many subsystems; nothing
// of it is saved. IsGameGoing gates touch input and the timed start-up routines; IsLevelWin /
// IsLevelLose hold while a win or lose sequence runs. The lists are changed in place by their
// owners, which remove an object before it goes.
#pragma once

#include <vector>

namespace shared {
class IPlayerCamp;
}  // namespace shared
namespace campaign {
class IEnemy;
class IEnemyBarrack;
}  // namespace campaign

namespace data {

class IGameModel {
 public:
  virtual ~IGameModel() = default;

  virtual bool IsGameGoing() const = 0;
  virtual void SetIsGameGoing(bool value) = 0;
  virtual bool IsLevelLose() const = 0;
  virtual void SetIsLevelLose(bool value) = 0;
  virtual bool IsLevelWin() const = 0;
  virtual void SetIsLevelWin(bool value) = 0;
  // Set by the camp's mediator when it registers.
  virtual shared::IPlayerCamp* PlayerCamp() const = 0;
  virtual void SetPlayerCamp(shared::IPlayerCamp* camp) = 0;
  // Enemies currently attacking.
  virtual std::vector<campaign::IEnemy*>& AttackingEnemies() = 0;
  virtual const std::vector<campaign::IEnemy*>& AttackingEnemies() const = 0;
  // Barracks whose spawning is in progress.
  virtual std::vector<campaign::IEnemyBarrack*>& EnemySpawningBarracks() = 0;
  virtual void SetEnemySpawningBarracks(std::vector<campaign::IEnemyBarrack*> barracks) = 0;
};

}  // namespace data
