// When the featured offer is presented: the moment's switch, the rotation row's moments, the
// starter-pack moment that shows whatever they say, and nothing with every row locked.
#include <gtest/gtest.h>

#include "monetisation/OfferTestScene.h"
#include "monetisation/TryShowOfferPopupCommand.h"
#include "support/RecordingViewsManager.h"

namespace {

using Case = shared::ShowingOrderPopupCase;
using shared::ItemType;
using test_support::Item;
using test_support::Offer;
using test_support::Row;

struct PopupScene : test_support::OfferTestScene {
  test_support::RecordingViewsManager views;
  // The views manager and the command are bound, and the offers listed, before Init starts the
  // bookkeeping on them.
  PopupScene() {
    in.BindValue<shared::IViewsManager>(&views);
    commands.Bind<shared::TryShowOfferPopupSignal, monetisation::TryShowOfferPopupCommand>(
        platform::ioc::CommandKind::Pooled);
    options->starterPackShowingStateNum = 2;
    // The starter is featured for one day and the special offer for two hours. Both keep the
    // default purchaseOnce, so taking one locks it for good.
    options->offers = {Offer("starter", {Item(ItemType::Currency_Soft, "", 1)}, 86400),
                       Offer("special", {Item(ItemType::Currency_Soft, "", 1)}, 7200)};
    // Row order is rotation order: the starter comes first, and the special offer has to wait for
    // its period to end.
    options->showingOffersOrder = {Row("starter", {}), Row("special", {Case::OnStartLastWave})};
    Init();
  }
  // The offers presented so far.
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    // The popup's parameters must hold exactly a const OfferData pointer; any_cast throws
    // std::bad_any_cast on another type, which fails the test.
    for (const auto& r : views.shown) ids.push_back(std::any_cast<const data::OfferData*>(r.parameters)->Id);
    return ids;
  }
  void Try(Case moment) { in.Get<shared::TryShowOfferPopupSignal>()->Dispatch(moment); }
};

TEST(TryShowOfferPopup, TheStarterPackShowsOnlyAtItsStatesWinWhateverTheSwitchesSay) {
  PopupScene s;
  s.options->showOfferOnStateWin = false;
  s.options->showOfferBeforeLastWave = true;
  // State 1 is not the starter's state, so even the win moment shows nothing here. In state 2 the
  // same moment shows it, although showOfferOnStateWin is off.
  s.campaign.stateNum = 1;
  for (Case moment : {Case::OnGameEntered, Case::OnStartLastWave, Case::OnStateWinPopupClose}) s.Try(moment);
  EXPECT_TRUE(s.Shown().empty()) << "the starter row names no moment of its own";
  s.campaign.stateNum = 2;
  s.Try(Case::OnStateWinPopupClose);
  EXPECT_EQ(s.Shown(), std::vector<std::string>{"starter"});
  ASSERT_EQ(s.views.shown.size(), 1u);
  EXPECT_EQ(s.views.shown[0].type, shared::SceneViewType::SpecialOfferPopup);
}

TEST(TryShowOfferPopup, AfterTheStartersPeriodTheNextOfferShowsAtItsOwnMomentsWhenSwitchedOn) {
  PopupScene s;
  s.Try(Case::OnGameEntered);  // starts the starter's period
  // One second past the starter's 86400 s, counted from the attempt above, so the special offer is
  // now the featured one.
  s.At(86400 + 1);
  s.options->showOfferBeforeLastWave = false;
  s.Try(Case::OnStartLastWave);
  EXPECT_TRUE(s.Shown().empty()) << "switched off";
  s.options->showOfferBeforeLastWave = true;
  s.Try(Case::OnGameEntered);
  EXPECT_TRUE(s.Shown().empty()) << "not one of its moments";
  s.Try(Case::OnStartLastWave);
  EXPECT_EQ(s.Shown(), std::vector<std::string>{"special"});
  // Taking the special offer locks it, and the starter was already retired when its period ended.
  // No row is left to feature, so the count stays at the one popup shown before.
  s.Apply("special");
  s.Try(Case::OnStartLastWave);
  EXPECT_EQ(s.Shown().size(), 1u) << "every row locked: no popup";
}

}  // namespace
