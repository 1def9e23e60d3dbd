// One stage of the upgrade tutorial: the interface rectangle the cut-out frames (or its
// child at ChildNum) and the text shown with it. Stage 0's target is set in the scene; the
// popup's target is filled in once the upgrade popup has loaded.
#pragma once

#include <string>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace tutorials {

struct TutorialStepInfo {
  int ChildNum = -1;
  platform::core::GameObject* MaskTargetRect = nullptr;
  std::string Description;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("ChildNum", ChildNum);
    v.Field("MaskTargetRect", MaskTargetRect);
    v.Field("Description", Description);
  }
};

}  // namespace tutorials
