// The old event hub, kept for components that still derive from ListenerBase.
// Listeners are kept per event, sorted by their order (smallest first) when added.
// GameApplication owns the run's one, so its lists outlive main-scene reloads; components
// reach it as a world facility, context objects by injection (bound as a value).
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace shared {

enum class Events {
  OnTouchBegan = 0,
  OnTouchMoved = 1,
  OnTouchEnd = 2,
  OnIcicleTrigger = 3,
  OnObstacleTouch = 4,
  OnStartGame = 5
};

struct Listener {
  std::function<void()> action;
  int order = 1;
};

struct ListenerWithData {
  std::function<void(const std::any&)> actionWithData;
  int order = 1;
};

class EventsDispatcher {
 public:
  void AddListener(Events e, std::shared_ptr<Listener> listener);
  void AddListener(Events e, std::shared_ptr<ListenerWithData> listener);
  void RemoveListener(Events e, const std::shared_ptr<Listener>& listener);
  void RemoveListener(Events e, const std::shared_ptr<ListenerWithData>& listener);
  void Dispatch(Events e);
  void Dispatch(Events e, const std::any& data);
  size_t ListenerCount(Events e) const;

 private:
  std::map<Events, std::vector<std::shared_ptr<Listener>>> listeners_;
  std::map<Events, std::vector<std::shared_ptr<ListenerWithData>>> dataListeners;
};

}  // namespace shared
