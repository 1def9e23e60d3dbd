/*
 * Checks the rules of the balances themselves: what is read at start, how credits and debits are
 * limited or refused, when a save is written, and how clinks and on-screen counters follow. A
 * change of balance is announced by a signal that carries only the currency, so listeners ask
 * CurrencyManager for the value. Saving is the caller's choice through the last argument of a
 * credit, and a debit does not save. The tests that need a given save write it with one scene and
 * read it with a second on the same folder.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "EconomyTestScene.h"
#include "economy/CurrencyAmountTextView.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

using economy_test::DataFolder;
using economy_test::EconomyScene;
using platform::core::GameObject;
using shared::CurrencyType;

TEST(CurrencyManager, InitReadsHardAlwaysAndSoftOnlyAfterTheTutorialPile) {
  struct Case {
    bool tutorialDone;
    int expectedSoft;
  };
  for (Case c : {Case{false, 0}, Case{true, 40}}) {
    SCOPED_TRACE(c.tutorialDone);
    DataFolder folder;
    {
      // The first scene writes the save by hand and must be gone before the second one opens the
      // folder.
      EconomyScene first(folder.path);
      first.dataManager().Init();
      data::SaveInfo& save = *first.dataManager().SaveInfo();
      save.SoftCount = 40;
      save.HardCount = 6;
      if (c.tutorialDone) save.DoneTutorials.push_back(shared::TutorialType::Basic_CurrencyCollecting);
      first.dataManager().SaveToFile();
    }
    EconomyScene scene(folder.path);
    std::vector<CurrencyType> announced;
    // The listener is added before Start because Init itself announces the balances, Soft first
    // and then Hard.
    scene.signal<shared::OnCurrencyAmountUpdatedSignal>().AddListener([&](CurrencyType t) { announced.push_back(t); });
    scene.Start();
    EXPECT_EQ(scene.currencies().Currencies().size(), 2u);
    // The file holds 40 in both cases; without the tutorial mark that number is ignored and the
    // balance starts at 0.
    EXPECT_EQ(scene.Soft(), c.expectedSoft);
    EXPECT_EQ(scene.currencies().GetCurrency(CurrencyType::Hard), 6);
    EXPECT_EQ(announced, (std::vector<CurrencyType>{CurrencyType::Soft, CurrencyType::Hard}));
  }
}

TEST(CurrencyManager, ADebitLargerThanTheBalanceIsRefusedButStillAnnounced) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  scene.currencies().AddCurrency(CurrencyType::Soft, 10, false);
  int updates = 0;
  scene.signal<shared::OnCurrencyAmountUpdatedSignal>().AddListener([&](CurrencyType) { ++updates; });
  int saves = 0;
  scene.storage.SetFaultPoint([&](platform::storage::WriteStep step) {
    saves += step == platform::storage::WriteStep::Renamed;
    return false;
  });
  {
    platform::core::LogCapture log;
    // 11 is one more than the balance. The whole debit is refused: nothing is taken in part and
    // the balance stays at 10.
    scene.currencies().RemoveCurrency(CurrencyType::Soft, 11);
    EXPECT_TRUE(log.Contains("Not enough currency!"));
  }
  EXPECT_EQ(scene.Soft(), 10);
  // A debit of exactly the balance is allowed and leaves 0.
  scene.currencies().RemoveCurrency(CurrencyType::Soft, 10);
  EXPECT_EQ(scene.Soft(), 0);
  // One update comes from the refused debit and one from the accepted debit; the credit of 10 was
  // made before the listener was added.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(saves, 0);  // callers save after paying

  scene.currencies().AddCurrency(CurrencyType::Hard, 3, true);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(scene.dataManager().SaveInfo()->HardCount, 3);
  scene.currencies().ResetCoinsProgress();
  // The reset brings Soft from 0 to the starting 30 and leaves Hard at 3.
  EXPECT_EQ(scene.Soft(), scene.playerOptions->DefaultGoldAmount);
  EXPECT_EQ(scene.currencies().GetCurrency(CurrencyType::Hard), 3);
}

TEST(CurrencyManager, BigCreditsClinkAtMostMaxCoinSoundsTimesSpreadOut) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  economy::CurrencyManager& m = scene.currencies();

  m.AddCurrency(CurrencyType::Soft, 1, false);  // a single coin clinks at once, no queue
  EXPECT_EQ(m.PlayedCoinSounds(), 1);
  EXPECT_EQ(m.PendingCoinSounds(), 0);
  EXPECT_FALSE(m.IsCoinSoundRoutineRunning());

  // 500 units would mean 500 clinks; the queue is cut to MaxCoinSounds, which the scene sets to
  // 10.
  m.AddCurrency(CurrencyType::Soft, 500, false);
  EXPECT_EQ(m.PlayedCoinSounds(), 2);  // the first clink of the queue plays at once
  EXPECT_TRUE(m.IsCoinSoundRoutineRunning());
  // 0.05 s is below the shortest delay of 0.1 s, so no second clink of the queue can have played.
  scene.Run(0.05f);
  EXPECT_EQ(m.PlayedCoinSounds(), 2);           // the next waits for at least the shortest delay
  m.AddCurrency(CurrencyType::Soft, 3, false);  // joins the running queue, still capped
  EXPECT_EQ(m.PendingCoinSounds(), 10);
  // Ten clinks at no more than 0.2 s apart need about 2 s, so 5 s surely empties the queue.
  scene.Run(5.f);
  EXPECT_FALSE(m.IsCoinSoundRoutineRunning());
  // The 2 are the single coin's clink and the first of the queue; the 10 are those that were still
  // pending after the last credit.
  EXPECT_EQ(m.PlayedCoinSounds(), 2 + 10);
  EXPECT_EQ(m.PendingCoinSounds(), 0);
  // The cap touches sounds only, the money is credited in full: 1 + 500 + 3.
  EXPECT_EQ(scene.Soft(), 504);
}

// A save near int's limit (a hacked or damaged file) must not overflow: credits stop at the
// limit, which is logged once per currency, and the capped balance is what gets saved.
TEST(CurrencyManager, BalancesFromANearlyFullSaveStopAtTheLimitAndSayItOnce) {
  constexpr int Max = std::numeric_limits<int>::max();
  DataFolder folder;
  {
    EconomyScene first(folder.path);
    first.dataManager().Init();
    data::SaveInfo& save = *first.dataManager().SaveInfo();
    save.SoftCount = Max - 1;
    save.HardCount = Max - 2;
    save.DoneTutorials.push_back(shared::TutorialType::Basic_CurrencyCollecting);
    first.dataManager().SaveToFile();
  }
  EconomyScene scene(folder.path);
  scene.Start();
  economy::CurrencyManager& m = scene.currencies();
  platform::core::LogCapture log;
  // Hard starts at Max - 2, so adding 2 lands on the limit without going over it.
  m.AddCurrency(CurrencyType::Hard, 2, false);  // exactly to the limit: nothing to say
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  // The sum would be far beyond int, so the room left has to be worked out before adding. This
  // credit logs the error, and the credit of 5 after it stays silent.
  m.AddCurrency(CurrencyType::Hard, 2'000'000'000, false);
  m.AddCurrency(CurrencyType::Hard, 5, false);
  // Soft starts at Max - 1: the first coin reaches the limit, the second exceeds it and logs, the
  // third is quiet. Only the third asks for a save, and that save stores both balances.
  for (int coin = 0; coin < 3; ++coin) m.AddCurrencyWithFx(CurrencyType::Soft, 1, coin == 2);
  EXPECT_EQ(m.GetCurrency(CurrencyType::Hard), Max);
  EXPECT_EQ(scene.Soft(), Max);
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_TRUE(log.Contains("The Hard balance is at its limit of 2147483647")) << log.Text();
  EXPECT_TRUE(log.Contains("The Soft balance is at its limit")) << log.Text();
  EXPECT_EQ(m.PendingCoinSounds(), scene.playerOptions->MaxCoinSounds);  // the queue is capped too
  EXPECT_EQ(scene.dataManager().SaveInfo()->SoftCount, Max);
  EXPECT_EQ(scene.dataManager().SaveInfo()->HardCount, Max);

  // Reaching the limit does not lock the balance: the full amount can still be spent, down to 0.
  m.RemoveCurrency(CurrencyType::Hard, Max);
  EXPECT_EQ(m.GetCurrency(CurrencyType::Hard), 0);
}

// A negative amount is a content or caller fault: neither a credit nor a debit may move a
// balance the wrong way (a debit of INT_MIN would overflow besides).
TEST(CurrencyManager, NegativeCreditsAndDebitsAreRefused) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  economy::CurrencyManager& m = scene.currencies();
  // A balance other than 0 makes a wrong sign visible: a credit of -3 let through would give 7, a
  // debit of -3 would give 13.
  m.AddCurrency(CurrencyType::Soft, 10, false);
  const struct {
    bool credit;
    int amount;
    const char* message;
  } cases[] = {
      {true, -3, "A credit of -3 Soft is negative; ignored"},
      {false, -3, "A debit of -3 Soft is negative; ignored"},
      {false, std::numeric_limits<int>::min(), "A debit of -2147483648 Soft is negative"},
  };
  for (const auto& c : cases) {
    // A capture per case, so that a message logged by an earlier case cannot satisfy this one.
    platform::core::LogCapture log;
    if (c.credit)
      m.AddCurrency(CurrencyType::Soft, c.amount, false);
    else
      m.RemoveCurrency(CurrencyType::Soft, c.amount);
    EXPECT_EQ(scene.Soft(), 10) << c.message;
    EXPECT_TRUE(log.Contains(c.message)) << log.Text();
  }
}

TEST(CurrencyAmountText, FollowsItsOwnBalanceAndHidesWhileTheShopIsOpen) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  // Credited before any counter exists, so a new counter has to fetch the balance itself; the
  // signal for these 12 is already past.
  scene.currencies().AddCurrency(CurrencyType::Soft, 12, false);

  // Builds a counter in two steps: the object is created unfinished, its fields are filled in, and
  // FinishConstruction then lets the view register. Registering earlier would show the balance
  // without the right label, type or format.
  auto makeCounter = [&](const char* name, CurrencyType type, bool shop) {
    GameObject& object = scene.world.CreateGameObject(name, nullptr, nullptr, true);
    // The label is a child object, so hiding the text leaves the object that holds the view
    // active.
    GameObject& label = scene.world.CreateGameObject(std::string(name) + "Label", &object.transform());
    auto* view = object.AddComponent<economy::CurrencyAmountTextView>();
    view->currencyText = label.AddComponent<platform::ui::Text>();
    view->type = type;
    view->IsShopView = shop;
    view->textFormat = "{0} coins";
    scene.world.FinishConstruction(object);
    return view;
  };
  economy::CurrencyAmountTextView* hud = makeCounter("Hud", CurrencyType::Soft, false);
  economy::CurrencyAmountTextView* hard = makeCounter("HardHud", CurrencyType::Hard, false);
  economy::CurrencyAmountTextView* shop = makeCounter("Shop", CurrencyType::Soft, true);
  EXPECT_EQ(hud->currencyText->text, "12 coins");  // set when it registers
  EXPECT_EQ(hard->currencyText->text, "0 coins");

  scene.currencies().AddCurrency(CurrencyType::Soft, 5, false);
  EXPECT_EQ(hud->currencyText->text, "17 coins");
  EXPECT_EQ(shop->currencyText->text, "17 coins");
  EXPECT_EQ(hard->currencyText->text, "0 coins");
  // A refused debit still raises the update signal, so the text is redrawn, but from the unchanged
  // balance of 17.
  scene.currencies().RemoveCurrency(CurrencyType::Soft, 100);  // refused: the text stays right
  EXPECT_EQ(hud->currencyText->text, "17 coins");
  scene.currencies().RemoveCurrency(CurrencyType::Soft, 7);
  EXPECT_EQ(hud->currencyText->text, "10 coins");

  scene.signal<shared::ShowShopPopupSignal>().Dispatch();
  EXPECT_FALSE(hud->currencyText->gameObject().activeSelf());
  EXPECT_TRUE(shop->currencyText->gameObject().activeSelf());
  // The text was at 10; the update must reach the hidden label, because nothing credits the
  // balance again before 11 is expected below.
  scene.currencies().AddCurrency(CurrencyType::Soft, 1, false);  // hidden counters keep up
  scene.signal<shared::HideShopPopupSignal>().Dispatch();
  EXPECT_TRUE(hud->currencyText->gameObject().activeSelf());
  EXPECT_EQ(hud->currencyText->text, "11 coins");
}
