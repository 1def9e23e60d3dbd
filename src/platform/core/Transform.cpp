/*
 * Stores an object's local position, rotation and scale and computes the world values from the
 * parent chain when they are next read. Local setters mark the subtree dirty; a world read calls
 * Refresh, which brings a dirty parent up to date first. World setters convert into the parent's
 * space and end in the local setters. SetParent and SetSiblingIndex edit the owning lists from
 * World::OwnerList, so a move in the tree moves the object's unique_ptr.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace platform::core {

glm::quat EulerToQuat(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; the rotation is Ry * Rx * Rz.
  const float sx = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx), y, z;
  // Beyond roughly 89 degrees of pitch, yaw and roll turn about the same axis and these terms
  // shrink towards zero, so the else branch gives the whole turn to y.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i)
    if (deg[i] < 0) deg[i] += 360.f;
  return deg;
}

namespace {

// The look rotation of a unit forward.
glm::quat LookRotationOfUnit(const glm::vec3& f) {
  glm::vec3 up(0, 1, 0);
  // Within about 0.8 degrees of vertical, Y gives no reliable cross product. The replacement keeps
  // right at +X both ways: (0,0,-1) x (0,1,0) = (1,0,0).
  if (std::abs(glm::dot(f, up)) > 0.9999f) up = glm::vec3(0, 0, f.y > 0 ? -1.f : 1.f);
  const glm::vec3 r = glm::normalize(glm::cross(up, f));
  return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

}  // namespace

glm::quat LookRotation(const glm::vec3& direction) { return LookRotationOfUnit(glm::normalize(direction)); }

glm::vec3 TurnTowards(const glm::vec3& from, const glm::vec3& to, float maxRadians) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  if (fromLength < 1e-6f || toLength < 1e-6f) return to;
  const glm::vec3 a = from / fromLength, b = to / toLength;
  const float angle = std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
  if (angle <= maxRadians) return to;
  glm::vec3 axis = glm::cross(a, b);
  // Opposite directions give a cross product near zero that can't be normalized, so a fixed axis
  // stands in: Y, or X when the start itself is nearly vertical.
  if (glm::length(axis) < 1e-6f) axis = std::abs(a.y) < 0.99f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f);
  const glm::vec3 turned = glm::angleAxis(maxRadians, glm::normalize(axis)) * a;
  // The length moves by the share of the angle covered: from length 2 to 4 with 45 of 90 degrees
  // turned, it becomes 3.
  return turned * (fromLength + (toLength - fromLength) * (maxRadians / angle));
}

// The early return relies on a rule: a dirty node has only dirty descendants. Refresh upholds it
// by cleaning the parent before the child.
void Transform::MarkDirty(bool force) {
  if (dirty && !force) return;  // a dirty node's descendants are dirty already
  dirty = true;
  for (auto& child : owner_.children_) child->transform_.MarkDirty(force);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& r) {
  // Normalized because Refresh builds a rotation matrix straight from it, and rounding errors
  // would add up over repeated Rotate calls.
  localRotation_ = glm::normalize(r);
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

// Const because world reads trigger it; it writes only the mutable cache. The world scale is a
// plain per-axis product, (2,1,1) over (1,3,1) giving (2,3,1), so shear shows in the matrix alone.
void Transform::Refresh() const {
  // Translation * rotation * scale, written out: the same values without two full products.
  glm::mat4 local = glm::mat4_cast(localRotation_);
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = glm::vec4(localPosition_, 1.f);
  if (const GameObject* parent = owner_.parent_) {
    const Transform& pt = parent->transform_;
    if (pt.dirty) pt.Refresh();
    world_ = pt.world_ * local;
    worldRotation_ = pt.worldRotation_ * localRotation_;
    worldScale_ = pt.worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (dirty) Refresh();
  return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
  if (dirty) Refresh();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  if (dirty) Refresh();
  return worldScale_;
}

// For a root, p is already local. Otherwise the parent's matrix is inverted, which assumes no zero
// scale along the chain.
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(owner_.parent_ ? owner_.parent_->transform_.InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& r) {
  SetLocalRotation(owner_.parent_ ? glm::inverse(owner_.parent_->transform_.rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  SetRotation(r);
  SetPosition(p);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::SetForward(const glm::vec3& direction) {
  const float len = glm::length(direction);
  if (len < 1e-6f) return;
  SetRotation(LookRotationOfUnit(direction / len));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  const float len = glm::length(dir);
  if (len < 1e-6f) return;
  const glm::vec3 f = dir / len;
  glm::vec3 up = worldUp;
  // Looking along worldUp needs the same fallback as LookRotationOfUnit. worldUp must not be zero,
  // since it is normalized here.
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, f.y > 0 ? -1.f : 1.f);
  const glm::vec3 r = glm::normalize(glm::cross(up, f));
  const glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation_ * EulerToQuat(eulerDegrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1.f));
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

Transform& Transform::root() {
  GameObject* o = &owner_;
  while (o->parent_) o = o->parent_;
  return o->transform_;
}

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }
// at() throws std::out_of_range for a bad index, a negative one included, since the cast turns it
// into a huge size_t.
Transform& Transform::GetChild(int index) const { return owner_.children_.at(static_cast<size_t>(index))->transform_; }

// Without a slash, head is the entire path. Children may share a name: for "a/b", a first "a"
// lacking "b" is passed over and the next "a" is tried.
Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& child : owner_.children_) {
    if (child->name != head) continue;
    if (slash == std::string_view::npos) return &child->transform_;
    if (Transform* found = child->transform_.Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Counts the transform itself as its own child, which SetParent needs to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const GameObject* o = &owner_; o; o = o->parent_)
    if (&o->transform_ == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* target = newParent ? &newParent->owner_ : nullptr;
  if (target == owner_.parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  World& world = owner_.world();
  auto* from = world.OwnerList(owner_);
  if (!from) return;

  // Read before the move, while the old parent chain still yields them.
  const glm::vec3 wp = position();
  const glm::quat wr = rotation();
  const glm::vec3 ws = lossyScale();

  auto it = std::find_if(from->begin(), from->end(), [&](auto& p) { return p.get() == &owner_; });
  // Only the unique_ptr changes lists; the object keeps its address, so owner_ stays valid. self
  // keeps it alive between erase and push.
  std::unique_ptr<GameObject> self = std::move(*it);
  from->erase(it);

  Scene* scene = target ? target->scene_ : owner_.scene_;
  if (target) {
    target->children_.push_back(std::move(self));
  } else if (scene) {
    scene->roots_.push_back(std::move(self));
  }
  owner_.parent_ = target;
  if (scene != owner_.scene_) owner_.SetSceneRecursive(scene);
  MarkDirty(true);

  if (worldPositionStays) {
    if (target) {
      const Transform& pt = target->transform_;
      localPosition_ = pt.InverseTransformPoint(wp);
      localRotation_ = glm::normalize(glm::inverse(pt.rotation()) * wr);
      const glm::vec3 ps = pt.lossyScale();
      // World scale 6 under a parent of scale 2 gives local 3; a zero parent axis can't be divided
      // by, so the world value is taken.
      localScale_ =
          glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
    MarkDirty(true);
  }
  // Runs last, when the tree and the local values are settled; a root counts as having an active
  // parent.
  owner_.UpdateActiveInHierarchy(target ? target->activeInHierarchy_ : true);
}

int Transform::GetSiblingIndex() const {
  auto* list = owner_.world().OwnerList(owner_);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

// The index is the place after removal: moving A to 2 in [A,B,C,D] first leaves [B,C,D], then
// gives [B,C,A,D]. Clamping to size - 1 makes a larger index mean the end.
void Transform::SetSiblingIndex(int index) {
  auto* list = owner_.world().OwnerList(owner_);
  if (!list) return;
  const int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  auto self = std::move((*list)[static_cast<size_t>(from)]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
  auto* list = owner_.world().OwnerList(owner_);
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

}  // namespace platform::core
