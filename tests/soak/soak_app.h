#pragma once

// A Controller on the scripted platform for long runs: an in-memory settings
// file and no call log (the sink is empty, so a call costs next to nothing).

#include <memory>

#include "browser/controller.h"
#include "platform/scripted.h"
#include "rig.h"

namespace soak {

struct App {
  // The clock reads start_ms at the creation.
  explicit App(double start_ms) : platform(settings, nullptr) { platform.clock.ms = start_ms; }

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

  test::MemorySettings settings;
  platform::ScriptedPlatform platform;
  std::unique_ptr<platform::Services> services;
  std::unique_ptr<browser::Controller> c;
};

}  // namespace soak
