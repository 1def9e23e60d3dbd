// Position, rotation and scale of a game object relative to its parent, and the world
// values derived from the chain of parents. Y is up and +Z is forward (left-handed, as the
// content is authored). The world matrix, rotation and scale are cached together and
// recomputed only after a change.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace platform::core {

class GameObject;

// Euler angles in degrees, applied Z, then X, then Y (roll, pitch, yaw).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& rotation);
// The rotation that looks along a (non-zero) direction with the world up; straight up or
// down, the up is taken along -Z or +Z.
glm::quat LookRotation(const glm::vec3& direction);
// Turns a direction towards another by at most maxRadians, its length following along in
// proportion; either of them (almost) zero gives the target.
glm::vec3 TurnTowards(const glm::vec3& from, const glm::vec3& to, float maxRadians);

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& r);
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& r);
  glm::vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  // Turns the object so that forward points along the direction (ignored when it is zero).
  void SetForward(const glm::vec3& direction);
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  void Rotate(const glm::vec3& eulerDegrees);  // in local space
  void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

  // Tree.
  Transform* parent() const;
  Transform& root();
  int childCount() const;
  Transform& GetChild(int index) const;
  // Finds a direct child by name, or a descendant by a path "a/b/c".
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  // Moves the object under a new parent (null: a root of its scene). With worldPositionStays
  // the world position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class GameObject;
  void MarkDirty(bool force = false);
  // Recomputes the world matrix, rotation and scale from the parent's (refreshed first).
  void Refresh() const;

  GameObject& owner_;
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  mutable glm::mat4 world_{1.f};
  mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable glm::vec3 worldScale_{1.f};
  mutable bool dirty = true;
};

}  // namespace platform::core
