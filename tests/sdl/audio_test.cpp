// The click through SDL audio, on SDL's file-writing audio driver.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl/audio.h"

namespace {

// All the samples the device wrote, 16-bit mono.
std::vector<int16_t> written(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An odd trailing byte is dropped by the division: 5 bytes give 2 samples, and the copy below
  // takes 4.
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

int peak(const std::vector<int16_t>& samples) {
  int p = 0;
  // Widening to int lets -32768 count as 32768, so a clip at either end of the range fails the
  // test's upper bound. No samples give 0.
  for (int16_t s : samples) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

TEST(SdlAudio, TheClickReachesTheDeviceAndSilenceElse) {
  const std::string file =
      (std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(getpid()) + ".raw")).string();
  // SDL reads both variables when it opens audio, so they must be set before the SdlAudio is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    platform::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.has_device());
    // Gives the device time to write some samples; the block then ends the object before the file
    // is read.
    SDL_Delay(150);
  }
  const std::vector<int16_t> silent = written(file);
  // An empty recording also has peak 0, so without this check the silence test could pass on
  // nothing.
  ASSERT_FALSE(silent.empty());
  EXPECT_EQ(peak(silent), 0) << "nothing plays before a click";
  {
    platform::sdl::SdlAudio audio;
    ASSERT_TRUE(audio.has_device());
    audio.play(platform::Sound::click);
    SDL_Delay(250);
  }
  const int click_peak = peak(written(file));
  EXPECT_GT(click_peak, 1000);
  EXPECT_LT(click_peak, 32767) << "the click does not clip";
  std::filesystem::remove(file);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudio, WithoutADeviceItStaysSilentAndSaysSo) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // Capture starts before the object is made, so a message from its constructor is caught as well
  // as one from play().
  testing::internal::CaptureStderr();
  {
    platform::sdl::SdlAudio audio;
    EXPECT_FALSE(audio.has_device());
    audio.play(platform::Sound::click);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(err.find("running without sound"), std::string::npos) << err;
}

}  // namespace
