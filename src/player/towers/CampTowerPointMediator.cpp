#include "player/towers/CampTowerPointMediator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/towers/BaseTowerPointView.h"
#include "player/towers/CampTowerPointView.h"
#include "player/towers/TowerPointStages.h"

namespace player {

std::string CampTowerPointMediator::PointId(int stateOrder) const {
  const platform::core::Transform& self = view->transform();
  const platform::core::Transform* parent = self.parent();
  // Without a parent (a state with no points of its own) the index among the roots is unique.
  if (!parent) return TowerPointStages::MakeCampId(stateOrder, self.GetSiblingIndex());
  int slot = 0;
  for (int i = 0, own = self.GetSiblingIndex(); i < own; ++i)
    if (parent->GetChild(i).gameObject().GetComponent<CampTowerPointView>()) ++slot;
  return TowerPointStages::MakeCampId(stateOrder, slot);
}

std::string CampTowerPointMediator::FormerPointId(int stateOrder) const {
  return BaseTowerPointMediator::PointId(stateOrder);
}

}  // namespace player
