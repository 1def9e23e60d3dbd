// The laid-out contents of one canvas: every object under the canvas as a node in draw
// order (parents before children, siblings in order) with its rectangle. A node remembers
// what it was laid out from (its place in the tree, its layout values, its scale and turn),
// so the canvas can check once a frame that nothing changed instead of building anew, and a
// moved object re-lays out only its own subtree. Ray casts and draw lists walk this flat
// list and check activity, enabled flags and opacity groups live, so they see changes made
// this frame.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawItem.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/Rect.h"

namespace platform::core {
class GameObject;
}

namespace platform::ui {

class Button;
class Graphic;
class RectTransform;

class CanvasLayout {
 public:
  // Maps a node's own space to the output space: p -> offset + scale * p.
  struct Affine {
    glm::vec2 offset{0.f};
    glm::vec2 scale{1.f};
    glm::vec2 Apply(const glm::vec2& p) const { return offset + scale * p; }
    glm::vec2 Invert(const glm::vec2& p) const;
    Rect Apply(const Rect& r) const;
  };
  struct Node {
    core::WeakRef<core::GameObject> object;
    core::WeakRef<RectTransform> rectTransform;
    core::WeakRef<Graphic> graphic;
    core::WeakRef<CanvasGroup> group;
    core::WeakRef<Button> button;
    int parent = -1;
    Affine affine;                   // own space -> output
    Affine parentAffine;             // parent's space -> output
    glm::vec2 anchorReference{0.f};  // where the anchors put the pivot, in parent's space
    Rect local;                      // own rectangle, relative to the pivot
    Rect rect;                       // output space
    float rotation = 0;              // degrees, summed down the tree
    int end = 0;                     // one past the last node of this node's subtree

    // What the node was laid out from.
    size_t componentCount = 0;
    glm::vec2 anchorMin{0.f}, anchorMax{1.f}, pivot{0.5f}, position{0.f}, sizeDelta{0.f};
    glm::vec3 localScale{1.f};
    glm::quat localRotation{1, 0, 0, 0};
  };

  // Lays out root (filling `rootLocal` mapped by `rootAffine`) and everything below it.
  void Build(core::GameObject& root, const Rect& rootLocal, const Affine& rootAffine);
  const std::vector<Node>& nodes() const { return nodes_; }
  // Whether the layout still stands: the objects below root are the ones laid out, in the
  // same order and with the same components (else Changed: build anew), and with the same
  // layout values, scales and turns (else Moved: lay out again in place).
  enum class Fit { Same, Moved, Changed };
  Fit Check(const core::GameObject& root) const;
  // Lays out node index and its subtree again from their objects' current values.
  void Relayout(int index);
  // The same for every node.
  void RelayoutAll();

  // Appends the raycast targets containing the point, topmost first.
  void Raycast(const glm::vec2& point, const CanvasGroup::State& above, std::vector<RaycastResult>& out) const;
  // Appends the visible graphics in draw order.
  void CollectDrawList(const CanvasGroup::State& above, std::vector<DrawItem>& out) const;

 private:
  struct Live {
    bool live = false;
    CanvasGroup::State group;
  };
  void AddSubtree(core::GameObject& object, int parent);
  Node MakeNode(core::GameObject& object, int index);
  // Works out node n's geometry inside its parent from the object's current values.
  static void Place(Node& n, const Node& parent, const core::GameObject& object);
  bool CheckSubtree(size_t index, bool& moved) const;
  // Starts a query: node states worked out before are stale from now on.
  void BeginQuery() const;
  // Activity and group state of a node (and, on the way, of its parents) for this query.
  const Live& Resolve(int index, const CanvasGroup::State& above) const;

  std::vector<Node> nodes_;
  std::vector<Rect> rects;  // the nodes' rectangles, packed for the ray cast's scan
  mutable std::vector<Live> live_;
  mutable std::vector<unsigned> resolvedIn;  // query number each live_ entry belongs to
  mutable unsigned query = 0;
  mutable std::vector<Affine> visual_;  // scratch: pressed-button scaling
};

}  // namespace platform::ui
