#include "browser/sound_setting.h"

#include "browser/controller.h"
#include "browser/reals.h"

namespace browser {

namespace {
constexpr std::string_view section = "data";
constexpr std::string_view key = "sound";
}  // namespace

void read_sound_setting(Controller& c) { c.sound = c.svc.settings.read_real(section, key, 1); }

void sound_safe(Controller& c, platform::Sound sound) {
  if (real_eq(c.sound, 1)) c.svc.audio.play(sound);
}

void toggle_sound(Controller& c, double /*button_subid*/) {
  c.sound = real_eq(c.sound, 1) ? 0 : 1;
  // A write that fails leaves the new value in force for the rest of the run.
  c.svc.settings.write_real(section, key, c.sound);
}

std::string_view sound_caption(const Controller& c) { return real_eq(c.sound, 0) ? "Sound: off" : "Sound: on"; }

}  // namespace browser
