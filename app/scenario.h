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

// What a script may ask for. Past these a line is an error, so that no
// count or clock value can overflow and no input can grow without end.
constexpr size_t max_script_bytes = size_t{16} << 20;  // the whole script
constexpr size_t max_line_bytes = size_t{64} << 10;    // one line, without its end
constexpr double max_frames = 2147483647;              // frames in one run: the frame counter's range
constexpr double max_clock_ms = 9007199254740992.0;    // 2^53: every whole millisecond stays exact

struct ScenarioOptions {
  std::string data_dir;  // the folder of save.ini; empty: the setting is not kept
  ShotWriter write_shot;
  double max_frames = app::max_frames;  // a lower bound here makes a run short (the fuzzer)
};

// The exit status of a run whose output could not be written whole.
constexpr int output_lost = 3;

// Runs the script. Returns the exit status: 0 when the script ended
// normally, 2 after a bad line, with "script:LINE: what is wrong" on err,
// output_lost (with a line on err) when out failed; the run stops at the
// first command after which out has failed. A script that does not parse
// prints nothing on out.
int run_scenario(std::istream& script, const ScenarioOptions& options, std::ostream& out, std::ostream& err);

// Only parses the script: true when every line is good, else false with
// "script:LINE: what is wrong" in *error.
bool check_script(std::istream& script, std::string* error);

}  // namespace app
