// The settings file on disk: what reads as what, and writes that lose nothing.

#include <gtest/gtest.h>
#include <ini.h>
#include <signal.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <thread>
#include <tuple>
#include <vector>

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
  bool write_sound(double v) { return SettingsFile(path).write_real("data", "sound", v); }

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

// A value that would not read back is never written: the write fails and
// the file stays as it was.
TEST_F(SettingsFileTest, ANumberThatCannotBeStoredFailsTheWrite) {
  write_file("[data]\nsound=0\n");
  for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(write_sound(v)) << v;
    EXPECT_EQ(read_file(), "[data]\nsound=0\n");
  }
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

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeFailsTheWrite) {
  write_file("not a folder");
  EXPECT_FALSE(SettingsFile(path + "/sub/save.ini").write_real("data", "sound", 0));
}

// Every entry of a file as inih reads it from disk: the reader's own view.
struct Entries {
  std::vector<std::tuple<std::string, std::string, std::string>> others;  // all but data/sound
  double sound = 1;                                                         // its last number, or 1
};

Entries entries_of(const std::string& file) {
  Entries e;
  ini_parse(
      file.c_str(),
      [](void* user, const char* section, const char* name, const char* value) {
        auto* out = static_cast<Entries*>(user);
        double v;
        if (std::string_view(section) == "data" && std::string_view(name) == "sound") {
          if (platform::parse_real(value, &v)) out->sound = v;
        } else {
          out->others.emplace_back(section, name, value);
        }
        return 1;
      },
      &e);
  return e;
}

// Files on whose lines a writer that splits lines its own way and the reader
// disagree: after the write the reader must see the new value and every
// other entry as before.
struct AgreeCase {
  const char* name;
  std::string file;
};

void PrintTo(const AgreeCase& c, std::ostream* os) { *os << c.name; }

class SettingsAgree : public SettingsFileTest, public testing::WithParamInterface<AgreeCase> {};

TEST_P(SettingsAgree, TheWriteReadsBackAndKeepsEveryOtherEntry) {
  const AgreeCase& ac = GetParam();
  write_file(ac.file);
  const Entries before = entries_of(path);
  for (double v : {0.0, 1.0, 0.0}) {
    ASSERT_TRUE(write_sound(v)) << ac.name;
    const Entries after = entries_of(path);
    EXPECT_EQ(after.sound, v) << ac.name << "\n" << read_file();
    EXPECT_EQ(after.others, before.others) << ac.name << "\n" << read_file();
    EXPECT_EQ(read_sound(), v) << ac.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsAgree,
    testing::Values(
        AgreeCase{"section name with spaces is another section", "[ data ]\nsound=1\n"},
        AgreeCase{"continuation line of the key", "[data]\nsound=1\n  1\n"},
        AgreeCase{"continuation after a blank line", "[data]\nsound=1\n\n\t2\n"},
        AgreeCase{"indented key continues the key before", "[data]\nvolume=1\n  sound=1\n"},
        AgreeCase{"indented header continues an entry", "[more]\nx=1\n  [data]\nsound=1\n"},
        AgreeCase{"line past the reader's line length", "[data]\nsound=1\n" + std::string(199, 'x') + "sound=1\n"},
        AgreeCase{"long line's end continues the key", "[data]\nsound=" + std::string(250, ' ') + "1\n"},
        AgreeCase{"byte order mark", "\xEF\xBB\xBF[data]\nsound=1\n"},
        AgreeCase{"inline comments", "[data] ; the app\nsound = 1 ; on\n"},
        AgreeCase{"header cut by a comment keeps the section", "[data]\n[more ;x]\nsound=1\n"},
        AgreeCase{"colon as separator, CR line ends", "[data]\r\nsound: 1\r\nvolume: 2\r\n"},
        AgreeCase{"key in upper case is another key", "[data]\nSOUND=0\n"},
        AgreeCase{"section with a header only", "[data]\n\n[more]\nx=1\n"},
        AgreeCase{"entries before any section", "sound=0\nx=1\n"},
        AgreeCase{"no line end at the end", "[data]\nvolume=2"},
        AgreeCase{"NUL in a line", std::string("[data]\nsound=1\0junk\nx=2\n", 23)}),
    [](const testing::TestParamInfo<AgreeCase>& p) { return "case" + std::to_string(p.index); });

// The same over many files made of the pieces the cases above are made of.
TEST_F(SettingsFileTest, RandomFilesReadBackAndKeepEveryOtherEntry) {
  const std::vector<std::string> pieces = {
      "[data]", "[ data ]", "[more]", "[data", "[da ;ta]", "sound=1", "sound = 2 ; c", "sound:3", "  4",
      "\t5", "volume=0.5", "  sound=6", "Sound=7", "; c", "# c", "", " ", "x", "\xEF\xBB\xBF",
      std::string(198, 'y'), "sound=" + std::string(200, ' ') + "8", "k=v\r", "[data] x", "=9"};
  std::mt19937 random(12345);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const size_t lines = random() % 12;
    for (size_t k = 0; k < lines; ++k) text += pieces[random() % pieces.size()] + (random() % 9 ? "\n" : "");
    write_file(text);
    const Entries before = entries_of(path);
    ASSERT_EQ(read_sound(), before.sound) << text;
    const double v = static_cast<double>(random() % 3);
    ASSERT_TRUE(write_sound(v)) << text;
    const Entries after = entries_of(path);
    ASSERT_EQ(after.sound, v) << text << "\n--- became ---\n" << read_file();
    ASSERT_EQ(after.others, before.others) << text << "\n--- became ---\n" << read_file();
  }
}

