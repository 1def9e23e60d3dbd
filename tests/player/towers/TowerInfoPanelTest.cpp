// The information panel over a built tower: its texts from the stage's tower and the next
// one's, and its fading in and out as the soldier comes near its point and walks away.
#include <gtest/gtest.h>

#include <fstream>

#include "campaign/StateTestScene.h"
#include "campaign/TriggerEventsSender.h"
#include "data/CommonOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "player/towers/ITower.h"
#include "player/towers/TowerInfoPanel.h"
#include "player/towers/TowerPointMediator.h"
#include "player/towers/TowerPointView.h"
#include "shared/ICoinWallet.h"
#include "shared/IPayCoinSource.h"

namespace player {
namespace {

using platform::core::GameObject;

// A tower whose stats come from its template, as the real ones read theirs from their bullet.
class StatTower : public platform::core::Component, public ITower {
 public:
  float damage = 0, fireRate = 0;
  // Returns the two numbers that Visit loaded, so the panel's texts depend only on the JSON
  // templates PanelScene writes.
  void InitStatsValuesFromPrefab(float& d, float& r, shared::PrefabsManager&) override {
    d = damage;
    r = fireRate;
  }
  void Hide() override {}
  void SetCustomDamage(float) override {}
  // The names given here have to match the keys in PanelScene's JSON. That is how a stat reaches
  // its field, which otherwise starts at 0.
  void Visit(platform::content::FieldVisitor& v) override {
    v.Field("damage", damage);
    v.Field("fireRate", fireRate);
  }
};

// The balance is always zero and no coin is ever handed out. These tests start a point at its
// stage through a saved record, so they need no payment.
struct NoCoins : shared::ICoinWallet, shared::IPayCoinSource {
  int SoftBalance() const override { return 0; }
  void RemoveSoft(int) override {}
  GameObject* TakePayCoin() override { return nullptr; }
  void ReturnPayCoin(GameObject&) override {}
};

struct PanelScene : campaign_test::StateScene {
  NoCoins coins;

  // Registers the tower component, writes the templates and makes the bindings. Each test then
  // calls Build() itself, followed by AddPoint().
  PanelScene() {
    registry.Register<StatTower>();
    // From the first tower to the second both stats rise (10 to 14.25, 0.8 to 1). From the second
    // to the third only the fire rate does (1 to 1.25). This gives the text test a stage with two
    // gains, one with a single gain and a last one with none.
    const char* towers[][2] = {{"Prefabs/Towers/Cannon/DefaultTower", R"("damage": 10, "fireRate": 0.8)"},
                               {"Prefabs/Towers/Cannon/UpgradedTower_1", R"("damage": 14.25, "fireRate": 1)"},
                               {"Prefabs/Towers/Cannon/UpgradedTower_2", R"("damage": 14.25, "fireRate": 1.25)"}};
    for (const auto& [path, stats] : towers) {
      const std::filesystem::path file = folder.path / "content" / (std::string(path) + ".json");
      std::filesystem::create_directories(file.parent_path());
      // The stream is a temporary, so the file is flushed and closed at the end of the statement,
      // before anything loads it. The first literal leaves the component object open, the stats go
      // into it, and the last literal closes it.
      std::ofstream(file) << R"({"name": "Tower", "components": [{"type": "StatTower", )" << stats << "}]}";
    }
    in.BindValue<shared::ICoinWallet>(&coins);
    in.BindValue<shared::IPayCoinSource>(&coins);
    in.BindSignal<shared::TowerUpgradedSignal>();
    mediation.Bind<TowerPointView, TowerPointMediator>();
    in.Get<data::PlayerOptions>()->TowerInfoShowingDistance = 4;
    in.Get<data::CommonOptions>()->SetPlayerObject(player);
  }

