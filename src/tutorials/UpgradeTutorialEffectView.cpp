/*
 * Darkens the screen around one interface rectangle per stage, fading the overlay in real time and
 * moving its pieces only between fades. StartEffect must come before stage 0, because it activates
 * the overlay at alpha 0, from which that stage fades in; later stages fade out first. Each move
 * measures the target on screen, lays the frame and four dark strips from that rectangle, then
 * places the description. The stage and button fades have separate handles, so changing stage
 * leaves the button's fade running.
 */
#include "tutorials/UpgradeTutorialEffectView.h"

#include <algorithm>
#include <limits>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/Wait.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/Debugger.h"

namespace tutorials {

namespace {

// The smallest normal positive float, about 1.2e-38, so comparing with it amounts to asking
// whether a value is above zero.
constexpr float Epsilon = std::numeric_limits<float>::min();

// Places a bottom-left pivoted rectangle over a screen rectangle, whatever canvas scale applies.
void PlaceOver(platform::ui::RectTransform& rect, const platform::ui::Rect& screen) {
  const platform::ui::Canvas* canvas = rect.canvas();
  // Sizes are set in canvas units: 200 pixels at scale 2 become 100. A missing canvas or a zero
  // scale counts as 1, which avoids dividing by zero.
  const float scale = canvas && canvas->scaleFactor() > Epsilon ? canvas->scaleFactor() : 1.f;
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  // A hole reaching past the screen's edge yields a strip of negative size, which collapses to 0
  // here.
  rect.SetSizeDelta({std::max(screen.width, 0.f) / scale, std::max(screen.height, 0.f) / scale});
  rect.SetScreenPosition({screen.x, screen.y});
}

}  // namespace

void UpgradeTutorialEffectView::Inject(platform::ioc::Injector& in) { in(routineRunner); }

void UpgradeTutorialEffectView::StartEffect() {
  if (fadingGroup) {
    fadingGroup->gameObject().SetActive(true);
    fadingGroup->alpha = 0;
  }
  if (upgradeButtonGroup) {
    upgradeButtonGroup->alpha = 0;
    upgradeButtonGroup->gameObject().SetActive(true);
    if (routineRunner) {
      // Without this stop a second StartEffect would leave two routines raising the same alpha,
      // doubling the fade's speed.
      routineRunner->Stop(buttonRoutine);
      buttonRoutine = routineRunner->Start(this, FadeButtonIn());
    }
  }
}

void UpgradeTutorialEffectView::StopEffect() {
  if (routineRunner) {
    routineRunner->Stop(stageRoutine);
    routineRunner->Stop(buttonRoutine);
  }
  stageRoutine = {};
  buttonRoutine = {};
  currentStage = -1;
  if (fadingGroup) fadingGroup->gameObject().SetActive(false);
}

// An index out of range is ignored and the current stage carries on; MoveMaskTo indexes the list
// unchecked and relies on this. The new number is reported at once, even while the old frame is
// still fading out.
void UpgradeTutorialEffectView::StartTutorialStage(int stageNum) {
  if (stageNum < 0 || stageNum >= static_cast<int>(tutorialStepInfos.size())) return;
  currentStage = stageNum;
  if (!routineRunner) {
    MoveMaskTo(stageNum);
    if (fadingGroup) fadingGroup->alpha = 1;
    return;
  }
  routineRunner->Stop(stageRoutine);
  stageRoutine = routineRunner->Start(this, StageRoutine(stageNum));
}

// Tells whether the overlay is active, not whether it can be seen: it is already true at alpha 0.
bool UpgradeTutorialEffectView::IsShown() const { return fadingGroup && fadingGroup->gameObject().activeInHierarchy(); }

platform::ui::Rect UpgradeTutorialEffectView::HoleScreenRect() const {
  return maskImage ? maskImage->screenRect() : platform::ui::Rect{};
}

platform::routines::Routine UpgradeTutorialEffectView::StageRoutine(int stageNum) {
  // Real time throughout: the game is paused while the overlay is up.
  if (stageNum > 0 && fadingGroup)
    while (fadingGroup->alpha > Epsilon) {
      // At the default speed of 4 a full fade takes a quarter of a second. Clamping lands exactly
      // on 0, which ends the loop.
      fadingGroup->alpha = std::max(0.f, fadingGroup->alpha - time().unscaledDeltaTime * fadingSpeed);
      co_await platform::routines::WaitForNextFrame();
    }
  // The overlay is at alpha 0 here, so the jump goes unseen. The target is measured now, not when
  // the stage was requested.
  MoveMaskTo(stageNum);
  if (!fadingGroup) co_return;
  while (fadingGroup->alpha < 1.f) {
    fadingGroup->alpha = std::min(1.f, fadingGroup->alpha + time().unscaledDeltaTime * fadingSpeed);
    co_await platform::routines::WaitForNextFrame();
  }
}

platform::routines::Routine UpgradeTutorialEffectView::FadeButtonIn() {
  while (upgradeButtonGroup && upgradeButtonGroup->alpha < 1.f) {
    upgradeButtonGroup->alpha = std::min(1.f, upgradeButtonGroup->alpha + time().unscaledDeltaTime * fadingSpeed);
    co_await platform::routines::WaitForNextFrame();
  }
}

void UpgradeTutorialEffectView::MoveMaskTo(int stageNum) {
  const TutorialStepInfo& info = tutorialStepInfos[static_cast<size_t>(stageNum)];
  if (descriptionText) descriptionText->text = info.Description;
  platform::core::GameObject* target = info.MaskTargetRect;
  // A negative ChildNum frames the target itself. With three children 2 is the last valid index; 3
  // logs an error and falls back to the target.
  if (target && info.ChildNum >= 0) {
    if (info.ChildNum < target->transform().childCount())
      target = &target->transform().GetChild(info.ChildNum).gameObject();
    else
      shared::Debugger::LogError("UpgradeTutorialEffectView -> No child at ChildNum, the target itself is framed");
  }
  auto* targetRect = target ? target->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (!targetRect || !maskImage) {
    shared::Debugger::LogError("UpgradeTutorialEffectView -> Stage has no interface target to frame");
    return;
  }
  const platform::ui::Rect hole = targetRect->screenRect();
  PlaceOver(*maskImage, hole);

  // The dark screen around the hole: everything above, below, left and right of it.
  auto* screenRect = fadingGroup ? fadingGroup->gameObject().GetComponent<platform::ui::RectTransform>() : nullptr;
  if (!screenRect) return;
  const platform::ui::Rect screen = screenRect->screenRect();
  const float top = hole.y + hole.height, right = hole.x + hole.width;
  // Same order as background, with y growing upwards. On a 720x1280 screen at the origin, a
  // 300x150 hole at (100, 200) gives 720x930 above, 720x200 below, 100x150 left and 320x150 right.
  const platform::ui::Rect parts[4] = {
      {screen.x, top, screen.width, screen.y + screen.height - top},
      {screen.x, screen.y, screen.width, hole.y - screen.y},
      {screen.x, hole.y, hole.x - screen.x, hole.height},
      {right, hole.y, screen.x + screen.width - right, hole.height},
  };
  for (size_t i = 0; i < background.size() && i < 4; ++i)
    if (background[i]) PlaceOver(*background[i], parts[i]);
  KeepDescriptionClearOf(hole, screen);
}

void UpgradeTutorialEffectView::KeepDescriptionClearOf(const platform::ui::Rect& hole,
                                                       const platform::ui::Rect& screen) {
  // The description must not cover what it points at: it sits just above the cut-out, or just
  // below it when there is no room above.
  platform::core::Transform* parent = descriptionText ? descriptionText->transform().parent() : nullptr;
  // The text's parent is what moves, so anything else inside that box travels along.
  auto* box = parent ? parent->gameObject().GetComponent<platform::ui::RectTransform>() : nullptr;
  if (!box) return;
  const platform::ui::Rect now = box->screenRect();
  const float gap = now.height * 0.25f;
  const float top = screen.y + screen.height;
  float y = hole.y + hole.height + gap;
  // On a 1280 high screen a box 100 high has a gap of 25. Over a hole at y 1100, 150 high, it
  // would end at 1375, so it drops to 975.
  if (y + now.height > top) y = hole.y - gap - now.height;
  // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
  // allow; a box taller than the screen starts at its bottom edge.
  y = std::clamp(y, screen.y, std::max(screen.y, top - now.height));
  PlaceOver(*box, {screen.x + (screen.width - now.width) * 0.5f, y, now.width, now.height});
}

// Only the fields set from content are listed; the routine handles and current stage are run state
// and stay out.
void UpgradeTutorialEffectView::Visit(platform::content::FieldVisitor& v) {
  v.Field("fadingGroup", fadingGroup);
  v.Field("upgradeButtonGroup", upgradeButtonGroup);
  v.Field("maskImage", maskImage);
  v.Field("background", background);
  v.Field("descriptionText", descriptionText);
  v.Field("tutorialStepInfos", tutorialStepInfos);
  v.Field("fadingSpeed", fadingSpeed);
}

}  // namespace tutorials
