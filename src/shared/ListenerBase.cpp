#include "shared/ListenerBase.h"

namespace shared {

void ListenerBase::AddListener(Events e, std::function<void()> action, int order) {
  auto l = std::make_shared<Listener>(Listener{std::move(action), order});
  EventsDispatcher::AddListener(e, l);
  listeners.emplace_back(e, std::move(l));
}

void ListenerBase::AddListener(Events e, std::function<void(const std::any&)> action, int order) {
  auto l = std::make_shared<ListenerWithData>(ListenerWithData{std::move(action), order});
  EventsDispatcher::AddListener(e, l);
  listenersWithData.emplace_back(e, std::move(l));
}

void ListenerBase::RemoveListeners() {
  for (auto& [e, l] : listeners) EventsDispatcher::RemoveListener(e, l);
  for (auto& [e, l] : listenersWithData) EventsDispatcher::RemoveListener(e, l);
  listeners.clear();
  listenersWithData.clear();
}

}  // namespace shared
