// Holds the scene's option records in order and binds each as the value of its type.
#pragma once

#include <vector>

#include "data/BaseOptions.h"
#include "platform/core/Component.h"

namespace app {

class OptionsRoot : public platform::core::Component {
 public:
  std::vector<data::BaseOptions*> options;

  // Binds every record, in list order.
  void BindOptions(platform::ioc::Injector& injectionBinder);
  // Authoring aid: rebuilds the list from the direct children that carry a record.
  void CollectOptions();

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace app
