// Looking a component up by type, fast. For each pair (a component's own class, the type
// asked for) the table remembers where the asked-for part sits in the component, or that
// the component is not one, so that a look-up is a probe of a small table instead of a
// dynamic_cast, which compares class names as strings on every step that fails. The
// first look-up of a pair does the dynamic_cast and records its answer: for one class the
// answer never changes. Used from the main thread only, like the objects it serves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"

namespace platform::core {

class TypeCasts {
 public:
  template <class T>
  T* Cast(Component* component) {
    if (!component) return nullptr;
    Entry& e = Find(&typeid(*component), &typeid(T));
    if (!e.known) {
      T* cast = dynamic_cast<T*>(component);
      e.known = true;
      e.isA = cast != nullptr;
      if (cast)
        e.offset = reinterpret_cast<const volatile char*>(cast) - reinterpret_cast<const volatile char*>(component);
      return cast;
    }
    if (!e.isA) return nullptr;
    return static_cast<T*>(static_cast<void*>(reinterpret_cast<char*>(component) + e.offset));
  }

  size_t size() const { return used; }

 private:
  struct Entry {
    const std::type_info* from = nullptr;
    const std::type_info* to = nullptr;
    std::ptrdiff_t offset = 0;
    bool known = false;
    bool isA = false;
  };
  // The entry of the pair, added (not yet known) when missing.
  Entry& Find(const std::type_info* from, const std::type_info* to);
  void Grow();

  std::vector<Entry> slots;  // open addressing, a power of two long
  size_t used = 0;
};

}  // namespace platform::core
