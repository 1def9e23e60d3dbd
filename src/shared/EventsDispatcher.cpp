#include "shared/EventsDispatcher.h"

#include <algorithm>

namespace shared {

std::map<Events, std::vector<std::shared_ptr<Listener>>>& EventsDispatcher::Listeners() {
  static std::map<Events, std::vector<std::shared_ptr<Listener>>> lists;
  return lists;
}

std::map<Events, std::vector<std::shared_ptr<ListenerWithData>>>& EventsDispatcher::DataListeners() {
  static std::map<Events, std::vector<std::shared_ptr<ListenerWithData>>> lists;
  return lists;
}

template <class L>
static void AddSorted(std::vector<std::shared_ptr<L>>& list, std::shared_ptr<L> listener) {
  list.push_back(std::move(listener));
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
}

void EventsDispatcher::AddListener(Events e, std::shared_ptr<Listener> listener) {
  AddSorted(Listeners()[e], std::move(listener));
}

void EventsDispatcher::AddListener(Events e, std::shared_ptr<ListenerWithData> listener) {
  AddSorted(DataListeners()[e], std::move(listener));
}

void EventsDispatcher::RemoveListener(Events e, const std::shared_ptr<Listener>& listener) {
  auto& list = Listeners()[e];
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

void EventsDispatcher::RemoveListener(Events e, const std::shared_ptr<ListenerWithData>& listener) {
  auto& list = DataListeners()[e];
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

void EventsDispatcher::Dispatch(Events e) {
  auto copy = Listeners()[e];  // a listener may remove itself
  for (auto& l : copy)
    if (l->action) l->action();
}

void EventsDispatcher::Dispatch(Events e, const std::any& data) {
  auto copy = DataListeners()[e];
  for (auto& l : copy)
    if (l->actionWithData) l->actionWithData(data);
}

size_t EventsDispatcher::ListenerCount(Events e) { return Listeners()[e].size() + DataListeners()[e].size(); }

}  // namespace shared
