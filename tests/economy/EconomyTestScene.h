// A small main scene for the money code, built in code: the real content folder (pile and
// coin templates), a data facade saving into a given folder, routines and tweens, the view
// registry with the economy's mediators, the pile-spawning command, and a "player" object
// tagged Player carrying the coins' catch point. A second scene on the same folder is a
// restart of the game: it reads the save the first one left.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameComponents.h"
#include "data/AppVersion.h"
#include "data/CommonOptions.h"
#include "data/DataManager.h"
#include "data/EnemyOptions.h"
#include "data/GameModel.h"
#include "data/ICurrencyBalances.h"
#include "data/OptimizationOptions.h"
#include "data/PlayerOptions.h"
#include "data/StatesOptions.h"
#include "economy/CurrenciesPool.h"
#include "economy/CurrencyAmountTextMediator.h"
#include "economy/CurrencyContainerMediator.h"
#include "economy/CurrencyManager.h"
#include "economy/EarnedCoinsFxMediator.h"
#include "economy/SpawnCurrencyCommand.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"
#include "platform/ioc/ViewRegistry.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/tween/TweenManager.h"
#include "shared/CoroutineExecutor.h"
#include "shared/PrefabsManager.h"
#include "shared/Signals.h"
#include "shared/SpawnCurrencyModel.h"
#include "support/ContextOwner.h"
#include "support/DataStandIns.h"

