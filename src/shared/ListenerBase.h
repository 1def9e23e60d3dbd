// Base of components that listen to the old event hub (the world's EventsDispatcher): what
// it registers is remembered and unregistered when the object is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "shared/EventsDispatcher.h"
#include "platform/core/Component.h"

namespace shared {

class ListenerBase : public platform::core::Component {
 public:
  static constexpr int DefaultOrder = 1;

  void Awake() override { AddListeners(); }
  void OnDestroy() override { RemoveListeners(); }

 protected:
  virtual void AddListeners() {}
  void AddListener(Events e, std::function<void()> action, int order = DefaultOrder);
  void AddListener(Events e, std::function<void(const std::any&)> action, int order = DefaultOrder);
  void RemoveListeners();

 private:
  // The world's hub; null (with the error logged) when the world has none.
  EventsDispatcher* Dispatcher();

  std::vector<std::pair<Events, std::shared_ptr<Listener>>> listeners;
  std::vector<std::pair<Events, std::shared_ptr<ListenerWithData>>> listenersWithData;
  EventsDispatcher* dispatcher_ = nullptr;  // the hub the remembered pairs went to
};

}  // namespace shared
