#include "player/fx/ShootFx.h"

#include "platform/content/FieldVisitor.h"

namespace player {

void ShootFx::Visit(platform::content::FieldVisitor& v) {
  BaseFx::Visit(v);
  // "type" names the component in content files, so the muzzle kind is authored as shootFxType.
  v.Field("shootFxType", type);
}

}  // namespace player
