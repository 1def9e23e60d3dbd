// What the pilot sees on one frame, as plain data: where the soldier, the camp, the coin
// piles, the shown pay spots, the attack point, the open flag and the enemies are, and the
// numbers a player reads off the screen (coin counter, camp hit-point bar, shown prices), and
// the buttons of a popup or advertisement that covers the screen.
// SceneReader fills it from the world; the decision rule and its tests read only this.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace autopilot {

struct ScenePicture {
  // Positions are on the ground plane: (world x, world z).
  struct Spot {
    glm::vec2 position{0.f};
    float radius = 1.f;  // how far from the centre the spot still counts
    int price = 0;       // the shown price (tower spots)
    int id = 0;          // stable within one picture series, for remembering bad targets
  };
  struct Enemy {
    glm::vec2 position{0.f};
    bool attacking = false;      // marching, guarding or chasing (not a pre-placed sentry)
    bool attackingCamp = false;  // on the road to the camp
  };

  bool valid = false;  // the soldier and the camp were found
  glm::vec2 soldier{0.f};
  bool soldierDead = false;

  int coins = 0;
  glm::vec2 camp{0.f};
  glm::vec2 campPaySpot{0.f};
  float campPayRadius = 1.f;
  float campHitPoints = 0;
  float campMaxHitPoints = 0;
  bool campDestroyed = false;
  int campUpgradePrice = -1;  // the price shown on the camp's pad at full health (-1: none, or at its maximum)

  std::vector<Spot> coinPiles;   // lying on the ground, not being collected
  std::vector<Spot> towerSpots;  // shown build or upgrade spots with their price
  bool attackPointShown = false;
  Spot attackPoint;
  bool flagOpen = false;
  Spot flag;
  std::vector<Enemy> enemies;  // alive ones

  // A named button of a popup or an advertisement on screen.
  struct Button {
    std::string name;
    glm::vec2 center{0.f};  // screen pixels, y up
    bool interactable = false;
  };
  // Set while a popup or an advertisement covers the play screen.
  bool popupOpen = false;
  std::vector<Button> buttons;
  // The HUD's shop button and rewarded coins button (empty name: not on screen).
  Button shopButton;
  Button coinsButton;

  // One weapon of the upgrade popup as its panel shows it.
  struct UpgradeWeapon {
    std::string id;
    bool locked = false;
    bool selected = false;
    float dps = 0;   // damage x rate at its level, read off its stats
    int price = -1;  // the coin price shown (-1: a video, or at its last level)
    Button upgrade;
    Button equip;
    float topDps = 0;       // damage x rate at its last level
    bool straight = false;  // fires along the aim with no target (the minigun)
  };
  // The HUD's upgrade button and, while it is up, the upgrade popup.
  struct UpgradeScreen {
    Button openButton;
    bool badge = false;
    bool open = false;
    Button closeButton;
    Button stageButton;
    int stagePrice = -1;  // the coin price shown (-1: a video, or the last stage)
    std::vector<UpgradeWeapon> weapons;
  };
  UpgradeScreen upgrade;

  // The upgrade tutorial's overlay: while shown, only a tap inside its cut-out does anything.
  struct TutorialOverlay {
    bool shown = false;
    glm::vec2 holeMin{0.f};  // screen pixels, y up
    glm::vec2 holeMax{0.f};
    bool InHole(const glm::vec2& p) const {
      return p.x >= holeMin.x && p.y >= holeMin.y && p.x <= holeMax.x && p.y <= holeMax.y;
    }
  };
  TutorialOverlay tutorial;

  bool AttackOn() const {
    for (const Enemy& e : enemies)
      if (e.attacking) return true;
    return false;
  }
  bool CampDamaged() const { return campMaxHitPoints > 0 && campHitPoints < campMaxHitPoints; }
};

}  // namespace autopilot
