// The shop on the shipped content, as a player uses it: every group filled, a coin pack bought
// with gems changes both balances and flies coins, the featured offer bought through the
// store's card unlocks the minigun and puts it in the soldier's hand, and a store that fails
// leaves balances, locks and the save as they were.
#include <gtest/gtest.h>

#include <string>

#include "app/MainContext.h"
#include "data/DataManager.h"
#include "data/OfferRecords.h"
#include "data/WeaponInfo.h"
#include "economy/FlyingCurrencyView.h"
#include "monetisation/BaseNoStoreOffer.h"
#include "monetisation/BaseOffer.h"
#include "monetisation/IAPManager.h"
#include "monetisation/OrderOffer.h"
#include "monetisation/ShopPopupView.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/soldier/PlayerCharacterView.h"
#include "shared/ICurrencyService.h"
#include "shared/popups/IViewsManager.h"
#include "support/WholeGameTest.h"

namespace {

using shared::CurrencyType;

// Plays the shop through the whole booted game: a test boots it, opens the popup through the views
// manager, presses buttons on scene objects and then reads the outcome from the injector's
// services, the save and the soldier. SetUp only prepares the game, so a test can still change
// options_ before it calls Boot() itself. The helpers work on the running game and come after
// Boot(). Opening and clicking also run frames, so game time moves on between the steps of a test.
class ShopPopupTest : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("shop_popup"); }
  template <class T>
  T* Get() {
    return context_->injector().Get<T>();
  }
  int Balance(CurrencyType type) { return Get<shared::ICurrencyService>()->GetCurrency(type); }
  // Asks for the popup, then steps the game up to 120 times until a shop view reports that it is
  // showing. Null means it never did; the closing half second runs in either case.
  monetisation::ShopPopupView* OpenShop() {
    Get<shared::IViewsManager>()->ShowDialogPopup(shared::SceneViewType::ShopPopup);
    monetisation::ShopPopupView* shop = nullptr;
    for (int i = 0; i < 120 && !shop; ++i) {
      Frames(kDt);
      game_->world().ForEachObject([&](platform::core::GameObject& o) {
        if (auto* v = o.GetComponent<monetisation::ShopPopupView>(); v && v->IsShowing()) shop = v;
      });
    }
    Frames(0.5f);
    return shop;
  }
  // Hidden objects are skipped, so null means either absent or not active. The scan does not stop
  // at a hit: with several active matches the last one visited wins.
  platform::core::GameObject* Find(const char* name) {
    platform::core::GameObject* found = nullptr;
    game_->world().ForEachObject([&](platform::core::GameObject& o) {
      if (o.name == name && o.activeInHierarchy()) found = &o;
    });
    return found;
  }
  // Null or an object without a Button counts as a failed click, so callers can pass a search
  // result straight in. Frames run after the press, so its effects can show before the caller
  // checks them.
  bool Click(platform::core::GameObject* o) {
    auto* b = o ? o->GetComponent<platform::ui::Button>() : nullptr;
    const bool clicked = b && b->Click();
    Frames(0.2f);
    return clicked;
  }
  // An empty string stands for both a missing view and no current weapon.
  std::string WeaponInHand() {
    auto* view = soldier_->GetComponent<player::PlayerCharacterView>();
    return view && view->CurrentWeaponInfo() ? view->CurrentWeaponInfo()->Id : "";
  }
};

