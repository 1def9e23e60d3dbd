// The soldier's look for the skin he wears: each skin recolours his uniform (the listed body
// parts take the skin's material) and shows its own gear. An empty skin id is the default
// uniform. Skins are content: a new one is a row here and a material in Materials.json.
#pragma once

#include <string>
#include <vector>

#include "platform/content/FieldVisitor.h"
#include "platform/ioc/View.h"

namespace platform::ioc {
class Injector;
}
namespace platform::render {
class MaterialLibrary;
class MeshRenderer;
}  // namespace platform::render

namespace player {

struct SoldierSkinInfo {
  std::string Id;
  std::string Material;                        // for every uniform part
  platform::core::GameObject* Gear = nullptr;  // shown only with this skin (may be absent)
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("Material", Material);
    v.Field("Gear", Gear);
  }
};

class SoldierSkinView : public platform::ioc::View {
 public:
  std::vector<platform::render::MeshRenderer*> uniformParts;
  std::string defaultMaterial = "Soldier";
  std::vector<SoldierSkinInfo> skins;

  void Inject(platform::ioc::Injector& in);
  // The uniform parts are those whose material name holds "Soldier"; they take the skin's
  // material. False (the default uniform worn) for a skin id with no row or material.
  bool Wear(const std::string& skinId);
  const std::string& Worn() const { return worn; }

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  std::string worn;
  platform::render::MaterialLibrary* materials = nullptr;
};

}  // namespace player
