// The running application's version, bound as a value by the composition root. A save whose
// BundleId differs from it belongs to another version and is dropped at start.
#pragma once

#include <string>

namespace data {

struct AppVersion {
  std::string BundleId;
};

}  // namespace data