TEST_F(ShopPopupTest, EveryGroupIsFilledAndACoinPackForGemsChangesBothBalancesWithFlyingCoins) {
  Boot();
  // The hard balance is not measured first, so the exact 5 expected after the purchase rests on
  // the starting balance as well as on these 25 and the pack's price.
  Get<shared::ICurrencyService>()->AddCurrency(CurrencyType::Hard, 25, true);
  const int soft = Balance(CurrencyType::Soft);
  monetisation::ShopPopupView* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->orderOffer, nullptr);
  EXPECT_TRUE(shop->orderOffer->gameObject().activeInHierarchy());
  ASSERT_NE(shop->orderOffer->Info(), nullptr);
  EXPECT_EQ(shop->orderOffer->Info()->Id, "special_minigun") << "the shop features the rotation's second row";
  for (const auto& group : shop->offerGroups)
    for (monetisation::BaseOffer* panel : group.Offers) {
      ASSERT_NE(panel->Info(), nullptr) << panel->id;
      EXPECT_TRUE(panel->gameObject().activeInHierarchy()) << panel->id;
      // substr on an empty price gives an empty string, so a blank label fails the comparison
      // instead of throwing.
      EXPECT_EQ(panel->priceText->text.substr(0, 1), "$") << panel->id;
    }
  EXPECT_EQ(shop->noStoreOffers.size(), 6u);

  platform::core::GameObject* pack = Find("soft_pack_small");
  ASSERT_NE(pack, nullptr);
  auto* panel = pack->GetComponent<monetisation::SoftCurrencyOffer>();
  platform::core::GameObject* buy = nullptr;
  game_->world().ForEachObject([&](platform::core::GameObject& o) {
    // Tied to this pack by its grandparent, not by name alone. Activity is not checked, and the
    // pointer is kept for the second click below.
    if (o.name == "BuyDealButton" && o.parent() && o.parent()->parent() == pack) buy = &o;
  });
  ASSERT_TRUE(Click(buy));
  EXPECT_EQ(Balance(CurrencyType::Hard), 5);
  EXPECT_EQ(Balance(CurrencyType::Soft), soft + 500);
  EXPECT_EQ(Get<data::DataManager>()->SaveInfo()->SoftCount, soft + 500) << "saved at once";
  EXPECT_TRUE(panel->IsLockedView());
  EXPECT_EQ(panel->timerText->timerText->text, "01:00:00");
  auto* flying = shop->gameObject().GetComponentInChildren<economy::FlyingCurrencyView>();
  ASSERT_NE(flying, nullptr);
  // Checked right after the purchase, while coins are still on their way; more frames before this
  // line could let them land.
  EXPECT_GT(flying->SendingCount(), 0u);
  EXPECT_FALSE(Click(buy)) << "locked for its cooldown: its button is hidden";
  EXPECT_EQ(Balance(CurrencyType::Hard), 5);
}

TEST_F(ShopPopupTest, TheFeaturedWeaponBoughtThroughTheStoreIsUnlockedAndInHand) {
  Boot();
  ASSERT_NE(OpenShop(), nullptr);
  platform::core::GameObject* featuredBuy = nullptr;
  game_->world().ForEachObject([&](platform::core::GameObject& o) {
    if (o.name == "BuyButton" && o.activeInHierarchy() && o.parent() && o.parent()->name == "Featured")
      featuredBuy = &o;
  });
  ASSERT_TRUE(Click(featuredBuy));
  // The first click only brings up the store's card; this second one confirms the purchase.
  ASSERT_TRUE(Click(Find("StoreBuyButton"))) << "the store asks first";
  EXPECT_EQ(WeaponInHand(), "minigun");
  const data::SaveInfo* save = Get<data::DataManager>()->SaveInfo();
  EXPECT_TRUE(save->IsAnyPurchaseDone);
  // Comparing the whole list also catches a purchase recorded twice.
  EXPECT_EQ(save->PurchasedProducts, std::vector<std::string>{"special_minigun"});
  EXPECT_TRUE(Get<monetisation::IAPManager>()->IsOfferLocked("special_minigun"));
}

TEST_F(ShopPopupTest, AFailingStoreChangesNothingAndSaysSo) {
  options_.storeAnswer = "failed";
  Boot();
  ASSERT_NE(OpenShop(), nullptr);
  Get<data::DataManager>()->SaveAll();
  // A copy, not a pointer, so later changes to the live save cannot alter what it is compared
  // with.
  const data::SaveInfo before = *Get<data::DataManager>()->SaveInfo();
  const std::string weapon = WeaponInHand();
  platform::core::GameObject* gems = Find("hard_pack_big");
  ASSERT_NE(gems, nullptr);
  platform::core::GameObject* buy = nullptr;
  game_->world().ForEachObject([&](platform::core::GameObject& o) {
    // Here the button is a direct child of the pack, unlike the coin pack's, which sits one level
    // deeper.
    if (o.name == "BuyButton" && o.parent() == gems) buy = &o;
  });
  ASSERT_TRUE(Click(buy));
  ASSERT_TRUE(Click(Find("StoreBuyButton")));
  EXPECT_NE(Find("StoreOkButton"), nullptr) << "the card tells the player";
  // The card is dismissed before comparing, so the checks cover the whole failed purchase, its
  // closing included.
  ASSERT_TRUE(Click(Find("StoreOkButton")));
  EXPECT_EQ(*Get<data::DataManager>()->SaveInfo(), before);
  // The live balance is checked apart from the save, as either could change without the other.
  EXPECT_EQ(Balance(CurrencyType::Hard), before.HardCount);
  EXPECT_EQ(WeaponInHand(), weapon);
}

}  // namespace
