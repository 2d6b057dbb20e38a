#pragma once

// A Controller on the scripted platform, with an in-memory settings file and
// a clock the test sets.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "platform/scripted.h"

namespace test {

class MemorySettings final : public platform::Settings {
 public:
  std::map<std::string, double> values;  // "section/key" -> value
  bool fail_writes = false;

  double read_real(std::string_view section, std::string_view key, double fallback) override {
    auto it = values.find(name(section, key));
    return it == values.end() ? fallback : it->second;
  }
  bool write_real(std::string_view section, std::string_view key, double value) override {
    if (fail_writes) return false;
    values[name(section, key)] = value;
    return true;
  }

 private:
  static std::string name(std::string_view s, std::string_view k) { return std::string(s) + "/" + std::string(k); }
};

struct Rig {
  explicit Rig(double start_ms = 0) : platform(settings, [this](const std::string& l) { calls.push_back(l); }) {
    platform.clock.ms = start_ms;
    create();
  }

  void create() {
    calls.clear();
    services = std::make_unique<platform::Services>(platform.services());
    c = std::make_unique<browser::Controller>(*services);
  }

  // One frame at the given clock reading: step, then draw into a fresh list.
  void frame_at(double ms) {
    platform.clock.ms = ms;
    platform.log.frame += 1;
    c->step();
    platform.canvas.clear();
    c->draw();
  }
  void frame(double advance_ms = 16.6667) { frame_at(platform.clock.ms + advance_ms); }

  const std::vector<platform::DrawOp>& ops() const { return platform.canvas.ops(); }

  MemorySettings settings;
  std::vector<std::string> calls;
  platform::ScriptedPlatform platform;
  std::unique_ptr<platform::Services> services;
  std::unique_ptr<browser::Controller> c;
};

}  // namespace test
