// The monetisation SDK's start: whether it has initialised, and an event for when it does.
// The loading scene waits for it (within its budget) and preloads advertisements on it.
#pragma once

#include <functional>

namespace platform::sdk {

class IMonetisationSdk {
 public:
  virtual ~IMonetisationSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Called once when the SDK has initialised (never when it already has); returns an id
  // for RemoveInitializedListener.
  virtual int AddInitializedListener(std::function<void()> listener) = 0;
  virtual void RemoveInitializedListener(int id) = 0;
};

}  // namespace platform::sdk
