// A typed multicast event with zero to three payload values. Game signals derive from it:
// `struct OnPlayerCampAttackedSignal : platform::ioc::Signal<float> {};`. Dispatch is
// synchronous and calls listeners in the order they were added; a listener removed during a
// dispatch is not called later in it, one added during a dispatch waits for the next one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/ioc/Connection.h"
#include "platform/ioc/SignalBase.h"

namespace platform::ioc {

template <class... Args>
class Signal : public SignalBase {
  static_assert(sizeof...(Args) <= 3, "a signal carries at most three payload values");

 public:
  using Listener = std::function<void(Args...)>;

  Connection AddListener(Listener listener) {
    const uint32_t id = nextId++;
    slots.push_back({id, true, std::move(listener)});
    return MakeConnection(id);
  }
  void RemoveListener(const Connection& connection) {
    if (connection.Belongs(this)) Disconnect(connection.id());
  }

  void Dispatch(const Args&... args) {
    // Listeners added meanwhile sit past the end captured here; a deque keeps the running
    // listener in place when one is appended.
    const size_t count = slots.size();
    ++depth;
    for (size_t i = 0; i < count; ++i) {
      Slot& slot = slots[i];
      if (slot.alive) slot.fn(args...);
    }
    if (--depth == 0 && dead > 0) Compact();
  }

  size_t ListenerCount() const { return slots.size() - dead; }

 private:
  struct Slot {
    uint32_t id;
    bool alive;
    Listener fn;
  };

  // Slots stay sorted by id: ids grow and compaction keeps the order.
  typename std::deque<Slot>::iterator FindSlot(uint32_t id) {
    auto it = std::lower_bound(slots.begin(), slots.end(), id, [](const Slot& s, uint32_t v) { return s.id < v; });
    return (it != slots.end() && it->id == id && it->alive) ? it : slots.end();
  }
  void Disconnect(uint32_t id) override {
    auto it = FindSlot(id);
    if (it == slots.end()) return;
    if (depth > 0) {
      // The listener may be the one running: mark it, free it when the dispatch ends.
      it->alive = false;
      ++dead;
    } else {
      slots.erase(it);
    }
  }
  bool IsListening(uint32_t id) const override { return const_cast<Signal*>(this)->FindSlot(id) != slots.end(); }
  void Compact() {
    std::erase_if(slots, [](const Slot& s) { return !s.alive; });
    dead = 0;
  }

  std::deque<Slot> slots;
  uint32_t nextId = 1;
  size_t dead = 0;
};

}  // namespace platform::ioc
