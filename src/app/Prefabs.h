// Templates loaded by name rather than by a gameplay enumeration (cannons, coin piles, effects,
// fireworks, interface pieces).
#pragma once

namespace app {

enum class Prefabs {
  DefaultCanon,
  UpgradedCanon,
  CampTowerPoint_Default,
  CampTowerPoint_Tesla,
  CurrencyContainer,
  CurrencyGold,
  CurrencyMoney,
  BorderObject,
  TowerUpgradeFx,
  ExplosionFx,
  PlayerLevelUpFx,
  FireworkBlue,
  FireworkBlueCluster,
  FireworkGreen,
  FireworkGreenCluster,
  FireworkPurple,
  FireworkPurpleCluster,
  FireworkRed,
  FireworkRedCluster,
  FireworkYellow,
  FireworkYellowCluster,
  WeaponPanel,
  AudioSourceObject,
  LuckyShotFx,
  FlyingCurrency,
};

}  // namespace app
