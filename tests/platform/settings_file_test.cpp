// The settings file on disk: what reads as what, and writes that lose nothing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/settings_file.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsFile;

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("rb-settings-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "save.ini").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  void write_file(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string read_file() {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  double read_sound() { return SettingsFile(path).read_real("data", "sound", 1); }

  fs::path dir;
  std::string path;
};

struct ReadCase {
  const char* name;
  const char* file;  // nullptr: no file
  double expected;
};

class SettingsRead : public SettingsFileTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsRead, ReadsTheNumberOrTheDefault) {
  const ReadCase& rc = GetParam();
  if (rc.file) write_file(rc.file);
  EXPECT_EQ(read_sound(), rc.expected) << rc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    testing::Values(ReadCase{"missing file", nullptr, 1}, ReadCase{"missing key", "[data]\nother=0\n", 1},
                    ReadCase{"key in another section", "[more]\nsound=0\n", 1},
                    ReadCase{"stored 0", "[data]\nsound=0\n", 0}, ReadCase{"stored 2", "[data]\nsound=2\n", 2},
                    ReadCase{"spaces and a real", "[data]\n  sound = 0.5  \n", 0.5},
                    ReadCase{"quoted number is text", "[data]\nsound=\"0\"\n", 1},
                    ReadCase{"not a number", "[data]\nsound=off\n", 1},
                    ReadCase{"number then garbage", "[data]\nsound=0x\n", 1},
                    ReadCase{"empty value", "[data]\nsound=\n", 1}, ReadCase{"nan", "[data]\nsound=nan\n", 1},
                    ReadCase{"inf", "[data]\nsound=inf\n", 1}, ReadCase{"huge", "[data]\nsound=1e999\n", 1},
                    ReadCase{"large but finite", "[data]\nsound=1e300\n", 1e300},
                    ReadCase{"duplicated key: the last wins", "[data]\nsound=0\nsound=1\n", 1},
                    ReadCase{"garbage lines around it", "%%%\n[data\nsound=0\n]]]\n", 1},
                    ReadCase{"CRLF line ends", "[data]\r\nsound=0\r\n", 0},
                    ReadCase{"high bytes", "[data]\xff\xfe\nsound=\x80\x81\n", 1}),
    [](const testing::TestParamInfo<ReadCase>& p) { return "case" + std::to_string(p.index); });

// Every byte value, NULs and very long lines included, and then a good
// entry: the file is read without harm, and the entry after the blob counts.
TEST_F(SettingsFileTest, ABinaryBlobIsReadWithoutHarm) {
  std::string blob;
  for (int round = 0; round < 64; ++round)
    for (int b = 0; b < 256; ++b) blob += static_cast<char>((b * 37 + round) & 0xFF);
  write_file(blob + std::string(5000, 'x') + "\n[data]\nsound=0\n");
  EXPECT_EQ(read_sound(), 0);
  write_file(blob);
  EXPECT_EQ(read_sound(), 1);
  ASSERT_TRUE(SettingsFile(path).write_real("data", "sound", 0));
  EXPECT_EQ(read_sound(), 0);
  EXPECT_EQ(read_file().substr(0, blob.size()), blob) << "the rest of the file is kept byte for byte";
}

TEST_F(SettingsFileTest, WrittenValuesReadBackTheSame) {
  const double values[] = {0, 1, 2, 0.1, 1.0 / 3, -2.5, 1e300, 5e-324, 123456789.123456789};
  for (double v : values) {
    ASSERT_TRUE(SettingsFile(path).write_real("data", "sound", v));
    EXPECT_EQ(read_sound(), v);
  }
  SettingsFile(path).write_real("data", "sound", 0);
  EXPECT_EQ(read_file(), "[data]\nsound=0\n");
  SettingsFile(path).write_real("data", "sound", 1);
  EXPECT_EQ(read_file(), "[data]\nsound=1\n");
}

TEST_F(SettingsFileTest, AWriteKeepsOtherSectionsKeysAndComments) {
  write_file(
      "; my settings\n"
      "[window]\n"
      "width = 800\n"
      "\n"
      "[data]\n"
      "# the click\n"
      "sound = 1\n"
      "volume=0.5\n"
      "\n"
      "[more]\n"
      "x=1\n");
  ASSERT_TRUE(SettingsFile(path).write_real("data", "sound", 0));
  EXPECT_EQ(read_file(),
            "; my settings\n"
            "[window]\n"
            "width = 800\n"
            "\n"
            "[data]\n"
            "# the click\n"
            "sound=0\n"
            "volume=0.5\n"
            "\n"
            "[more]\n"
            "x=1\n");
}

TEST_F(SettingsFileTest, AMissingKeyIsAddedToItsSectionAndAMissingSectionAtTheEnd) {
  write_file("[data]\nvolume=0.5\n\n[more]\nx=1\n");
  ASSERT_TRUE(SettingsFile(path).write_real("data", "sound", 0));
  EXPECT_EQ(read_file(), "[data]\nvolume=0.5\nsound=0\n\n[more]\nx=1\n");

  write_file("[more]\nx=1");
  ASSERT_TRUE(SettingsFile(path).write_real("data", "sound", 0));
  EXPECT_EQ(read_file(), "[more]\nx=1\n\n[data]\nsound=0\n");
}

TEST_F(SettingsFileTest, EveryCopyOfADuplicatedKeyIsReplaced) {
  write_file("[data]\nsound=1\nsound=2\n");
  ASSERT_TRUE(SettingsFile(path).write_real("data", "sound", 0));
  EXPECT_EQ(read_sound(), 0);
}

TEST_F(SettingsFileTest, AMissingFolderIsMade) {
  const std::string nested = (dir / "a" / "b" / "save.ini").string();
  ASSERT_TRUE(SettingsFile(nested).write_real("data", "sound", 0));
  EXPECT_EQ(SettingsFile(nested).read_real("data", "sound", 1), 0);
}

// The new file is written beside the old one; when that cannot be done the
// old file stays as it was and the caller hears of it.
TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileIntact) {
  write_file("[data]\nsound=1\n; keep me\n");
  fs::create_directory(path + ".tmp");  // blocks the file written beside the old one
  EXPECT_FALSE(SettingsFile(path).write_real("data", "sound", 0));
  EXPECT_EQ(read_file(), "[data]\nsound=1\n; keep me\n");
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeFailsTheWrite) {
  write_file("not a folder");
  EXPECT_FALSE(SettingsFile(path + "/sub/save.ini").write_real("data", "sound", 0));
}

TEST_F(SettingsFileTest, AReadOnlyFolderFailsTheWriteAndKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  write_file("[data]\nsound=1\n");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(SettingsFile(path).write_real("data", "sound", 0));
  EXPECT_EQ(read_sound(), 1);
}

}  // namespace
