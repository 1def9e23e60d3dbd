// Makes a dispatch's payload values visible to the injector while a command is injected,
// so that `in(IsPause)` receives the bool of the signal. Scopes nest: only the innermost
// dispatch's values are visible, and singletons created meanwhile never see them.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/ioc/Injector.h"

namespace platform::ioc {

class PayloadScope {
 public:
  template <class... Args>
  explicit PayloadScope(Injector& injector, Args&... args)
      : injector_(injector), savedFrom(injector.payloadFrom), savedSize(injector.payload.size()) {
    injector.payloadFrom = savedSize;
    (injector.payload.push_back(
         {KeyOf<std::remove_cvref_t<Args>>(), const_cast<void*>(static_cast<const void*>(std::addressof(args)))}),
     ...);
  }
  ~PayloadScope() {
    injector_.payload.resize(savedSize);
    injector_.payloadFrom = savedFrom;
  }
  PayloadScope(const PayloadScope&) = delete;
  PayloadScope& operator=(const PayloadScope&) = delete;

 private:
  Injector& injector_;
  size_t savedFrom;
  size_t savedSize;
};

}  // namespace platform::ioc
