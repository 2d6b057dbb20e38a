#pragma once

// A Controller on the scripted platform, with an in-memory settings file and
// a clock the test sets.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "browser/controller.h"
#include "catalogue/item_table.h"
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

  // Draws the current state again into a fresh list, without a step.
  void redraw() {
    platform.canvas.clear();
    c->draw();
  }

  const std::vector<platform::DrawOp>& ops() const { return platform.canvas.ops(); }

  // Frames until the first input frame is next: the start screen and the
  // state transition are over and the first listing has ended.
  void to_browser() {
    for (int k = 0; k < 2000 && !(c->game_start == 1 && c->game_state_change == 0 && c->game_state_cFade == 0 &&
                                  c->is_loading_show == 0);
         ++k) {
      frame();
    }
  }

  // Pointer work, one frame each.
  void press_at(double x, double y) {
    platform.pointer.px = x;
    platform.pointer.py = y;
    platform.pointer.held = true;
    frame();
  }
  void release_at(double x, double y) {
    platform.pointer.px = x;
    platform.pointer.py = y;
    platform.pointer.held = false;
    frame();
  }
  void tap(double x, double y) {
    press_at(x, y);
    release_at(x, y);
  }

  // A search as the user makes it: a tap on Search, then the dialog's answer.
  void search(std::string_view term) {
    tap(290, 660);
    c->on_dialog_answer(platform::DialogAnswer{platform.dialog.latest_id, true, std::string(term)});
  }
  // Frames until the listing has ended (a whole listing takes 72).
  void run_listing() {
    for (int k = 0; k < 200 && c->is_loading_show == 1; ++k) frame();
  }

  // The call lines named `name` ("click", "dialog", ...) since the last clear of calls.
  size_t count_calls(std::string_view name) const {
    const std::string tag = "\"call\":\"" + std::string(name) + "\"";
    size_t n = 0;
    for (const std::string& l : calls) n += l.find(tag) != std::string::npos ? 1 : 0;
    return n;
  }

  // The texts of the last frame's text ops, in drawing order (each shadowed
  // text appears twice: its shadow, then its front).
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const platform::DrawOp& op : ops()) {
      if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(t->text);
    }
    return out;
  }

  MemorySettings settings;
  std::vector<std::string> calls;
  platform::ScriptedPlatform platform;
  std::unique_ptr<platform::Services> services;
  std::unique_ptr<browser::Controller> c;
};

// Call lines, {"frame":N,"call":"NAME",...}.

// The text between `"key":"` and the next quote in a call line, or "" when
// the line has no such text value.
inline std::string text_value(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":\"";
  const size_t from = line.find(tag);
  if (from == std::string::npos) return "";
  const size_t begin = from + tag.size();
  return line.substr(begin, line.find('"', begin) - begin);
}

// The number after `"key":` in a call line; NaN when none is there.
inline double number_value(const std::string& line, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const size_t from = line.find(tag);
  if (from == std::string::npos) return std::nan("");
  const char* begin = line.c_str() + from + tag.size();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  return end == begin ? std::nan("") : value;
}

// The name of the call a call line records, or "".
inline std::string call_name(const std::string& line) { return text_value(line, "call"); }

// The term in lower case (ASCII letters only, as the search compares).
inline std::string lower(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The zero-based indexes of the items whose name contains the term, any case.
inline std::vector<uint16_t> expected_matches(const browser::Controller& c, std::string_view term) {
  std::vector<uint16_t> out;
  const std::string t = lower(term);
  for (int id = 1; id <= static_cast<int>(c.item_count); ++id) {
    if (lower(c.item_list.get(id, catalogue::item_name)).find(t) != std::string::npos) {
      out.push_back(static_cast<uint16_t>(id - 1));
    }
  }
  return out;
}

// The listed items' zero-based indexes, in order.
inline std::vector<uint16_t> show_list(const browser::Controller& c) {
  return {c.buffer_show.begin(), c.buffer_show.begin() + static_cast<long>(c.item_showCount)};
}

}  // namespace test
