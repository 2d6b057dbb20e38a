#pragma once

// The scenario runner: the app on the scripted platform, driven by a script
// of one command a line, printing JSON Lines on stdout.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/display_list.h"

namespace app {

// Renders a display list into a PNG file; false with a reason on failure.
using ShotWriter = std::function<bool(const std::vector<platform::DrawOp>& ops, const std::string& path, std::string* error)>;

struct ScenarioOptions {
  std::string data_dir;  // the folder of save.ini; empty: the setting is not kept
  ShotWriter write_shot;
};

// Runs the script. Returns the exit status: 0 when the script ended
// normally, 2 after a bad line, with "script:LINE: what is wrong" on err.
// A script that does not parse prints nothing on out.
int run_scenario(std::istream& script, const ScenarioOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
