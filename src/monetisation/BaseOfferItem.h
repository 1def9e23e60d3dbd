// One item slot of an offer panel: the item kind it takes, its description text and a
// picture holder whose child named like the item's icon is the one shown.
#pragma once

#include "platform/core/Component.h"
#include "shared/SharedEnums.h"

namespace platform::ui {
class Text;
}
namespace data {
class ItemData;
}

namespace monetisation {

class BaseOfferItem : public platform::core::Component {
 public:
  shared::ItemType type = shared::ItemType::Currency_Soft;
  platform::ui::Text* descriptionText = nullptr;
  platform::core::GameObject* icon = nullptr;

  void Fill(const data::ItemData& item);
  void Visit(platform::content::FieldVisitor& v) override;
};

// Shows the child of `holder` named `name` and hides its siblings; nothing when none matches.
void ShowNamedChild(platform::core::GameObject* holder, const std::string& name);

}  // namespace monetisation