namespace economy_test {

namespace fs = std::filesystem;
using platform::core::GameObject;

// Owns a fresh folder for one test and deletes it at the end. Declare it before the scenes that
// use it, so that it outlives them and a scene's teardown can still write its save.
struct DataFolder {
  fs::path path;
  DataFolder() {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for folders within one process.
    path = fs::temp_directory_path() / ("economy_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would look like an existing save.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~DataFolder() {
    // Failures are swallowed through the error code, since an exception must not leave a
    // destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// Holds the whole context of a test. Member order matters: the world comes first and is destroyed
// last, and storage comes before the preferences built on it. The binders and the injector sit in
// unique_ptrs so that Teardown can release them in its own order, earlier than the other members.
class EconomyScene {
 public:
  // Time advances in fixed steps of this length, however long the test really takes.
  static constexpr float kFrame = 1.f / 60.f;

  platform::core::World world;
  platform::routines::RoutineRunner routines;
  platform::tween::TweenManager tweens;
  platform::content::ComponentRegistry registry{app::GameComponentRegistry()};
  platform::content::ContentLoader loader{world, registry, GAME_CONTENT_DIR};
  platform::storage::Storage storage;
  platform::storage::PreferenceStore preferences{storage};
  data::AppVersion version{"economy-test"};
  platform::ioc::ViewRegistry views;
  std::unique_ptr<platform::ioc::Injector> injector = std::make_unique<platform::ioc::Injector>();
  // Refers into the injector, so it is dead once Teardown has run; the accessors and Soft must not
  // be called after that.
  platform::ioc::Injector& in = *injector;
  std::unique_ptr<platform::ioc::CommandBinder> commands = std::make_unique<platform::ioc::CommandBinder>(in);
  std::unique_ptr<platform::ioc::MediationBinder> mediation = std::make_unique<platform::ioc::MediationBinder>(in);

  data::PlayerOptions* playerOptions = nullptr;
  data::CommonOptions* commonOptions = nullptr;
  data::EnemyOptions* enemyOptions = nullptr;
  GameObject* player = nullptr;
  GameObject* catchPoint = nullptr;
  GameObject* coinsPoolContainer = nullptr;
  GameObject* currenciesContainer = nullptr;

  explicit EconomyScene(const fs::path& dataFolder) : storage(dataFolder) {
    routines.Install(world);
    tweens.Install(world);
    world.SetFacility(&loader);
    world.SetFacility<platform::ioc::ViewRegistry>(&views);

    GameObject& options = world.CreateGameObject("Options");
    playerOptions = options.AddComponent<data::PlayerOptions>();
    auto weapon = std::make_shared<data::WeaponInfo>();
    weapon->Id = "Assault";
    playerOptions->Weapons.push_back(weapon);
    // Tests count on these values: ten queued clinks, 0.1 to 0.2 s between them, and 30 as the
    // starting money.
    playerOptions->MaxCoinSounds = 10;
    playerOptions->CoinsSoundDelayMinMax = {0.1f, 0.2f};
    playerOptions->DefaultGoldAmount = 30;
    commonOptions = options.AddComponent<data::CommonOptions>();
    enemyOptions = options.AddComponent<data::EnemyOptions>();
    enemyOptions->CurrencyPositionY = 0.f;
    auto* optimization = options.AddComponent<data::OptimizationOptions>();
    auto* statesOptions = options.AddComponent<data::StatesOptions>();

    coinsPoolContainer = &world.CreateGameObject("CoinsPool");
    currenciesContainer = &world.CreateGameObject("Currencies");
    commonOptions->CoinsPoolContainer = coinsPoolContainer;
    commonOptions->CurrenciesContainer = currenciesContainer;
    player = &world.CreateGameObject("Player");
    player->tag = "Player";
    // Well away from the origin, where piles are spawned by default, so the player collects one
    // only when a test says so.
    player->transform().SetPosition({20, 0, 0});
    // A child of the player, so the target moves along with it, one unit above its origin.
    catchPoint = &world.CreateGameObject("CoinsTarget", &player->transform());
    catchPoint->transform().SetLocalPosition({0, 1, 0});
    playerOptions->CoinsTargetPoint = catchPoint;

    GameObject& root = world.CreateGameObject("MainContextRoot");
    root.SetActive(false);  // no context of its own: this scene is the context
    auto* contextRoot = root.AddComponent<test_support::ContextOwner>();
    in.BindValue<shared::IContextObject>(contextRoot);
    in.BindValue<platform::core::World>(&world);
    in.BindValue<platform::routines::RoutineRunner>(&routines);
    in.BindValue<platform::tween::TweenManager>(&tweens);
    in.BindValue<platform::content::ContentLoader>(&loader);
    in.BindValue<platform::storage::Storage>(&storage);
    in.BindValue<platform::storage::PreferenceStore>(&preferences);
    in.BindValue<data::AppVersion>(&version);
    in.BindValue<data::PlayerOptions>(playerOptions);
    in.BindValue<data::CommonOptions>(commonOptions);
    in.BindValue<data::EnemyOptions>(enemyOptions);
    in.BindValue<data::OptimizationOptions>(optimization);
    in.BindValue<data::StatesOptions>(statesOptions);
    in.Bind<data::IGameModel, data::GameModel>();
    in.BindSignal<shared::OnCurrencyAmountUpdatedSignal>();
    in.BindSignal<shared::OnCurrencyAddedSignal>();
    in.BindSignal<shared::ShowShopPopupSignal>();
    in.BindSignal<shared::HideShopPopupSignal>();
    in.BindSignal<shared::WeaponUpgradedSignal>();
    in.Bind<shared::CoroutineExecutor>();
    in.Bind<shared::PrefabsManager>();
    in.Bind<economy::CurrenciesPool>();
    in.Bind<economy::CurrencyManager>();
    in.Bind<data::DataManager>();
    // As the composition root does: the facade reads the balances of the service that needs it.
    in.BindAlias<data::ICurrencyBalances, economy::CurrencyManager>();
    in.Bind<data::ICampaignProgress, test_support::FixedCampaignProgress>();
    in.Bind<data::IWeaponUnlockRule, test_support::NoWeaponUnlocks>();
    mediation->Bind<economy::CurrencyContainerView, economy::CurrencyContainerMediator>();
    mediation->Bind<economy::CurrencyAmountTextView, economy::CurrencyAmountTextMediator>();
    mediation->Bind<economy::EarnedCoinsFxView, economy::EarnedCoinsFxMediator>();
    // SpawnPile relies on this pairing: dispatching the signal runs the command that builds the
    // pile.
    commands->Bind<shared::SpawnCurrencySignal, economy::SpawnCurrencyCommand>(platform::ioc::CommandKind::Pooled);
    // Attached after the view and mediator pairs are bound, and before a test can create a view
    // that needs its mediator.
    views.Attach(*mediation);
  }

  ~EconomyScene() { Teardown(); }

  // What a reload does to this context: the views go (their mediators first), then the
  // services; the data folder stays.
  void Teardown() {
    // An empty injector means that the teardown is already done, so a test may call this itself
    // and the destructor will not repeat it.
    if (!injector) return;
    // Mediators go while the currency and data services still live, because coins in flight are
    // credited and saved on the way out.
    mediation.reset();
    world.SetFacility<platform::ioc::ViewRegistry>(nullptr);
    // The objects are unloaded before the injector, so nothing in the scenes outlasts the services
    // it may hold.
    for (platform::core::Scene* scene : world.scenes()) world.UnloadScene(*scene);
    commands.reset();
    injector.reset();
    world.SetFacility<platform::content::ContentLoader>(nullptr);
    // Uninstalled in the reverse order of the constructor, and while the world still exists.
    tweens.Uninstall();
    routines.Uninstall();
  }

  // The start command's part: save, pools, balances.
  void Start() {
    // The save has to be loaded first, because the currencies take their starting balances from
    // it. Listeners that want to hear those first balances must be added before Start.
    dataManager().Init();
    pool().Init();
    currencies().Init();
  }

  data::DataManager& dataManager() { return *in.Get<data::DataManager>(); }
  economy::CurrencyManager& currencies() { return *in.Get<economy::CurrencyManager>(); }
  economy::CurrenciesPool& pool() { return *in.Get<economy::CurrenciesPool>(); }
  // Gives the one signal object of type S that the services use too, so listeners added here hear
  // the game's own dispatches.
  template <class S>
  S& signal() {
    return *in.Get<S>();
  }

  // A pile as a killed enemy asks for one; the newest pile under the currencies container.
  economy::CurrencyContainerView* SpawnPile(int amount, glm::vec3 at = {0, 0, 0},
                                            shared::CurrencyType type = shared::CurrencyType::Soft,
                                            bool tutorial = false) {
    // The request is a local passed by pointer, so the command has to be finished with it when
    // Dispatch returns. The lookup below relies on the same thing: the pile must already be there.
    shared::SpawnCurrencyModel request(type, at, amount, tutorial);
    signal<shared::SpawnCurrencySignal>().Dispatch(&request);
    const auto& piles = currenciesContainer->children();
    // A new pile is appended to the container, so the last child is the newest one; null means
    // that the container holds no pile at all.
    return piles.empty() ? nullptr : piles.back()->GetComponent<economy::CurrencyContainerView>();
  }

  // The player touching a pile (its trigger volume reports the player's collider).
  static void Touch(economy::CurrencyContainerView& pile, GameObject& who) { pile.OnTriggerStay(who); }

  void Run(float seconds) {
    // Runs whole frames until at least the given time has passed: 0.04 s takes three frames, since
    // 0, 0.0167 and 0.0333 are all below it.
    for (float t = 0.f; t < seconds; t += kFrame) world.Frame(kFrame);
  }
  int Soft() { return currencies().GetCurrency(shared::CurrencyType::Soft); }
};

}  // namespace economy_test
