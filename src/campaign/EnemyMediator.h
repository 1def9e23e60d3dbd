// The mediator of the plain enemy (EnemyView): BaseEnemyMediator with its view's type.
#pragma once

#include "campaign/BaseEnemyMediator.h"
#include "campaign/EnemyView.h"

namespace campaign {

class EnemyMediator : public BaseEnemyMediator {
 public:
  // Set by the context before injection.
  EnemyView* view = nullptr;

  BaseEnemyView* BaseView() const override { return view; }
};

}  // namespace campaign
