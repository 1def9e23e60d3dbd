/*
 * Turns the live scene into a ScenePicture in two steps that run at different paces. Scan walks
 * the active objects from the scene roots down, and Visit files the ones it recognises as weak
 * references. Read runs Scan when its timer is due or the soldier or camp is gone, then fills the
 * picture from those references. Objects can die or be hidden between two scans, so Read tests
 * each reference and its visibility again before using it. Without a soldier or a camp it stops
 * early and leaves valid false.
 */
#include "autopilot/SceneReader.h"

#include <charconv>

#include <cstdint>

#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "campaign/IEnemy.h"
#include "campaign/StateFlag.h"
#include "campaign/TriggerEventsSender.h"
#include "economy/CurrencyContainerView.h"
#include "economy/CurrencyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ioc/View.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "player/camp/PlayerCampView.h"
#include "player/soldier/PlayerCharacterView.h"
#include "player/towers/AttackPointView.h"
#include "player/towers/BaseTowerPointView.h"

namespace autopilot {

namespace {

// Height is dropped and world z becomes the picture's y: an object at (3, 5, 7) is reported at (3,
// 7).
glm::vec2 Ground(const platform::core::GameObject& object) {
  const glm::vec3 p = object.transform().position();
  return {p.x, p.z};
}

// Ids only need to tell apart the objects seen at the same time.
int IdOf(const void* object) {
  // Drops the low four address bits, keeps the next 30 and sets bit 30, so the result is positive
  // and never 0, the id of an unfilled Spot. Address 0x1230 gives 0x40000123.
  return static_cast<int>((reinterpret_cast<std::uintptr_t>(object) >> 4) & 0x3fffffff) | 0x40000000;
}

float TriggerRadius(const platform::core::GameObject& object, float fallback) {
  if (auto* sphere = object.GetComponent<platform::physics::SphereCollider>()) return sphere->radius();
  return fallback;
}

bool Shown(const platform::core::GameObject& object) { return object.activeInHierarchy(); }

}  // namespace

// Depth first. The caller must have checked that the object itself is active, as Scan and the
// recursion below both do; every object reached then has only active parents.
void SceneReader::Visit(platform::core::GameObject& object) {
  platform::core::TypeCasts& casts = object.world().casts();
  for (const auto& owned : object.components()) {
    platform::core::Component* c = owned.get();
    // Most components are meshes and colliders: one failed look-up sorts them out.
    if (casts.Cast<platform::ioc::View>(c)) {
      if (auto* pile = casts.Cast<economy::CurrencyContainerView>(c)) {
        piles.emplace_back(pile);
      } else if (auto* point = casts.Cast<player::BaseTowerPointView>(c)) {
        towerPoints.emplace_back(point);
      } else if (auto* enemy = casts.Cast<campaign::IEnemy>(c)) {
        // The interface pointer alone cannot tell whether its object still exists, so a weak
        // reference to the same component is kept beside it and must be tested first.
        enemies_.push_back({casts.Cast<platform::ioc::View>(c), enemy});
      } else if (auto* attackPoint = casts.Cast<player::AttackPointView>(c)) {
        attackPoints.emplace_back(attackPoint);
      } else if (auto* soldier = casts.Cast<player::PlayerCharacterView>(c)) {
        // The first one met in the walk is kept until the next Scan; the same goes for the camp
        // and the context root.
        if (!soldier_) soldier_ = soldier;
      } else if (auto* camp = casts.Cast<player::PlayerCampView>(c)) {
        if (!camp_) camp_ = camp;
      }
    } else if (auto* flag = casts.Cast<campaign::StateFlag>(c)) {
      flags.emplace_back(flag);
    } else if (auto* root = casts.Cast<app::MainContextRoot>(c)) {
      if (!root_) root_ = root;
    }
  }
  // What is hidden is not seen; pooled objects wait in inactive containers.
  const platform::core::Transform& t = object.transform();
  for (int i = 0, n = t.childCount(); i < n; ++i) {
    platform::core::GameObject& child = t.GetChild(i).gameObject();
    if (child.activeSelf()) Visit(child);
  }
}

// Everything is emptied before the walk: Visit only appends to the lists, so old entries would be
// doubled, and it fills the three single references only while they are empty.
void SceneReader::Scan() {
  piles.clear();
  towerPoints.clear();
  attackPoints.clear();
  flags.clear();
  enemies_.clear();
  soldier_.Reset();
  camp_.Reset();
  root_.Reset();
  for (auto* scene : world_.scenes())
    for (auto* object : scene->GetRootGameObjects())
      if (object->activeSelf()) Visit(*object);
}

// Null when the context root is gone, has no context yet, or its injector supplies no manager.
economy::CurrencyManager* SceneReader::Wallet() {
  app::MainContextRoot* root = root_.Get();
  if (!root || !root->context()) return nullptr;
  economy::CurrencyManager* wallet = nullptr;
  root->context()->injector().Optional(wallet);
  return wallet;
}

void SceneReader::Read(float time, ScenePicture& picture) {
  // A reload (a lost state) replaces every object: look again at once.
  if (time >= nextScan || !soldier_ || !camp_ || time + scanInterval < nextScan) {
    // The last test above catches a clock that jumped back. After a scan at 100 the next is due at
    // 100.3; if time restarts at 5, then 5.3 < 100.3 and the scan runs now instead of waiting for
    // 100.3.
    Scan();
    nextScan = time + scanInterval;
  }
  // Keeps the lists' storage from frame to frame.
  picture.valid = false;
  picture.coinPiles.clear();
  picture.towerSpots.clear();
  picture.enemies.clear();
  picture.attackPointShown = false;
  picture.flagOpen = false;
  player::PlayerCharacterView* soldier = soldier_.Get();
  player::PlayerCampView* camp = camp_.Get();
  // The lists and shown flags are already cleared here, but numbers and positions still hold an
  // earlier frame's values, so readers must check valid first.
  if (!soldier || !camp) return;
  picture.valid = true;
  picture.soldier = Ground(soldier->gameObject());
  picture.soldierDead = soldier->IsDead() || !Shown(soldier->gameObject());

  // With no wallet the last known coin count stays.
  if (auto* wallet = Wallet()) picture.coins = wallet->SoftBalance();
  picture.camp = Ground(camp->gameObject());
  picture.campHitPoints = camp->CurrentHitPoints();
  picture.campMaxHitPoints = camp->MaxHitPoints();
  picture.campDestroyed = camp->IsDestroyed();
  // Reset on each read, so a price from an earlier frame does not survive once the label is hidden
  // or the camp is hurt. CampDamaged below relies on the hit points stored just above.
  picture.campUpgradePrice = -1;
  // At full health the pad's number is the next stage's price ("MAX" at the last stage).
  if (camp->coinsText && Shown(camp->coinsText->gameObject()) && !picture.CampDamaged()) {
    const std::string& text = camp->coinsText->text;
    int price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    // The whole text must be one positive number: "250" gives 250, while "MAX", an empty label or
    // "1,200" leave -1.
    if (error == std::errc() && end == text.data() + text.size() && price > 0) picture.campUpgradePrice = price;
  }
  picture.campPaySpot = picture.camp;
  if (camp->paySpot) {
    picture.campPaySpot = Ground(*camp->paySpot);
    picture.campPayRadius = 1.f;
    // The radius comes from the sender lying under the pay spot; if several do, the last in the
    // list counts.
    for (auto* sender : camp->triggerEventsSenders)
      if (sender && sender->gameObject().transform().IsChildOf(camp->paySpot->transform()))
        picture.campPayRadius = TriggerRadius(sender->gameObject(), 1.f);
  }

  for (const auto& ref : piles) {
    auto* pile = ref.Get();
    // The list may be up to scanInterval old, so a pile collected or emptied since the scan is
    // dropped here.
    if (!pile || !Shown(pile->gameObject()) || pile->IsCollected() || pile->CoinsCount() == 0) continue;
    picture.coinPiles.push_back({Ground(pile->gameObject()), TriggerRadius(pile->gameObject(), 1.f), 0, IdOf(pile)});
  }

  for (const auto& ref : towerPoints) {
    auto* point = ref.Get();
    if (!point || !Shown(point->gameObject()) || point->IsUpgradedToMax()) continue;
    // The spot that is shown now takes the payment: the build pad, or the upgrade pad.
    campaign::TriggerEventsSender* spot = nullptr;
    // The build pad is tested first and wins if both are shown.
    if (point->buildTrigger && Shown(point->buildTrigger->gameObject()))
      spot = point->buildTrigger;
    else if (point->upgradeTrigger && Shown(point->upgradeTrigger->gameObject()))
      spot = point->upgradeTrigger;
    if (!spot) continue;
    // Position, radius and id come from the pad, not the tower point, so the id changes when the
    // upgrade pad replaces the build pad.
    picture.towerSpots.push_back(
        {Ground(spot->gameObject()), TriggerRadius(spot->gameObject(), 1.f), point->CurrentUpgradePrice(), IdOf(spot)});
  }

  for (const auto& ref : attackPoints) {
    auto* point = ref.Get();
    if (!point || !Shown(point->gameObject()) || point->IsDone()) continue;
    float radius = 1.f;
    if (point->triggerEventsSender) radius = TriggerRadius(point->triggerEventsSender->gameObject(), 1.f);
    picture.attackPointShown = true;
    picture.attackPoint = {Ground(point->gameObject()), radius, 0, IdOf(point)};
    // The picture holds a single attack point, so the first one that passes the tests is taken.
    break;
  }

  for (const auto& ref : flags) {
    auto* flag = ref.Get();
    if (!flag || !Shown(flag->gameObject()) || !flag->IsCapturingAllowed()) continue;
    picture.flagOpen = true;
    picture.flag = {Ground(flag->gameObject()), flag->capturingSphere ? flag->capturingSphere->radius() : 1.f, 0,
                    IdOf(flag)};
    // The centre moves to the sphere's own object so that position and radius describe the same
    // circle; the id stays the flag's.
    if (flag->capturingSphere) picture.flag.position = Ground(flag->capturingSphere->gameObject());
    break;
  }

  for (const auto& ref : enemies_) {
    auto* component = ref.component.Get();
    // The order matters: ref.enemy may only be used once the weak reference has proved the
    // component alive.
    if (!component || !Shown(component->gameObject()) || ref.enemy->IsDead()) continue;
    picture.enemies.push_back(
        {Ground(component->gameObject()), ref.enemy->IsAttacking(), ref.enemy->IsAttackingCamp()});
  }
}

}  // namespace autopilot
