// An opacity group: fades a whole subtree of widgets (popup bodies, HUD buttons) and can
// make it ignore touches. Nested groups multiply their alpha and AND their flags, unless a
// group ignores its parents. A disabled group has no effect.
#pragma once

#include "platform/core/Component.h"

namespace platform::core {
class GameObject;
}

namespace platform::ui {

class CanvasGroup : public core::Component {
 public:
  // The combined effect of the groups above (and on) an object.
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  // false: touches go through to what lies below
  bool ignoreParentGroups = false;

  void Visit(content::FieldVisitor& v) override;
  // The canvas keeps which objects carry a group: tell it when one comes or goes.
  void OnEnable() override;
  void OnDisable() override;

  // The state below `group` (may be null or disabled) given the state of its parent.
  static State Combine(const State& parent, const CanvasGroup* group);
  // Walks the object and its parents.
  static State StateOf(const core::GameObject& object);
};

}  // namespace platform::ui
