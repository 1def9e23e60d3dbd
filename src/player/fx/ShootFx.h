// A muzzle effect: a BaseFx whose template also records which muzzle type it is, for
// designers (the pools are keyed by type already, so code never reads it).
#pragma once

#include "player/fx/BaseFx.h"

namespace player {

class ShootFx : public BaseFx {
 public:
  int type = 0;

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace player
