/*
 * Keeps two separate sets of listeners per event, one called without data and one with it, and
 * calls them in ascending order. A dispatch reaches only the set matching its arguments.
 */
#include "shared/EventsDispatcher.h"

#include <algorithm>

namespace shared {

template <class L>
static void AddSorted(std::vector<std::shared_ptr<L>>& list, std::shared_ptr<L> listener) {
  list.push_back(std::move(listener));
  // The sort is not stable, so listeners with equal order may run in any sequence. The listener
  // must not be null, since its order is read here.
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
}

template <class L>
static size_t CountOf(const std::map<Events, std::vector<std::shared_ptr<L>>>& lists, Events e) {
  // Uses find because indexing would insert an empty list, which a const map does not allow.
  auto it = lists.find(e);
  return it == lists.end() ? 0 : it->second.size();
}

void EventsDispatcher::AddListener(Events e, std::shared_ptr<Listener> listener) {
  AddSorted(listeners_[e], std::move(listener));
}

void EventsDispatcher::AddListener(Events e, std::shared_ptr<ListenerWithData> listener) {
  AddSorted(dataListeners[e], std::move(listener));
}

void EventsDispatcher::RemoveListener(Events e, const std::shared_ptr<Listener>& listener) {
  auto& list = listeners_[e];
  // Compares pointers, so the caller must pass the same listener object it added; repeated entries
  // all go at once.
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

void EventsDispatcher::RemoveListener(Events e, const std::shared_ptr<ListenerWithData>& listener) {
  auto& list = dataListeners[e];
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

void EventsDispatcher::Dispatch(Events e) {
  // The copy also means that a listener removed during the dispatch still runs this time, and one
  // added waits for the next.
  auto copy = listeners_[e];  // a listener may remove itself
  for (auto& l : copy)
    if (l->action) l->action();
}

void EventsDispatcher::Dispatch(Events e, const std::any& data) {
  auto copy = dataListeners[e];
  for (auto& l : copy)
    if (l->actionWithData) l->actionWithData(data);
}

size_t EventsDispatcher::ListenerCount(Events e) const { return CountOf(listeners_, e) + CountOf(dataListeners, e); }

}  // namespace shared
