#include "platform/ioc/Injector.h"

#include <string>

#include "platform/core/Log.h"

namespace platform::ioc {

Injector::~Injector() {
  tearingDown = true;
  // One by one from the back: a destructor may still look at the singletons made before it.
  while (!owned.empty()) {
    Owned last = owned.back();
    owned.pop_back();
    last.destroy(last.object);
  }
}

void Injector::AddEntry(TypeKey key, void* instance, void (*create)(Injector&, Entry&), BindingRecord record) {
  auto [it, added] = entries.try_emplace(key);
  if (!added) core::Log::Warning("Injector -> Binding replaced for type: " + std::string(record.type));
  it->second.instance = instance;
  it->second.create = create;
  records.push_back(record);
}

void Injector::CreateInstance(Entry& e) {
  // A singleton is not part of the dispatch that happened to ask for it first.
  const size_t saved = payloadFrom;
  payloadFrom = payload.size();
  e.create(*this, e);
  payloadFrom = saved;
}

void Injector::ReportMissing(std::string_view type) {
  const std::string_view who = targets.empty() ? std::string_view() : targets.back().name;
  if (!targets.empty()) targets.back().missing = true;
  if (!reported.emplace(std::string(who), std::string(type)).second) return;
  if (who.empty())
    core::Log::Error("Injector -> No binding for type: " + std::string(type));
  else
    core::Log::Error("Injector -> " + std::string(who) + " needs " + std::string(type) + ", which is not bound");
}

void Injector::LogNullValue(std::string_view type) {
  core::Log::Error("Injector -> Null value bound for type: " + std::string(type));
}

}  // namespace platform::ioc
