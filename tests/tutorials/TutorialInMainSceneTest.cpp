// The tutorial in the shipped main scene, headless from a fresh save: the starting coins lie
// by the soldier and the arrow shows them; walking over them banks them and moves the arrow
// to a tower point; attacking without a tower hides it and stores the tutorial as done, so a
// restart never shows it again. Skipped while the scene has no tutorial object.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <glm/glm.hpp>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "campaign/HintDirectionArrowView.h"
#include "data/DataManager.h"
#include "data/PlayerOptions.h"
#include "economy/CurrencyContainerView.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Log.h"
#include "support/WholeGameTest.h"
#include "tutorials/BasicTutorialEffectView.h"

namespace fs = std::filesystem;

namespace {

class TutorialInMainScene : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("tutorial_scene");
    ASSERT_NO_FATAL_FAILURE(Boot());
  }
  void Boot() override {
    tutorial_ = nullptr;
    ASSERT_NO_FATAL_FAILURE(WholeGameTest::Boot());
    for (auto* scene : game_->world().scenes())
      for (auto* o : scene->GetRootGameObjects())
        if (auto* t = o->GetComponentInChildren<tutorials::BasicTutorialEffectView>(true)) tutorial_ = t;
    arrow_ = soldier_->GetComponentInChildren<campaign::HintDirectionArrowView>(true);
    ASSERT_NE(arrow_, nullptr);
  }
  const std::vector<shared::TutorialType>& Done() {
    return context_->injector().Get<data::DataManager>()->SaveInfo()->DoneTutorials;
  }

  campaign::HintDirectionArrowView* arrow_ = nullptr;
  tutorials::BasicTutorialEffectView* tutorial_ = nullptr;
};

TEST_F(TutorialInMainScene, CoinsThenTowerPointThenTheAttackEndsIt) {
  if (!tutorial_) GTEST_SKIP() << "the main scene has no tutorial object yet";
  platform::core::LogCapture log;
  Frames(0.5f);
  ASSERT_TRUE(tutorial_->gameObject().activeSelf());
  ASSERT_EQ(tutorial_->targetTransforms.size(), 4u);
  platform::core::GameObject* coinsPoint = tutorial_->initCurrencyPoint;
  ASSERT_NE(coinsPoint, nullptr);
  EXPECT_EQ(arrow_->Target(), tutorial_->targetTransforms[0]);
  platform::core::GameObject* piles = game_->world().Find("Currencies");
  ASSERT_NE(piles, nullptr);
  ASSERT_EQ(piles->transform().childCount(), 1);
  auto* pile = piles->transform().GetChild(0).gameObject().GetComponent<economy::CurrencyContainerView>();
  ASSERT_NE(pile, nullptr);
  EXPECT_TRUE(pile->IsTutorial());

  auto& in = context_->injector();
  ASSERT_TRUE(WalkTo(coinsPoint->transform().position(), 0.6f));
  Frames(3);
  EXPECT_EQ(in.Get<economy::CurrencyManager>()->GetCurrency(shared::CurrencyType::Soft),
            in.Get<data::PlayerOptions>()->DefaultGoldAmount);
  EXPECT_EQ(arrow_->Target(), tutorial_->targetTransforms[1]) << "on to a tower point";
  EXPECT_NE(std::find(Done().begin(), Done().end(), shared::TutorialType::Basic_CurrencyCollecting), Done().end());

  platform::core::GameObject* attackPoint = tutorial_->targetTransforms[2];
  ASSERT_TRUE(WalkTo(attackPoint->transform().position()));
  Frames(2.5f);
  EXPECT_EQ(arrow_->Target(), nullptr) << "hidden during the attack";
  EXPECT_NE(std::find(Done().begin(), Done().end(), shared::TutorialType::Basic), Done().end());
  EXPECT_EQ(log.Errors(), 0) << log.Text();

  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  ASSERT_NE(tutorial_, nullptr);
  EXPECT_FALSE(tutorial_->gameObject().activeSelf()) << "never shown again";
  EXPECT_EQ(game_->world().Find("Currencies")->transform().childCount(), 0);
}

}  // namespace