// Runs work in a child process as an ordinary user who owns dir: root passes
// every permission check, so as root the child drops to one first. Gives
// the child's exit status, or 77 when it cannot drop.
int as_ordinary_user(const fs::path& dir, const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0) {
      const uid_t nobody = 65534;
      if (::chown(dir.c_str(), nobody, nobody) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 ||
          ::setuid(nobody) != 0) {
        ::_exit(77);
      }
    }
    ::_exit(work());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A file the user cannot read must not be replaced by one that holds only
// the key.
TEST_F(SettingsFileTest, AnUnreadableFileIsNeverReplaced) {
  for (fs::perms mode : {fs::perms::none, fs::perms::owner_write}) {
    write_file("[data]\nsound=1\n[keep]\nx=1\n");
    fs::permissions(path, mode);
    const int status = as_ordinary_user(dir, [&] {
      if (SettingsFile(path).read_real("data", "sound", 5) != 5) return 3;
      return SettingsFile(path).write_real("data", "sound", 0) ? 1 : 0;
    });
    if (status == 77) GTEST_SKIP() << "cannot drop to an ordinary user here";
    EXPECT_EQ(status, 0) << "1: the write reported success; 3: the file read as readable";
    fs::permissions(path, fs::perms::owner_all);
    EXPECT_EQ(read_file(), "[data]\nsound=1\n[keep]\nx=1\n");
  }
}

TEST_F(SettingsFileTest, AReadOnlyFolderFailsTheWriteAndKeepsTheFile) {
  write_file("[data]\nsound=1\n");
  const int status = as_ordinary_user(dir, [&] {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    return SettingsFile(path).write_real("data", "sound", 0) ? 1 : 0;
  });
  if (status == 77) GTEST_SKIP() << "cannot drop to an ordinary user here";
  EXPECT_EQ(status, 0) << "the write reported success";
  EXPECT_EQ(read_sound(), 1);
}

