// Component types known to content files, by name. Each library registers its components
// from one explicit function (RegisterXxxComponents), called by the game's start-up and by
// tests, so that nothing depends on static initialisation order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/TypeName.h"

namespace platform::content {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<core::Component>()> create;
    uint8_t hooks = 0;
    std::type_index type = std::type_index(typeid(void));
  };

  // Registers T under its class name without namespaces, or under the given name.
  template <class T>
  void Register(std::string name = std::string(core::ShortTypeName<T>())) {
    Entry e;
    e.name = name;
    e.create = [] { return std::make_unique<T>(); };
    e.hooks = core::Component::HooksOf<T>();
    e.type = std::type_index(typeid(T));
    byType[e.type] = name;
    entries[name] = std::move(e);
  }

  const Entry* Find(std::string_view name) const {
    auto it = entries.find(std::string(name));
    return it == entries.end() ? nullptr : &it->second;
  }
  const Entry* FindByType(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : Find(it->second);
  }

  // Adds a registered component to an object; with runLifeCycle false it waits for the
  // object's construction to finish.
  core::Component* Add(core::GameObject& object, const Entry& entry, bool runLifeCycle = true) const;

 private:
  std::unordered_map<std::string, Entry> entries;
  std::unordered_map<std::type_index, std::string> byType;
};

}  // namespace platform::content
