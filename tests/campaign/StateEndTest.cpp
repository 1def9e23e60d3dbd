// The end of a state: the win effect with and without the camp's drive to the won state (the
// camp reaches the state's spline percent, builds its tower points there once, and the win
// popup is preloaded during the dance and shown once with the won state), the fireworks kept
// under the popup and cleared after play resumes, the lose effect after the camp falls, and
// the lose popup's "No thanks" rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StateTestScene.h"
#include "campaign/StateLoseEffectMediator.h"
#include "campaign/StateLosePopupMediator.h"
#include "campaign/StateWinEffectMediator.h"
#include "data/ICurrencyBalances.h"
#include "data/SaveInfo.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "shared/ICurrencyService.h"
#include "shared/IPlayerCamp.h"
#include "support/RecordingViewsManager.h"

namespace campaign {
namespace {

using campaign_test::GameObject;
namespace fs = std::filesystem;

// A camp that answers only whether it has been destroyed. The lose test sets the flag before it
// sends the signal.
struct FakeCamp : shared::IPlayerCamp {
  bool destroyed = false;
  bool IsDestroyed() const override { return destroyed; }
};

// The won state "North" with a camp on a 40-unit straight route, the two effects and the
// a views manager that records the popups asked for.
struct StateEndScene : campaign_test::StateScene {
  // Given to the state as its win reward and also used to pick out the matching flying-coin
  // signals, so the two must stay the same number.
  static constexpr int Reward = 150;

  FakeCamp fakeCamp;
  test_support::RecordingViewsManager popups;
  GameObject* camp = nullptr;
  platform::spline::SplinePath* route = nullptr;
  platform::spline::SplineFollower* follower = nullptr;
  GameObject* campBody = nullptr;
  GameObject* truckBody = nullptr;
  GameObject* destroyedBody = nullptr;
  GameObject* playerCamera = nullptr;
  GameObject* campCamera = nullptr;
  StateWinEffectView* winEffect = nullptr;
  StateLoseEffectView* loseEffect = nullptr;
  // Counters fed by the signal listeners in the constructor. Tower point spawns and play starts
  // are also appended to order, which shows their sequence.
  int towerPointSpawns = 0, playStarts = 0, flyingCoins = 0, losses = 0, respawns = 0;

  // The bindings, mediators and config are set up first, then Build makes the states, and the camp
  // comes last because it fills in the common options. The effect views are not made here: a test
  // adds the one it needs with AddWinEffect or AddLoseEffect.
  explicit StateEndScene(const std::vector<data::SavedStateInfo>& saved = {}, int playerDeathEnablingStateNum = 1)
      : StateScene(/*standInBalances=*/false) {
    in.BindValue<platform::core::World>(&world);
    in.BindSignal<shared::OnCurrencyAmountUpdatedSignal>();
    in.BindSignal<shared::OnCurrencyAddedSignal>();
    in.BindSignal<shared::SpawnCampTowerPointsSignal>();
    in.BindSignal<shared::LevelPlayStartSignal>();
    in.BindSignal<shared::ShowFlyingCurrencyEffectSignal>();
    in.BindSignal<shared::ProcessStateLoseSignal>();
    in.BindSignal<shared::RespawnPlayerSignal>();
    in.BindSignal<shared::StartStateLoseEffectSignal>();
    in.Bind<economy::CurrencyManager>();
    // The save reads the balances of the service that needs the save back.
    in.BindAlias<data::ICurrencyBalances, economy::CurrencyManager>();
    // Both interfaces resolve to the one manager, so the save and the game see the same balances.
    in.BindAlias<shared::ICurrencyService, economy::CurrencyManager>();
    in.BindValue<shared::IViewsManager>(&popups);
    // Has to be bound before a view of this type is created, or the view would come up without its
    // mediator.
    mediation.Bind<StateWinEffectView, StateWinEffectMediator>();
    mediation.Bind<StateLoseEffectView, StateLoseEffectMediator>();
    loader.ReadRecord(*in.Get<data::RemoteConfigOptions>(),
                      nlohmann::json{{"playerDeathEnablingStateNum", playerDeathEnablingStateNum}}, "test");

    signal<shared::SpawnCampTowerPointsSignal>().AddListener(
        [this] { ++towerPointSpawns, order.push_back("towerPoints"); });
    signal<shared::LevelPlayStartSignal>().AddListener([this] { ++playStarts, order.push_back("playStart"); });
    signal<shared::ShowFlyingCurrencyEffectSignal>().AddListener(
        [this](shared::CurrencyType type, int amount, GameObject*) {
          if (type == shared::CurrencyType::Soft && amount == Reward) ++flyingCoins;
        });
    signal<shared::ProcessStateLoseSignal>().AddListener([this] { ++losses; });
    signal<shared::RespawnPlayerSignal>().AddListener([this] { ++respawns; });

    Build(saved);
    in.Get<economy::CurrencyManager>()->Init();
    state->winRewardAmount = Reward;
    // On the 40-unit route 0.6 is z = 24. The camp starts at 0.1, which is z = 4, so the drive
    // covers 20 units.
    state->campSplinePosition = 0.6;
    BuildCamp();
    gameModel().SetPlayerCamp(&fakeCamp);
    // Play is on at the start, so a test that finds it off knows the effect stopped it.
    gameModel().SetIsGameGoing(true);
  }

