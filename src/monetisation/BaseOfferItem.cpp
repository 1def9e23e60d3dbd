/*
 * Writes an item's description into its slot and picks the slot's picture by name among the
 * children of the icon holder.
 */
#include "monetisation/BaseOfferItem.h"

#include "data/OfferRecords.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace monetisation {

void BaseOfferItem::Visit(platform::content::FieldVisitor& v) {
  v.Field("itemType", type);  // "type" names the component itself in content
  v.Field("descriptionText", descriptionText);
  v.Field("icon", icon);
}

void ShowNamedChild(platform::core::GameObject* holder, const std::string& name) {
  if (!holder || name.empty()) return;
  platform::core::Transform& t = holder->transform();
  bool found = false;
  // The match is looked up before anything is switched, so an unknown name leaves the children as
  // they were instead of hiding them all.
  for (int i = 0; i < t.childCount(); ++i) found = found || t.GetChild(i).gameObject().name == name;
  if (!found) return;
  for (int i = 0; i < t.childCount(); ++i) {
    platform::core::GameObject& child = t.GetChild(i).gameObject();
    // Children that share the name are all shown, since each is compared on its own.
    child.SetActive(child.name == name);
  }
}

void BaseOfferItem::Fill(const data::ItemData& item) {
  if (descriptionText) descriptionText->text = item.VisualInfo.Description;
  // Weapons keep the picture the panel was laid out with.
  if (type != shared::ItemType::Weapon) ShowNamedChild(icon, item.VisualInfo.Icon);
}

}  // namespace monetisation
