// The featured offer's panel: a plain offer panel that also shows the big picture of the
// first weapon it holds.
#pragma once

#include "monetisation/BaseOffer.h"

namespace monetisation {

class OrderOffer : public BaseOffer {
 public:
  // Children named by weapon picture; the matching one is shown.
  platform::core::GameObject* bigWeaponIcon = nullptr;

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void FillExtras(const std::vector<data::ItemData>& items) override;
};

}  // namespace monetisation
