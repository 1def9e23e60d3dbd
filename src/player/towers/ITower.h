// What a tower point needs of the tower its stage shows: the damage and fire rate a tower
// template gives (for the information panel), hiding the tower when the point upgrades or is
// sold, and a damage that replaces its bullets' own. Tower views implement it.
#pragma once

namespace shared {
class PrefabsManager;
}  // namespace shared
namespace player {

class ITower {
 public:
  virtual ~ITower() = default;

  // Damage per shot and shots per second of this tower (read from its bullet's template).
  virtual void InitStatsValuesFromPrefab(float& damage, float& fireRate, shared::PrefabsManager& prefabs) = 0;
  virtual void Hide() = 0;
  virtual void SetCustomDamage(float damage) = 0;
};

}  // namespace player
