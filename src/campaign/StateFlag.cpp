/*
 * Moves a cloth along a pole through a small state machine driven by the soldier entering and
 * leaving the capture zone. The trigger handlers choose a move, BeginMove records it, Update
 * advances it each frame, and FinishMove settles it and may chain the next. A full capture goes
 * Lowering, RaisingPlayer, Idle; an abandoned one goes Lowering, RaisingEnemy, Idle. Once
 * isCaptured is set, the trigger handlers return early, so leaving the zone no longer reverses
 * anything.
 */
#include "campaign/StateFlag.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "campaign/TriggerEventsSender.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenManager.h"

namespace campaign {

namespace {
constexpr const char* kPlayerTag = "Player";

glm::vec3 PositionOf(const platform::core::GameObject* object, const glm::vec3& fallback) {
  return object ? object->transform().position() : fallback;
}
}  // namespace

void StateFlag::Awake() {
  // A zone on a child object reaches the flag through its forwarder.
  if (capturingSphere && &capturingSphere->gameObject() != &gameObject()) {
    auto* sender = capturingSphere->gameObject().GetComponent<TriggerEventsSender>();
    // A forwarder already on the zone is reused; one is added only when it is missing.
    if (!sender) sender = capturingSphere->gameObject().AddComponent<TriggerEventsSender>();
    sender->SetListener(this);
  }
  // The zone starts closed, so entering it has no effect until SetCapturingAllowed(true).
  SetCapturingAllowed(false);
}

bool StateFlag::IsCapturingAllowed() const { return capturingSphere && capturingSphere->enabled(); }

void StateFlag::SetCapturingAllowed(bool isAllowed) {
  if (capturingSphere) capturingSphere->SetEnabled(isAllowed);
  if (ringAnimation) ringAnimation->SetActive(isAllowed);
  if (!capturingSprite) return;
  const float alpha = isAllowed ? fadingValue : 0.f;
  platform::render::MeshRenderer* sprite = capturingSprite;
  glm::vec4 color = sprite->GetColor();
  color.a = alpha;
  if (!tweens || fadingTime <= 0) {
    sprite->SetColor(color);
    return;
  }
  // A fade still running would go on writing its own colour against the new one, as when the zone
  // closes while it is fading in.
  tweens->KillTweensOf(*sprite);
  tweens->Color(
      sprite, [sprite] { return sprite->GetColor(); }, [sprite](const glm::vec4& c) { sprite->SetColor(c); }, color,
      fadingTime);
}

void StateFlag::SetCaptured() {
  // Going idle first drops any move in progress; otherwise Update would pull the cloth away from
  // the top again.
  phase = Phase::Idle;
  isCaptured = true;
  SetCapturingAllowed(false);
  ShowPlayerCloth(true);
  if (flagTransform) flagTransform->transform().SetPosition(Top());
}

glm::vec3 StateFlag::GetEnemyDefencePoint() {
  platform::core::Random& random = world().random();
  // Nulls are removed first because the chosen entry is dereferenced below. A used entry is
  // erased, so it is not handed out twice.
  std::erase(enemyPoints, nullptr);
  if (!enemyPoints.empty()) {
    const int index = random.Range(0, static_cast<int>(enemyPoints.size()));
    platform::core::GameObject* point = enemyPoints[static_cast<size_t>(index)];
    enemyPoints.erase(enemyPoints.begin() + index);
    return point->transform().position();
  }
  const float angle = glm::radians(random.Range(0.f, 360.f));
  // The upper end is excluded so a guard never stands on the zone's very edge.
  const float r = std::min(random.Value(), 0.999f);
  const float radius = capturingSphere ? capturingSphere->radius() : 0.f;
  // The offset is taken from the flag's position: an angle of 90 degrees, r 0.5 and radius 4 give
  // 2 units along x. Because r scales the radius directly, points lie denser near the centre.
  // Without a sphere the result is the flag's own position.
  return transform().position() + glm::vec3(std::sin(angle), 0.f, std::cos(angle)) * (r * radius);
}

void StateFlag::OnTriggerEnterEvent(platform::core::GameObject& other) {
  if (isCaptured || !IsCapturingAllowed() || !other.CompareTag(kPlayerTag)) return;
  StartCapturing();
  OnStartCapturingFlag.Dispatch();
}

void StateFlag::OnTriggerExitEvent(platform::core::GameObject& other) {
  if (isCaptured || !other.CompareTag(kPlayerTag)) return;
  if (phase != Phase::Lowering) return;  // only an unfinished capture climbs back
  StartUncapturing();
}

void StateFlag::StartCapturing() {
  if (!PlayerClothShown()) {
    // The floor keeps a zero speed from dividing by zero. Time follows the distance left, so a
    // cloth 3 units up at speed 2 needs 1.5 s, and coming back into the zone keeps the same speed.
    const float speed = std::max(capturingSpeedEnemyFlag, 1e-4f);
    const glm::vec3 from = flagTransform ? flagTransform->transform().position() : Bottom();
    BeginMove(Phase::Lowering, Bottom(), glm::distance(from, Bottom()) / speed);
    return;
  }
  phase = Phase::Lowering;
  FinishMove();
}

void StateFlag::StartUncapturing() {
  if (PlayerClothShown()) {
    const float speed = std::max(capturingSpeedPlayerFlag, 1e-4f);
    const glm::vec3 from = flagTransform ? flagTransform->transform().position() : Bottom();
    BeginMove(Phase::LoweringPlayer, Bottom(), glm::distance(from, Bottom()) / speed);
    return;
  }
  // The climb back takes the whole pole's time from wherever the cloth is.
  BeginMove(Phase::RaisingEnemy, Top(), PoleLength() / std::max(capturingSpeedEnemyFlag, 1e-4f));
}

void StateFlag::BeginMove(Phase next, const glm::vec3& to, float duration) {
  phase = next;
  moveFrom = flagTransform ? flagTransform->transform().position() : to;
  moveTo = to;
  moveDuration = duration;
  moveElapsed = 0;
  // A move without duration finishes inside this call, so the fields above must be set before it.
  // FinishMove may call BeginMove again, and the two can nest.
  if (duration <= 0) FinishMove();
}

void StateFlag::Update() {
  if (phase == Phase::Idle) return;
  moveElapsed += world().time().deltaTime;
  // Half a second into a 2 s move gives t = 0.25. The clamp stops a long frame from carrying the
  // cloth past its end point.
  const float t = moveDuration > 0 ? std::min(moveElapsed / moveDuration, 1.f) : 1.f;
  if (flagTransform) flagTransform->transform().SetPosition(moveFrom + (moveTo - moveFrom) * t);
  if (t >= 1.f) FinishMove();
}

void StateFlag::FinishMove() {
  if (flagTransform) flagTransform->transform().SetPosition(moveTo);
  switch (phase) {
    case Phase::Lowering:
      ShowPlayerCloth(true);
      // Set before OnFlagCaptured goes out. The zone itself stays open until the player's cloth
      // reaches the top.
      isCaptured = true;
      BeginMove(Phase::RaisingPlayer, Top(), PoleLength() / std::max(capturingSpeedPlayerFlag, 1e-4f));
      // Dispatched after the next move is set up: a listener may read the flag's state.
      OnFlagCaptured.Dispatch();
      break;
    case Phase::RaisingPlayer:
      phase = Phase::Idle;
      SetCapturingAllowed(false);
      OnFlagUp.Dispatch();
      break;
    case Phase::LoweringPlayer:
      ShowPlayerCloth(false);
      BeginMove(Phase::RaisingEnemy, Top(), PoleLength() / std::max(capturingSpeedEnemyFlag, 1e-4f));
      break;
    case Phase::RaisingEnemy:
      phase = Phase::Idle;
      // Both climbs end with this signal; a listener can tell them apart by IsCaptured().
      OnFlagUp.Dispatch();
      break;
    case Phase::Idle:
      break;
  }
}

void StateFlag::ShowPlayerCloth(bool shown) {
  if (playerFlag) playerFlag->SetActive(shown);
  if (enemyFlag) enemyFlag->SetActive(!shown);
}

bool StateFlag::PlayerClothShown() const { return playerFlag && playerFlag->activeSelf(); }

float StateFlag::PoleLength() const { return glm::distance(Bottom(), Top()); }
// A missing pole point falls back to the flag's own position. With both missing the pole has no
// length, and its moves finish at once.
glm::vec3 StateFlag::Top() const { return PositionOf(topFlagPoint, transform().position()); }
glm::vec3 StateFlag::Bottom() const { return PositionOf(bottomFlagPoint, transform().position()); }

float StateFlag::ClothHeight() const {
  // A cloth 1 unit above the bottom of a pole of 4 gives 0.25; a pole without length gives 0
  // instead of a division by zero.
  const float length = PoleLength();
  if (!flagTransform || length <= 0) return 0;
  return glm::distance(flagTransform->transform().position(), Bottom()) / length;
}

void StateFlag::Visit(platform::content::FieldVisitor& v) {
  v.Field("enemyPoints", enemyPoints);
  v.Field("topFlagPoint", topFlagPoint);
  v.Field("bottomFlagPoint", bottomFlagPoint);
  v.Field("flagTransform", flagTransform);
  v.Field("enemyFlag", enemyFlag);
  v.Field("playerFlag", playerFlag);
  v.Field("capturingSphere", capturingSphere);
  v.Field("capturingSprite", capturingSprite);
  v.Field("ringAnimation", ringAnimation);
  v.Field("capturingSpeedEnemyFlag", capturingSpeedEnemyFlag);
  v.Field("capturingSpeedPlayerFlag", capturingSpeedPlayerFlag);
  v.Field("fadingTime", fadingTime);
  v.Field("fadingValue", fadingValue);
}

}  // namespace campaign
