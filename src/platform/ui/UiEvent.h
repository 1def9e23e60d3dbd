// A widget's event (a button's onClick, a slider's onValueChanged): listeners added by id,
// called in the order they were added. Listeners may add or remove listeners while the
// event runs; added ones wait for the next invocation, removed ones are not called.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    const int id = nextId++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; }),
                     listeners_.end());
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
      const bool stillThere =
          std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& l) { return l.id == e.id; });
      if (stillThere) e.fn(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId = 1;
};

}  // namespace platform::ui
