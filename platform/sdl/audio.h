#pragma once

// The click through an SDL audio device opened once. Without a device the
// app runs silently, and says so once on stderr.

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "platform/services.h"

namespace platform::sdl {

class SdlAudio final : public Audio {
 public:
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool has_device() const { return device_ != 0; }
  // Starts the click anew, cutting one that is still playing.
  void play(Sound sound) override;

 private:
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::vector<int16_t> click_;
};

}  // namespace platform::sdl
