#pragma once

// The one setting: whether the click sound plays. Kept in the field `sound`
// and in the settings file, section "data", key "sound".

#include <string_view>

#include "platform/services.h"

namespace browser {

class Controller;

// Creation: `sound` from the settings file, 1 when the file or key is missing.
void read_sound_setting(Controller& c);

// Plays the sound only when `sound` is 1.
void sound_safe(Controller& c, platform::Sound sound);

// Action code 3: 1 becomes 0, anything else 1; then the file is written.
void toggle_sound(Controller& c, double button_subid);

// The Sound button's caption.
std::string_view sound_caption(const Controller& c);

}  // namespace browser
