// The pool of effect objects made from one template: idle effects wait deactivated under the
// pool's container (activation plays them again) and are reset when they come back.
// Effects keep a WeakRef to their pool.
#pragma once

#include "app/ObjectPool.h"

namespace player {

class IFx;

struct FxPoolTraits {
  static constexpr const char* Pool = "FxObjectPool";
  static constexpr const char* Item = "Effect";
  static platform::core::GameObject& ObjectOf(IFx& fx);
  static void OnTake(IFx&) {}
  static void OnRelease(IFx& fx);
};

class FxObjectPool : public app::ObjectPool<IFx, FxPoolTraits> {
 public:
  using ObjectPool::ObjectPool;
};

}  // namespace player
