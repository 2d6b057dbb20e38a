/*
 * Answers service calls from plain fields that a script can set, and sends a line for each call to
 * the shared CallLog. A line is begun, filled by chained add() calls and emitted within one
 * statement, because the chain refers to a temporary object. Only the settings pass their calls
 * on, to the Settings they wrap.
 */
#include "platform/scripted.h"

namespace platform {

double ScriptedDialog::open(std::string_view prompt, std::string_view default_text) {
  // Raised before the line is written, so the first request logs and returns 1.
  latest_id += 1;
  log_.emit(log_.begin("dialog").add("prompt", prompt).add("default", default_text).add("id", latest_id));
  return latest_id;
}

double LoggedSettings::read_real(std::string_view section, std::string_view key, double fallback) {
  // Read first, so that the line shows the value the caller gets, which may be the fallback.
  const double value = inner_.read_real(section, key, fallback);
  log_.emit(log_.begin("settings_read").add("section", section).add("key", key).add("value", value));
  return value;
}

bool LoggedSettings::write_real(std::string_view section, std::string_view key, double value) {
  // Logged before the write: the line appears even if the write then fails, and it does not tell
  // the outcome.
  log_.emit(log_.begin("settings_write").add("section", section).add("key", key).add("value", value));
  return inner_.write_real(section, key, value);
}

void ScriptedAds::set_test_ads(bool on, std::string_view device_id) {
  // The flag is written as the number 1 or 0, not as a JSON true or false.
  log_.emit(log_.begin("ads_test").add("flag", on ? 1 : 0).add("device", device_id));
}

void ScriptedAds::init(std::string_view interstitial_unit) {
  log_.emit(log_.begin("ads_init").add("unit", interstitial_unit));
}

void ScriptedAds::load_interstitial() { log_.emit(log_.begin("interstitial_load")); }

std::string ScriptedAds::interstitial_status() {
  std::string result = interstitial_ready ? "Ready" : "Not ready";
  log_.emit(log_.begin("interstitial_status").add("result", result));
  return result;
}

void ScriptedAds::show_interstitial() { log_.emit(log_.begin("interstitial_show")); }

void ScriptedAds::add_banner(std::string_view banner_unit, int size_code) {
  log_.emit(log_.begin("banner_add").add("unit", banner_unit).add("size", size_code));
}

double ScriptedAds::banner_width() {
  log_.emit(log_.begin("banner_width").add("result", reported_banner_width));
  return reported_banner_width;
}

void ScriptedAds::move_banner(double x, double y) { log_.emit(log_.begin("banner_move").add("x", x).add("y", y)); }

void ScriptedAds::remove_banner() { log_.emit(log_.begin("banner_remove")); }

void ScriptedSecondAds::init(std::string_view app_id) { log_.emit(log_.begin("second_init").add("app", app_id)); }

double ScriptedSecondAds::advert_ready() {
  const double result = ready ? 1 : 0;
  log_.emit(log_.begin("second_ready").add("result", result));
  return result;
}

void ScriptedSecondAds::show_advert() { log_.emit(log_.begin("second_show")); }

}  // namespace platform

