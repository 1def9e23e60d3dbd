// Enumerations shared by several subsystems, with their authored values (saves, content and
// remote data store these numbers, so never renumber them).
#pragma once

namespace shared {

enum class CurrencyType { Soft = 0, Hard = 1 };

enum class DamageSourceType { Player = 0, Tower = 1, Enemy = 2, Camp = 3 };

// None is 0, so a value-initialised field means no effect.
enum class DamageEffectType { None = 0, Slowing = 1, Burning = 2 };

// Numbers run in blocks with gaps, so they cannot serve as dense array indices: after Lvl_5 = 4
// comes Spider_Lvl_1 = 10.
enum class EnemyType {
  Default = 0,
  Lvl_2 = 1,
  Lvl_3 = 2,
  Lvl_4 = 3,
  Lvl_5 = 4,
  Spider_Lvl_1 = 10,
  Spider_Lvl_2 = 11,
  EnemiesCar_Lvl_1 = 20,
  Kami = 21,
  Heli = 22,
  Plane = 23,
};

// Agrees with EnemyType up to Spider_Lvl_2 = 11, then parts from it: Kami is 12 here and 21 there.
// Convert by name, since 12 cast to EnemyType names no member.
enum class FakeEnemyType {
  Default = 0,
  Lvl_2 = 1,
  Lvl_3 = 2,
  Lvl_4 = 3,
  Lvl_5 = 4,
  Spider_Lvl_1 = 10,
  Spider_Lvl_2 = 11,
  Kami = 12
};

// Three families start ten apart, each a default followed by three steps: Tesla_2 = 12 is family
// 12 / 10 = 1, step 12 % 10 = 2.
enum class TowerType {
  Default = 0,
  Upgraded_1 = 1,
  Upgraded_2 = 2,
  Upgraded_3 = 3,
  DefaultTesla = 10,
  Tesla_1 = 11,
  Tesla_2 = 12,
  Tesla_3 = 13,
  DefaultFlameTower = 20,
  FlameTower_1 = 21,
  FlameTower_2 = 22,
  FlameTower_3 = 23,
};

// Zero is Assault, so a zeroed field reads as a real weapon, not as none.
enum class WeaponType {
  Assault = 0,
  GrenadeGun = 1,
  Shotgun = 2,
  Pistol = 3,
  MachineGun = 4,
  BMG = 5,
  Minigun = 6,
  TeslaGun = 7,
  Firethrower = 8
};

// Has no member 0, so a value-initialised BulletType names no bullet.
enum class BulletType {
  DefaultBullet = 50,
  CannonBullet_1 = 51,
  CannonBullet_2 = 52,
  CannonBullet_3 = 53,
  DefaultBullet_Big = 54,
  TeslaBullet_0 = 60,
  TeslaBullet_1 = 61,
  TeslaBullet_2 = 62,
  GrenadeBullet_0 = 70,
  ShotgunBullet_0 = 80,
  PlaneBomb_0 = 90,
  MinigunBullet_0 = 100,
};

// A template key for PrefabsManager like PooledFxType, whose numbers overlap: 0 is PlayerShootFx
// here and EarnCoinFx there. A bare int would lose that difference.
enum class ShootFxType {
  PlayerShootFx = 0,
  CannonShootFx_1 = 1,
  CannonShootFx_2 = 2,
  TeslaShootFx_0 = 10,
  GrenadeShootFx_0 = 20,
  ShotgunShootFx_0 = 30
};

enum class PooledFxType {
  EarnCoinFx = 0,
  EnemyDamageFx = 1,
  EnemyBurnFx = 2,
  EnemySlowingFx = 3,
  SplashExplosionFx = 4,
  EnemyHitExplosionFx = 5
};

// Numbers do not follow the groups: weapon sounds hold 0 to 7 and also 36, 37 and 40, so do not
// test for a kind of sound by range. The next free number is 47.
enum class SoundType {
  WeaponPistol = 0,
  WeaponShotgun = 1,
  WeaponRifle = 2,
  WeaponMachineGun = 3,
  WeaponGrenadeGun = 4,
  WeaponUnlock = 5,
  WeaponChange = 6,
  WeaponBuyUpgrade = 7,
  EnemyAttackStart = 8,
  EnemyDeath = 9,
  EnemyExplode = 10,
  EnemySplashHit = 11,
  EnemyPlane = 12,
  EnemyHelicopter = 13,
  EnemyTank = 14,
  TurretBuyUpgrade = 15,
  TurretBasicShoot = 16,
  TurretAdvancedShoot = 17,
  TurretTeslaShoot = 18,
  TurretFlameThrower = 19,
  BaseUpgrade = 20,
  BaseLose = 21,
  PlayerLevelUp = 22,
  PlayerDeath = 23,
  PlayerWin = 24,
  PlayerPay = 25,
  PlayerWalk = 26,
  BaseMove = 27,
  BaseFireworks = 28,
  PlayerUpgrade = 29,
  UpgradePlayerPopupShow = 30,
  PopupClose = 31,
  LosePopupShow = 32,
  FlagChange = 33,
  BaseHeal = 34,
  WinPopupShow = 35,
  WeaponMinigun = 36,
  WeaponBMG = 37,
  EnemyHummer = 38,
  LuckyShot = 39,
  WeaponFirethrower = 40,
  BasicPopupShow = 41,
  MusicAttack1 = 42,
  MusicAttack2 = 43,
  MusicAttack3 = 44,
  MusicNoAttack1 = 45,
  MusicNoAttack2 = 46,
};

enum class TutorialType { Basic = 0, Upgrade = 1, Basic_CurrencyCollecting = 2 };

// Shifted against CurrencyType: Currency_Soft is 1 where CurrencyType::Soft is 0, so map between
// them by name, not by cast.
enum class ItemType { Weapon = 0, Currency_Soft = 1, Currency_Hard = 2, NoAds = 3, Skin = 4, Drone = 5 };

// Number 5 is skipped, so the last value plus one, 11, is not the count of members, which is 10.
enum class SceneViewType {
  NewWeaponPopup = 0,
  UpgradePlayerPopup = 1,
  StateWinPopup = 2,
  StateLosePopup = 3,
  StarterPackPopup = 4,
  AvoidCollisionPopup = 6,
  PausePopup = 7,
  NoConnectionPopup = 8,
  ShopPopup = 9,
  SpecialOfferPopup = 10,
};

enum class ShowingOrderPopupCase { OnStartLastWave = 0, OnStateWinPopupClose = 1, OnGameEntered = 2 };

enum class PlayerStatsType { HP = 0, Speed = 1, Recovery = 2 };

enum class WeaponStatType { Damage = 0, ShootingRate = 1, Distance = 2, LuckyHitChance = 3 };

enum class CampStatsType { HitPoints = 0 };

}  // namespace shared
