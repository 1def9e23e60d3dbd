// Lifts a bullet's model along a parabola while the bullet itself flies straight, so that
// grenades look lobbed: the model rises to `height` halfway and comes down where the bullet
// hits. Sits on a child of the bullet; the bullet's own flight and hits are unchanged.
#pragma once

#include "platform/core/Component.h"

namespace player {

class BulletView;

class BulletArc : public platform::core::Component {
 public:
  float height = 1.f;

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;

  // How far along its current flight the bullet is, 0 to 1.
  float Progress() const;

 private:
  BulletView* bullet = nullptr;
};

}  // namespace player
