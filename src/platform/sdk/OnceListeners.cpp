#include "platform/sdk/OnceListeners.h"

#include <algorithm>

namespace platform::sdk {

int OnceListeners::Add(std::function<void()> listener) {
  if (!listener) return 0;
  const int id = nextId++;
  listeners.emplace_back(id, std::move(listener));
  return id;
}

void OnceListeners::Remove(int id) {
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
  if (firing)
    for (auto& entry : *firing)
      if (entry.first == id) entry.second = nullptr;
}

void OnceListeners::Fire() {
  std::vector<std::pair<int, std::function<void()>>> pending = std::move(listeners);
  listeners.clear();
  firing = &pending;
  for (auto& [id, listener] : pending) {
    if (!listener) continue;  // removed by an earlier listener
    // A listener may remove itself while it runs: call a copy.
    std::function<void()> call = listener;
    call();
  }
  firing = nullptr;
}

}  // namespace platform::sdk