  // The game model belongs to the base and outlives fakeCamp, a member of this struct. Clearing
  // the pointer keeps the model from holding a destroyed camp during the base's teardown.
  ~StateEndScene() { gameModel().SetPlayerCamp(nullptr); }

  // Sets the camp up as it stands during play: body shown, truck and ruin hidden, player camera
  // on. The effects reach these objects through CommonOptions, so those pointers must be set
  // before an effect plays.
  void BuildCamp() {
    GameObject& road = world.CreateGameObject("CampRoute");
    route = road.AddComponent<platform::spline::SplinePath>();
    // With two points and straight segments, percent is proportional to distance: percent p lies
    // at z = 40p. The expected times and positions rest on this.
    route->SetType(platform::spline::SplinePath::Type::Linear);
    route->SetPoints({{0, 0, 0}, {0, 0, 40}});
    camp = &world.CreateGameObject("Camp");
    follower = camp->AddComponent<platform::spline::SplineFollower>();
    follower->SetPath(route);
    follower->speed = 8;
    // The camp must stand still until the win effect starts the drive; the win test also expects
    // follow to be off again afterwards.
    follower->follow = false;
    follower->faceDirection = false;
    follower->SetStartPercent(0.1);
    campBody = &world.CreateGameObject("CampBody", &camp->transform());
    truckBody = &world.CreateGameObject("TruckBody", &camp->transform());
    // The truck begins folded to nothing, so a scale of 1 during the drive shows that the effect
    // unfolded it.
    truckBody->transform().SetLocalScale(glm::vec3(0.f));
    truckBody->SetActive(false);
    destroyedBody = &world.CreateGameObject("DestroyedCampBody", &camp->transform());
    destroyedBody->SetActive(false);
    playerCamera = &world.CreateGameObject("PlayerVirtualCamera");
    campCamera = &world.CreateGameObject("CampVirtualCamera");
    campCamera->SetActive(false);

    data::CommonOptions& common = *in.Get<data::CommonOptions>();
    common.CampFollower = camp;
    common.CampBody = campBody;
    common.TruckBody = truckBody;
    common.DestroyedCampBody = destroyedBody;
    common.PlayerVirtualCamera = playerCamera;
    common.CampVirtualCamera = campCamera;
  }

