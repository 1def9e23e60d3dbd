// A pool of effect objects made from one template. Get hands out an idle object (activated,
// so effects that play on activation start) or makes a new one; Release deactivates it,
// puts it back under the pool's container and resets it. At most maxSize idle objects are
// kept: a returned object beyond that is destroyed, so the pool never holds more than the
// peak in use. Effects keep a WeakRef to their pool, hence the Object base.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform::core {
class GameObject;
}

namespace player {

class IFx;

class FxObjectPool : public platform::core::Object {
 public:
  // Makes one new effect (under the container); null when its template cannot be built.
  using CreateFn = std::function<IFx*()>;

  FxObjectPool(std::string name, CreateFn create, platform::core::GameObject* container, int defaultCapacity,
               int maxSize, bool collectionCheck);

  // An active effect, or null (error logged) when none can be made.
  IFx* Get();
  // Returning an effect twice, or one from elsewhere, is logged and ignored.
  void Release(IFx& fx);

  int CountActive() const;
  int CountInactive() const;
  int CountAll() const { return CountActive() + CountInactive(); }
  int maxSize() const { return maxSize_; }
  const std::string& name() const { return name_; }
  platform::core::GameObject* container() const { return container_.Get(); }

 private:
  struct Entry {
    IFx* fx;
    platform::core::WeakRef<platform::core::GameObject> object;  // the fx dies with it
  };
  static bool Alive(const Entry& e) { return e.object.Get() != nullptr; }
  static ptrdiff_t IndexOf(const std::vector<Entry>& list, const IFx& fx);
  void DropDead(std::vector<Entry>& list);

  std::string name_;
  CreateFn create_;
  platform::core::WeakRef<platform::core::GameObject> container_;
  int maxSize_;
  bool collectionCheck_;
  std::vector<Entry> active_;    // handed out, not yet returned
  std::vector<Entry> inactive_;  // idle, the most recently returned last
};

}  // namespace player
