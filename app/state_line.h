#pragma once

#include <string>

#include "browser/controller.h"

namespace app {

// The Controller's state as one JSON object, the scenario runner's `dump`.
std::string state_line(const browser::Controller& c, int frame, double clock_ms);

}  // namespace app
