// A state under attack, in code: the campaign fixture (real save facade and states service)
// plus the enemies pool over templates written into the test's content folder, routines,
// tweens, the view registry with the barrack's mediator binding, and a straight enemy road.
// TestEnemy is a minimal enemy: it records its orders, and Kill() dies as a real one does
// (leaves the attacking container, announces its death, goes back to the pool). The scene
// also plays the state's part: its first wave and the flag's capture check on every death.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "campaign/BarrackComponents.h"
#include "campaign/EnemiesPool.h"
#include "campaign/EnemyBarrackMediator.h"
#include "campaign/EnemyBarrackView.h"
#include "campaign/IEnemy.h"
#include "data/EnemyOptions.h"
#include "data/RemoteConfigOptions.h"
#include "platform/content/FieldVisitor.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/TweenManager.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"

namespace campaign_test {

// The smallest enemy the barracks and the pool can drive.
class TestEnemy : public platform::core::Component, public campaign::IEnemy {
 public:
  // A real enemy is initialised by its mediator when it first becomes active; with
  // initInAwake false it waits for Start, so its first order has to wait for the frame's end.
  bool initInAwake = true;

  bool dead = false, attacking = false, attackingCamp = false, inited = false, invisible = false;
  int resets = 0;
  int orders = 0;
  bool guarding = false;
  glm::vec3 orderPoint{0.f};
  bool orderWithInvis = false;

  void Awake() override {
    if (initInAwake) inited = true;
  }
  void Start() override { inited = true; }
  void Visit(platform::content::FieldVisitor& v) override { v.Field("initInAwake", initInAwake); }

  bool IsDead() const override { return dead; }
  bool IsAttacking() const override { return attacking; }
  bool IsAttackingCamp() const override { return attackingCamp; }
  bool IsInited() const override { return inited; }
  bool IsInvisible() const override { return invisible; }
  platform::core::Transform& EnemyTransform() const override { return transform(); }
  double SplinePosition() const override { return 0; }
  void SetAsAttacker() override { attacking = true; }
  void AttackPlayer() override {}
  void StartFollowPlayer(platform::core::Transform&) override {}
  void StartAttackCamp(const glm::vec3& attackPoint, float, float, bool withInvis) override {
    attacking = attackingCamp = true;
    guarding = false;
    orderPoint = attackPoint;
    orderWithInvis = withInvis;
    ++orders;
    if (auto* model = world().Facility<data::IGameModel>()) model->AttackingEnemies().push_back(this);
  }
  void StartProtectFlag(const glm::vec3& defencePoint) override {
    attacking = guarding = true;
    attackingCamp = false;
    orderPoint = defencePoint;
    ++orders;
    if (auto* model = world().Facility<data::IGameModel>()) model->AttackingEnemies().push_back(this);
  }
  void ApplyDamage(float, platform::core::Transform*, shared::DamageSourceType) override {}
  void ApplyEffect(shared::DamageEffectType, float, float) override {}
  void ProcessPlayerBaseReached() override {}
  void InitFromFakeEnemy(campaign::FakeEnemy&) override {}
  void Reset() override {
    ++resets;
    dead = attacking = attackingCamp = invisible = guarding = false;
    orders = 0;
  }
};

// The scene's remote settings: wave interstitials allowed.
// The live enemies under an attacking container, as the test's own enemy type.
template <class E>
std::vector<E*> EnemiesUnder(const GameObject& container) {
  std::vector<E*> out;
  const platform::core::Transform& t = container.transform();
  for (int i = 0; i < t.childCount(); ++i) out.push_back(t.GetChild(i).gameObject().GetComponent<E>());
  return out;
}

// Dies as an enemy does: out of the attacking container first, then the death signal, then
// back to the pool (at once: the sinking is not what these tests look at).
inline void KillAsTheGameDoes(CampaignFixture& f, TestEnemy& enemy, GameObject& poolContainer) {
  enemy.dead = true;
  enemy.transform().SetParent(&poolContainer.transform());
  std::erase(f.gameModel().AttackingEnemies(), static_cast<campaign::IEnemy*>(&enemy));
  f.signal<shared::EnemyDeadSignal>().Dispatch(&enemy);
  f.in.Get<campaign::EnemiesPool>()->Return(enemy);
}

class WaveRemoteConfigOptions : public data::RemoteConfigOptions {
 public:
  WaveRemoteConfigOptions() { enableIntersOnWaveStart = true; }
};

class BarrackScene : public CampaignFixture {
 public:
  platform::routines::RoutineRunner routines;
  platform::tween::TweenManager tweens;
  platform::ioc::ViewRegistry views;
  platform::ioc::MediationBinder mediation{in};

