/*
 * Builds a list of records, one per attempt at a state, by watching the running game without
 * changing it. Update attaches to the main scene's context when one is up, then samples balances,
 * camp and soldier each frame, while signals report kills, wins and losses between samples. The
 * last record is the only one written to, and closing it freezes it. When the scene goes, the
 * pointers into its context are dropped first, then the open attempt is closed as lost.
 */
#include "app/StateRunRecorder.h"

#include <algorithm>

#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "campaign/BaseEnemyView.h"
#include "campaign/IEnemyState.h"
#include "campaign/StatesManager.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/ICurrencyBalances.h"
#include "data/IGameModel.h"
#include "data/IPlayerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "progression/StatsHelper.h"
#include "shared/EnumHelper.h"
#include "shared/IPlayerCamp.h"
#include "shared/SaturatingMath.h"
#include "shared/Signals.h"

namespace app {
namespace {

// The recorder reads whatever context is up, a test's smaller one too.
template <class T>
T* Optional(platform::ioc::Injector& in) {
  // Starts as null so that a service the context lacks can be told apart; the readers below check
  // for it.
  T* found = nullptr;
  in.Optional(found);
  return found;
}

}  // namespace

MainContext* StateRunRecorder::FindContext() {
  MainContextRoot* root = MainContextRoot::Find(world_);
  // Kept beside the context because Update tells from root_ that the scene, and so context_, is
  // gone.
  root_ = root;
  return root ? root->context() : nullptr;
}

void StateRunRecorder::Update() {
  if (context_ && !root_) {
    // The main scene went (a lost state reloads it): the attempt ends with it.
    connections.DisconnectAll();
    context_ = nullptr;
    states_ = nullptr;
    balances = nullptr;
    model = nullptr;
    common = nullptr;
    stats = nullptr;
    dataManager = nullptr;
    // Closing comes after stats and dataManager are cleared, so ReadPlayer keeps the level and
    // weapon of the last sample and reads nothing from the old context.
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
  campLost = false;
  // Without a baseline the first sample only sets one, so a balance or camp differing from the
  // previous context's is not counted as a change.
  lastSoft.reset();
  lastCampHp.reset();
  soldierDead = false;
  auto& in = context.injector();
  states_ = Optional<campaign::StatesManager>(in);
  balances = Optional<data::ICurrencyBalances>(in);
  model = Optional<data::IGameModel>(in);
  common = Optional<data::CommonOptions>(in);
  stats = Optional<progression::StatsHelper>(in);
  dataManager = Optional<data::DataManager>(in);
  connections.Listen(Optional<shared::EnemyDeadSignal>(in), [this](campaign::IEnemy* enemy) {
    StateRunRecord* r = Current();
    if (!r || r->finished) return;
    // Counted before the cast: an enemy that is no BaseEnemyView adds to kills but to no kind.
    ++r->kills;
    if (auto* view = dynamic_cast<campaign::BaseEnemyView*>(enemy))
      ++r->killsByKind[std::string(shared::EnumHelper::Name(view->Type()))];
  });
  connections.Listen(Optional<shared::SpawnEnemySignal>(in), [this](campaign::SpawnEnemyModel*) {
    if (StateRunRecord* r = Current(); r && !r->finished) ++r->spiderChildren;
  });
  connections.Listen(Optional<shared::ProcessStateWinSignal>(in), [this] {
    ++statesWon;
    Close(true);
    // The next state is the target from here on; it opens once the campaign has moved on.
    opening = true;
  });
  connections.Listen(Optional<shared::StartStateLoseEffectSignal>(in), [this] { campLost = true; });
  connections.Listen(Optional<shared::ReviveBaseSignal>(in), [this] { campLost = false; });
  connections.Listen(Optional<shared::ProcessStateLoseSignal>(in), [this] {
    // A revive clears campLost beforehand, so only a loss that still stands sets this.
    if (campLost) campLostForGood = true;
    Close(false);
  });
  opening = true;
}

StateRunRecord* StateRunRecorder::Current() { return records.empty() ? nullptr : &records.back(); }

void StateRunRecorder::Open() {
  campaign::IEnemyState* state = states_ ? states_->CurrentEnemyState() : nullptr;
  // Past the last state the campaign keeps pointing at it, already won.
  if (!state || state->Order() < states_->CurrentEnemyStateNum()) return;
  StateRunRecord record;
  record.id = state->Id();
  // Counted by id before the new record joins the list: after two lost attempts at a state, the
  // third opens with 2.
  record.attemptsLost = static_cast<int>(std::count_if(records.begin(), records.end(), [&](const StateRunRecord& r) {
    return r.id == record.id && r.finished && !r.won;
  }));
  records.push_back(record);
  openedAt = world_.time().time;
}

void StateRunRecorder::Close(bool won) {
  StateRunRecord* r = Current();
  // The first result stands: a loss reported after a win, or the scene going after either, changes
  // nothing.
  if (!r || r->finished) return;
  r->won = won;
  r->finished = true;
  ReadPlayer(*r);
  r->seconds = world_.time().time - openedAt;
}

void StateRunRecorder::ReadScreen() {
  if (opening) {
    // After a win the campaign moves to the next state within the same dispatch; a state's
    // record opens on the next frame, when the target is settled.
    opening = false;
    StateRunRecord* last = Current();
    if (!last || last->finished) Open();
  }
  if (states_) {
    campaignStatesWon = states_->CurrentEnemyStateNum();
    campaignStateCount = static_cast<int>(states_->States().size());
  }
  StateRunRecord* r = Current();
  const bool counting = r && !r->finished;
  if (counting) {
    // Refreshed every frame so that an attempt still open when the run ends has its figures.
    r->seconds = world_.time().time - openedAt;
    ReadPlayer(*r);
  }

  if (balances) {
    const int soft = balances->GetCurrency(shared::CurrencyType::Soft);
    if (lastSoft && counting) {
      // Balances from a save may sit near int's limit: the totals stop there.
      const shared::Saturated change = shared::SaturatingSubtract(soft, *lastSoft);
      if (change.value > 0) r->coinsEarned = shared::SaturatingAdd(r->coinsEarned, change.value).value;
      // The change is negative here, so subtracting it adds: from 130 to 80 the change is -50 and
      // coinsSpent grows by 50.
      if (change.value < 0) r->coinsSpent = shared::SaturatingSubtract(r->coinsSpent, change.value).value;
    }
    // Updated even with no attempt open, so changes made meanwhile are not charged to the next
    // one.
    lastSoft = soft;
  }
  if (shared::IPlayerCamp* camp = model ? model->PlayerCamp() : nullptr) {
    const float hp = camp->CurrentHitPoints();
    // Only drops add up, and healing just moves the baseline: 100, 80, 90, 70 gives 20 + 20 = 40
    // lost.
    if (lastCampHp && counting && hp < *lastCampHp) r->campHitPointsLost += *lastCampHp - hp;
    lastCampHp = hp;
  }
  platform::core::GameObject* soldier = common ? common->PlayerObject() : nullptr;
  const data::IPlayerLife* life = soldier ? soldier->GetComponent<data::IPlayerLife>() : nullptr;
  const bool dead = life && life->IsDead();
  // Counts the step from alive to dead, so a soldier lying dead for many frames is one death.
  if (dead && !soldierDead && counting) ++r->soldierDeaths;
  soldierDead = dead;
}

void StateRunRecorder::ReadPlayer(StateRunRecord& record) {
  // The stored level counts from 0, so 0 is recorded as 1.
  if (stats) record.playerLevel = stats->GetCurrentPlayerXpLevel() + 1;
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (save) record.weapon = save->SelectedWeaponId.value_or("");
}

}  // namespace app
