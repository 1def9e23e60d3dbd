// The plane's mediator: BaseEnemyMediator with its view's type; everything the plane does
// differently is in PlaneEnemyView.
#pragma once

#include "campaign/BaseEnemyMediator.h"
#include "campaign/PlaneEnemyView.h"

namespace campaign {

class PlaneEnemyMediator : public BaseEnemyMediator {
 public:
  // Set by the context before injection.
  PlaneEnemyView* view = nullptr;

  BaseEnemyView* BaseView() const override { return view; }
};

}  // namespace campaign
