// The view -> mediator table of one context, and the mediators it made. A registering
// view is looked up by its exact class (a derived view class needs its own row); with a row
// it gets a fresh mediator, given its view and injected; then the view itself is injected
// when its class declares `void Inject(Injector&)`, and the mediator registers. A view or
// mediator missing a required binding gets no mediator (the injector has said what is
// missing). Views without a row get nothing. The binder learns about views through the
// ViewRegistry it is attached to.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/ioc/BindingRecord.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"
#include "platform/ioc/View.h"

namespace platform::ioc {

class ViewRegistry;

class MediationBinder {
 public:
  explicit MediationBinder(Injector& injector) : injector_(injector) {}
  // Detaches from its registry and removes every mediator it made.
  ~MediationBinder();
  MediationBinder(const MediationBinder&) = delete;
  MediationBinder& operator=(const MediationBinder&) = delete;

  template <class V, class M>
  void Bind() {
    static_assert(std::is_base_of_v<View, V>, "mediated classes derive from platform::ioc::View");
    static_assert(std::is_base_of_v<Mediator, M>, "mediators derive from platform::ioc::Mediator");
    AddRow(std::type_index(typeid(V)), &MakeMediator<V, M>,
           {core::TypeName<V>(), core::TypeName<M>(), BindingKind::Mediation});
  }

  // From the registry.
  void OnViewRegistered(View& view);
  void OnViewRemoved(View& view);
  // OnRemove and destruction of every mediator, last made first.
  void RemoveAll();
  // Leaves the registry (if attached) and removes every mediator.
  void Detach();

  Mediator* MediatorFor(const View& view) const;
  size_t MediatorCount() const { return mediators.size(); }
  bool attached() const { return registry_ != nullptr; }
  const std::vector<BindingRecord>& Records() const { return records; }

 private:
  friend class ViewRegistry;
  using Factory = std::unique_ptr<Mediator> (*)(View&, Injector&);
  struct Entry {
    View* view;
    std::unique_ptr<Mediator> mediator;
  };

  // Null when a required binding of the mediator or of the view is missing.
  template <class V, class M>
  static std::unique_ptr<Mediator> MakeMediator(View& view, Injector& injector) {
    auto mediator = std::make_unique<M>();
    V* typed = static_cast<V*>(&view);
    if constexpr (requires { mediator->view = typed; }) mediator->view = typed;
    const bool mediatorComplete = injector.InjectInto(*mediator);
    // The view's own list by its concrete class, so that OnRegister finds it filled.
    const bool viewComplete = injector.InjectInto(*typed);
    if (!mediatorComplete || !viewComplete) return nullptr;
    return mediator;
  }
  void AddRow(std::type_index view, Factory factory, BindingRecord record);

  Injector& injector_;
  std::unordered_map<std::type_index, Factory> rows;
  std::vector<Entry> mediators;  // creation order
  std::vector<BindingRecord> records;
  ViewRegistry* registry_ = nullptr;
};

}  // namespace platform::ioc
