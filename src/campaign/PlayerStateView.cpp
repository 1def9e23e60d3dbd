/*
 * Supplies the home state's empty wave list and hands its designer fields to the visitor by name.
 */
#include "campaign/PlayerStateView.h"

#include "platform/content/FieldVisitor.h"

namespace campaign {

const std::vector<platform::core::GameObject*>& PlayerStateView::AttackWaveObjects() const {
  // Static because the method returns a reference, which must stay valid after the call.
  static const std::vector<platform::core::GameObject*> none;
  return none;
}

void PlayerStateView::Visit(platform::content::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("order", order);
  v.Field("towerPoints", towerPoints);
  v.Field("winShowingObjects", winShowingObjects);
  v.Field("campTowerPointType", campTowerPointType);
}

}  // namespace campaign
