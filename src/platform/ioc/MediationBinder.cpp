/*
 * Turns registered views into running mediators and takes them down again. The registry calls in
 * when a view comes or goes, while teardown leaves the registry first and then empties the list. A
 * mediator leaves the list before its OnRemove runs, so nested calls cannot reach it twice.
 */
#include "platform/ioc/MediationBinder.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/ioc/ViewRegistry.h"

namespace platform::ioc {

MediationBinder::~MediationBinder() { Detach(); }

void MediationBinder::Detach() {
  // The registry's Detach already calls RemoveAll, so the call below then finds an empty list; it
  // does the work when no registry is attached.
  if (registry_) registry_->Detach(*this);
  RemoveAll();
}

void MediationBinder::AddRow(std::type_index view, Factory factory, BindingRecord record) {
  auto [it, added] = rows.try_emplace(view, factory);
  if (!added) {
    core::Log::Warning("MediationBinder -> Mediator replaced for view: " + std::string(record.type));
    // The new factory serves later registrations only: mediators already made stay, and the
    // records keep both rows.
    it->second = factory;
  }
  records.push_back(record);
}

void MediationBinder::OnViewRegistered(View& view) {
  auto row = rows.find(std::type_index(typeid(view)));
  // A view that already has a mediator is skipped, so it never gets a second one.
  if (row == rows.end() || MediatorFor(view)) return;
  std::unique_ptr<Mediator> mediator = row->second(view, injector_);
  if (!mediator) return;
  // Listed before OnRegister so that a view destroyed from inside it finds its mediator.
  mediators.push_back({&view, std::move(mediator)});
  mediators.back().mediator->OnRegister();
}

void MediationBinder::OnViewRemoved(View& view) {
  auto it = std::find_if(mediators.begin(), mediators.end(), [&](const Entry& e) { return e.view == &view; });
  if (it == mediators.end()) return;
  // Out of the list first: OnRemove may destroy other views, which come back here.
  std::unique_ptr<Mediator> mediator = std::move(it->mediator);
  mediators.erase(it);
  mediator->OnRemove();
}

void MediationBinder::RemoveAll() {
  while (!mediators.empty()) {
    std::unique_ptr<Mediator> mediator = std::move(mediators.back().mediator);
    mediators.pop_back();
    mediator->OnRemove();
  }
}

Mediator* MediationBinder::MediatorFor(const View& view) const {
  for (const Entry& e : mediators)
    if (e.view == &view) return e.mediator.get();
  return nullptr;
}

}  // namespace platform::ioc
