// The offer bookkeeping on a real save with the clock moved by hand: the featured offer's
// rotation and showing periods over several days, the locks, the showing end date, and the
// daily deals across midnight and after a skipped day.
#include <gtest/gtest.h>

#include "monetisation/OfferTestScene.h"

namespace {

using shared::CurrencyType;
using shared::ItemType;
using test_support::Item;
using test_support::Offer;
using test_support::OfferTestScene;
using test_support::Row;

constexpr double Hour = 3600;
constexpr double Day = 24 * Hour;

// Three featured offers of two hours each, A kept for popups.
struct RotationScene : OfferTestScene {
  RotationScene() {
    for (const char* id : {"A", "B", "C"}) {
      options->offers.push_back(Offer(id, {Item(ItemType::Currency_Soft, "", 100)}, 2 * Hour));
      options->showingOffersOrder.push_back(Row(id));
    }
    Init();
  }
  std::string Featured(bool forShop = false) { return iap->CalculateShowingOfferId(forShop).value_or("none"); }
};

TEST(IAPManagerRotation, EachOfferShowsForItsPeriodThenTheNextTakesOverAndTheLastWrapsToTheFirstUnlocked) {
  RotationScene s;
  // (hours since the start, featured for popups); each retired offer is locked for good, so
  // the rotation runs out after C.
  const struct {
    double hours;
    const char* featured;
  } steps[] = {{0, "A"}, {1, "A"}, {1.99, "A"}, {2.01, "B"}, {4.0, "B"}, {4.02, "C"}, {30, "none"}, {80, "none"}};
  for (const auto& step : steps) {
    s.At(step.hours * Hour);
    EXPECT_EQ(s.Featured(), step.featured) << "at " << step.hours << " h";
  }
  EXPECT_TRUE(s.iap->IsOfferLocked("A"));
  EXPECT_TRUE(s.iap->IsOfferLocked("C"));
  // Each new period writes the save with the retirements before it.
  const data::SaveInfo file = s.SavedFile();
  ASSERT_EQ(file.LockedOffers.size(), 2u);
  EXPECT_EQ(file.LockedOffers[0].Id, "A");
  EXPECT_EQ(file.LockedOffers[1].Id, "B");
}

TEST(IAPManagerRotation, TheShopSkipsThePopupRowAndAShowOnceOfferComesBackAfterItsTurn) {
  OfferTestScene s;
  for (const char* id : {"A", "B", "C"}) {
    auto offer = Offer(id, {Item(ItemType::Currency_Soft, "", 100)}, Day);
    offer.ShowOnce = true;  // its showing record is unlockable: retired without a lock
    s.options->offers.push_back(offer);
    s.options->showingOffersOrder.push_back(Row(id));
  }
  s.Init();
  EXPECT_EQ(s.iap->CalculateShowingOfferId(true).value_or("none"), "B");
  s.At(Day + 1);
  EXPECT_EQ(s.iap->CalculateShowingOfferId(true).value_or("none"), "C");
  s.At(2 * Day + 2);
  EXPECT_EQ(s.iap->CalculateShowingOfferId(true).value_or("none"), "B") << "wraps to the shop's first row";
  EXPECT_FALSE(s.iap->IsOfferLocked("B"));
  EXPECT_FALSE(s.iap->IsOfferLocked("C"));
}

TEST(IAPManagerRotation, ATakenOfferIsSkippedAndWithEveryRowLockedNothingIsFeatured) {
  RotationScene s;
  EXPECT_EQ(s.Featured(), "A");
  s.Apply("A");  // PurchaseOnce: locked for good
  EXPECT_EQ(s.Featured(), "B") << "the taken offer gives way at once";
  s.Apply("B");
  s.Apply("C");
  EXPECT_EQ(s.Featured(), "none");
  EXPECT_EQ(s.iap->GetPopupShowingOfferData(false), nullptr);
  EXPECT_EQ(s.iap->GetShowingOfferPopupOrderData(true), nullptr);
}

TEST(IAPManagerLocks, CooldownLocksEndAtTheirDateAndPermanentOnesNever) {
  OfferTestScene s;
  s.Init();
  s.iap->AddLock("cooling", Hour, true);
  s.iap->AddLock("forever", 0, false);
  const struct {
    double at;
    bool cooling;
  } steps[] = {{0, true}, {Hour - 1, true}, {Hour + 1, false}, {10 * Day, false}};
  for (const auto& step : steps) {
    s.At(step.at);
    s.iap->UpdateLockedOffers();
    EXPECT_EQ(s.iap->IsOfferLocked("cooling"), step.cooling) << "at " << step.at << " s";
    EXPECT_TRUE(s.iap->IsOfferLocked("forever"));
  }
}

TEST(IAPManagerLocks, TheShowingEndDateStartsOnceAndAnUnknownOfferEndsNow) {
  OfferTestScene s;
  s.options->offers.push_back(Offer("always", {Item(ItemType::NoAds)}, 3 * Hour));
  s.Init();
  const data::DateTime end = s.iap->GetOfferShowingEndDate("always");
  EXPECT_EQ(end, s.Date(3 * Hour));
  s.At(Hour);
  EXPECT_EQ(s.iap->GetOfferShowingEndDate("always"), end) << "not renewed while it lasts";
  EXPECT_EQ(s.SavedFile().ShowingOffers.size(), 1u);
  EXPECT_EQ(s.iap->GetOfferShowingEndDate("missing"), s.Date(Hour));
}

struct DailyScene : OfferTestScene {
  DailyScene() {
    options->minMaxDailyAmountSoft = {100, 200};
    options->minMaxDailyAmountHard = {5, 6};
    Init();
  }
  data::SavedDailyData& Daily(CurrencyType type) { return *iap->GetDailyData(type); }
};

TEST(IAPManagerDaily, AmountsComeFromTheRangeWithoutItsUpperEnd) {
  DailyScene s;
  for (int day = 0; day < 40; ++day) {
    s.At(day * (Day + 60));
    s.iap->UpdateDailyOffers();
    const int soft = s.Daily(CurrencyType::Soft).Amount;
    EXPECT_GE(soft, 100);
    EXPECT_LT(soft, 200);
    EXPECT_EQ(s.Daily(CurrencyType::Hard).Amount, 5);
  }
}

TEST(IAPManagerDaily, ATakenDealComesBackADayAfterItWasTakenNotAtMidnight) {
  DailyScene s;
  // The fixed date is 12:00; taken at 23:00, the deal is still taken after midnight.
  s.At(11 * Hour);
  data::SavedDailyData& soft = s.Daily(CurrencyType::Soft);
  soft.IsLocked = true;
  soft.CreatingDate = s.iap->Now();
  const struct {
    double at;
    bool taken;
  } steps[] = {{13 * Hour, true}, {11 * Hour + Day - 60, true}, {11 * Hour + Day + 1, false}};
  for (const auto& step : steps) {
    s.At(step.at);
    s.iap->UpdateDailyOffers();
    EXPECT_EQ(s.Daily(CurrencyType::Soft).IsLocked, step.taken) << "at " << step.at / Hour << " h";
  }
  EXPECT_EQ(s.Save().SavedDailyDatas.size(), 2u) << "one record per currency";
}

TEST(IAPManagerDaily, AfterASkippedDayBothDealsAreNewAndAnUntakenOneIsKeptForADay) {
  DailyScene s;
  s.iap->UpdateDailyOffers();
  const data::DateTime created = s.Daily(CurrencyType::Hard).CreatingDate;
  s.At(Day - 60);
  s.iap->UpdateDailyOffers();
  EXPECT_EQ(s.Daily(CurrencyType::Hard).CreatingDate, created) << "23 h 59 min: the same deal";
  s.At(3 * Day);
  s.iap->UpdateDailyOffers();
  EXPECT_EQ(s.Daily(CurrencyType::Hard).CreatingDate, s.Date(3 * Day));
  EXPECT_EQ(s.Daily(CurrencyType::Soft).CreatingDate, s.Date(3 * Day));
  EXPECT_FALSE(s.Daily(CurrencyType::Soft).IsLocked);
}

}  // namespace