  data::EnemyOptions* enemyOptions = nullptr;
  GameObject* poolContainer = nullptr;
  campaign::EnemiesStateView* state = nullptr;
  GameObject* firstWave = nullptr;
  GameObject* attackers = nullptr;
  int firstWaveCount = 0;
  // The state's capture check: how often a death found no attacker and no barrack left.
  int flagOpenings = 0;
  std::vector<std::string> events;

  BarrackScene() {
    registry.Register<TestEnemy>();
    campaign::RegisterBarrackComponents(registry);
    WriteTemplate("Prefabs/Enemies/DefaultEnemy", true);
    WriteTemplate("Prefabs/Enemies/EnemyLvl2", false);

    routines.Install(world);
    tweens.Install(world);
    world.SetFacility<platform::ioc::ViewRegistry>(&views);
    world.SetFacility<data::IGameModel>(in.Get<data::IGameModel>());

    GameObject& options = *world.Find("Options");
    enemyOptions = options.AddComponent<data::EnemyOptions>();
    data::RemoteConfigOptions* remote = options.AddComponent<WaveRemoteConfigOptions>();
    poolContainer = &world.CreateGameObject("EnemiesPool");
    poolContainer->SetActive(false);
    enemyOptions->EnemiesPool = poolContainer;
    GameObject& road = world.CreateGameObject("EnemyPath");
    auto* path = road.AddComponent<platform::spline::SplinePath>();
    path->SetType(platform::spline::SplinePath::Type::Linear);
    path->SetPoints({{0, 0, 0}, {0, 0, -50}});  // the road runs along x = 0 towards the camp
    enemyOptions->EnemyPath = &road;

    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue<platform::tween::TweenManager>(&tweens);
    in.BindValue<data::EnemyOptions>(enemyOptions);
    in.BindValue<data::RemoteConfigOptions>(remote);
    in.BindValue<platform::content::ContentLoader>(&loader);
    in.Bind<shared::PrefabsManager>();
    in.Bind<campaign::EnemiesPool>();
    in.BindSignal<shared::StartAttackSignal>();
    in.BindSignal<shared::EnemyDeadSignal>();
    in.BindSignal<shared::WaveStartedSignal>();
    in.BindSignal<shared::WaveEnemySpawnedSignal>();
    in.BindSignal<shared::WaveFinishedSignal>();
    in.BindSignal<shared::ForceWinLevelSignal>();
    in.BindSignal<shared::ShowFlagDirectionSignal>();
    in.BindSignal<shared::TryShowOfferPopupSignal>();
    mediation.Bind<campaign::EnemyBarrackView, campaign::EnemyBarrackMediator>();
    views.Attach(mediation);

    state = &AddEnemyState("North", 0, 1);
    firstWave = state->attackWaveObjects[0];
    attackers = &world.CreateGameObject("Attackers", &state->transform());
    state->attackingEnemiesContainer = attackers;

    // The state hears the attack and the deaths before its barracks do (it registers first).
    signal<shared::StartAttackSignal>().AddListener([this] { StartFirstWave(); });
    signal<shared::EnemyDeadSignal>().AddListener([this](campaign::IEnemy*) {
      if (attackers->transform().childCount() == 0 && gameModel().EnemySpawningBarracks().empty()) {
        ++flagOpenings;
        events.push_back("flag");
      }
    });
    signal<shared::WaveStartedSignal>().AddListener(
        [this](float, int count) { events.push_back("started:" + std::to_string(count)); });
    signal<shared::WaveFinishedSignal>().AddListener([this] { events.push_back("finished"); });
    signal<shared::TryShowOfferPopupSignal>().AddListener(
        [this](shared::ShowingOrderPopupCase) { events.push_back("offer"); });
  }

