// The two popups that close a state: the win popup (pays the state's reward, then hands the
// game back for the next state) and the lose popup (revive, respawn or lose the attempt). The
// win and lose effects and the soldier's death open them through this interface; the popup
// scenes implement it, and StateEndPopupsStandIn answers for them until they exist.
#pragma once

namespace campaign {

class IEnemyState;

class IStateEndPopups {
 public:
  virtual ~IStateEndPopups() = default;

  // At the end of the win effect, with the state just won.
  virtual void ShowWinPopup(IEnemyState& state) = 0;
  // At the end of the lose effect, or when the soldier's death delay has run out.
  virtual void ShowLosePopup() = 0;
};

}  // namespace campaign
