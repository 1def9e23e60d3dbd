/*
 * Hands the component types to the registry in one pass, which has to happen before content naming
 * them is loaded.
 */
#include "platform/ui/RegisterUiComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldSpaceCanvas.h"

namespace platform::ui {

// Graphic is not in the list because it is only the common base of Image and Text.
void RegisterUiComponents(content::ComponentRegistry& registry) {
  registry.Register<Canvas>();
  registry.Register<WorldSpaceCanvas>();
  registry.Register<RectTransform>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<Text>();
  registry.Register<Button>();
  registry.Register<Slider>();
}

}  // namespace platform::ui