  // A point with a panel, loaded at `stage` as from a save.
  TowerPointView& AddPoint(int stage) {
    // The point is left under construction until FinishConstruction below, so its fields, its
    // children and the saved record are in place before that call.
    GameObject& object = world.CreateGameObject("Point", &state->transform(), nullptr, true);
    auto* view = object.AddComponent<TowerPointView>();
    view->upgradingStages = {
        {10, shared::TowerType::Default}, {20, shared::TowerType::Upgraded_1}, {30, shared::TowerType::Upgraded_2}};
    view->towersContainer = &world.CreateGameObject("Towers", &object.transform());
    view->buildTrigger =
        world.CreateGameObject("Build", &object.transform()).AddComponent<campaign::TriggerEventsSender>();
    GameObject& spot = world.CreateGameObject("UpgradeSpot", &object.transform());
    view->upgradeTrigger =
        world.CreateGameObject("Upgrade", &spot.transform()).AddComponent<campaign::TriggerEventsSender>();
    GameObject& panelObject = world.CreateGameObject("Panel", &object.transform());
    panelObject.transform().SetLocalPosition({0, 4, 0});
    panel = panelObject.AddComponent<TowerInfoPanel>();
    GameObject& body = world.CreateGameObject("Body", &panelObject.transform());
    panel->panelBody = body.AddComponent<platform::ui::CanvasGroup>();
    panel->levelText = world.CreateGameObject("Level", &body.transform()).AddComponent<platform::ui::Text>();
    panel->damageStatText = world.CreateGameObject("Damage", &body.transform()).AddComponent<platform::ui::Text>();
    panel->fireRateStatText = world.CreateGameObject("Rate", &body.transform()).AddComponent<platform::ui::Text>();
    panel->statTextFormat = "{0} +{1}";
    panel->maxStatTextFormat = "{0}{1}";
    panel->levelFormat = "Level {0}";
    panel->fadingSpeed = 4;  // a full fade takes 0.25 s
    view->towerInfoPanel = panel;
    // The record must carry the id the point will get: "0_" and its place among the state's
    // children. The point was just added as the last child, so with three children it is "0_2".
    // The assignment replaces the whole list, so only the latest point has a record. Stage 3 is
    // the last one and has no price left to save.
    dataManager().SaveInfo()->SavedTowerInfos = {
        {"0_" + std::to_string(state->transform().childCount() - 1), stage, stage < 3 ? 5 : 0}};
    world.FinishConstruction(object);
    state->towerPoints.push_back(&object);
    return *view;
  }
  float Alpha() const { return panel->panelBody->alpha; }

