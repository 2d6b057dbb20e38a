// The scenario runner from outside: scripts in, JSON Lines and PNGs out.

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/frame.h"
#include "app/scenario.h"
#include "app/state_line.h"
#include "browser/controller.h"
#include "browser/sound_setting.h"
#include "platform/scripted.h"
#include "platform/settings_file.h"

namespace {

namespace fs = std::filesystem;

// Fixture that drives the built program as a separate process. A test writes its input with
// file(), starts the program with run() or run_script(), and then checks the exit status together
// with out and err, which hold the result of the latest run only. Tests that call
// app::run_scenario directly use just the folder, or nothing of it.
class Scenario : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep tests that run at the same time in different
    // processes out of each other's folder.
    dir = fs::temp_directory_path() /
          ("rb-scenario-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so a folder left by a run that was killed is cleared
    // before use.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The name may hold a subfolder, as "data/save.ini" does, but that folder must exist already,
  // since ofstream makes none and this helper reports no failure. The stream is a temporary,
  // closed at the end of its statement, so the text is in the file before the path is returned.
  std::string file(const std::string& name, const std::string& text) {
    std::string p = (dir / name).string();
    std::ofstream(p) << text;
    return p;
  }

  // Runs the program; stdout lines into out, stderr into err.
  int run(const std::string& args) {
    const std::string out_path = (dir / "stdout").string(), err_path = (dir / "stderr").string();
    // A shell reads this line, so args may hold several words, and anything in it that the shell
    // treats specially must come already quoted.
    const std::string cmd = std::string(RECIPE_BROWSER) + " " + args + " >" + out_path + " 2>" + err_path;
    const int status = std::system(cmd.c_str());
    out.clear();
    std::ifstream o(out_path);
    for (std::string l; std::getline(o, l);) out.push_back(l);
    std::stringstream e;
    // Streaming an empty file sets the failbit of e, but e.str() still gives the empty string, so
    // a silent run leaves err empty.
    e << std::ifstream(err_path).rdbuf();
    err = e.str();
    // Exit statuses lie between 0 and 255, so -1 for a run that did not exit normally can match no
    // status a test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The data folder is named but not made, so the sound setting starts at its fallback unless a
  // test stores one first. Runs within one test share the folder, and a setting written by one is
  // there for the next.
  int run_script(const std::string& script) {
    return run("--script " + file("s.txt", script) + " --data-dir " + (dir / "data").string());
  }

  fs::path dir;
  std::vector<std::string> out;
  std::string err;
};

// The call lines of the creation: the settings read, then the ad set-up.
constexpr size_t creation_lines = 6;

TEST_F(Scenario, CallLinesStateLinesAndDrawLine) {
  // The comment and the empty line print nothing; the three lines after the creation's come from
  // the two dumps and the draw.
  ASSERT_EQ(run_script("# a session\ndump\n\nframe 3\ndump\ndraw\n"), 0) << err;
  ASSERT_EQ(out.size(), creation_lines + 3) << err;
  EXPECT_EQ(out[0], R"({"frame":0,"call":"settings_read","section":"data","key":"sound","value":1})");
  // rfind with start position 0 can match only at the start of the line, so this is a prefix test.
  // It leaves the device text after the prefix open.
  EXPECT_EQ(out[1].rfind(R"({"frame":0,"call":"ads_test","flag":1,"device":")", 0), 0u) << out[1];
  EXPECT_EQ(out[2].rfind(R"({"frame":0,"call":"ads_init","unit":")", 0), 0u) << out[2];
  // The test device is set a second time after ads_init, with the very same line.
  EXPECT_EQ(out[3], out[1]);
  EXPECT_EQ(out[4], R"({"frame":0,"call":"interstitial_load"})");
  EXPECT_EQ(out[5].rfind(R"({"frame":0,"call":"second_init","app":")", 0), 0u) << out[5];
  // Compared whole, so a field added, renamed or moved in the state line fails here. No frame has
  // run yet, which makes these the start values.
  EXPECT_EQ(out[6],
            R"({"frame":0,"clock":0,"game_state":0,"game_state_change":0,"game_state_cFade":0,"game_start":0,)"
            R"("boot_counter":0,"time_mode":0,"txt_a":0.2,"txt_m":1,"txt_s":0,"search_word":"","get_text":0,)"
            R"("is_loading_show":1,"show_loopCount":0,"item_showCount":0,"page_item":0,"page_item_max":0,"tiles":[],)"
            R"("view_craft":0,"craft_show":0,"active_item":0,"array_ingredientCount":0,"array_stationCount":0,)"
            R"("array_usedforCount":0,"page_station":0,"page_station_max":0,"page_ingredient":0,)"
            R"("page_ingredient_max":0,"page_usedfor":0,"page_usedfor_max":0,"gui_clickable":1,"is_mouse_down":0,)"
            R"("visible":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25],"pressed":[],"sound":1,"popCount":5,"popLoadedFirst":1,"bannerLoaded":0,"bannerTimer":0})");
  // The prefix is exactly 22 characters long. Three frames at the default period bring the clock
  // to 50, about 16.67 ms a frame.
  EXPECT_EQ(out[7].substr(0, 22), R"({"frame":3,"clock":50,)");
  // Only the first two operations are fixed: black over the whole 1280 by 720 screen, then the
  // logo on top of it.
  EXPECT_EQ(out[8].rfind(R"({"draw":[{"op":"rect","x1":0,"y1":0,"x2":1280,"y2":720,"colour":0,"alpha":1},)"
                         R"({"op":"sprite","sprite":"spr_Logo","frame":0,"x":640,"y":160,"xscale":1,"yscale":1},)",
                         0),
            0u)
      << out[8];
}

TEST_F(Scenario, TheStoredSettingIsReadFromTheDataDir) {
  // Needed before file(), which would otherwise write nothing and leave the run with the fallback
  // of 1.
  fs::create_directories(dir / "data");
  file("data/save.ini", "[data]\nsound=0\n");
  ASSERT_EQ(run_script("dump\n"), 0) << err;
  ASSERT_EQ(out.size(), creation_lines + 1);
  // The closing brace belongs to the pattern: it makes 0 the whole value and not just its first
  // digit.
  EXPECT_NE(out[0].find(R"("value":0})"), std::string::npos) << out[0];
  EXPECT_NE(out.back().find(R"("sound":0,)"), std::string::npos);
}

TEST_F(Scenario, TraceDumpsAfterEveryFrameAndTheStartScreenEnds) {
  ASSERT_EQ(run_script("period 251\ntrace on\nframe 30\ntrace off\nframe 5\n"), 0) << err;
  // The creation's lines and 30 traced frames; in frame 20 the start screen
  // ends and the first-interstitial fallback asks both ad clients; in frame
  // 29 the state becomes 1 and the banner is requested. Calls come before
  // their frame's trace line.
  ASSERT_EQ(out.size(), creation_lines + 33);
  // Frames 1 to 19 print one trace line each, so the first line of frame 20 has index 6 + 19 = 25.
  // Its clock is 20 * 251 = 5020.
  const size_t frame20 = creation_lines + 19;
  EXPECT_EQ(out[frame20], R"({"frame":20,"call":"interstitial_status","result":"Not ready"})");
  EXPECT_EQ(out[frame20 + 1], R"({"frame":20,"call":"second_ready","result":0})");
  EXPECT_NE(out[frame20 + 2].find(R"("frame":20,"clock":5020,"game_state":0,"game_state_change":1,)"),
            std::string::npos)
      << out[frame20 + 2];
  // Skips the three lines of frame 20 and the trace lines of frames 21 to 28, which gives index
  // 36. The clock there is 29 * 251 = 7279.
  const size_t frame29 = frame20 + 3 + 8;
  EXPECT_EQ(out[frame29].rfind(R"({"frame":29,"call":"banner_add","unit":")", 0), 0u) << out[frame29];
  EXPECT_NE(out[frame29 + 1].find(R"("frame":29,"clock":7279,"game_state":1,"game_state_change":0,)"),
            std::string::npos)
      << out[frame29 + 1];
}

// A decoded image, four bytes a pixel, row after row without padding. A width of 0 means that
// reading failed.
struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::array<int, 3> at(int x, int y) const {
    // No bounds check: x and y must lie inside the image. In an image 1280 wide, pixel (345, 440)
    // starts at byte (440 * 1280 + 345) * 4 = 2254180. The cast makes the whole product a size_t.
    // Alpha is left out of the result.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

// Uses libpng's simplified API, which wants the version set before the first call. A file that
// cannot be opened or decoded gives an image of size 0 by 0 instead of a test failure, so callers
// check the size.
Png read_png(const std::string& path) {
  Png img;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return img;
  // Must come before PNG_IMAGE_SIZE, which works out the buffer size from the format as well as
  // from width and height.
  image.format = PNG_FORMAT_RGBA;
  img.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for tightly packed rows, as at() expects. The size is stored only once
  // decoding succeeded, so a cut file still shows width 0.
  if (png_image_finish_read(&image, nullptr, img.rgba.data(), 0, nullptr)) {
    img.width = static_cast<int>(image.width);
    img.height = static_cast<int>(image.height);
  }
  return img;
}

// Splits 0xRRGGBB into the order Png::at uses: 0x102030 gives {16, 32, 48}.
std::array<int, 3> rgb(uint32_t c) { return {int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)}; }

// After 20 ticks the start screen shows a full bar; the shot shows it.
TEST_F(Scenario, ShotOfTheStartScreenWithAFullBar) {
  const std::string png = (dir / "start.png").string();
  // No frame runs between the shot and the draw, so the picture and the printed list describe the
  // same screen, and colours read from one can be checked in the other.
  ASSERT_EQ(run_script("period 251\nframe 20\nshot " + png + "\ndraw\n"), 0) << err;
  // The colours as the list names them.
  const std::string& draw = out.back();
  // Finds the rectangle by the text of its corners and reads the first colour after it. The 9 is
  // the length of "colour": with its quotes and colon, and stoul stops at the comma behind the
  // number.
  auto colour_of_rect = [&](const std::string& corner) {
    size_t at = draw.find(corner);
    EXPECT_NE(at, std::string::npos) << corner;
    size_t c = draw.find("\"colour\":", at) + 9;
    return static_cast<uint32_t>(std::stoul(draw.substr(c)));
  };
  const uint32_t box = colour_of_rect(R"("x1":340,"y1":400,"x2":940,"y2":500)");
  const uint32_t ground = colour_of_rect(R"("x1":400,"y1":450,"x2":880,"y2":480)");
  // The last of 20 segments, each 24 wide: it starts at 400 + 19 * 24 = 856 and ends at 880, the
  // right edge of the ground.
  const uint32_t segment = colour_of_rect(R"("x1":856,"y1":452,"x2":880,"y2":478)");

  Png img = read_png(png);
  // An assertion that stops the test, because at() would index an empty buffer if the picture had
  // not been read.
  ASSERT_EQ(img.width, 1280);
  ASSERT_EQ(img.height, 720);
  EXPECT_EQ(img.at(345, 440), rgb(box)) << "inside the box";
  EXPECT_EQ(img.at(935, 495), rgb(box));
  EXPECT_EQ(img.at(335, 450), rgb(0)) << "left of the box";
  EXPECT_EQ(img.at(640, 505), rgb(0)) << "below the box";
  EXPECT_EQ(img.at(1270, 700), rgb(0)) << "right of the band";
  // Row 451 lies between the top of the ground at 450 and the top of the segments at 452.
  EXPECT_EQ(img.at(640, 451), rgb(ground)) << "the ground above the segments";
  // Samples the middle of each segment: 400 + 12 = 412 for the first, 412 + 24 * 19 = 868 for the
  // last. Row 465 is halfway between 452 and 478.
  for (int k = 0; k < 20; ++k) EXPECT_EQ(img.at(412 + 24 * k, 465), rgb(segment)) << "segment " << k;
}

// Scripts that do not parse: status 2, "script:LINE: ..." and nothing on stdout.
TEST_F(Scenario, BadScriptsAreRejectedBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Several cases put a good command before the bad one, and the empty output shows that it did
  // not run. The last case shows that comments and empty lines count in the line number. "nan" is
  // refused although strtod would take it.
  for (Case c : {Case{"jump 3\n", "script:1: unknown command 'jump'"},
                 Case{"frame 2\nframe x\n", "script:2: the frame count must be a number, not 'x'"},
                 Case{"frame -1\n", "script:1: the frame count must not be negative"},
                 Case{"frame 1.5\n", "script:1: the frame count must be a whole number"},
                 Case{"pointer 10\n", "script:1: 'pointer' needs 2 arguments"},
                 Case{"period\n", "script:1: 'period' needs 1 argument"},
                 Case{"wait nan\n", "script:1: the wait must be a number, not 'nan'"},
                 Case{"dump now\n", "script:1: too many arguments for 'dump'"},
                 Case{"trace maybe\n", "script:1: 'trace' takes 'on' or 'off', not 'maybe'"},
                 Case{"answer-id\n", "script:1: 'answer-id' needs a request id"},
                 Case{"# comment\n\n  # indented comment\nframe\nshot\n", "script:5: 'shot' needs a file name"}}) {
    std::istringstream script(c.script);
    std::ostringstream out_text, err_text;
    app::ScenarioOptions options;
    options.data_dir = dir.string();
    EXPECT_EQ(app::run_scenario(script, options, out_text, err_text), 2) << c.script;
    EXPECT_EQ(err_text.str(), std::string(c.message) + "\n");
    EXPECT_EQ(out_text.str(), "") << c.script;
  }
}

TEST_F(Scenario, FilesThatCannotBeReadOrWritten) {
  EXPECT_EQ(run("--script " + (dir / "missing.txt").string()), 2);
  EXPECT_EQ(err.rfind("script:0: cannot read", 0), 0u) << err;
  EXPECT_TRUE(out.empty());

  EXPECT_EQ(run("--script " + dir.string()), 2) << "a folder opens, but does not read";
  EXPECT_EQ(err, "script:0: the script could not be read\n");
  EXPECT_TRUE(out.empty());

  // This script parses, so the error comes while it runs: the creation's lines are already out,
  // and the frame and dump after the failed shot add nothing.
  EXPECT_EQ(run_script("frame\nshot " + (dir / "no" / "such" / "x.png").string() + "\nframe\ndump\n"), 2);
  EXPECT_EQ(err.rfind("script:2: cannot write", 0), 0u) << err;
  ASSERT_EQ(out.size(), creation_lines) << "only the creation's call lines; nothing after the error";
}

// A shot writes a plain file only: it makes a new one or replaces a plain
// file, and leaves anything else at the name as it was.
TEST_F(Scenario, AShotReplacesOnlyAPlainFile) {
  const fs::path target = dir / "target.png";
  std::ofstream(target) << "precious";
  struct Case {
    const char* name;
    // The ASSERT macros return from the function they stand in, so these makers have to return
    // void.
    std::function<void(const fs::path&)> make;
    fs::file_type kept;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"a link to a plain file", [&](const fs::path& p) { fs::create_symlink(target, p); }, fs::file_type::symlink},
      {"a link to nowhere", [&](const fs::path& p) { fs::create_symlink(dir / "gone", p); }, fs::file_type::symlink},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
  };
  for (const Case& c : cases) {
    const fs::path at = dir / "shot.png";
    // Clears what the case before left. On a link this removes the link itself, so target.png
    // outlives the case that points at it.
    fs::remove_all(at);
    c.make(at);
    EXPECT_EQ(run_script("frame\nshot " + at.string() + "\ndump\n"), 2) << c.name;
    // The path appears twice because the runner's message, with the script line, wraps the picture
    // writer's own.
    EXPECT_EQ(err, "script:2: cannot write '" + at.string() + "': cannot write " + at.string() + ": not a plain file\n")
        << c.name;
    // symlink_status looks at the name itself; status would follow a link and report what it leads
    // to.
    EXPECT_EQ(fs::symlink_status(at).type(), c.kept) << c.name;
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(dir / "gone")) << c.name;
    std::stringstream kept;
    kept << std::ifstream(target).rdbuf();
    EXPECT_EQ(kept.str(), "precious") << c.name;
  }
  ASSERT_EQ(run_script("frame\nshot " + target.string() + "\n"), 0) << "a plain file is replaced: " << err;
  std::ifstream png(target, std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  // Bytes 2 to 4 of the PNG signature spell the name; the byte before them is not a letter.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5)
      << "target, shot.png, s.txt, stdout, stderr: nothing else left";
}

// Output that cannot be written whole is an error: the status says so and
// stderr says why, whether stdout is a full disk or closed.
TEST_F(Scenario, LostOutputIsAnError) {
  // 2000 traced state lines are far more than an output buffer usually holds, so writes fail
  // during the run and not only at its end.
  const std::string script = file("s.txt", "trace on\nframe 2000\n");
  // Each write to /dev/full fails as on a full disk, while ">&-" starts the program without a
  // stdout. run() cannot be used here, since it sends stdout to a file.
  for (const char* redirect : {">/dev/full", ">&-"}) {
    const std::string err_path = (dir / "stderr").string();
    const std::string cmd = std::string(RECIPE_BROWSER) + " --script " + script + " " + redirect + " 2>" + err_path;
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << redirect;
    EXPECT_EQ(WEXITSTATUS(status), app::output_lost) << redirect;
    std::stringstream e;
    e << std::ifstream(err_path).rdbuf();
    EXPECT_EQ(e.str(), "recipe-browser: the output could not be written whole\n") << redirect;
  }
  const std::string cmd = std::string(RECIPE_BROWSER) + " --dump-catalogue >/dev/full 2>/dev/null";
  const int status = std::system(cmd.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, app::output_lost) << "the catalogue listing too";
}

// A script from a pipe reads as it is written; a FIFO that no program
// writes to is an error at once, not a wait for ever.
TEST_F(Scenario, ScriptsFromPipesAndFifos) {
  const std::string rb = RECIPE_BROWSER;
  const std::string out_path = (dir / "stdout").string(), err_path = (dir / "stderr").string();
  // Goes through bash because the "<( )" form below is not part of the plain shell that
  // std::system starts. The command is put between single quotes, so it must hold none itself.
  auto shell = [&](const std::string& cmd) {
    const int status = std::system(("bash -c '" + cmd + "' >" + out_path + " 2>" + err_path).c_str());
    std::stringstream o, e;
    o << std::ifstream(out_path).rdbuf();
    e << std::ifstream(err_path).rdbuf();
    err = e.str();
    out.clear();
    for (std::string l; std::getline(o, l);) out.push_back(l);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(shell("printf \"frame 2\\ndump\\n\" | " + rb + " --script /dev/stdin"), 0) << err;
  EXPECT_EQ(out.size(), creation_lines + 1);
  EXPECT_EQ(shell(rb + " --script <(sleep 0.2; printf \"dump\\n\")"), 0) << "a writer that is slow to write: " << err;
  EXPECT_EQ(out.size(), creation_lines + 1);
  // An end of file straight away is an empty script, not an error: the run succeeds with the
  // creation's lines alone.
  EXPECT_EQ(shell(": | " + rb + " --script /dev/stdin"), 0) << "a pipe whose writer wrote nothing: " << err;
  EXPECT_EQ(out.size(), creation_lines);

  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // If the program waited for a writer, timeout would end it with status 124, so a hang fails the
  // test and does not block it.
  EXPECT_EQ(shell("timeout 20 " + rb + " --script " + fifo.string()), 2);
  EXPECT_EQ(err, "script:0: cannot read '" + fifo.string() + "': no program writes to this FIFO\n");
  // The background writer blocks on opening the FIFO until a reader comes; the half second lets it
  // get that far. Its pause between the two dumps checks that the program reads on until the
  // writer closes.
  EXPECT_EQ(shell("{ printf \"dump\\n\"; sleep 0.2; printf \"dump\\n\"; } >" + fifo.string() + " & sleep 0.5; " + rb +
                  " --script " + fifo.string()),
            0)
      << "a FIFO whose writer waits for a reader: " << err;
  EXPECT_EQ(out.size(), creation_lines + 2);
}

// Every number of a state line reads back as the value it shows.
TEST_F(Scenario, StateLineNumbersAreExact) {
  // 9007199254740991 is 2^53 - 1, which a double holds exactly. It must print in full, without an
  // exponent or rounding.
  ASSERT_EQ(run_script("wait 9007199254740991\ndump\n"), 0) << err;
  EXPECT_NE(out.back().find(R"("clock":9007199254740991,)"), std::string::npos) << out.back();
  // The pulse adds 0.01 a frame from 0.2: eleven steps do not make 0.31.
  ASSERT_EQ(run_script("period 251\nframe 30\nperiod 16.6667\nframe 20\ndump\n"), 0) << err;
  EXPECT_NE(out.back().find(R"("txt_a":0.3100000000000001,)"), std::string::npos) << out.back();
}

TEST_F(Scenario, TheCatalogueDumpListsEveryRecord) {
  ASSERT_EQ(run("--dump-catalogue"), 0) << err;
  ASSERT_EQ(out.size(), 2153u);
  // Samples records 1, 501, 1001, 1501 and 2001. Each line starts with its number, counted from 1,
  // and eight tabs make nine fields.
  for (size_t i = 0; i < out.size(); i += 500) {
    EXPECT_EQ(out[i].rfind(std::to_string(i + 1) + "\t", 0), 0u);
    EXPECT_EQ(std::count(out[i].begin(), out[i].end(), '\t'), 8);
  }
}

TEST_F(Scenario, UnknownArgumentsAreRejected) {
  EXPECT_EQ(run("--bogus"), 2);
  EXPECT_NE(err.find("usage"), std::string::npos);
}

// Whatever the blank-line test skips, the word splitting must find no word
// in, and both take the same characters as blanks between words.
TEST_F(Scenario, LinesOfBlanksAreSkippedAndBlanksSeparateWords) {
  for (const char* blank : {"\f", "\v", "\r\r", "\r", " \f\t\v \r", "\t\r\r\r"}) {
    // Puts the blank alone on a line, before a CRLF ending, between the words and after the last
    // one. A blank taken for part of a word would make the script fail or leave the frame count
    // other than 2.
    ASSERT_EQ(run_script(std::string(blank) + "\n" + blank + "\r\nframe" + blank + "2" + blank + "\ndump\n"), 0)
        << testing::PrintToString(blank) << ": " << err;
    ASSERT_EQ(out.size(), creation_lines + 1) << testing::PrintToString(blank);
    EXPECT_EQ(out.back().rfind(R"({"frame":2,)", 0), 0u) << out.back();
  }
}

// Counts and clock values past what a run can hold are script errors, before
// anything runs or at the line that would pass the bound.
TEST_F(Scenario, CountsAndClockValuesAreBounded) {
  struct Case {
    const char* script;
    const char* message;
    size_t lines_out;  // on stdout before the error: the creation's call lines first, once the run began
  };
  // 9007199254740992 is 2^53. A clock may reach it but not pass it, and the step that passes it is
  // 2 because 2^53 + 1 rounds back to 2^53 in a double. With a period of 4e15, three frames would
  // need 1.2e16. In the last case 3 + 2 frames would fit into 6, so the frames a tap takes must
  // count too.
  for (Case c : {Case{"frame 1e300\n", "script:1: the frame count must be at most 2147483647", 0},
                 Case{"frame 2147483648\n", "script:1: the frame count must be at most 2147483647", 0},
                 Case{"wait 1e308\n", "script:1: the wait must be at most 9007199254740992", 0},
                 Case{"period 1e300\n", "script:1: the period must be at most 9007199254740992", 0},
                 Case{"wait 9007199254740992\ndump\nwait 2\n", "script:3: the clock would pass 9007199254740992 ms",
                      creation_lines + 1},
                 Case{"period 9007199254740992\nframe\ndump\nframe\n",
                      "script:4: the clock would pass 9007199254740992 ms",
                      creation_lines + 2},  // the frame's banner check asks for a banner, then the dump
                 Case{"period 4e15\nframe 3\n", "script:2: the clock would pass 9007199254740992 ms", creation_lines},
                 Case{"frame 3\ndump\ntap 1 1\nframe 2\n", "script:4: the run would pass 6 frames", creation_lines + 1}}) {
    std::istringstream script(c.script);
    std::ostringstream out_text, err_text;
    app::ScenarioOptions options;
    // A low bound lets the last case reach it at once. The other cases stop on their own bounds
    // first.
    options.max_frames = 6;
    EXPECT_EQ(app::run_scenario(script, options, out_text, err_text), 2) << c.script;
    EXPECT_EQ(err_text.str(), std::string(c.message) + "\n") << c.script;
    const std::string printed = out_text.str();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), static_cast<long>(c.lines_out)) << c.script << printed;
  }
}

// A script without end, as a device or a stream gives: a clear error once a
// line or the whole script passes its bound, not a hang.
class EndlessScript : public std::streambuf {
 public:
  explicit EndlessScript(std::string unit) : unit_(std::move(unit)) {}

 protected:
  // Called whenever the unit is used up: it points the get area back at the unit's start. The unit
  // must not be empty, as its first byte is returned. to_int_type keeps that byte, even a zero,
  // distinct from end of file.
  int_type underflow() override {
    setg(unit_.data(), unit_.data(), unit_.data() + unit_.size());
    return traits_type::to_int_type(unit_[0]);
  }

 private:
  std::string unit_;
};

TEST_F(Scenario, ScriptsWithoutEndAreCutOff) {
  struct Case {
    std::string unit;
    std::string message;
  };
  // The zero byte never ends a line, so the line bound strikes. The comment is 12 bytes with its
  // newline: 1398101 of them make 16777212 bytes, and the next one passes 16777216.
  for (const Case& c : {Case{std::string(1, '\0'), "script:1: the line is longer than 65536 bytes"},
                        Case{"# a comment\n", "script:1398102: the script is longer than 16777216 bytes"}}) {
    EndlessScript endless(c.unit);
    std::istream script(&endless);
    std::ostringstream out_text, err_text;
    EXPECT_EQ(app::run_scenario(script, app::ScenarioOptions{}, out_text, err_text), 2);
    EXPECT_EQ(err_text.str(), c.message + "\n");
    EXPECT_EQ(out_text.str(), "");
  }
  // The same line bound through the program itself, with a device that never ends.
  EXPECT_EQ(run("--script /dev/zero"), 2);
  EXPECT_EQ(err, "script:1: the line is longer than 65536 bytes\n");
}

// A settings file that cannot be rewritten (a folder, a huge file, a link to
// nowhere) reads as missing; a toggle whose write fails keeps its value for
// the run, the state line shows it, and the file is left as it was.
TEST_F(Scenario, AFailedSettingsWriteKeepsTheValueInMemoryAndTheFileAsItWas) {
  const fs::path data = dir / "data";
  const fs::path save = data / "save.ini";
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // Each maker meets a different refusal in SettingsFile: the folder opens but is no plain file,
  // the huge file is 15 bytes past max_settings_bytes, and realpath finds nothing behind the link,
  // so the write stops before it could create the missing folder.
  const Case cases[] = {
      {"a folder", [&] { fs::create_directories(save / "inside"); }},
      {"a huge file",
       [&] {
         std::ofstream(save, std::ios::binary) << "[data]\nsound=1\n" << std::string(platform::max_settings_bytes, ';');
       }},
      {"a link to nowhere", [&] { fs::create_symlink(dir / "gone" / "save.ini", save); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(data);
    fs::create_directories(data);
    c.make();
    const auto before = fs::symlink_status(save).type();

    ASSERT_EQ(run_script("dump\n"), 0) << c.name << ": " << err;
    ASSERT_EQ(out.size(), creation_lines + 1) << c.name;
    EXPECT_NE(out.back().find(R"("sound":1,)"), std::string::npos) << c.name << " reads as missing";

    std::vector<std::string> lines;
    platform::SettingsFile file(save.string());
    // The sink holds lines by reference, so lines is declared first and outlives the platform.
    platform::ScriptedPlatform p(file, [&](const std::string& l) { lines.push_back(l); });
    platform::Services services = p.services();
    browser::Controller controller(services);
    browser::toggle_sound(controller, 0);
    // The call is logged with the value asked for, although the write behind it fails.
    EXPECT_EQ(lines.back(), R"({"frame":0,"call":"settings_write","section":"data","key":"sound","value":0})");
    EXPECT_NE(app::state_line(controller, 0, 0).find(R"("sound":0,)"), std::string::npos) << c.name;
    // The second toggle starts from the 0 in memory. Had the failed write put the old value back,
    // this one would give 0 and not 1.
    browser::toggle_sound(controller, 0);
    EXPECT_NE(app::state_line(controller, 0, 0).find(R"("sound":1,)"), std::string::npos) << c.name;
    EXPECT_EQ(fs::symlink_status(save).type(), before) << c.name;
    // Only save.ini itself may be in the folder; a temporary file left by a failed write would
    // make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1) << c.name;

    // The same through the Sound button: the click, the failed write, and
    // the new value in force for the rest of the run.
    ASSERT_EQ(run_script("period 251\nframe 30\nperiod 16.6667\nframe 30\ntap 510 660\ndump\n"), 0) << err;
    EXPECT_NE(out.back().find(R"("sound":0,)"), std::string::npos) << c.name << ": " << out.back();
    // Exactly one write: the failure is not tried again in later frames.
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const std::string& l) { return l.find(R"("call":"settings_write")") != std::string::npos; }),
              1)
        << c.name;
    EXPECT_EQ(fs::symlink_status(save).type(), before) << c.name;
  }
  EXPECT_TRUE(fs::exists(save.parent_path()));
}

// A frame that nobody can see steps the Controller and leaves the display
// list as the last frame drawn it; the next frame drawn shows the state then.
TEST(FrameSequence, AFrameWithoutDrawingStillSteps) {
  // Keeps the test off the disk: reads give the fallback and writes fail.
  platform::UnsavedSettings settings;
  platform::ScriptedPlatform p(settings, nullptr);
  platform::Services services = p.services();
  browser::Controller controller(services);
  // Moves the clock before each frame, as a script with "period 251" does. The 2 + 30 frames
  // therefore pass frame 29, where the state becomes 1.
  auto frames = [&](int n, bool draw) {
    for (int k = 0; k < n; ++k) {
      p.clock.ms += 251;
      app::run_frame(controller, p.canvas, {}, {}, draw);
    }
  };
  frames(2, true);
  // A copy, because later drawing changes the canvas's own list. It must not be empty, or the
  // comparison after the undrawn frames would prove nothing.
  const std::vector<platform::DrawOp> start_screen = p.canvas.ops();
  ASSERT_FALSE(start_screen.empty());
  frames(30, false);
  EXPECT_EQ(controller.game_start, 1) << "the start screen's timer ran on";
  EXPECT_EQ(controller.game_state, 1);
  EXPECT_EQ(platform::to_json(p.canvas.ops()), platform::to_json(start_screen)) << "nothing was drawn";
  frames(1, true);
  EXPECT_NE(platform::to_json(p.canvas.ops()), platform::to_json(start_screen)) << "the browser screen";
}

}  // namespace
