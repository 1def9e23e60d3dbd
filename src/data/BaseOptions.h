// Base of every designer-set option record. Records are components on children of the main
// scene's OptionsRoot; when the context maps its bindings each record binds itself as the
// injectable value of its own type.
#pragma once

#include "platform/content/FieldVisitor.h"
#include "platform/core/Component.h"

namespace platform::ioc {
class Injector;
}

namespace data {

class BaseOptions : public platform::core::Component {
 public:
  virtual void OnBinding(platform::ioc::Injector& injectionBinder) = 0;
};

}  // namespace data
