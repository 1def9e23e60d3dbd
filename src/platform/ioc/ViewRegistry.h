// The meeting point of views and the context, published as a world facility. Views
// register on Awake and unregister on OnDestroy; while a context's MediationBinder is
// attached they go straight to it, otherwise they wait, in registration order, for the next
// context to attach. Owned by the application (or a test), never global.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_set>

namespace platform::ioc {

class MediationBinder;
class View;

class ViewRegistry {
 public:
  ViewRegistry() = default;
  // Detaches the context (its mediators are removed) and forgets every view.
  ~ViewRegistry();
  ViewRegistry(const ViewRegistry&) = delete;
  ViewRegistry& operator=(const ViewRegistry&) = delete;

  void Register(View& view);
  void Unregister(View& view);

  // Waiting views are handed over at once. A second context replaces the first one
  // (with a warning): the first one's mediators are removed.
  void Attach(MediationBinder& binder);
  // Removes every mediator of that binder; views registered afterwards wait again.
  void Detach(MediationBinder& binder);

  MediationBinder* attached() const { return binder_; }
  size_t WaitingCount() const { return waiting.size(); }

 private:
  std::unordered_set<View*> views;  // every registered view, to clear its link on teardown
  std::deque<View*> waiting;
  MediationBinder* binder_ = nullptr;
  bool draining = false;  // handing waiting views over: new ones queue behind them
};

}  // namespace platform::ioc
