// A world with input and an event system installed, and helpers that build interface
// objects in code (a canvas, laid-out children with images or buttons).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui::testing {

struct UiScene {
  UiScene() {
    input.Install(world);
    events.Install(world);
    SetScreen(720, 1280);
  }

  void SetScreen(int w, int h) { input.SetScreenSize(w, h); }
  void Frame() { world.Frame(1 / 60.f); }

  core::GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto& o = world.CreateGameObject(name);
    o.AddComponent<RectTransform>();
    o.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
  }

  // A child laid out by anchors, pivot, anchored position and size delta.
  core::GameObject& MakeRect(const std::string& name, core::GameObject& parent, glm::vec2 anchorMin,
                             glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 sizeDelta) {
    auto& o = world.CreateGameObject(name, &parent.transform());
    auto* rt = o.AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(sizeDelta);
    return o;
  }

  // A centred box of the given size with an image.
  core::GameObject& MakeImage(const std::string& name, core::GameObject& parent, glm::vec2 center, glm::vec2 size) {
    auto& o = MakeRect(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, center, size);
    o.AddComponent<Image>();
    return o;
  }

  Button& MakeButton(const std::string& name, core::GameObject& parent, glm::vec2 center, glm::vec2 size) {
    auto& o = MakeImage(name, parent, center, size);
    return *o.AddComponent<Button>();
  }

  std::vector<std::string> NamesUnder(glm::vec2 point) {
    std::vector<std::string> names;
    for (const auto& r : events.RaycastAll(point)) names.push_back(r.gameObject->name);
    return names;
  }

  core::World world;
  input::Input input;
  EventSystem events;
  input::ScriptedTouchSource touches{input};
};

class UiFixture : public ::testing::Test, public UiScene {};

}  // namespace platform::ui::testing
