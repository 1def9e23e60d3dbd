/*
 * Folds the groups on an object and its ancestors into one alpha and two flags; CanvasLayout
 * applies Combine node by node from the root down, while StateOf gathers the result for a single
 * object.
 */
#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

void CanvasGroup::Visit(content::FieldVisitor& v) {
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
  v.Field("ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroup::OnEnable() {
  if (Canvas* c = Canvas::RootCanvasOf(gameObject())) c->MarkLayoutDirty();
}

void CanvasGroup::OnDisable() {
  if (Canvas* c = Canvas::RootCanvasOf(gameObject())) c->MarkLayoutDirty();
}

CanvasGroup::State CanvasGroup::Combine(const State& parent, const CanvasGroup* group) {
  if (!group || !group->enabled()) return parent;
  if (group->ignoreParentGroups) return {group->alpha, group->interactable, group->blocksRaycasts};
  // Nested alphas of 0.5 and 0.5 give 0.25, and a false flag holds for the subtree below unless a
  // group there ignores its parents.
  return {parent.alpha * group->alpha, parent.interactable && group->interactable,
          parent.blocksRaycasts && group->blocksRaycasts};
}

CanvasGroup::State CanvasGroup::StateOf(const core::GameObject& object) {
  // Collect upwards until a group cuts the chain, then combine from the top down.
  std::vector<const CanvasGroup*> chain;
  for (const core::GameObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    chain.push_back(g);
    // Groups higher up cannot matter: Combine drops the parent state for this one.
    if (g->ignoreParentGroups) break;
  }
  State state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Combine(state, *it);
  return state;
}

}  // namespace platform::ui
