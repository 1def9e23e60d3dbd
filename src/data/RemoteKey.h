// One remote configuration key: its name (the first letter gives the type: B_ bool, I_ int,
// F_ double, S_ text) and the default used when the configuration lacks the key.
#pragma once

#include <string_view>

namespace data {

template <class T>
struct RemoteKey {
  std::string_view Name;
  T Default;
};

}  // namespace data