// What is not a plain file reads as missing at once, without waiting or
// growing, and a write leaves it as it was.
TEST_F(SettingsFileTest, WhatIsNotAPlainFileReadsAsMissingAndIsKept) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(read_sound(), 1) << "a FIFO with no writer";
  EXPECT_FALSE(write_sound(0));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(path)));
  fs::remove(path);

  fs::create_symlink("/dev/zero", path);
  EXPECT_EQ(read_sound(), 1) << "a device that never ends";
  EXPECT_FALSE(write_sound(0));
  EXPECT_EQ(fs::read_symlink(path), "/dev/zero");
  fs::remove(path);

  fs::create_directory(path);
  write_file("unused");
  std::ofstream(path + "/inside") << "[data]\nsound=0\n";
  EXPECT_EQ(read_sound(), 1) << "a folder";
  EXPECT_FALSE(write_sound(0));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(fs::exists(path + "/inside"));
}

TEST_F(SettingsFileTest, AHugeFileReadsAsMissingAndIsNeverReplaced) {
  {
    std::ofstream out(path, std::ios::binary);
    out << "[data]\nsound=0\n";
    const std::string block(1 << 20, 'z');
    for (int k = 0; k < 50; ++k) out << block;
  }
  const auto size = fs::file_size(path);
  EXPECT_EQ(read_sound(), 1);
  EXPECT_FALSE(write_sound(1));
  EXPECT_EQ(fs::file_size(path), size);
  std::ifstream in(path, std::ios::binary);
  std::string head(15, '\0');
  in.read(head.data(), 15);
  EXPECT_EQ(head, "[data]\nsound=0\n");
}

// The reader takes at most max_settings_bytes: a write whose text would be
// longer is refused, so that the next start still reads the setting.
TEST_F(SettingsFileTest, AWriteTheReaderWouldRefuseIsNotMade) {
  const std::string head = "[data]\n; ";
  const std::string text = head + std::string(platform::max_settings_bytes - head.size() - 1, 'c') + "\n";
  ASSERT_EQ(text.size(), platform::max_settings_bytes);
  write_file(text);
  EXPECT_EQ(read_sound(), 1) << "a file of the largest size still reads";
  EXPECT_FALSE(write_sound(0)) << "with the key added it would pass the bound";
  EXPECT_EQ(read_file(), text);
  EXPECT_EQ(read_sound(), 1);

  write_file("[data]\nsound=1\n; " + std::string(platform::max_settings_bytes - 30, 'c') + "\n");
  EXPECT_TRUE(write_sound(0)) << "a file that stays within the bound is written";
  EXPECT_EQ(read_sound(), 0);
}

// A save.ini that its owner made read-only, or that the user may not
// write, stays as it is, even where the folder would let it be replaced.
TEST_F(SettingsFileTest, AFileThatMayNotBeWrittenIsKept) {
  const std::string text = "[data]\nsound=1\n; mine\n";
  write_file(text);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(write_sound(0)) << "read-only, also for root";
  EXPECT_EQ(read_file(), text);
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::group_read);

  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  const int status = as_ordinary_user(dir, [&] {
    // Another user's file in the user's own folder: readable, not writable.
    if (::geteuid() != 0 && ::access(path.c_str(), W_OK) == 0) return 2;
    return SettingsFile(path).write_real("data", "sound", 0) ? 1 : 0;
  });
  if (status == 77 || status == 2) GTEST_SKIP() << "cannot act as another user here";
  EXPECT_EQ(status, 0) << "the write replaced a file the user may not write";
  EXPECT_EQ(read_file(), text);
}

// A save.ini that is a link to a plain file is written through, the link
// kept; a link that leads nowhere or to a folder fails the write and is kept.
TEST_F(SettingsFileTest, ALinkIsWrittenThroughOrKept) {
  fs::create_directories(dir / "dotfiles");
  const std::string real = (dir / "dotfiles" / "rb.ini").string();
  std::ofstream(real) << "[data]\nsound=1\n; mine\n";
  fs::create_symlink(real, path);
  ASSERT_TRUE(write_sound(0));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(read_sound(), 0);
  std::stringstream s;
  s << std::ifstream(real).rdbuf();
  EXPECT_EQ(s.str(), "[data]\nsound=0\n; mine\n");

  fs::remove(path);
  const fs::path nowhere = dir / "nowhere" / "save.ini";
  fs::create_symlink(nowhere, path);
  EXPECT_FALSE(write_sound(0));
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_FALSE(fs::exists(dir / "nowhere")) << "nothing made where a dangling link points";

  fs::remove(path);
  fs::create_symlink(dir / "dotfiles", path);
  EXPECT_FALSE(write_sound(0));
  EXPECT_TRUE(fs::is_symlink(path));
}

