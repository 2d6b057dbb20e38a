/*
 * Opens one mono 16-bit device at construction and makes the click for the rate it got; a failed
 * step leaves device_ at 0, which turns play() into a no-op.
 */
#include "platform/sdl/audio.h"

#include <cstdio>
#include <string>

#include "assets/click_sound.h"

namespace platform::sdl {

namespace {

void say_silent(const std::string& why) {
  std::fprintf(stderr, "recipe-browser: no audio device (%s); running without sound\n", why.c_str());
}

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    say_silent(SDL_GetError());
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  // SDL may grant another rate than 48000, so the samples are made from have.freq; format and
  // channel count stay as asked.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    say_silent(SDL_GetError());
    return;
  }
  click_ = assets::click_samples(have.freq);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::play(Sound sound) {
  if (device_ == 0 || sound != Sound::click || click_.empty()) return;
  // Without this, quick clicks would queue up and sound one after another.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, click_.data(), static_cast<Uint32>(click_.size() * sizeof(int16_t)));
}

}  // namespace platform::sdl
