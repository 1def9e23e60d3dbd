// A cheap identity for a C++ type: the address of a per-type constant. The injector and the
// command payloads look types up by it, so a lookup hashes a pointer instead of a type name.
// const and volatile are ignored: a `const CommonOptions*` field finds the CommonOptions binding.
#pragma once

#include <type_traits>

namespace platform::ioc {

using TypeKey = const void*;

namespace detail {
template <class T>
inline constexpr char typeTag = 0;
}

template <class T>
constexpr TypeKey KeyOf() {
  return &detail::typeTag<std::remove_cv_t<T>>;
}

}  // namespace platform::ioc
