// Listeners of an event that happens once (the SDK has started, the remote configuration is
// ready): each is called at most once, when Fire runs; one removed meanwhile, even by an
// earlier listener of the same Fire, is not called.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform::sdk {

class OnceListeners {
 public:
  // Returns an id for Remove; 0 (and nothing kept) for an empty listener.
  int Add(std::function<void()> listener);
  void Remove(int id);
  // Calls every listener added so far and forgets them all.
  void Fire();

 private:
  int nextId = 1;
  std::vector<std::pair<int, std::function<void()>>> listeners;
  // The listeners being called by Fire (removals reach them).
  std::vector<std::pair<int, std::function<void()>>>* firing = nullptr;
};

}  // namespace platform::sdk
