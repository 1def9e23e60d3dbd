// The offline store and review card on a real world with scripted touches: the catalogue and
// its faults, the confirmation card's answers (each once), the forced answers that try the
// failure paths, kept products restored at the next start, and the review card.
#include "platform/sdk/LocalStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

using platform::core::GameObject;
using platform::sdk::LocalSdk;
using platform::sdk::LocalStore;
using platform::sdk::PurchaseResult;

namespace {

// Each test plays the store through real taps: they pass from the scripted touches through the
// input and the event system to the card, and the store's answers are collected in the order they
// arrive.
class LocalStoreTest : public ::testing::Test {
 protected:
  LocalStoreTest() {
    input.Install(world);
    input.SetScreenSize(720, 1280);
    events.Install(world);
    // The temporary stream closes at the end of this statement, so the catalogue is complete on
    // disk before Start() needs it. Only no_ads is marked Kept, and the third entry lacks the
    // ProductId that the catalogue test expects to see reported.
    std::ofstream(temp.Path() / "Products.json")
        << R"({"Products": [{"ProductId": "no_ads", "Title": "No ads", "PriceText": "$2.99", "Kept": true},
                            {"ProductId": "gems", "Title": "Gems", "PriceText": "$0.99"},
                            {"Title": "nameless"}]})";
  }

  // Stands for one start of the game and may be called again within a test: the world, the storage
  // and the collected answers stay, while the LocalSdk is new.
  void Start(LocalStore::ForcedAnswer answer = LocalStore::ForcedAnswer::None) {
    LocalSdk::Settings settings;
    settings.initDelaySeconds = 0;
    settings.sessionId = "test";
    settings.storeCatalogue = (temp.Path() / "Products.json").string();
    settings.storeAnswer = answer;
    // Destroys the old LocalSdk before the new one is built; assigning alone would construct the
    // second while the first was still alive.
    sdk.reset();
    sdk = std::make_unique<LocalSdk>(storage, settings);
    sdk->Install(world);
    sdk->store().OnPurchaseFinished().AddListener(
        [this](const std::string& product, PurchaseResult r) { answers.emplace_back(product, r); });
    world.Frame(0.1f);
  }

  bool Tap(const char* name) {
    GameObject* o = world.Find(name);
    if (!o || !o->activeInHierarchy()) return false;
    // The named object must have a RectTransform. Press and release each get a frame of their own,
    // so the UI sees the finger down before it sees it lifted.
    touches.Press(o->GetComponent<platform::ui::RectTransform>()->screenRect().center());
    world.Frame(0.1f);
    touches.Release();
    world.Frame(0.1f);
    return true;
  }

  // The order of these members matters: storage takes the folder's path and touches takes the
  // input, so both come after what they use, and sdk is destroyed before the world and storage it
  // was given.
  testing_support::TempFolder temp;
  platform::storage::Storage storage{temp.Path()};
  platform::core::World world;
  platform::input::Input input;
  platform::ui::EventSystem events;
  platform::input::ScriptedTouchSource touches{input};
  std::unique_ptr<LocalSdk> sdk;
  std::vector<std::pair<std::string, PurchaseResult>> answers;
};

TEST_F(LocalStoreTest, TheCatalogueGivesPricesAndABrokenEntryIsLoggedAndSkipped) {
  // Capturing begins before Start(), because the fault in the catalogue is logged while the store
  // is being set up.
  platform::core::LogCapture log;
  Start();
  EXPECT_EQ(sdk->store().PriceText("no_ads"), "$2.99");
  EXPECT_TRUE(sdk->store().HasProduct("gems"));
  EXPECT_FALSE(sdk->store().HasProduct("nameless"));
  EXPECT_TRUE(log.Contains("Products[2].ProductId is missing")) << log.Text();
  sdk->store().Purchase("unknown");
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, PurchaseResult>>{{"unknown", PurchaseResult::Failed}}));
}

TEST_F(LocalStoreTest, TheCardAnswersOnceAndHoldsTheGameWhileItAsks) {
  Start();
  world.time().timeScale = 1;
  sdk->store().Purchase("gems");
  EXPECT_EQ(world.time().timeScale, 0.f);
  sdk->store().Purchase("no_ads");  // a second ask while the card is up
  ASSERT_TRUE(Tap("StoreBuyButton"));
  EXPECT_FALSE(Tap("StoreBuyButton")) << "the card has gone";
  // The refusal of no_ads comes first: it is given at once, while the gems card still waits for
  // its tap.
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, PurchaseResult>>{{"no_ads", PurchaseResult::Failed},
                                                                          {"gems", PurchaseResult::Purchased}}));
  EXPECT_EQ(world.time().timeScale, 1.f);
  sdk->store().Purchase("gems");
  ASSERT_TRUE(Tap("StoreCancelButton"));
  EXPECT_EQ(answers.back(), (std::pair<std::string, PurchaseResult>{"gems", PurchaseResult::Cancelled}));
}

TEST_F(LocalStoreTest, AForcedAnswerReplacesTheBuyAndTheCardSaysSoUntilOk) {
  for (auto [forced, result] : {std::pair{LocalStore::ForcedAnswer::Failed, PurchaseResult::Failed},
                                std::pair{LocalStore::ForcedAnswer::Cancelled, PurchaseResult::Cancelled}}) {
    // Start() keeps earlier answers, so without this the second round would also see the first
    // round's.
    answers.clear();
    Start(forced);
    sdk->store().Purchase("no_ads");
    ASSERT_TRUE(Tap("StoreBuyButton"));
    // The answer arrives with the tap on Buy; the card stays up after it only to show the message.
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, PurchaseResult>>{{"no_ads", result}}));
    EXPECT_TRUE(sdk->store().IsCardShown()) << "the player is told";
    EXPECT_FALSE(sdk->store().IsOwned("no_ads"));
    ASSERT_TRUE(Tap("StoreOkButton"));
    EXPECT_FALSE(sdk->store().IsCardShown());
  }
}

TEST_F(LocalStoreTest, AKeptProductIsOwnedAgainAtTheNextStartAndAGemPackIsNot) {
  Start();
  for (const char* product : {"no_ads", "gems"}) {
    sdk->store().Purchase(product);
    ASSERT_TRUE(Tap("StoreBuyButton"));
  }
  // The second start has a new LocalSdk over the same storage, so ownership can only come from
  // what the first run saved.
  Start();
  EXPECT_TRUE(sdk->store().IsOwned("no_ads"));
  EXPECT_FALSE(sdk->store().IsOwned("gems"));
}

TEST_F(LocalStoreTest, TheReviewCardAnswersWhenClosedAndCountsItsRequests) {
  Start();
  int answered = 0;
  sdk->review().RequestReviewFlow([&](const std::string& error) { answered += error.empty(); });
  sdk->review().LaunchReviewFlow([&](const std::string& error) { answered += error.empty(); });
  // The request has answered within its call, while the launch waits for the card to close: the
  // count is 1 here and 2 after the tap.
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(sdk->review().IsCardShown());
  ASSERT_TRUE(Tap("ReviewCloseButton"));
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(sdk->review().RequestCount(), 1);
  const std::string log = storage.ReadText("analytics.jsonl").value_or("");
  EXPECT_NE(log.find("\"review_requested\""), std::string::npos);
  EXPECT_NE(log.find("\"review_finished\""), std::string::npos);
}

}  // namespace
