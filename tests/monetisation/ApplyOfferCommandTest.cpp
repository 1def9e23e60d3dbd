// Applying an offer: every item kind granted once, the locks it leaves, the buyer status after
// the first paid offer, the save written; and the store in front of paid offers, whose
// cancelled or failed answers leave balances, locks and the save as they were.
#include <gtest/gtest.h>

#include "monetisation/OfferTestScene.h"

namespace {

using platform::sdk::PurchaseResult;
using shared::CurrencyType;
using shared::ItemType;
using test_support::Item;
using test_support::Offer;
using test_support::OfferTestScene;

TEST(ApplyOffer, EachItemKindIsGrantedOnceAndSavedEvenWhenTheBuyButtonIsTappedTwice) {
  const struct {
    const char* name;
    data::ItemData item;
    std::function<bool(const OfferTestScene&)> granted;
  } cases[] = {
      {"weapon", Item(ItemType::Weapon, "Minigun"),
       [](const OfferTestScene& s) {
         const data::SaveInfo f = s.SavedFile();
         // The granted weapon is equipped and is the last of two entries, at level 0; a second
         // grant from the repeated Apply would show as a third.
         return f.SelectedWeaponId == "Minigun" && f.SavedWeaponInfos && f.SavedWeaponInfos->size() == 2 &&
                f.SavedWeaponInfos->back().Level == 0;
       }},
      {"soft", Item(ItemType::Currency_Soft, "", 1000), [](const OfferTestScene& s) { return s.Soft() == 1000; }},
      {"hard", Item(ItemType::Currency_Hard, "", 50), [](const OfferTestScene& s) { return s.Hard() == 50; }},
      {"no ads", Item(ItemType::NoAds),
       [](const OfferTestScene& s) {
         // The recorder must hold exactly one request: granting no-ads also hides the banner,
         // once.
         return s.SavedFile().NoAdsPurchased && s.ads.requests == std::vector<std::string>{"hide banner"};
       }},
      {"skin", Item(ItemType::Skin, "skin_desert"),
       [](const OfferTestScene& s) {
         const data::SaveInfo f = s.SavedFile();
         return f.SelectedSkinId == "skin_desert" && f.UnlockedSkins == std::vector<std::string>{"skin_desert"};
       }},
      {"drone", Item(ItemType::Drone, "drone"), [](const OfferTestScene& s) { return s.SavedFile().DronePurchased; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OfferTestScene s;
    // Each kind gets its own scene, and the offer is listed before Init, as in the other scenes
    // here.
    s.options->offers.push_back(Offer("pack", {c.item}));
    s.Init();
    s.Apply("pack");
    // The repeat meets the lock that the first one left, so one applied offer, one event and one
    // lock remain.
    s.Apply("pack");
    EXPECT_TRUE(c.granted(s));
    EXPECT_EQ(s.applied, std::vector<std::string>{"pack"});
    EXPECT_EQ(s.analytics.CountDesign("inapp_buy"), 1);
    ASSERT_EQ(s.SavedFile().LockedOffers.size(), 1u);
    EXPECT_FALSE(s.SavedFile().LockedOffers[0].IsUnlockable) << "taken once, locked for good";
  }
}

TEST(ApplyOffer, AnOfferThatMayBeTakenAgainLocksForItsCooldownOrNotAtAll) {
  OfferTestScene s;
  // The false lets an offer be taken again, and the number after it is the cooldown in seconds: 0
  // leaves no lock, 600 leaves one that ends by the clock.
  s.options->offers.push_back(Offer("again", {Item(ItemType::Currency_Hard, "", 10)}, 0, false, 0));
  s.options->offers.push_back(Offer("cooling", {Item(ItemType::Currency_Hard, "", 1)}, 0, false, 600));
  s.Init();
  s.Apply("again");
  s.Apply("again");
  EXPECT_EQ(s.Hard(), 20);
  EXPECT_FALSE(s.iap->IsOfferLocked("again"));
  s.Apply("cooling");
  s.Apply("cooling");
  // The 20 from before plus 1: the second Apply falls within the 600 s and grants nothing.
  EXPECT_EQ(s.Hard(), 21);
  s.At(601);
  s.Apply("cooling");
  EXPECT_EQ(s.Hard(), 22) << "the cooldown has ended";
}

TEST(ApplyOffer, TheFirstPaidOfferGrantsFirstTimeItemsThenMakesABuyerWhoGetsBuyerItems) {
  OfferTestScene s;
  auto first = Offer("first", {Item(ItemType::Currency_Soft, "", 100)}, 0, true, 0, "product_first");
  // The 999 must not be granted: which items apply is decided while the player is not yet a buyer.
  first.BuyerItems = {Item(ItemType::Currency_Soft, "", 999)};
  auto second = Offer("second", {Item(ItemType::Currency_Soft, "", 10)}, 0, true, 0, "product_second");
  second.BuyerItems = {Item(ItemType::Currency_Soft, "", 20)};
  s.options->offers = {first, second, Offer("free", {Item(ItemType::Currency_Soft, "", 1)})};
  s.Init();
  s.Apply("free");
  EXPECT_FALSE(s.iap->IsBuyer()) << "a free offer makes no buyer";
  s.Apply("first");
  // The free offer's 1 plus 100; with the buyer items it would be 1000.
  EXPECT_EQ(s.Soft(), 101);
  EXPECT_TRUE(s.SavedFile().IsAnyPurchaseDone);
  EXPECT_EQ(s.firstPurchases, 1);
  s.Apply("second");
  // The buyer items replace the ordinary ones: 101 + 20 = 121, not 111 or 131.
  EXPECT_EQ(s.Soft(), 121);
  EXPECT_EQ(s.firstPurchases, 1);
}

TEST(ApplyOffer, AnUnknownOfferGrantsNothingAndSendsNothing) {
  OfferTestScene s;
  s.Init();
  // Capturing starts after Init, so the text found below comes from Apply.
  platform::core::LogCapture log;
  s.Apply("missing");
  EXPECT_TRUE(s.applied.empty());
  EXPECT_EQ(s.analytics.CountDesign("inapp_buy"), 0);
  EXPECT_TRUE(log.Contains("ApplyOfferCommand -> Execute -> No offer data!"));
}

// A paid offer bought through the store.
struct StoreScene : OfferTestScene {
  // The true passed to the base puts the store in front of paid offers. The first offer carries a
  // product and has to be bought there; the gift carries none.
  StoreScene() : OfferTestScene(true) {
    options->offers.push_back(Offer("minigun_pack",
                                    {Item(ItemType::Weapon, "Minigun"), Item(ItemType::Currency_Hard, "", 40)}, 0, true,
                                    0, "product_minigun"));
    options->offers.push_back(Offer("gift", {Item(ItemType::Currency_Soft, "", 5)}));
    Init();
  }
};

TEST(OfferPurchase, AConfirmedPurchaseAppliesTheOfferRecordsTheProductAndEquipsTheWeapon) {
  StoreScene s;
  s.iap->BuyOffer("minigun_pack");
  s.iap->BuyOffer("minigun_pack");  // the second tap while the store asks
  EXPECT_EQ(s.store.asked, std::vector<std::string>{"product_minigun"});
  EXPECT_TRUE(s.applied.empty()) << "nothing before the store's answer";
  // The answer is given by hand, which lets the test look at the state between request and grant.
  // The offer is applied and its product recorded in the save as a result of this call.
  s.store.Answer(PurchaseResult::Purchased);
  const data::SaveInfo f = s.SavedFile();
  EXPECT_EQ(f.SelectedWeaponId, "Minigun");
  EXPECT_EQ(f.HardCount, 0) << "the wallet stand-in keeps the balance";
  // One grant of 40 although the button was tapped twice.
  EXPECT_EQ(s.Hard(), 40);
  EXPECT_EQ(f.PurchasedProducts, std::vector<std::string>{"product_minigun"});
  EXPECT_TRUE(f.IsAnyPurchaseDone);
  EXPECT_EQ(s.analytics.CountDesign("store_purchase:product_minigun:purchased"), 1);
  // Refused by the lock before the store is asked, so the count stays at 1.
  s.iap->BuyOffer("minigun_pack");
  EXPECT_EQ(s.store.asked.size(), 1u) << "a taken offer is not sold again";
}

TEST(OfferPurchase, ACancelledOrFailedPurchaseChangesNothing) {
  for (PurchaseResult answer : {PurchaseResult::Cancelled, PurchaseResult::Failed}) {
    SCOPED_TRACE(platform::sdk::PurchaseResultName(answer));
    StoreScene s;
    // Saving first makes the file and the live save equal, so one snapshot serves to check both.
    s.dataManager->SaveAll();
    const data::SaveInfo before = s.SavedFile();
    s.iap->BuyOffer("minigun_pack");
    s.store.Answer(answer);
    EXPECT_EQ(s.SavedFile(), before);
    EXPECT_EQ(s.Save(), before);
    EXPECT_EQ(s.Hard(), 0);
    EXPECT_TRUE(s.applied.empty());
    EXPECT_FALSE(s.iap->IsOfferLocked("minigun_pack"));
    // The answer is still reported, under its own name, though balances, locks and the save stay
    // the same.
    EXPECT_EQ(s.analytics.CountDesign(std::string("store_purchase:product_minigun:") +
                                      platform::sdk::PurchaseResultName(answer)),
              1);
    // The player may try again.
    s.iap->BuyOffer("minigun_pack");
    // A cancelled or failed answer also ends the pending request; otherwise this tap would be
    // dropped like one made while the store is still asking.
    EXPECT_EQ(s.store.asked.size(), 2u);
  }
}

TEST(OfferPurchase, AFreeOfferNeedsNoStoreAndANoAdsProductOwnedInTheStoreIsRestored) {
  StoreScene s;
  s.iap->BuyOffer("gift");
  EXPECT_TRUE(s.store.asked.empty());
  EXPECT_EQ(s.Soft(), 5);

  OfferTestScene fresh(true);
  fresh.options->offers.push_back(Offer("no_ads", {Item(ItemType::NoAds)}, 0, true, 0, "product_no_ads"));
  // Ownership is set before Init because the restoring happens there: no purchase is started, yet
  // the no-ads flag is already in the file.
  fresh.store.owned["product_no_ads"] = true;
  fresh.Init();
  EXPECT_TRUE(fresh.SavedFile().NoAdsPurchased);
}

}  // namespace
