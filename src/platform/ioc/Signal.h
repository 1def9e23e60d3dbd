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
    const uint32_t id = nextId_++;
    slots_.push_back({id, true, std::move(listener)});
    return MakeConnection(id);
  }
  void RemoveListener(const Connection& connection) {
    if (connection.Belongs(this)) Disconnect(connection.id());
  }

  void Dispatch(const Args&... args) {
    // Listeners added meanwhile sit past the end captured here; a deque keeps the running
    // listener in place when one is appended.
    const size_t count = slots_.size();
    ++depth_;
    for (size_t i = 0; i < count; ++i) {
      Slot& slot = slots_[i];
      if (slot.alive) slot.fn(args...);
    }
    if (--depth_ == 0 && dead_ > 0) Compact();
  }

  size_t ListenerCount() const { return slots_.size() - dead_; }

 private:
  struct Slot {
    uint32_t id;
    bool alive;
    Listener fn;
  };

  // Slots stay sorted by id: ids grow and compaction keeps the order.
  typename std::deque<Slot>::iterator FindSlot(uint32_t id) {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), id, [](const Slot& s, uint32_t v) { return s.id < v; });
    return (it != slots_.end() && it->id == id && it->alive) ? it : slots_.end();
  }
  void Disconnect(uint32_t id) override {
    auto it = FindSlot(id);
    if (it == slots_.end()) return;
    if (depth_ > 0) {
      // The listener may be the one running: mark it, free it when the dispatch ends.
      it->alive = false;
      ++dead_;
    } else {
      slots_.erase(it);
    }
  }
  bool IsListening(uint32_t id) const override {
    return const_cast<Signal*>(this)->FindSlot(id) != slots_.end();
  }
  void Compact() {
    std::erase_if(slots_, [](const Slot& s) { return !s.alive; });
    dead_ = 0;
  }

  std::deque<Slot> slots_;
  uint32_t nextId_ = 1;
  size_t dead_ = 0;
};

}  // namespace platform::ioc
