/*
 * Finds the row for a skin id, switches gear and uniform material to match it, and remembers the
 * id for the mediator's comparison.
 */
#include "player/soldier/SoldierSkinView.h"

#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace player {

void SoldierSkinView::Visit(platform::content::FieldVisitor& v) {
  v.Field("uniformParts", uniformParts);
  v.Field("defaultMaterial", defaultMaterial);
  v.Field("skins", skins);
}

void SoldierSkinView::Inject(platform::ioc::Injector& in) { in.Optional(materials); }

bool SoldierSkinView::Wear(const std::string& skinId) {
  const SoldierSkinInfo* skin = nullptr;
  for (const SoldierSkinInfo& s : skins)
    if (!skinId.empty() && s.Id == skinId) skin = &s;
  // With no match skin is null, so no address equals it and each row's gear is switched off.
  for (const SoldierSkinInfo& s : skins)
    if (s.Gear) s.Gear->SetActive(&s == skin);
  const std::string& name = skin && !skin->Material.empty() ? skin->Material : defaultMaterial;
  const platform::render::Material* material = materials ? materials->Find(name) : nullptr;
  if (material)
    for (platform::render::MeshRenderer* part : uniformParts)
      if (part) part->ReplaceMaterial(defaultMaterial, *material);
  // An unknown id is remembered as empty, the same as the default uniform.
  worn = skin ? skin->Id : std::string();
  return (skin && material) || skinId.empty();
}

}  // namespace player
