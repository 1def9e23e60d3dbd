// The few widget builders the local SDK's cards share (advertisements, store, review): boxes
// placed by their centre, flat fills and labels that never catch touches.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace platform::core {
class GameObject;
class World;
}  // namespace platform::core
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace platform::sdk::cards {

// The cards' shared colours: text, quieter text, light text on buttons, the grey of a button
// that declines.
constexpr glm::vec4 Ink{0.12f, 0.12f, 0.14f, 1.f};
constexpr glm::vec4 Muted{0.42f, 0.42f, 0.45f, 1.f};
constexpr glm::vec4 White{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 DeclineGrey{0.55f, 0.55f, 0.58f, 1.f};

// A rect under parent, or a root in the don't-destroy-on-load scene when parent is null.
core::GameObject& MakeRect(core::World& world, const char* name, core::GameObject* parent, glm::vec2 anchorMin,
                           glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
// A rectangle placed by its centre relative to the parent's centre.
core::GameObject& MakeBox(core::World& world, const char* name, core::GameObject& parent, glm::vec2 centre,
                          glm::vec2 size);
ui::Image& Fill(core::GameObject& o, glm::vec4 colour);
// A label filling its parent.
ui::Text& Label(core::World& world, core::GameObject& parent, const char* name, const std::string& text, int size,
                glm::vec4 colour, bool bold = false);
// A canvas root above the game at the order, with a backdrop that catches every touch.
core::GameObject& MakeCardRoot(core::World& world, const char* name, int sortingOrder, glm::vec4 backdrop,
                               core::GameObject*& backdropOut);

}  // namespace platform::sdk::cards
