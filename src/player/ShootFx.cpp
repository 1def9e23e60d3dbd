/*
 * Visits the fields of BaseFx first, then adds the effect's type.
 */
#include "player/ShootFx.h"

#include "platform/content/FieldVisitor.h"

namespace player {

void ShootFx::Visit(platform::content::FieldVisitor& v) {
  BaseFx::Visit(v);
  v.Field("type", type);
}

}  // namespace player
