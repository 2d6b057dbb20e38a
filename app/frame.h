#pragma once

// One frame of the app, the same in the window and in the scenario runner:
// the results that came in since the last frame are handed to the Controller
// (dialog answers, then ad notices, each oldest first), then its step, then
// its drawing into the cleared display list. A window that nobody can see
// skips the drawing (draw false); the list then keeps the last frame drawn.

#include <span>

#include "browser/controller.h"
#include "platform/display_list.h"
#include "platform/services.h"

namespace app {

void run_frame(browser::Controller& controller, platform::DisplayList& canvas,
               std::span<const platform::DialogAnswer> answers, std::span<const platform::AdNotice> notices,
               bool draw = true);

}  // namespace app
