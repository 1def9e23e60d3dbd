// Small list helpers: the last element, and a uniformly random element (optionally removed).
#pragma once

#include <vector>

#include "platform/core/Random.h"

namespace shared {

class ListsHelper {
 public:
  // The last element, or null for an empty list.
  template <class T>
  static T* Last(std::vector<T>& list) {
    return list.empty() ? nullptr : &list.back();
  }
  template <class T>
  static const T* Last(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list.back();
  }
  // An element at a uniformly random index; the list must not be empty.
  template <class T>
  static T RandomElement(std::vector<T>& list, bool removeElement, platform::core::Random& random) {
    const int index = random.Range(0, static_cast<int>(list.size()));
    T element = list[static_cast<size_t>(index)];
    if (removeElement) list.erase(list.begin() + index);
    return element;
  }
};

}  // namespace shared
