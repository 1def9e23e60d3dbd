/*
 * Steps through the list of tutorial targets and names the view's fields for the content visitor.
 */
#include "tutorials/BasicTutorialEffectView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace tutorials {

platform::core::GameObject* BasicTutorialEffectView::GetNextTarget() {
  // Starting from -1, the first call returns target 0; with four targets the fifth returns null,
  // and the number keeps growing after that.
  ++currentTargetNum;
  if (currentTargetNum < 0 || currentTargetNum >= static_cast<int>(targetTransforms.size())) return nullptr;
  return targetTransforms[static_cast<size_t>(currentTargetNum)];
}

void BasicTutorialEffectView::Visit(platform::content::FieldVisitor& v) {
  v.Field("initCurrencyPoint", initCurrencyPoint);
  v.Field("targetTransforms", targetTransforms);
  v.Field("currentTargetNum", currentTargetNum);
}

}  // namespace tutorials