  // Win: 0.5 salute + 0.5 dance + 0.3 hiding, then with the drive 0.3 camera + 2 x 0.2
  // folding + 2.5 driving (20 units at 8) + 2 x 0.2 unfolding: 4.9 s in all.
  void AddWinEffect(std::vector<shared::Prefabs> fireworks = {}) {
    // The view's fields are filled in between creation and FinishConstruction, so they are in
    // place when the view starts up. Its firework templates are counted right after this method
    // returns.
    GameObject& object = world.CreateGameObject("StateWinEffect", nullptr, nullptr, true);
    winEffect = object.AddComponent<StateWinEffectView>();
    winEffect->fireworkPrefabs = std::move(fireworks);
    // Narrow ranges make the counts certain, as the upper end is not drawn: {5, 6} sends up five
    // fireworks. In the final range {2, 3} the draw is 2, the last index kept, so indices 0 to 2
    // leave three lit.
    winEffect->minMaxFireworksCountInEffect = {5, 6};
    winEffect->minMaxFireworksCountInFinal = {2, 3};
    winEffect->danceAnimStartDelay = 0.5f;
    winEffect->startDelay = 0.5f;
    // Colouring, hiding and showing share the same 0.3 s and are not added up. Without the drive
    // the popup is therefore due at 0.5 + 0.5 + 0.3 = 1.3 s.
    winEffect->stateColoringTime = 0.3f;
    winEffect->hidingAnimationTime = 0.3f;
    winEffect->showingAnimationTime = 0.3f;
    winEffect->cameraMovingDelay = 0.3f;
    winEffect->campScalingTime = 0.2f;
    // Counted from the moment play resumes, not from the popup's appearance.
    winEffect->finalFireworksShowingTime = 1;
    world.FinishConstruction(object);
  }

  // The delays run one after another: the camera switches at 0.3 s, the ruin replaces the camp at
  // 0.7 s and the popup comes at 1.2 s. The lose test samples just after each of these moments.
  void AddLoseEffect() {
    GameObject& object = world.CreateGameObject("StateLoseEffect", nullptr, nullptr, true);
    loseEffect = object.AddComponent<StateLoseEffectView>();
    loseEffect->startDelay = 0.3f;
    loseEffect->cameraMovingDelay = 0.4f;
    loseEffect->loseScreenShowingDelay = 0.5f;
    world.FinishConstruction(object);
  }

  // Writes an object without components as the template. The path is relative to the content
  // folder and has no extension.
  void WriteFirework(const std::string& path) {
    const fs::path file = folder.path / "content" / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": "Firework", "components": []})";
  }

