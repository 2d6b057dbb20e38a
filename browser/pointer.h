#pragma once

// Pointer input: the pressed look while button 1 is held, and on its release
// the hit test, the click and the dispatch of the hit row's action.

#include "browser/controller.h"

namespace browser {

// Once in every input frame, after the text pulse.
void pointer_input(Controller& c);

// Runs action `code` with the hit row's button_subid.
void dispatch_action(Controller& c, int code, double button_subid);

}  // namespace browser
