// Readable type names without RTTI name mangling ("data::DataManager"), used by the
// injector's records and by error messages.
#pragma once

#include <string_view>

namespace platform::core {

template <class T>
constexpr std::string_view TypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  const auto start = name.find("T = ") + 4;
  const auto end = name.find_first_of(";]", start);
  return name.substr(start, end - start);
}

// The name without its namespaces ("DataManager").
template <class T>
constexpr std::string_view ShortTypeName() {
  std::string_view name = TypeName<T>();
  const auto colon = name.rfind("::");
  return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

}  // namespace platform::core
