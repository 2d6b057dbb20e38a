#pragma once

// The scripted platform: no window, no audio, a simulated clock. Every call
// that the app makes on a service is reported as one JSON line through the
// sink, {"frame":N,"call":NAME,...}. Used by the tests and the scenario runner.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/display_list.h"
#include "platform/json.h"
#include "platform/services.h"

namespace platform {

// Where call lines go, and the frame number they carry.
class CallLog {
 public:
  using Sink = std::function<void(const std::string& line)>;
  explicit CallLog(Sink sink) : sink_(std::move(sink)) {}

  int frame = 0;  // frames begun so far; 0 during the creation

  // Starts a call line; finish it with emit().
  JsonObject begin(std::string_view name) const {
    JsonObject o;
    o.add("frame", frame).add("call", name);
    return o;
  }
  void emit(const JsonObject& line) const {
    if (sink_) sink_(line.str());
  }

 private:
  Sink sink_;
};

class ScriptedPointer final : public Pointer {
 public:
  bool held = false;
  double px = 0, py = 0;
  bool button1_held() const override { return held; }
  double x() const override { return px; }
  double y() const override { return py; }
};

class ScriptedClock final : public Clock {
 public:
  double ms = 0;  // simulated milliseconds since start
  uint64_t millis() const override { return ms <= 0 ? 0 : static_cast<uint64_t>(std::floor(ms)); }
};

class ScriptedDisplay final : public Display {
 public:
  double w = canvas_width, h = canvas_height;
  double width_px() const override { return w; }
  double height_px() const override { return h; }
};

class LoggedAudio final : public Audio {
 public:
  explicit LoggedAudio(const CallLog& log) : log_(log) {}
  void play(Sound) override { log_.emit(log_.begin("click")); }

 private:
  const CallLog& log_;
};

// Numbers its requests 1, 2, 3...; the answers come from the script.
class ScriptedDialog final : public TextDialog {
 public:
  explicit ScriptedDialog(const CallLog& log) : log_(log) {}
  double open(std::string_view prompt, std::string_view default_text) override;
  double latest_id = 0;  // 0 before the first request

 private:
  const CallLog& log_;
};

// Reports every read and write of the settings file it wraps.
class LoggedSettings final : public Settings {
 public:
  LoggedSettings(Settings& inner, const CallLog& log) : inner_(inner), log_(log) {}
  double read_real(std::string_view section, std::string_view key, double fallback) override;
  bool write_real(std::string_view section, std::string_view key, double value) override;

 private:
  Settings& inner_;
  const CallLog& log_;
};

class ScriptedAds final : public AdNetwork {
 public:
  explicit ScriptedAds(const CallLog& log) : log_(log) {}
  bool interstitial_ready = false;
  double reported_banner_width = 320;

  void set_test_ads(bool on, std::string_view device_id) override;
  void init(std::string_view interstitial_unit) override;
  void load_interstitial() override;
  std::string interstitial_status() override;
  void show_interstitial() override;
  void add_banner(std::string_view banner_unit, int size_code) override;
  double banner_width() override;
  void move_banner(double x, double y) override;
  void remove_banner() override;

 private:
  const CallLog& log_;
};

class ScriptedSecondAds final : public SecondAdNetwork {
 public:
  explicit ScriptedSecondAds(const CallLog& log) : log_(log) {}
  bool ready = false;

  void init(std::string_view app_id) override;
  double advert_ready() override;
  void show_advert() override;

 private:
  const CallLog& log_;
};

// All of the above, over a given settings file.
struct ScriptedPlatform {
  ScriptedPlatform(Settings& settings_file, CallLog::Sink sink)
      : log(std::move(sink)), audio(log), dialog(log), settings(settings_file, log), ads(log), second_ads(log) {}
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  CallLog log;
  DisplayList canvas;
  ScriptedPointer pointer;
  ScriptedClock clock;
  ScriptedDisplay display;
  LoggedAudio audio;
  ScriptedDialog dialog;
  LoggedSettings settings;
  ScriptedAds ads;
  ScriptedSecondAds second_ads;

  Services services() {
    return Services{canvas, pointer, clock, display, audio, dialog, settings, ads, second_ads};
  }
};

}  // namespace platform
