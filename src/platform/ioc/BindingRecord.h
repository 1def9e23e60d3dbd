// One line of a context's wiring, kept in binding order so tests can check what was bound
// and in which order: the requested type, what serves it, and the kind of binding.
#pragma once

#include <string_view>

namespace platform::ioc {

enum class BindingKind { Singleton, Value, Alias, Signal, Once, Pooled, Mediation };

struct BindingRecord {
  std::string_view type;    // the requested type (signal type for commands, view type for mediation)
  std::string_view target;  // the implementation, command or mediator; the type itself for plain
                            // singletons; for an alias, the type whose instance it hands out
  BindingKind kind;
};

}  // namespace platform::ioc
