// Names one started routine for RoutineRunner::Stop and IsRunning. A plain value: keeping
// one after its routine ended is harmless, the runner simply reports it not running.
#pragma once

#include <cstdint>

namespace platform::routines {

struct RoutineHandle {
  uint64_t id = 0;

  bool IsValid() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform::routines
