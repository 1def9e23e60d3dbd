// The one IGameModel of a context (bound as its singleton): plain storage, starting with
// every flag false, no camp and empty lists. A reload of the main scene starts a new one.
#pragma once

#include <utility>
#include <vector>

#include "data/IGameModel.h"

namespace data {

class GameModel : public IGameModel {
 public:
  bool IsGameGoing() const override { return isGameGoing; }
  void SetIsGameGoing(bool value) override { isGameGoing = value; }
  bool IsLevelLose() const override { return isLevelLose; }
  void SetIsLevelLose(bool value) override { isLevelLose = value; }
  bool IsLevelWin() const override { return isLevelWin; }
  void SetIsLevelWin(bool value) override { isLevelWin = value; }
  shared::IPlayerCamp* PlayerCamp() const override { return playerCamp; }
  void SetPlayerCamp(shared::IPlayerCamp* camp) override { playerCamp = camp; }
  std::vector<campaign::IEnemy*>& AttackingEnemies() override { return attackingEnemies; }
  const std::vector<campaign::IEnemy*>& AttackingEnemies() const override { return attackingEnemies; }
  std::vector<campaign::IEnemyBarrack*>& EnemySpawningBarracks() override { return enemySpawningBarracks; }
  void SetEnemySpawningBarracks(std::vector<campaign::IEnemyBarrack*> barracks) override {
    enemySpawningBarracks = std::move(barracks);
  }

 private:
  bool isGameGoing = false;
  bool isLevelLose = false;
  bool isLevelWin = false;
  shared::IPlayerCamp* playerCamp = nullptr;
  std::vector<campaign::IEnemy*> attackingEnemies;
  std::vector<campaign::IEnemyBarrack*> enemySpawningBarracks;
};

}  // namespace data