  int Soft() { return in.Get<economy::CurrencyManager>()->GetCurrency(shared::CurrencyType::Soft); }
  int WinPopups() const { return popups.Shown(shared::SceneViewType::StateWinPopup); }
  int LosePopups() const { return popups.Shown(shared::SceneViewType::StateLosePopup); }
  // The won state the win popup was handed.
  IEnemyState* WinPopupState() const {
    // Takes the first win popup that carries a state. The pointer form of any_cast gives null on a
    // type mismatch instead of throwing, and it matches the exact type only: a state stored as a
    // pointer to its concrete class would not be found.
    for (const auto& r : popups.shown)
      if (r.type == shared::SceneViewType::StateWinPopup)
        if (auto* s = std::any_cast<IEnemyState*>(&r.parameters)) return *s;
    return nullptr;
  }
  // What the win popup does when it closes.
  void CloseWinPopup() { signal<shared::LevelPlayStartSignal>().Dispatch(); }
};

// Follows one win through drive, popup and resumed play, sampling at 3.25 s, at 5.25 s, while the
// popup waits and after it closes.
TEST(StateEnd, WinThatMovesTheCampDrivesItToTheStateAndResumesPlayOnce) {
  StateEndScene f;
  // Only the red template is written, so the blue one asked for below has no file.
  f.WriteFirework("Prefabs/Fx/Firework/FireworkRed");
  platform::core::LogCapture log;
  f.AddWinEffect({shared::Prefabs::FireworkRed, shared::Prefabs::FireworkBlue});
  EXPECT_EQ(f.winEffect->FireworkPrefabCount(), 1) << "the missing template is left out";
  const glm::vec3 campStart = f.camp->transform().position();

  f.states().ProcessCurrentStateWin();
  EXPECT_TRUE(f.gameModel().IsLevelWin());
  EXPECT_FALSE(f.gameModel().IsGameGoing());

  // The drive starts at 0.5 + 0.5 + 0.3 + 0.3 + 0.4 = 2.0 s. At 3.25 s it has run 1.25 s at speed
  // 8, which is 10 units or 0.25 of the route, so percent is near 0.35.
  f.Frames(3.25f);  // half way along the drive
  EXPECT_TRUE(f.campCamera->activeSelf());
  EXPECT_FALSE(f.playerCamera->activeSelf());
  EXPECT_TRUE(f.truckBody->activeSelf());
  EXPECT_NEAR(f.truckBody->transform().localScale().x, 1.f, 1e-4f);
  EXPECT_NEAR(f.campBody->transform().localScale().x, 0.f, 1e-4f);
  EXPECT_GT(f.follower->percent(), 0.2);
  EXPECT_LT(f.follower->percent(), 0.5);
  EXPECT_EQ(f.towerPointSpawns, 0);
  EXPECT_EQ(f.WinPopups(), 0) << "no popup before the drive ends";
  EXPECT_EQ(f.popups.Preloaded(shared::SceneViewType::StateWinPopup), 1) << "preloaded during the dance";
  EXPECT_TRUE(f.state->winShowingObjects[0]->activeSelf()) << "win objects shown before the drive";
  EXPECT_FALSE(f.state->borderRenderer->gameObject().activeSelf());

  // 5.25 s in all, past the 4.9 s the whole effect takes.
  f.Frames(2.f);
  EXPECT_FALSE(f.winEffect->IsPlaying());
  EXPECT_NEAR(f.follower->percent(), 0.6, 1e-9);
  // Left on, follow would carry the camp beyond the won state's position.
  EXPECT_FALSE(f.follower->follow);
  const glm::vec3 campEnd = f.camp->transform().position();
  EXPECT_NEAR(glm::distance(campEnd, f.route->EvaluatePosition(0.6)), 0.f, 1e-4f);
  // The drive is 20 units long; 19 leaves room for rounding and still rules out a partial drive.
  EXPECT_GT(glm::distance(campEnd, campStart), 19.f);
  EXPECT_FALSE(f.truckBody->activeSelf());
  EXPECT_NEAR(f.campBody->transform().localScale().x, 1.f, 1e-4f);
  EXPECT_EQ(f.towerPointSpawns, 1);
  EXPECT_EQ(f.WinPopups(), 1);
  EXPECT_EQ(f.WinPopupState(), static_cast<IEnemyState*>(f.state));
  EXPECT_EQ(f.Soft(), 0) << "the popup pays, not the effect";
  // Tower points were spawned and play has not restarted: a play start would appear here as a
  // second entry.
  EXPECT_EQ(f.order, (std::vector<std::string>{"towerPoints"}));
  EXPECT_FALSE(f.gameModel().IsGameGoing()) << "play waits for the popup";
  EXPECT_TRUE(f.gameModel().IsLevelWin());
  // Five went up over the dance and the recolouring; indices 0..2 stay lit under the popup.
  EXPECT_EQ(f.winEffect->transform().childCount(), 5);
  EXPECT_EQ(f.winEffect->LitFireworks(), 3);

  // Longer than the 1 s showing time, so fireworks still lit prove that the timer does not run
  // under the popup.
  f.Frames(1.5f);
  EXPECT_EQ(f.winEffect->LitFireworks(), 3) << "kept while the popup is up";
  f.CloseWinPopup();
  f.Frames(1.5f);  // past finalFireworksShowingTime after play resumed
  EXPECT_EQ(f.winEffect->LitFireworks(), 0);
  // The fireworks are removed from the effect as well as put out.
  EXPECT_EQ(f.winEffect->transform().childCount(), 0);
  // Resuming play must not run the end of the effect a second time.
  EXPECT_EQ(f.towerPointSpawns, 1);
  EXPECT_EQ(f.WinPopups(), 1);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// The same win with changeCampPosition off: the camera, truck and tower point steps are all
// skipped and the popup follows the win objects directly.
TEST(StateEnd, WinThatKeepsTheCampSkipsTheDriveAndGoesStraightToThePopup) {
  StateEndScene f;
  platform::core::LogCapture log;
  f.AddWinEffect({shared::Prefabs::FireworkRed});  // no template on disk: no fireworks, no fuss
  f.state->changeCampPosition = false;
  const glm::vec3 campStart = f.camp->transform().position();

  f.states().ProcessCurrentStateWin();
  bool campCameraUsed = false, truckShown = false;
  // Sampled on every frame, because a camera or truck switched on and off again would leave no
  // trace at the end.
  for (int i = 0; i < 60; ++i) {  // 1.2 s: the win objects are still coming up
    f.world.Frame(StateEndScene::kFrame);
    campCameraUsed |= f.campCamera->activeSelf();
    truckShown |= f.truckBody->activeSelf();
  }
  EXPECT_EQ(f.WinPopups(), 0);
  // 1.4 s in all, just past the 1.3 s at which the popup is due.
  f.Frames(0.2f);
  EXPECT_EQ(f.WinPopups(), 1);
  // Long enough for a late drive or a second popup to show itself.
  f.Frames(2);
  EXPECT_FALSE(campCameraUsed);
  EXPECT_FALSE(truckShown);
  EXPECT_NEAR(f.follower->percent(), 0.1, 1e-9);
  // Compared exactly: the camp was never moved, so there is no rounding to allow for.
  EXPECT_EQ(f.camp->transform().position(), campStart);
  EXPECT_EQ(f.towerPointSpawns, 0);
  EXPECT_EQ(f.WinPopups(), 1);
  EXPECT_EQ(f.WinPopupState(), static_cast<IEnemyState*>(f.state));
  EXPECT_EQ(f.winEffect->FireworkPrefabCount(), 0);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// Checks the order of the lose effect: play stops at once, then come the camera, the fallen camp
// and the popup, each after its own delay.
TEST(StateEnd, LoseEffectAfterTheCampFallsShowsTheLosePopupOnce) {
  StateEndScene f;
  f.AddLoseEffect();
  f.fakeCamp.destroyed = true;
  f.signal<shared::StartStateLoseEffectSignal>().Dispatch();
  EXPECT_TRUE(f.gameModel().IsLevelLose());
  EXPECT_FALSE(f.gameModel().IsGameGoing());

  // Just past the camera switch at 0.3 s and well before the camp is replaced at 0.7 s.
  f.Frames(0.36f);
  EXPECT_TRUE(f.campCamera->activeSelf());
  EXPECT_FALSE(f.playerCamera->activeSelf());
  EXPECT_EQ(f.popups.Preloaded(shared::SceneViewType::StateLosePopup), 1) << "with the camera switch";
  EXPECT_TRUE(f.campBody->activeSelf()) << "the camp stands until the camera is on it";
  // 0.8 s in all: the ruin has replaced the camp, but the popup is not due until 1.2 s.
  f.Frames(0.44f);
  EXPECT_FALSE(f.campBody->activeSelf());
  EXPECT_TRUE(f.destroyedBody->activeSelf());
  EXPECT_EQ(f.LosePopups(), 0);
  f.Frames(0.5f);
  EXPECT_EQ(f.LosePopups(), 1);
  f.Frames(2);
  EXPECT_EQ(f.LosePopups(), 1);
  // Both counters only go up, so a sum of zero means that neither signal was sent.
  EXPECT_EQ(f.losses + f.respawns, 0) << "the popup decides";
}

// The attempt is lost if the camp is destroyed or if the current state number has reached the
// enabling number. The rule is a static function of three values, so no scene is needed.
TEST(StateEnd, DecliningTheLosePopupLosesTheAttemptOrOnlyRespawnsEarlyInTheCampaign) {
  struct Case {
    bool campDestroyed;
    int currentEnemyStateNum;
    int playerDeathEnablingStateNum;
    bool loses;
  };
  // The rows try both sides of the limit: 1 against 1 loses, 1 against 2 respawns, and 0 against 0
  // loses even in the first state. In the last row the number alone would respawn, but the fallen
  // camp decides.
  const Case cases[] = {
      {false, 0, 1, false},                                           // the soldier died in the first state: respawn
      {false, 1, 1, true},                                            // from the enabling state on a death loses
      {false, 1, 2, false}, {false, 0, 0, true}, {true, 0, 1, true},  // a fallen camp always loses
      {true, 1, 2, true},
  };
  for (const Case& c : cases) {
    // Names the failing row by its inputs, such as "0/1/2" for a standing camp, state 1 and
    // enabling state 2.
    const std::string row = std::to_string(c.campDestroyed) + "/" + std::to_string(c.currentEnemyStateNum) + "/" +
                            std::to_string(c.playerDeathEnablingStateNum);
    EXPECT_EQ(StateLosePopupMediator::DeclineLosesAttempt(c.campDestroyed, c.currentEnemyStateNum,
                                                          c.playerDeathEnablingStateNum),
              c.loses)
        << row;
  }
}

}  // namespace
}  // namespace campaign
