// The button that starts play (the level start); a press tells its mediator.
#pragma once

#include "audio/BaseButtonView.h"

namespace audio {

class PlayButtonView : public BaseButtonView {};

}  // namespace audio