// The new file is made under a fresh name: a link planted where a fixed
// temporary name would be does not redirect the write.
TEST_F(SettingsFileTest, APlantedLinkCannotRedirectTheWrite) {
  const std::string victim = (dir / "victim").string();
  std::ofstream(victim) << "precious\n";
  write_file("[data]\nsound=1\n");
  for (const char* suffix : {".tmp", ".new", "~"}) fs::create_symlink(victim, path + suffix);
  ASSERT_TRUE(write_sound(0));
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(read_sound(), 0);
  std::stringstream s;
  s << std::ifstream(victim).rdbuf();
  EXPECT_EQ(s.str(), "precious\n");
}

// A process killed at any point of a write leaves the old file or the new
// one, whole: the rest of the file is always there.
TEST_F(SettingsFileTest, AWriteKilledAtAnyPointLeavesAWholeFile) {
  std::string rest;
  for (int k = 0; k < 2000; ++k) rest += "key" + std::to_string(k) + "=" + std::to_string(k) + "\n";
  write_file("[data]\nsound=1\n[more]\n" + rest);
  const Entries start = entries_of(path);
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      for (int k = 0;; ++k) SettingsFile(path).write_real("data", "sound", k % 2);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 5000));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const Entries now = entries_of(path);
    EXPECT_TRUE(now.sound == 0 || now.sound == 1) << "round " << round;
    ASSERT_EQ(now.others, start.others) << "round " << round;
  }
  // A write that was killed between naming its file and the rename left it
  // behind; the next write removes it.
  ASSERT_TRUE(write_sound(1));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a file left behind";
}

// What an earlier write left under its temporary name goes at the next
// write; the user's own files beside save.ini stay.
TEST_F(SettingsFileTest, AWriteRemovesWhatAnEarlierOneLeftAndNothingElse) {
  write_file("[data]\nsound=1\n");
  const std::vector<std::string> left = {".save.ini.tmp-a1B2c3", ".save.ini.tmp-a1B2c3d4"};
  const std::vector<std::string> kept = {"save.ini.backup1", ".save.ini.tmp-a1B2c3d", ".save.ini.tmp-a1B2c3d4e",
                                         ".save.ini.tmp-a1B2c3-4", ".other.ini.tmp-a1B2c3d4", "save.ini.bak"};
  for (const auto& name : left) std::ofstream(dir / name) << "stray";
  for (const auto& name : kept) std::ofstream(dir / name) << "mine";
  fs::create_directory(dir / ".save.ini.tmp-abcdef");  // a folder is not one of ours
  ASSERT_TRUE(write_sound(0));
  for (const auto& name : left) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_TRUE(fs::is_directory(dir / ".save.ini.tmp-abcdef"));
  EXPECT_EQ(read_sound(), 0);
}

// A full disk fails the write and keeps the old file; the machine must let
// root mount a small tmpfs.
TEST_F(SettingsFileTest, AFullDiskFailsTheWriteAndKeepsTheFile) {
  const fs::path disk = dir / "disk";
  fs::create_directories(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
  struct Unmount {
    const fs::path& at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  const std::string file = (disk / "save.ini").string();
  const std::string text = "[data]\nsound=1\n; " + std::string(40000, 'k') + "\n";
  std::ofstream(file) << text;
  {
    std::ofstream fill((disk / "fill").string());
    const std::string block(4096, 'f');
    while (fill << block && fill.flush()) {
    }
  }
  EXPECT_FALSE(SettingsFile(file).write_real("data", "sound", 0));
  std::stringstream s;
  s << std::ifstream(file).rdbuf();
  EXPECT_EQ(s.str(), text);
  EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 2) << "no temporary file left";
}

}  // namespace
