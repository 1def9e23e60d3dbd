// A real save, a pinned clock and the offer bookkeeping over offers written here: tests set
// the designer lists (offers, inner offers, the rotation, the daily ranges) and move the
// clock by seconds. Currency goes to a small wallet; the store, when a test wants one, is a
// stand-in that answers as told.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/OfferRecords.h"
#include "data/RemoteConfigOptions.h"
#include "monetisation/ApplyOfferCommand.h"
#include "monetisation/IAPManager.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/sdk/IStore.h"
#include "shared/ICurrencyService.h"
#include "shared/Signals.h"
#include "support/AnalyticsStandIns.h"
#include "support/SaveFacadeScene.h"

namespace test_support {

// The using-declarations lift inherited designer lists and switches into public access, so a test
// can write them directly through the scene. The class adds no state or behaviour of its own.
class OfferOptions : public data::RemoteConfigOptions {
 public:
  using RemoteConfigOptions::innerOffers;
  using RemoteConfigOptions::minMaxDailyAmountHard;
  using RemoteConfigOptions::minMaxDailyAmountSoft;
  using RemoteConfigOptions::offers;
  using RemoteConfigOptions::showingOffersOrder;
  using RemoteConfigOptions::showOfferBeforeLastWave;
  using RemoteConfigOptions::showOfferOnStateWin;
  using RemoteConfigOptions::starterPackShowingStateNum;
};

struct Wallet : shared::ICurrencyService {
  std::map<shared::CurrencyType, int> balance;
  int GetCurrency(shared::CurrencyType type) const override {
    // Uses find because operator[] is not available on a const map; a currency that was never
    // added reads as 0.
    auto it = balance.find(type);
    return it == balance.end() ? 0 : it->second;
  }
  // A first add starts from 0, so adding 100 to an untouched currency leaves 100. Nothing clamps
  // the sum, so a negative amount can take it below zero, and the flag is ignored.
  void AddCurrency(shared::CurrencyType type, int amount, bool) override { balance[type] += amount; }
};

// A store that records each purchase and answers only when the test says so.
class ScriptedStore : public platform::sdk::IStore {
 public:
  std::vector<std::string> asked;
  // The id awaiting an answer. Empty means no purchase is running, which is all IsPurchasing looks
  // at.
  std::string open;
  bool HasProduct(const std::string& id) const override { return id != "unknown_product"; }
  std::string PriceText(const std::string& id) const override { return "$" + id; }
  // Finishes nothing by itself: the purchase stays open until Answer. A second call before that
  // replaces the open id, while asked keeps both in order.
  void Purchase(const std::string& id) override {
    asked.push_back(id);
    open = id;
  }
  bool IsPurchasing() const override { return !open.empty(); }
  bool IsOwned(const std::string& id) const override { return owned.count(id) > 0; }
  PurchaseFinishedEvent& OnPurchaseFinished() override { return finished; }
  void Answer(platform::sdk::PurchaseResult result) {
    // The id is copied and cleared before the dispatch, so a listener already sees IsPurchasing as
    // false, and a purchase it starts from the callback is not wiped afterwards.
    const std::string id = open;
    open.clear();
    finished.Dispatch(id, result);
  }
  // Filled by the test alone; a successful Answer adds nothing here.
  std::map<std::string, bool> owned;
  PurchaseFinishedEvent finished;
};

inline data::ItemData Item(shared::ItemType type, std::string info = "", int amount = 0) {
  data::ItemData item;
  item.Type = type;
  item.ItemInfo = std::move(info);
  item.SetAmount(amount);
  return item;
}

inline data::OfferData Offer(std::string id, std::vector<data::ItemData> items, float showingSeconds = 0,
                             bool purchaseOnce = true, float cooldown = 0, std::string product = "") {
  data::OfferData o;
  o.Id = std::move(id);
  // Buyers and non-buyers get the same items. The copy has to come before the move on the next
  // line, which empties the parameter.
  o.NonBuyerItems = items;
  o.BuyerItems = std::move(items);
  o.ShowingSeconds = showingSeconds;
  o.PurchaseOnce = purchaseOnce;
  o.CooldownIfBoughtSeconds = cooldown;
  // Runs right to left: the non-buyer id takes the moved string, then the buyer id copies it, so
  // both name the same product.
  o.BuyerProductId = o.NonBuyerProductId = std::move(product);
  return o;
}

// With no cases given, the row names no moment at which its popup may show.
inline data::PopupOrderData Row(std::string id, std::vector<shared::ShowingOrderPopupCase> cases = {}) {
  data::PopupOrderData row;
  row.OfferId = std::move(id);
  row.OceneViewType = shared::SceneViewType::SpecialOfferPopup;
  row.ShowingCases = std::move(cases);
  return row;
}

class OfferTestScene : public SaveFacadeScene {
 public:
  OfferOptions* options = nullptr;
  Wallet wallet;
  RecordingAdsManager ads;
  ScriptedStore store;
  platform::ioc::CommandBinder commands{in};
  monetisation::IAPManager* iap = nullptr;
  std::vector<std::string> applied;
  int firstPurchases = 0;

  // The options, services and signals are all bound before IAPManager is fetched. The store is
  // bound only on request, so by default a scene runs with no IStore binding at all.
  explicit OfferTestScene(bool withStore = false) {
    options = world.CreateGameObject("RemoteOptions").AddComponent<OfferOptions>();
    options->OnBinding(in);
    in.BindValue<shared::ICurrencyService>(&wallet);
    in.BindValue<shared::IAdsManager>(&ads);
    in.BindValue(&world);
    if (withStore) in.BindValue<platform::sdk::IStore>(&store);
    in.BindSignal<shared::PlayerStatsUpdatedSignal>();
    in.BindSignal<shared::OfferAppliedSignal>();
    in.BindSignal<shared::FirstPurchaseSignal>();
    commands.Bind<shared::ApplyOfferSignal, monetisation::ApplyOfferCommand>(platform::ioc::CommandKind::Pooled);
    in.Bind<monetisation::IAPManager>();
    iap = in.Get<monetisation::IAPManager>();
    // Ids are appended in the order they are applied, repeats included, so a test can check both
    // order and count.
    in.Get<shared::OfferAppliedSignal>()->AddListener([this](const std::string& id) { applied.push_back(id); });
    in.Get<shared::FirstPurchaseSignal>()->AddListener([this] { ++firstPurchases; });
  }

  // Kept out of the constructor so that a test or a derived scene can fill the options first and
  // then start the bookkeeping on them.
  void Init() { iap->Init(); }
  // Goes through the signal and its bound ApplyOfferCommand instead of calling IAPManager
  // directly, so a test exercises the command too.
  void Apply(const std::string& id) { in.Get<shared::ApplyOfferSignal>()->Dispatch(id); }
  int Soft() const { return wallet.GetCurrency(shared::CurrencyType::Soft); }
  int Hard() const { return wallet.GetCurrency(shared::CurrencyType::Hard); }
};

}  // namespace test_support
