#pragma once

// A Controller on the scripted platform for long runs: an in-memory settings
// file, and in place of a call log a count of the calls by name.

#include <memory>
#include <string>
#include <string_view>

#include "browser/controller.h"
#include "platform/scripted.h"
#include "rig.h"

namespace soak {

// How often the app has made each call that the checks look at.
struct Calls {
  long click = 0, dialog = 0, settings_write = 0, interstitial_load = 0, interstitial_show = 0, second_show = 0;
  long banner_move = 0, banner_add = 0, banner_remove = 0;
  double banner_x = 0;  // x of the last banner_move; not a number when the line holds none

  // Counts one call line, {"frame":N,"call":"NAME",...}.
  void count(const std::string& line) {
    const std::string name = test::call_name(line);
    if (name == "click") ++click;
    if (name == "dialog") ++dialog;
    if (name == "settings_write") ++settings_write;
    if (name == "interstitial_load") ++interstitial_load;
    if (name == "interstitial_show") ++interstitial_show;
    if (name == "second_show") ++second_show;
    if (name == "banner_add") ++banner_add;
    if (name == "banner_remove") ++banner_remove;
    if (name == "banner_move") {
      ++banner_move;
      banner_x = test::number_value(line, "x");
    }
  }
};

struct App {
  // The clock reads start_ms at the creation.
  explicit App(double start_ms) : platform(settings, [this](const std::string& line) { calls.count(line); }) {
    platform.clock.ms = start_ms;
  }

  // Runs the creation sequence; call once, after setting up the settings file.
  void create() {
    services = std::make_unique<platform::Services>(platform.services());
    c = std::make_unique<browser::Controller>(*services);
  }

  // One frame: step, then draw into a fresh list.
  void frame() {
    platform.log.frame += 1;
    c->step();
    platform.canvas.clear();
    c->draw();
  }

  Calls calls;
  test::MemorySettings settings;
  platform::ScriptedPlatform platform;
  std::unique_ptr<platform::Services> services;
  std::unique_ptr<browser::Controller> c;
};

}  // namespace soak