  // Belongs to the point added last and is null until AddPoint runs, so Alpha() may only be called
  // after it.
  TowerInfoPanel* panel = nullptr;
};

TEST(TowerInfoPanel, TextsShowTheStageAndWhatTheNextOneAdds) {
  struct Case {
    int savedStage;
    const char *level, *damage, *fireRate;
  } cases[] = {
      {1, "Level 1", "10 +4.3", "0.8 +0.2"},  // gains rounded to one decimal
      // Same damage as the next stage: no gain to show, while the fire rate still rises.
      {2, "Level 2", "14.3", "1 +0.3"},
      {3, "Level 3", "14.3", "1.3"},  // the last stage: both plain
  };
  // The saved stage is read while the point is being created, so each case needs a scene of its
  // own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedStage);
    PanelScene f;
    f.Build();
    f.AddPoint(c.savedStage);
    EXPECT_EQ(f.panel->levelText->text, c.level);
    EXPECT_EQ(f.panel->damageStatText->text, c.damage);
    EXPECT_EQ(f.panel->fireRateStatText->text, c.fireRate);
  }
}

// The format is chosen from the raw gain, before rounding: 0.04 prints as 0 but still takes the
// first format. A gain of zero or below takes the second one, where {1} is replaced with nothing,
// so 2 becomes "2!". Whole numbers are printed without a decimal.
TEST(TowerInfoPanel, StatTextUsesTheMaxFormatWithoutAGain) {
  EXPECT_EQ(TowerInfoPanel::StatText("{0} (+{1})", "{0}!{1}", 2.25f, 0.04f), "2.3 (+0)")
      << "a gain that rounds away still counts as a gain";
  EXPECT_EQ(TowerInfoPanel::StatText("{0} (+{1})", "{0}!{1}", 2.f, 0.f), "2!");
  EXPECT_EQ(TowerInfoPanel::StatText("{0} (+{1})", "{0}!{1}", 2.f, -2.f), "2!");
}

// IsShown() follows the distance within one frame, while the alpha and the active flag lag behind
// with the fade. The test checks the two separately at each step.
TEST(TowerInfoPanel, FadesInNearABuiltTowerAndOutWhenTheSoldierLeaves) {
  PanelScene f;
  f.Build();
  TowerPointView& point = f.AddPoint(1);
  point.transform().SetPosition({0, 0, 10});
  f.player->transform().SetPosition({0, 0, 0});
  GameObject& camera = f.world.CreateGameObject("Camera");
  camera.transform().SetPosition({0, 12, -4});
  f.panel->Init(f.tweens, &camera);
  f.Frames(0.1f);
  EXPECT_FALSE(f.panel->IsShown());
  EXPECT_FALSE(f.panel->gameObject().activeSelf()) << "hidden from the start";

  f.player->transform().SetPosition({0, 0, 7});  // 3 m away
  f.world.Frame(PanelScene::kFrame);
  EXPECT_TRUE(f.panel->IsShown());
  EXPECT_TRUE(f.panel->gameObject().activeSelf());
  f.Frames(0.1f);
  // About 0.1 s of the 0.25 s fade has passed, so the alpha must lie strictly between its ends.
  // The waits that follow bring the total to about 0.4 s, past the end of the fade.
  const float midway = f.Alpha();
  EXPECT_GT(midway, 0.f);
  EXPECT_LT(midway, 1.f) << "a fade, not a jump";
  // Staying near does not start the fade again.
  f.Frames(0.1f);
  EXPECT_GT(f.Alpha(), midway);
  f.Frames(0.2f);
  EXPECT_FLOAT_EQ(f.Alpha(), 1.f);
  // Facing the camera: turned towards it while shown.
  const glm::vec3 toCamera = glm::normalize(camera.transform().position() - f.panel->transform().position());
  // The panel stands at (0, 4, 10) and the camera at (0, 12, -4), so the direction also points
  // upwards. Turning only around the vertical axis would give a dot product of about 0.87; 0.99
  // allows an error of roughly 8 degrees.
  EXPECT_GT(glm::dot(f.panel->transform().forward(), toCamera), 0.99f);

  f.player->transform().SetPosition({0, 0, 0});
  f.world.Frame(PanelScene::kFrame);
  EXPECT_FALSE(f.panel->IsShown());
  EXPECT_TRUE(f.panel->gameObject().activeSelf()) << "still fading out";
  f.Frames(0.1f);
  // Back in range half way through the fade-out: it fades in again from where it was.
  f.player->transform().SetPosition({0, 0, 8});
  f.world.Frame(PanelScene::kFrame);
  EXPECT_TRUE(f.panel->gameObject().activeSelf()) << "the cut fade-out does not hide it";
  EXPECT_GT(f.Alpha(), 0.f);
  f.player->transform().SetPosition({0, 0, 0});
  f.Frames(0.5f);
  EXPECT_FLOAT_EQ(f.Alpha(), 0.f);
  EXPECT_FALSE(f.panel->gameObject().activeSelf()) << "deactivated once faded out";
}

// The soldier stands exactly on the point, so distance cannot be what hides the panel. Only the
// saved stage 0, with no tower built, keeps it off.
TEST(TowerInfoPanel, APointWithoutATowerNeverShowsIt) {
  PanelScene f;
  f.Build();
  TowerPointView& point = f.AddPoint(0);
  f.player->transform().SetPosition(point.transform().position());
  f.Frames(0.5f);
  EXPECT_FALSE(f.panel->IsShown());
  EXPECT_FALSE(f.panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace player
