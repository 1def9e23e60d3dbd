/*
 * Ties one enemy view to the game model and the signals of the game. Registration initialises the
 * view before listening to it; attack start puts the enemy into the shared attacking list, and
 * death takes it out, announces it and then pays out. Removal cuts the connections first and then
 * clears the list, so an enemy removed alive leaves no entry behind.
 */
#include "campaign/BaseEnemyMediator.h"

#include <algorithm>

#include "campaign/BaseEnemyView.h"
#include "data/IGameModel.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"
#include "shared/ISoundsService.h"
#include "shared/SaturatingMath.h"
#include "shared/Signals.h"

namespace campaign {

void BaseEnemyMediator::Inject(platform::ioc::Injector& in) {
  in(gameModel);
  in(enemyDeadSignal);
  in(killAllEnemiesSignal);
  in(addPlayerXpSignal);
  in(spawnCurrencySignal);
  // Scenes built for tests may have no sounds service.
  in.Optional(soundsManager);
}

void BaseEnemyMediator::OnRegister() {
  BaseEnemyView* view = BaseView();
  if (!view) return;
  view->Init();
  connections.Listen(view->OnDeadSignal, [this](shared::DamageSourceType source) { ProcessDead(source); });
  connections.Listen(view->OnAttackingStartSignal, [this] { ProcessStartAttack(); });
  connections.Listen(killAllEnemiesSignal, [this] { ProcessKillAll(); });
}

void BaseEnemyMediator::OnRemove() {
  connections.DisconnectAll();
  // A destroyed enemy must not stay behind in the list that bullets and towers walk.
  if (BaseView()) std::erase(gameModel->AttackingEnemies(), static_cast<IEnemy*>(BaseView()));
}

void BaseEnemyMediator::ProcessKillAll() {
  BaseEnemyView* view = BaseView();
  // ProcessDeath comes back into ProcessDead through the view's death signal.
  if (view->IsAttacking() && !view->IsDead()) view->ProcessDeath(shared::DamageSourceType::Tower);
}

void BaseEnemyMediator::ProcessStartAttack() {
  gameModel->AttackingEnemies().push_back(BaseView());
  if (soundsManager && BaseView()->SoundId() != -1) soundsManager->PlayById(BaseView()->SoundId());
}

void BaseEnemyMediator::ProcessDead(shared::DamageSourceType sourceType) {
  BaseEnemyView* view = BaseView();
  IEnemy* enemy = view;
  auto& list = gameModel->AttackingEnemies();
  // Erased before the dispatch, so listeners to the death find the list already updated.
  if (auto it = std::find(list.begin(), list.end(), enemy); it != list.end()) list.erase(it);
  enemyDeadSignal->Dispatch(enemy);
  if (soundsManager && view->SoundId() != -1) soundsManager->StopById(view->SoundId());

  // Blowing up on the camp or on the soldier earns nothing.
  if (sourceType == shared::DamageSourceType::Camp) return;
  addPlayerXpSignal->Dispatch(view->XpPoints());
  const glm::vec3 position = view->EnemyTransform().position();
  // Twice the reward, capped at int's limit for an absurd content value.
  const int soft = shared::SaturatingMultiply(2, view->RewardAmountSoft()).value;
  // Both piles share this one model and the signal carries its address, so the soft pile is
  // dispatched before the hard one overwrites it.
  currencyModel = shared::SpawnCurrencyModel(shared::CurrencyType::Soft, position, soft, false);
  spawnCurrencySignal->Dispatch(&currencyModel);
  platform::core::Random& random = view->random();
  // A chance of 0 skips the roll; at 0.25 a roll of 0.1 pays a hard pile and 0.6 pays none.
  if (view->HardDropChance() > 0.f && random.Range(0.f, 1.f) < view->HardDropChance()) {
    const glm::ivec2 range = view->MinMaxRewardAmountHard();
    currencyModel =
        shared::SpawnCurrencyModel(shared::CurrencyType::Hard, position, random.Range(range.x, range.y), false);
    spawnCurrencySignal->Dispatch(&currencyModel);
  }
}

}  // namespace campaign
