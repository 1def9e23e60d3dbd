#include "app/StateRunRecorder.h"

#include <algorithm>

#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "shared/Signals.h"
#include "campaign/IEnemyState.h"
#include "campaign/StatesManager.h"
#include "data/CommonOptions.h"
#include "data/ICurrencyBalances.h"
#include "data/IGameModel.h"
#include "data/IPlayerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "shared/IPlayerCamp.h"

namespace app {
namespace {

// The recorder reads whatever context is up, a test's smaller one too.
template <class T>
T* Optional(platform::ioc::Injector& in) {
  T* found = nullptr;
  in.Optional(found);
  return found;
}

}  // namespace

MainContext* StateRunRecorder::FindContext() {
  MainContextRoot* root = MainContextRoot::Find(world_);
  root_ = root;
  return root ? root->context() : nullptr;
}

void StateRunRecorder::Update() {
  if (context_ && !root_) {
    // The main scene went (a lost state reloads it): the attempt ends with it.
    connections_.DisconnectAll();
    context_ = nullptr;
    states_ = nullptr;
    balances_ = nullptr;
    model_ = nullptr;
    common_ = nullptr;
    if (StateRunRecord* open = Current(); open && !open->finished) Close(false);
  }
  if (!context_) {
    if (MainContext* found = FindContext()) Attach(*found);
    if (!context_) return;
  }
  ReadScreen();
}

void StateRunRecorder::Attach(MainContext& context) {
  context_ = &context;
  campLost_ = false;
  lastSoft_.reset();
  lastCampHp_.reset();
  soldierDead_ = false;
  auto& in = context.injector();
  states_ = Optional<campaign::StatesManager>(in);
  balances_ = Optional<data::ICurrencyBalances>(in);
  model_ = Optional<data::IGameModel>(in);
  common_ = Optional<data::CommonOptions>(in);
  connections_.Listen(Optional<shared::EnemyDeadSignal>(in), [this](campaign::IEnemy*) {
    if (StateRunRecord* r = Current(); r && !r->finished) ++r->kills;
  });
  connections_.Listen(Optional<shared::ProcessStateWinSignal>(in), [this] {
    ++statesWon_;
    Close(true);
    // The next state is the target from here on; it opens once the campaign has moved on.
    opening_ = true;
  });
  connections_.Listen(Optional<shared::StartStateLoseEffectSignal>(in), [this] { campLost_ = true; });
  connections_.Listen(Optional<shared::ReviveBaseSignal>(in), [this] { campLost_ = false; });
  connections_.Listen(Optional<shared::ProcessStateLoseSignal>(in), [this] {
    if (campLost_) campLostForGood_ = true;
    Close(false);
  });
  opening_ = true;
}

StateRunRecord* StateRunRecorder::Current() { return records_.empty() ? nullptr : &records_.back(); }

void StateRunRecorder::Open() {
  campaign::IEnemyState* state = states_ ? states_->CurrentEnemyState() : nullptr;
  // Past the last state the campaign keeps pointing at it, already won.
  if (!state || state->Order() < states_->CurrentEnemyStateNum()) return;
  StateRunRecord record;
  record.id = state->Id();
  records_.push_back(record);
  openedAt_ = world_.time().time;
}

void StateRunRecorder::Close(bool won) {
  StateRunRecord* r = Current();
  if (!r || r->finished) return;
  r->won = won;
  r->finished = true;
  r->seconds = world_.time().time - openedAt_;
}

void StateRunRecorder::ReadScreen() {
  if (opening_) {
    // After a win the campaign moves to the next state within the same dispatch; a state's
    // record opens on the next frame, when the target is settled.
    opening_ = false;
    StateRunRecord* last = Current();
    if (!last || last->finished) Open();
  }
  if (states_) campaignStatesWon_ = states_->CurrentEnemyStateNum();
  StateRunRecord* r = Current();
  const bool counting = r && !r->finished;
  if (counting) r->seconds = world_.time().time - openedAt_;

  if (balances_) {
    const int soft = balances_->GetCurrency(shared::CurrencyType::Soft);
    if (lastSoft_ && counting) {
      if (soft > *lastSoft_) r->coinsEarned += soft - *lastSoft_;
      if (soft < *lastSoft_) r->coinsSpent += *lastSoft_ - soft;
    }
    lastSoft_ = soft;
  }
  if (shared::IPlayerCamp* camp = model_ ? model_->PlayerCamp() : nullptr) {
    const float hp = camp->CurrentHitPoints();
    if (lastCampHp_ && counting && hp < *lastCampHp_) r->campHitPointsLost += *lastCampHp_ - hp;
    lastCampHp_ = hp;
  }
  platform::core::GameObject* soldier = common_ ? common_->PlayerObject() : nullptr;
  const data::IPlayerLife* life = soldier ? soldier->GetComponent<data::IPlayerLife>() : nullptr;
  const bool dead = life && life->IsDead();
  if (dead && !soldierDead_ && counting) ++r->soldierDeaths;
  soldierDead_ = dead;
}

}  // namespace app
