/*
 * Keeps the hub and the local lists in step: AddListener gives the hub a shared pointer and stores
 * the same pointer with its event, so RemoveListeners can later hand back that very object.
 */
#include "shared/ListenerBase.h"

#include "shared/Debugger.h"

namespace shared {

void ListenerBase::Listen(EventsDispatcher& hub) {
  // Must run while dispatcher still points at the old hub; after the switch the old registrations
  // could no longer be reached.
  RemoveListeners();
  dispatcher = &hub;
  AddListeners();
}

void ListenerBase::AddListener(Events e, std::function<void()> action, int order) {
  if (!dispatcher) {
    Debugger::LogError("ListenerBase -> AddListener outside AddListeners: no hub to listen to");
    return;
  }
  auto l = std::make_shared<Listener>(Listener{std::move(action), order});
  dispatcher->AddListener(e, l);
  listeners.emplace_back(e, std::move(l));
}

void ListenerBase::AddListener(Events e, std::function<void(const std::any&)> action, int order) {
  if (!dispatcher) {
    Debugger::LogError("ListenerBase -> AddListener outside AddListeners: no hub to listen to");
    return;
  }
  auto l = std::make_shared<ListenerWithData>(ListenerWithData{std::move(action), order});
  dispatcher->AddListener(e, l);
  listenersWithData.emplace_back(e, std::move(l));
}

void ListenerBase::RemoveListeners() {
  // Null until the first Listen, when both lists are empty too.
  if (dispatcher) {
    for (auto& [e, l] : listeners) dispatcher->RemoveListener(e, l);
    for (auto& [e, l] : listenersWithData) dispatcher->RemoveListener(e, l);
  }
  listeners.clear();
  listenersWithData.clear();
}

}  // namespace shared
