// Templates loaded by name rather than by a gameplay enumeration (cannons, coin piles, effects,
// fireworks, interface pieces). Content stores these numbers: never renumber them.
#pragma once

namespace shared {

enum class Prefabs {
  DefaultCanon = 1,
  UpgradedCanon = 2,
  CampTowerPoint_Default = 3,
  CampTowerPoint_Tesla = 4,
  CurrencyContainer = 20,
  CurrencyGold = 21,
  CurrencyMoney = 22,
  BorderObject = 30,
  TowerUpgradeFx = 155,
  ExplosionFx = 156,
  PlayerLevelUpFx = 157,
  FireworkBlue = 950,
  FireworkBlueCluster = 951,
  FireworkGreen = 952,
  FireworkGreenCluster = 953,
  FireworkPurple = 954,
  FireworkPurpleCluster = 955,
  FireworkRed = 956,
  FireworkRedCluster = 957,
  FireworkYellow = 958,
  FireworkYellowCluster = 959,
  WeaponPanel = 1000,
  AudioSourceObject = 1001,
  LuckyShotFx = 1002,
  FlyingCurrency = 1003,
};

}  // namespace shared
