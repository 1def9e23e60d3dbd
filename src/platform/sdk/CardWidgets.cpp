/*
 * Builds the small pieces of UI that full-screen cards are made of, on top of one function that
 * creates a game object with a RectTransform and sets its anchors, pivot, position and size.
 * Boxes, labels and card roots go through it and differ in the layout they pass; fills and labels
 * then add their component. The references returned point into the world's objects, so they are
 * good only while those objects live.
 */
#include "platform/sdk/CardWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::sdk::cards {

using core::GameObject;
using glm::vec2;
using glm::vec4;

GameObject& MakeRect(core::World& world, const char* name, GameObject* parent, vec2 anchorMin, vec2 anchorMax,
                     vec2 pivot, vec2 position, vec2 size) {
  GameObject& o = parent ? world.CreateGameObject(name, &parent->transform())
                         : world.CreateGameObject(name, nullptr, &world.dontDestroyOnLoadScene());
  auto* rect = o.AddComponent<ui::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return o;
}

GameObject& MakeBox(core::World& world, const char* name, GameObject& parent, vec2 centre, vec2 size) {
  return MakeRect(world, name, &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
}

ui::Image& Fill(GameObject& o, vec4 colour) {
  auto* image = o.AddComponent<ui::Image>();
  image->color = colour;
  return *image;
}

ui::Text& Label(core::World& world, GameObject& parent, const char* name, const std::string& text, int size,
                vec4 colour, bool bold) {
  // Anchors on the parent's opposite corners with a zero size delta give the label exactly the
  // parent's rect, so it follows when the parent is resized.
  GameObject& o = MakeRect(world, name, &parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* label = o.AddComponent<ui::Text>();
  label->text = text;
  label->fontSize = size;
  label->color = colour;
  label->alignment = ui::TextAnchor::MiddleCenter;
  // Lets a touch on a button's caption reach the button's own image behind it.
  label->raycastTarget = false;
  if (bold) label->font = "Bold";
  return *label;
}

GameObject& MakeCardRoot(core::World& world, const char* name, int sortingOrder, vec4 backdrop,
                         GameObject*& backdropOut) {
  GameObject& root = MakeRect(world, name, nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root.AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
  GameObject& back = MakeRect(world, "Backdrop", &root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  Fill(back, backdrop);
  backdropOut = &back;
  return root;
}

}  // namespace platform::sdk::cards
