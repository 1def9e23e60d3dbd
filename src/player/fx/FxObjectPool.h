// The pool of effect objects made from one template: idle effects wait deactivated under the
// pool's container (activation plays them again) and are reset when they come back.
// Effects keep a WeakRef to their pool.
#pragma once

#include "shared/ObjectPool.h"

namespace shared {
class IFx;
}  // namespace shared
namespace player {

struct FxPoolTraits {
  static constexpr const char* Pool = "FxObjectPool";
  static constexpr const char* Item = "Effect";
  static platform::core::GameObject& ObjectOf(shared::IFx& fx);
  static void OnTake(shared::IFx&) {}
  static void OnRelease(shared::IFx& fx);
};

class FxObjectPool : public shared::ObjectPool<shared::IFx, FxPoolTraits> {
 public:
  using ObjectPool::ObjectPool;
};

}  // namespace player
