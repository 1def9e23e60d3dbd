// The old static event hub, kept for components that still derive from ListenerBase.
// Listeners are kept per event, sorted by their order (smallest first) when added.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace shared {

enum class Events { OnTouchBegan = 0, OnTouchMoved = 1, OnTouchEnd = 2, OnIcicleTrigger = 3, OnObstacleTouch = 4, OnStartGame = 5 };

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
  static void AddListener(Events e, std::shared_ptr<Listener> listener);
  static void AddListener(Events e, std::shared_ptr<ListenerWithData> listener);
  static void RemoveListener(Events e, const std::shared_ptr<Listener>& listener);
  static void RemoveListener(Events e, const std::shared_ptr<ListenerWithData>& listener);
  static void Dispatch(Events e);
  static void Dispatch(Events e, const std::any& data);
  static size_t ListenerCount(Events e);

 private:
  static std::map<Events, std::vector<std::shared_ptr<Listener>>>& Listeners();
  static std::map<Events, std::vector<std::shared_ptr<ListenerWithData>>>& DataListeners();
};

}  // namespace shared
