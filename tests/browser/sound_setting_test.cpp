// The sound setting: what each stored value means, and the toggle.

#include <gtest/gtest.h>

#include "browser/sound_setting.h"
#include "rig.h"

namespace {

using test::Rig;

// Counts click lines since the log was last cleared, which create() does.
size_t clicks(const Rig& rig) {
  size_t n = 0;
  for (const std::string& l : rig.calls)
    if (l.find("\"call\":\"click\"") != std::string::npos) ++n;
  return n;
}

// The caption and the click follow different rules: the caption says off only for exactly 0, while
// the click plays only for exactly 1. A stored 2 therefore reads as on but stays silent.
struct SoundCase {
  const char* name;
  std::optional<double> stored;  // nothing: no key in the file
  double sound;
  const char* caption;
  bool clicks;
  double after_toggle;
  const char* caption_after;
};

class SoundSetting : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundSetting, CaptionClickAndToggle) {
  const SoundCase& sc = GetParam();
  Rig rig;
  if (sc.stored) rig.settings.values["data/sound"] = *sc.stored;
  // The setting is read when the controller is built, and Rig has already built one, so a second
  // is needed to pick up the stored value.
  rig.create();
  EXPECT_EQ(rig.c->sound, sc.sound) << sc.name;
  EXPECT_EQ(browser::sound_caption(*rig.c), sc.caption) << sc.name;

  browser::sound_safe(*rig.c, platform::Sound::click);
  EXPECT_EQ(clicks(rig), sc.clicks ? 1u : 0u) << sc.name;

  // Only 1 turns into 0; the other values here, 2 and -0.5 included, become 1.
  browser::toggle_sound(*rig.c, 0);
  EXPECT_EQ(rig.c->sound, sc.after_toggle) << sc.name;
  // at() throws when the key is absent, so the case without a stored value also fails if nothing
  // was written.
  EXPECT_EQ(rig.settings.values.at("data/sound"), sc.after_toggle) << sc.name << ": written at once";
  EXPECT_EQ(browser::sound_caption(*rig.c), sc.caption_after) << sc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Values, SoundSetting,
    testing::Values(SoundCase{"no settings yet", std::nullopt, 1, "Sound: on", true, 0, "Sound: off"},
                    SoundCase{"stored 1", 1.0, 1, "Sound: on", true, 0, "Sound: off"},
                    SoundCase{"stored 0", 0.0, 0, "Sound: off", false, 1, "Sound: on"},
                    SoundCase{"stored 2", 2.0, 2, "Sound: on", false, 1, "Sound: on"},
                    SoundCase{"stored -0.5", -0.5, -0.5, "Sound: on", false, 1, "Sound: on"}));

TEST(SoundSettingFile, TheSettingIsReadOnceAtCreationFromDataSound) {
  Rig rig;
  std::vector<std::string> reads;
  for (const std::string& l : rig.calls) {
    // The prefix matches any settings call, so the count of one also rules out a write at
    // creation.
    if (l.find(R"("call":"settings_)") != std::string::npos) reads.push_back(l);
  }
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0], R"({"frame":0,"call":"settings_read","section":"data","key":"sound","value":1})");
}

TEST(SoundSettingFile, AFailedWriteStillChangesTheSettingForTheRun) {
  Rig rig;
  // The write now returns false and stores nothing, so the checks below see only the controller's
  // own value.
  rig.settings.fail_writes = true;
  browser::toggle_sound(*rig.c, 0);
  EXPECT_EQ(rig.c->sound, 0);
  EXPECT_EQ(browser::sound_caption(*rig.c), "Sound: off");
  browser::sound_safe(*rig.c, platform::Sound::click);
  EXPECT_EQ(clicks(rig), 0u);
}

}  // namespace
