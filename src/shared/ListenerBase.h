// Base of components that listen to the old event hub (an EventsDispatcher that its owner
// hands over with Listen): what it registers is remembered and unregistered when the object
// is destroyed or listens to another hub.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "shared/EventsDispatcher.h"

namespace shared {

class ListenerBase : public platform::core::Component {
 public:
  static constexpr int DefaultOrder = 1;

  // Registers this object's listeners with the hub (once: listening again moves them).
  void Listen(EventsDispatcher& hub);
  void OnDestroy() override { RemoveListeners(); }

 protected:
  virtual void AddListeners() {}
  void AddListener(Events e, std::function<void()> action, int order = DefaultOrder);
  void AddListener(Events e, std::function<void(const std::any&)> action, int order = DefaultOrder);
  void RemoveListeners();

 private:
  std::vector<std::pair<Events, std::shared_ptr<Listener>>> listeners;
  std::vector<std::pair<Events, std::shared_ptr<ListenerWithData>>> listenersWithData;
  EventsDispatcher* dispatcher = nullptr;  // the hub the remembered pairs went to
};

}  // namespace shared
