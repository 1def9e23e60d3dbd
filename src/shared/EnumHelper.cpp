/*
 * Turns enum values into text through constant tables, one per enum: the value's name and, for
 * many enums, a prefab path or other description. Name and Description are overload sets, so the
 * argument's type picks the table at compile time, and the shared templates NameIn and PathIn
 * search it with FindRow. Sounds are the exception: their names sit in a plain list indexed by the
 * enum's number. A value without an entry is not an error here: Name gives an empty view and
 * Description gives nullopt, and nothing is logged. Nothing is modified after start-up and no call
 * depends on an earlier one.
 */
#include "shared/EnumHelper.h"

#include <utility>

namespace shared {

namespace {

// One table entry. The views point at string literals, which live as long as the program, so
// handing out copies of them needs no ownership.
template <class E>
struct Row {
  E value;
  // Spelled exactly like the enumerator in every row below. A renamed enumerator needs its string
  // changed by hand, since the compiler does not link the two.
  std::string_view name;
  std::string_view path;  // description; empty when the value has none
};

// N is deduced from the array itself, so adding a row to a table needs no count to be updated. The
// result points into the table and is null when no row has the value.
template <class E, size_t N>
const Row<E>* FindRow(const Row<E> (&rows)[N], E value) {
  // The reference matters: with a copy in the loop, the returned address would dangle. The scan
  // goes from the top, so of two rows with the same value the first would win; row order has no
  // other effect, and the enum's numbers may have gaps.
  for (const auto& r : rows)
    if (r.value == value) return &r;
  return nullptr;
}

using namespace shared;

// File names do not follow from the enumerators (Lvl_2 is EnemyLvl2, Kami is DefaultEnemy_Kami),
// so a path has to be looked up and cannot be built from the name.
const Row<EnemyType> EnemyRows[] = {
    {EnemyType::Default, "Default", "Prefabs/Enemies/DefaultEnemy"},
    {EnemyType::Lvl_2, "Lvl_2", "Prefabs/Enemies/EnemyLvl2"},
    {EnemyType::Lvl_3, "Lvl_3", "Prefabs/Enemies/EnemyLvl3"},
    {EnemyType::Lvl_4, "Lvl_4", "Prefabs/Enemies/EnemyLvl4"},
    {EnemyType::Lvl_5, "Lvl_5", "Prefabs/Enemies/EnemyLvl5"},
    {EnemyType::Spider_Lvl_1, "Spider_Lvl_1", "Prefabs/Enemies/Spider_Lvl1"},
    {EnemyType::Spider_Lvl_2, "Spider_Lvl_2", "Prefabs/Enemies/Spider_Lvl2"},
    {EnemyType::EnemiesCar_Lvl_1, "EnemiesCar_Lvl_1", "Prefabs/Enemies/EnemiesCar_Lvl1"},
    {EnemyType::Kami, "Kami", "Prefabs/Enemies/DefaultEnemy_Kami"},
    {EnemyType::Heli, "Heli", "Prefabs/Enemies/EnemyHeli"},
    {EnemyType::Plane, "Plane", "Prefabs/Enemies/EnemyPlane"},
};

// The names repeat those of EnemyRows, but the enum is a separate type with its own folder and the
// Fake_ prefix. EnemiesCar_Lvl_1, Heli and Plane have no counterpart here, so not every enemy name
// can be carried over to this table.
const Row<FakeEnemyType> FakeEnemyRows[] = {
    {FakeEnemyType::Default, "Default", "Prefabs/Enemies/FakeEnemies/Fake_DefaultEnemy"},
    {FakeEnemyType::Lvl_2, "Lvl_2", "Prefabs/Enemies/FakeEnemies/Fake_EnemyLvl2"},
    {FakeEnemyType::Lvl_3, "Lvl_3", "Prefabs/Enemies/FakeEnemies/Fake_EnemyLvl3"},
    {FakeEnemyType::Lvl_4, "Lvl_4", "Prefabs/Enemies/FakeEnemies/Fake_EnemyLvl4"},
    {FakeEnemyType::Lvl_5, "Lvl_5", "Prefabs/Enemies/FakeEnemies/Fake_EnemyLvl5"},
    {FakeEnemyType::Spider_Lvl_1, "Spider_Lvl_1", "Prefabs/Enemies/FakeEnemies/Fake_Spider_Lvl1"},
    {FakeEnemyType::Spider_Lvl_2, "Spider_Lvl_2", "Prefabs/Enemies/FakeEnemies/Fake_Spider_Lvl2"},
    {FakeEnemyType::Kami, "Kami", "Prefabs/Enemies/FakeEnemies/Fake_DefaultEnemy_Kami"},
};

// Three families of four, each a default followed by steps 1 to 3, each family in its own folder.
// Only the cannon files differ from their names: Upgraded_1 is UpgradedTower_1.
const Row<TowerType> TowerRows[] = {
    {TowerType::Default, "Default", "Prefabs/Towers/Cannon/DefaultTower"},
    {TowerType::Upgraded_1, "Upgraded_1", "Prefabs/Towers/Cannon/UpgradedTower_1"},
    {TowerType::Upgraded_2, "Upgraded_2", "Prefabs/Towers/Cannon/UpgradedTower_2"},
    {TowerType::Upgraded_3, "Upgraded_3", "Prefabs/Towers/Cannon/UpgradedTower_3"},
    {TowerType::DefaultTesla, "DefaultTesla", "Prefabs/Towers/Tesla/DefaultTesla"},
    {TowerType::Tesla_1, "Tesla_1", "Prefabs/Towers/Tesla/Tesla_1"},
    {TowerType::Tesla_2, "Tesla_2", "Prefabs/Towers/Tesla/Tesla_2"},
    {TowerType::Tesla_3, "Tesla_3", "Prefabs/Towers/Tesla/Tesla_3"},
    {TowerType::DefaultFlameTower, "DefaultFlameTower", "Prefabs/Towers/Flame/DefaultFlameTower"},
    {TowerType::FlameTower_1, "FlameTower_1", "Prefabs/Towers/Flame/FlameTower_1"},
    {TowerType::FlameTower_2, "FlameTower_2", "Prefabs/Towers/Flame/FlameTower_2"},
    {TowerType::FlameTower_3, "FlameTower_3", "Prefabs/Towers/Flame/FlameTower_3"},
};

const Row<WeaponType> WeaponRows[] = {
    {WeaponType::Assault, "Assault", "Prefabs/Weapons/Assault"},
    {WeaponType::GrenadeGun, "GrenadeGun", "Prefabs/Weapons/GrenadeGun"},
    {WeaponType::Shotgun, "Shotgun", "Prefabs/Weapons/Shotgun"},
    {WeaponType::Pistol, "Pistol", "Prefabs/Weapons/Pistol"},
    {WeaponType::MachineGun, "MachineGun", "Prefabs/Weapons/MachineGun"},
    {WeaponType::BMG, "BMG", "Prefabs/Weapons/BMG"},
    {WeaponType::Minigun, "Minigun", "Prefabs/Weapons/Minigun"},
    {WeaponType::TeslaGun, "TeslaGun", "Prefabs/Weapons/TeslaGun"},
    {WeaponType::Firethrower, "Firethrower", "Prefabs/Weapons/Firethrower"},
};

// DefaultBullet_Big is the one row whose file name drops an underscore (DefaultBulletBig); in the
// others the file is named like the value.
const Row<BulletType> BulletRows[] = {
    {BulletType::DefaultBullet, "DefaultBullet", "Prefabs/Bullets/DefaultBullet"},
    {BulletType::CannonBullet_1, "CannonBullet_1", "Prefabs/Bullets/CannonBullet_1"},
    {BulletType::CannonBullet_2, "CannonBullet_2", "Prefabs/Bullets/CannonBullet_2"},
    {BulletType::CannonBullet_3, "CannonBullet_3", "Prefabs/Bullets/CannonBullet_3"},
    {BulletType::DefaultBullet_Big, "DefaultBullet_Big", "Prefabs/Bullets/DefaultBulletBig"},
    {BulletType::TeslaBullet_0, "TeslaBullet_0", "Prefabs/Bullets/TeslaBullet_0"},
    {BulletType::TeslaBullet_1, "TeslaBullet_1", "Prefabs/Bullets/TeslaBullet_1"},
    {BulletType::TeslaBullet_2, "TeslaBullet_2", "Prefabs/Bullets/TeslaBullet_2"},
    {BulletType::GrenadeBullet_0, "GrenadeBullet_0", "Prefabs/Bullets/GrenadeBullet_0"},
    {BulletType::ShotgunBullet_0, "ShotgunBullet_0", "Prefabs/Bullets/ShotgunBullet_0"},
    {BulletType::PlaneBomb_0, "PlaneBomb_0", "Prefabs/Bullets/PlaneBomb_0"},
    {BulletType::MinigunBullet_0, "MinigunBullet_0", "Prefabs/Bullets/MinigunBullet_0"},
};

const Row<ShootFxType> ShootFxRows[] = {
    {ShootFxType::PlayerShootFx, "PlayerShootFx", "Prefabs/Fx/ShootFx/PlayerShoot"},
    {ShootFxType::CannonShootFx_1, "CannonShootFx_1", "Prefabs/Fx/ShootFx/CannonShootFx_1"},
    {ShootFxType::CannonShootFx_2, "CannonShootFx_2", "Prefabs/Fx/ShootFx/CannonShootFx_2"},
    {ShootFxType::TeslaShootFx_0, "TeslaShootFx_0", "Prefabs/Fx/ShootFx/TeslaShootFx_0"},
    {ShootFxType::GrenadeShootFx_0, "GrenadeShootFx_0", "Prefabs/Fx/ShootFx/GrenadeShootFx_0"},
    {ShootFxType::ShotgunShootFx_0, "ShotgunShootFx_0", "Prefabs/Fx/ShootFx/ShotgunShootFx_0"},
};

const Row<PooledFxType> PooledFxRows[] = {
    {PooledFxType::EarnCoinFx, "EarnCoinFx", "Prefabs/Fx/EarnCoinFx"},
    {PooledFxType::EnemyDamageFx, "EnemyDamageFx", "Prefabs/Fx/EnemyDamageFx"},
    {PooledFxType::EnemyBurnFx, "EnemyBurnFx", "Prefabs/Fx/EnemyBurnFx"},
    {PooledFxType::EnemySlowingFx, "EnemySlowingFx", "Prefabs/Fx/EnemySlowingFx"},
    {PooledFxType::SplashExplosionFx, "SplashExplosionFx", "Prefabs/Fx/SplashExplosionFx"},
    {PooledFxType::EnemyHitExplosionFx, "EnemyHitExplosionFx", "Prefabs/Fx/EnemyHitExplosionFx"},
};

// Names and files differ in places: DefaultCanon has one n in the name and two in the path, and
// AudioSourceObject loads from AudioSource. Correcting the spelling on one side only would change
// what Name returns or break the path.
const Row<Prefabs> PrefabRows[] = {
    {Prefabs::DefaultCanon, "DefaultCanon", "Prefabs/DefaultCannon"},
    {Prefabs::UpgradedCanon, "UpgradedCanon", "Prefabs/UpgradedCannon"},
    {Prefabs::CampTowerPoint_Default, "CampTowerPoint_Default", "Prefabs/CampTowerPoint_Default"},
    {Prefabs::CampTowerPoint_Tesla, "CampTowerPoint_Tesla", "Prefabs/CampTowerPoint_Tesla"},
    {Prefabs::CurrencyContainer, "CurrencyContainer", "Prefabs/CurrencyContainer"},
    {Prefabs::CurrencyGold, "CurrencyGold", "Prefabs/CurrencyGold"},
    {Prefabs::CurrencyMoney, "CurrencyMoney", "Prefabs/CurrencyMoney"},
    {Prefabs::BorderObject, "BorderObject", "Prefabs/BorderObject"},
    {Prefabs::TowerUpgradeFx, "TowerUpgradeFx", "Prefabs/Fx/TowerUpgradeFx"},
    {Prefabs::ExplosionFx, "ExplosionFx", "Prefabs/Fx/ExplosionFx"},
    {Prefabs::PlayerLevelUpFx, "PlayerLevelUpFx", "Prefabs/Fx/PlayerLevelUpFx"},
    {Prefabs::FireworkBlue, "FireworkBlue", "Prefabs/Fx/Firework/FireworkBlue"},
    {Prefabs::FireworkBlueCluster, "FireworkBlueCluster", "Prefabs/Fx/Firework/FireworkBlueCluster"},
    {Prefabs::FireworkGreen, "FireworkGreen", "Prefabs/Fx/Firework/FireworkGreen"},
    {Prefabs::FireworkGreenCluster, "FireworkGreenCluster", "Prefabs/Fx/Firework/FireworkGreenCluster"},
    {Prefabs::FireworkPurple, "FireworkPurple", "Prefabs/Fx/Firework/FireworkPurple"},
    {Prefabs::FireworkPurpleCluster, "FireworkPurpleCluster", "Prefabs/Fx/Firework/FireworkPurpleCluster"},
    {Prefabs::FireworkRed, "FireworkRed", "Prefabs/Fx/Firework/FireworkRed"},
    {Prefabs::FireworkRedCluster, "FireworkRedCluster", "Prefabs/Fx/Firework/FireworkRedCluster"},
    {Prefabs::FireworkYellow, "FireworkYellow", "Prefabs/Fx/Firework/FireworkYellow"},
    {Prefabs::FireworkYellowCluster, "FireworkYellowCluster", "Prefabs/Fx/Firework/FireworkYellowCluster"},
    {Prefabs::WeaponPanel, "WeaponPanel", "Prefabs/UI/WeaponPanel"},
    {Prefabs::AudioSourceObject, "AudioSourceObject", "Prefabs/AudioSource"},
    {Prefabs::LuckyShotFx, "LuckyShotFx", "Prefabs/Fx/LuckyShotFx"},
    {Prefabs::FlyingCurrency, "FlyingCurrency", "Prefabs/UI/FlyingCurrency"},
};

// An empty path means the view has no description of its own, so Description yields nullopt for
// all of these but SpecialOfferPopup.
const Row<SceneViewType> SceneViewRows[] = {
    {SceneViewType::NewWeaponPopup, "NewWeaponPopup", ""},
    {SceneViewType::UpgradePlayerPopup, "UpgradePlayerPopup", ""},
    {SceneViewType::StateWinPopup, "StateWinPopup", ""},
    {SceneViewType::StateLosePopup, "StateLosePopup", ""},
    {SceneViewType::StarterPackPopup, "StarterPackPopup", ""},
    {SceneViewType::AvoidCollisionPopup, "AvoidCollisionPopup", ""},
    {SceneViewType::PausePopup, "PausePopup", ""},
    {SceneViewType::NoConnectionPopup, "NoConnectionPopup", ""},
    {SceneViewType::ShopPopup, "ShopPopup", ""},
    // Its scene is named after what the player sees: an offer for a limited time.
    {SceneViewType::SpecialOfferPopup, "SpecialOfferPopup", "LimitedOfferPopup"},
};

const Row<CurrencyType> CurrencyRows[] = {{CurrencyType::Soft, "Soft", ""}, {CurrencyType::Hard, "Hard", ""}};

// Position is the key: entry i names the SoundType whose number is i, so 0 gives WeaponPistol and
// 3 gives WeaponMachineGun. The order must match the enum's; an entry inserted in the middle
// shifts every later name by one without a compile error.
constexpr std::string_view SoundNames[] = {
    "WeaponPistol",
    "WeaponShotgun",
    "WeaponRifle",
    "WeaponMachineGun",
    "WeaponGrenadeGun",
    "WeaponUnlock",
    "WeaponChange",
    "WeaponBuyUpgrade",
    "EnemyAttackStart",
    "EnemyDeath",
    "EnemyExplode",
    "EnemySplashHit",
    "EnemyPlane",
    "EnemyHelicopter",
    "EnemyTank",
    "TurretBuyUpgrade",
    "TurretBasicShoot",
    "TurretAdvancedShoot",
    "TurretTeslaShoot",
    "TurretFlameThrower",
    "BaseUpgrade",
    "BaseLose",
    "PlayerLevelUp",
    "PlayerDeath",
    "PlayerWin",
    "PlayerPay",
    "PlayerWalk",
    "BaseMove",
    "BaseFireworks",
    "PlayerUpgrade",
    "UpgradePlayerPopupShow",
    "PopupClose",
    "LosePopupShow",
    "FlagChange",
    "BaseHeal",
    "WinPopupShow",
    "WeaponMinigun",
    "WeaponBMG",
    "EnemyHummer",
    "LuckyShot",
    "WeaponFirethrower",
    "BasicPopupShow",
    "MusicAttack1",
    "MusicAttack2",
    "MusicAttack3",
    "MusicNoAttack1",
    "MusicNoAttack2",
};

// An unlisted value gives an empty view, so callers can test empty() and need no null check.
template <class E, size_t N>
std::string_view NameIn(const Row<E> (&rows)[N], E v) {
  const auto* r = FindRow(rows, v);
  return r ? r->name : std::string_view();
}
// Copies the path into a string the caller owns, unlike NameIn, which returns a view of the
// literal.
template <class E, size_t N>
std::optional<std::string> PathIn(const Row<E> (&rows)[N], E v) {
  const auto* r = FindRow(rows, v);
  // A missing row and a row with an empty path end the same way, so nullopt does not tell a caller
  // which it was. PausePopup, for example, has a row and a name but still gives nullopt.
  if (!r || r->path.empty()) return std::nullopt;
  return std::string(r->path);
}

}  // namespace

std::string_view EnumHelper::Name(EnemyType v) { return NameIn(EnemyRows, v); }
std::string_view EnumHelper::Name(FakeEnemyType v) { return NameIn(FakeEnemyRows, v); }
std::string_view EnumHelper::Name(TowerType v) { return NameIn(TowerRows, v); }
std::string_view EnumHelper::Name(WeaponType v) { return NameIn(WeaponRows, v); }
std::string_view EnumHelper::Name(BulletType v) { return NameIn(BulletRows, v); }
std::string_view EnumHelper::Name(ShootFxType v) { return NameIn(ShootFxRows, v); }
std::string_view EnumHelper::Name(PooledFxType v) { return NameIn(PooledFxRows, v); }
std::string_view EnumHelper::Name(SceneViewType v) { return NameIn(SceneViewRows, v); }
std::string_view EnumHelper::Name(CurrencyType v) { return NameIn(CurrencyRows, v); }
std::string_view EnumHelper::Name(Prefabs v) { return NameIn(PrefabRows, v); }
std::string_view EnumHelper::Name(SoundType v) {
  const int i = static_cast<int>(v);
  // Both ends are checked because an enum variable can hold a number that no enumerator has. The
  // list has 47 entries, so 46 gives MusicNoAttack2, while 47 or -1 gives an empty view. The size
  // is cast to int to keep the comparison signed.
  return i >= 0 && i < static_cast<int>(std::size(SoundNames)) ? SoundNames[i] : std::string_view();
}

// A new enum with paths needs a table and an overload in each set; currencies and sounds have only
// a Name here.
std::optional<std::string> EnumHelper::Description(EnemyType v) { return PathIn(EnemyRows, v); }
std::optional<std::string> EnumHelper::Description(FakeEnemyType v) { return PathIn(FakeEnemyRows, v); }
std::optional<std::string> EnumHelper::Description(TowerType v) { return PathIn(TowerRows, v); }
std::optional<std::string> EnumHelper::Description(WeaponType v) { return PathIn(WeaponRows, v); }
std::optional<std::string> EnumHelper::Description(BulletType v) { return PathIn(BulletRows, v); }
std::optional<std::string> EnumHelper::Description(ShootFxType v) { return PathIn(ShootFxRows, v); }
std::optional<std::string> EnumHelper::Description(PooledFxType v) { return PathIn(PooledFxRows, v); }
std::optional<std::string> EnumHelper::Description(Prefabs v) { return PathIn(PrefabRows, v); }
// The text here is a scene name, not a prefab path: SpecialOfferPopup gives LimitedOfferPopup,
// while Name for the same value still gives SpecialOfferPopup.
std::optional<std::string> EnumHelper::Description(SceneViewType v) { return PathIn(SceneViewRows, v); }

}  // namespace shared
