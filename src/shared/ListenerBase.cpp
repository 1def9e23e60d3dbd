#include "shared/ListenerBase.h"

#include "shared/Debugger.h"
#include "platform/core/World.h"

namespace shared {

EventsDispatcher* ListenerBase::Dispatcher() {
  if (!dispatcher_) dispatcher_ = world().Facility<EventsDispatcher>();
  if (!dispatcher_) Debugger::LogError("ListenerBase -> No events dispatcher: a listener was not registered");
  return dispatcher_;
}

void ListenerBase::AddListener(Events e, std::function<void()> action, int order) {
  EventsDispatcher* hub = Dispatcher();
  if (!hub) return;
  auto l = std::make_shared<Listener>(Listener{std::move(action), order});
  hub->AddListener(e, l);
  listeners.emplace_back(e, std::move(l));
}

void ListenerBase::AddListener(Events e, std::function<void(const std::any&)> action, int order) {
  EventsDispatcher* hub = Dispatcher();
  if (!hub) return;
  auto l = std::make_shared<ListenerWithData>(ListenerWithData{std::move(action), order});
  hub->AddListener(e, l);
  listenersWithData.emplace_back(e, std::move(l));
}

void ListenerBase::RemoveListeners() {
  if (dispatcher_) {
    for (auto& [e, l] : listeners) dispatcher_->RemoveListener(e, l);
    for (auto& [e, l] : listenersWithData) dispatcher_->RemoveListener(e, l);
  }
  listeners.clear();
  listenersWithData.clear();
}

}  // namespace shared
