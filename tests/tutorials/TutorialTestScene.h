// The money scene of the economy tests (real coin piles, balances and data facade) plus the
// tutorial's signals, its view -> mediator pair and four target nodes: the coin drop point,
// a tower point, the attack point and the flag. Every hint the arrow is given is recorded,
// as an index into `targets` (-1 for none), as is every pile request.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/EconomyTestScene.h"
#include "tutorials/BasicTutorialEffectMediator.h"
#include "tutorials/BasicTutorialEffectView.h"

namespace tutorials_test {

using platform::core::GameObject;
using shared::TutorialType;

class TutorialScene : public economy_test::EconomyScene {
 public:
  static constexpr const char* TowerPointId = "0_0";

  std::vector<GameObject*> targets;
  std::vector<GameObject*> hints;
  std::vector<shared::SpawnCurrencyModel> spawns;
  tutorials::BasicTutorialEffectView* tutorial = nullptr;

  explicit TutorialScene(const economy_test::fs::path& dataFolder) : EconomyScene(dataFolder) {
    in.BindSignal<shared::StartAttackSignal>();
    in.BindSignal<shared::ProcessStateWinSignal>();
    in.BindSignal<shared::FlagCapturingAllowedSignal>();
    in.BindSignal<shared::SetHintDirectionSignal>();
    in.BindSignal<shared::TowerUpgradedSignal>();
    mediation->Bind<tutorials::BasicTutorialEffectView, tutorials::BasicTutorialEffectMediator>();
    signal<shared::SetHintDirectionSignal>().AddListener([this](GameObject* target) { hints.push_back(target); });
    signal<shared::SpawnCurrencySignal>().AddListener(
        [this](shared::SpawnCurrencyModel* model) { spawns.push_back(*model); });

    const glm::vec3 at[] = {{-2, 0, 9.5f}, {-5.8f, 0, 5.5f}, {3.5f, 0, 15.5f}, {-7, 0, 32}};
    const char* names[] = {"CoinsDropPoint", "TowerPoint", "AttackPoint", "Flag"};
    for (int i = 0; i < 4; ++i) {
      GameObject& node = world.CreateGameObject(names[i]);
      node.transform().SetPosition(at[i]);
      targets.push_back(&node);
    }
  }

  // The start command's part, from a save holding these marks (and a built tower).
  void Start(const std::vector<TutorialType>& done = {}, bool towerBuilt = false) {
    dataManager().Init();
    dataManager().SaveInfo()->DoneTutorials = done;
    if (towerBuilt) dataManager().SaveInfo()->SavedTowerInfos = {{TowerPointId, 1, 0}};
    pool().Init();
    currencies().Init();
  }

  // The tutorial object with the first `targetCount` targets; its mediator registers now.
  tutorials::BasicTutorialEffectView& AddTutorial(int targetCount = 4) {
    GameObject& object = world.CreateGameObject("Tutorial", nullptr, nullptr, true);
    tutorial = object.AddComponent<tutorials::BasicTutorialEffectView>();
    tutorial->initCurrencyPoint = targets[0];
    tutorial->targetTransforms.assign(targets.begin(), targets.begin() + targetCount);
    world.FinishConstruction(object);
    return *tutorial;
  }

  // The soldier walks over the newest pile and waits for every coin to land.
  void CollectPile() {
    const auto& piles = currenciesContainer->children();
    ASSERT_FALSE(piles.empty());
    auto* pile = piles.back()->GetComponent<economy::CurrencyContainerView>();
    Run(1.f);  // the pile is locked just after it lands
    Touch(*pile, *player);
    Run(3.f);
  }

  // A tower point bought its first stage: the save records it before the signal goes out.
  void BuildTower() {
    dataManager().SaveInfo()->SavedTowerInfos = {{TowerPointId, 1, 0}};
    signal<shared::TowerUpgradedSignal>().Dispatch(TowerPointId);
  }

  // The hints as indices into `targets`, -1 for none.
  std::vector<int> HintIndices() const {
    std::vector<int> out;
    for (GameObject* hint : hints) {
      auto it = std::find(targets.begin(), targets.end(), hint);
      out.push_back(hint && it != targets.end() ? static_cast<int>(it - targets.begin()) : -1);
    }
    return out;
  }

  int CountDone(TutorialType type) {
    const auto& done = dataManager().SaveInfo()->DoneTutorials;
    return static_cast<int>(std::count(done.begin(), done.end(), type));
  }
};

// The marks a restarted game would read from the save file.
inline std::vector<TutorialType> StoredTutorials(const economy_test::fs::path& dataFolder) {
  economy_test::EconomyScene restart(dataFolder);
  restart.dataManager().Init();
  return restart.dataManager().SaveInfo()->DoneTutorials;
}

inline bool Contains(const std::vector<TutorialType>& list, TutorialType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace tutorials_test