  ~BarrackScene() {
    // Mediators go before the scene objects they listen to.
    mediation.Detach();
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    world.SetFacility<data::IGameModel>(nullptr);
    for (platform::core::Scene* scene : world.scenes()) world.UnloadScene(*scene);
    tweens.Uninstall();
    routines.Uninstall();
  }

  void WriteTemplate(const std::string& path, bool initInAwake) {
    const fs::path file = folder.path / "content" / (path + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": "TestEnemy", "components": [{"type": "TestEnemy", "initInAwake": )"
                        << (initInAwake ? "true" : "false") << "}]}";
  }

  campaign::EnemiesPool& pool() { return *in.Get<campaign::EnemiesPool>(); }

  // A barrack as the next wave object of the state, at `position`.
  campaign::EnemyBarrackView& AddBarrack(const std::string& name, std::vector<data::BarrackSpawnStage> stages,
                                         float startDelay = 0, float hidingTime = 0, glm::vec3 position = {10, 0, 0}) {
    GameObject& object = world.CreateGameObject(name, &state->transform(), nullptr, true);
    object.transform().SetPosition(position);
    auto* view = object.AddComponent<campaign::EnemyBarrackView>();
    view->spawnStages = std::move(stages);
    view->startDelay = startDelay;
    view->hidingTime = hidingTime;
    GameObject& point = world.CreateGameObject(name + "_SpawnPoint", &object.transform());
    point.transform().SetPosition(position + glm::vec3(0, 0, 2));
    view->spawnPoint = &point;
    world.FinishConstruction(object);
    state->attackWaveObjects.push_back(&object);
    return *view;
  }

  // Start-up as the start command runs it, with `firstWaveEnemies` posed in the first wave
  // (0: the first wave was played in an earlier attempt).
  void Begin(int firstWaveEnemies) {
    firstWaveCount = firstWaveEnemies;
    Start(firstWaveEnemies > 0 ? std::vector<data::SavedStateInfo>{} : std::vector<data::SavedStateInfo>{{"North", 1}});
    pool().Init();
    if (firstWaveEnemies == 0) firstWave->SetActive(false);
  }

  // The state's first wave: its marchers join the attackers, then the container is hidden.
  void StartFirstWave() {
    if (!firstWave->activeSelf()) return;
    signal<shared::WaveStartedSignal>().Dispatch(0.f, firstWaveCount);
    for (int i = 0; i < firstWaveCount; ++i) {
      campaign::IEnemy* enemy = pool().Take(shared::EnemyType::Default);
      enemy->EnemyTransform().SetParent(&attackers->transform());
      enemy->StartAttackCamp({0, 0, 0}, 0, 0, false);
    }
    firstWave->SetActive(false);
  }

  std::vector<TestEnemy*> Alive() const { return EnemiesUnder<TestEnemy>(*attackers); }
  void Kill(TestEnemy& enemy) { KillAsTheGameDoes(*this, enemy, *poolContainer); }
  void KillAll() {
    for (TestEnemy* enemy : Alive()) Kill(*enemy);
  }

  campaign::EnemyBarrackMediator* MediatorOf(campaign::EnemyBarrackView& view) {
    return static_cast<campaign::EnemyBarrackMediator*>(mediation.MediatorFor(view));
  }

  int Count(const std::string& event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
};

inline data::BarrackSpawnStage Stage(int count, float rate, bool firstWithoutDelay = false, bool defenders = false,
                                     shared::EnemyType type = shared::EnemyType::Default) {
  data::BarrackSpawnStage stage;
  stage.Type = type;
  stage.Count = count;
  stage.SpawnRate = rate;
  stage.SpawnFirstWithoutDelay = firstWithoutDelay;
  stage.IsFlagDefenders = defenders;
  return stage;
}

}  // namespace campaign_test
