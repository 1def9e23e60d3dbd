// The dialog that says the network is unreachable: a body that fades in and out, nothing of
// its own. Nothing in the game opens it yet.
#pragma once

#include "shared/popups/BaseScenePopupView.h"

namespace app {

class NoConnectionPopupView : public shared::BaseScenePopupView {};

}  // namespace app
