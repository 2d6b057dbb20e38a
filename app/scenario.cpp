/*
 * Runs a script in two passes: all of it is parsed into commands, then a Session carries them out
 * one by one on the scripted platform. Parsing checks form and plain ranges; limits that depend on
 * earlier commands, such as the frame total and the clock, are checked when a command runs. Both
 * passes report a failure by throwing ParseError, which the two public functions turn into text.
 * Pointer and clock commands only change the platform until a frame steps the Controller, while
 * dialog answers and ad notices reach it at once.
 */
#include "app/scenario.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "app/frame.h"
#include "app/state_line.h"
#include "browser/controller.h"
#include "platform/scripted.h"
#include "platform/settings_file.h"

namespace app {

namespace {

enum class Op {
  frame, period, wait, pointer, down, up, tap, answer, answer_id, cancel, ad,
  interstitial, second, banner_width, display, trace, dump, draw, shot,
};

// One parsed line. Which of a, b, flag and text hold something depends on op; the others keep
// their defaults. The line number stays with it for failures that only show when it runs.
struct Command {
  int line = 0;
  Op op = Op::dump;
  double a = 0, b = 0;
  bool flag = false;
  std::string text;
};

struct ParseError {
  int line;
  std::string what;
};

std::optional<double> to_real(const std::string& s) {
  double v;
  if (!platform::parse_real(s, &v)) return std::nullopt;
  return v;
}

// What separates words on a script line and what a blank line holds: one
// definition for the blank-line test, the word splitting and the rest of a
// line, so that they cannot disagree.
constexpr const char* blanks = " \t\r\f\v";

// Splits a line into words but keeps the uncut text too, because answers and file names may hold
// spaces. Word 0 is the command, so argument i is words_[i]. The readers below do not check i: the
// caller must have checked the number of words first.
class LineParser {
 public:
  LineParser(int line, std::string text) : line_(line), text_(std::move(text)) {
    size_t pos = text_.find_first_not_of(blanks);
    while (pos != std::string::npos) {
      // For "tap 10 20" the words start at 0, 4 and 7. After the last one end is npos, substr
      // takes what is left, and the loop stops.
      const size_t end = text_.find_first_of(blanks, pos);
      words_.push_back(text_.substr(pos, end - pos));
      pos = end == std::string::npos ? end : text_.find_first_not_of(blanks, end);
    }
    if (words_.empty()) fail("a blank line reached the parser");
  }

  const std::string& name() const { return words_[0]; }

  void arity(size_t min_args, size_t max_args) const {
    const size_t n = words_.size() - 1;
    if (n < min_args) fail("'" + name() + "' needs " + std::to_string(min_args) + " argument" + (min_args == 1 ? "" : "s"));
    if (n > max_args) fail("too many arguments for '" + name() + "'");
  }

  double real(size_t i, const char* what) const {
    auto v = to_real(words_[i]);
    if (!v) fail(std::string(what) + " must be a number, not '" + words_[i] + "'");
    return *v;
  }

  double non_negative(size_t i, const char* what) const {
    double v = real(i, what);
    if (v < 0) fail(std::string(what) + " must not be negative");
    return v;
  }

  // A real from 0 up to max.
  double bounded(size_t i, const char* what, double max) const {
    double v = non_negative(i, what);
    if (v > max) fail(std::string(what) + " must be at most " + platform::format_real(max));
    return v;
  }

  double count(size_t i) const {
    double v = bounded(i, "the frame count", max_frames);
    if (v != std::floor(v)) fail("the frame count must be a whole number");
    return v;
  }

  bool choice(size_t i, const char* yes, const char* no) const {
    if (words_[i] == yes) return true;
    if (words_[i] == no) return false;
    fail("'" + name() + "' takes '" + yes + "' or '" + no + "', not '" + words_[i] + "'");
    return false;
  }

  // The text after the command word and n more words, each followed by one
  // space; may be empty and may hold spaces.
  std::string rest_after(size_t n) const {
    // Only the one blank after the last skipped word is dropped. In "answer-id 7 two words" with n
    // = 1 the blanks are found at 9 and 11, so the text starts at 12; a second space after the 7
    // would stay in the answer.
    size_t pos = text_.find_first_not_of(blanks);
    for (size_t k = 0; k <= n; ++k) {
      pos = text_.find_first_of(blanks, pos);
      if (pos == std::string::npos) return "";
      if (k < n) pos = text_.find_first_not_of(blanks, pos);
      if (pos == std::string::npos) return "";
    }
    return text_.substr(pos + 1);
  }

  [[noreturn]] void fail(const std::string& what) const { throw ParseError{line_, what}; }

  std::vector<std::string> words_;

 private:
  int line_;
  std::string text_;
};

// A branch must check the number of words before it reads one by index.
Command parse_line(int line, const std::string& text) {
  LineParser p(line, text);
  Command c;
  c.line = line;
  const std::string& n = p.name();
  if (n == "frame") {
    p.arity(0, 1);
    c.op = Op::frame;
    c.a = p.words_.size() > 1 ? p.count(1) : 1;
  } else if (n == "period") {
    p.arity(1, 1);
    c.op = Op::period;
    c.a = p.bounded(1, "the period", max_clock_ms);
  } else if (n == "wait") {
    p.arity(1, 1);
    c.op = Op::wait;
    c.a = p.bounded(1, "the wait", max_clock_ms);
  } else if (n == "pointer" || n == "tap") {
    p.arity(2, 2);
    c.op = n == "tap" ? Op::tap : Op::pointer;
    c.a = p.real(1, "x");
    c.b = p.real(2, "y");
  } else if (n == "down" || n == "up" || n == "cancel" || n == "dump" || n == "draw") {
    p.arity(0, 0);
    c.op = n == "down" ? Op::down : n == "up" ? Op::up : n == "cancel" ? Op::cancel : n == "dump" ? Op::dump : Op::draw;
  } else if (n == "answer") {
    c.op = Op::answer;
    c.text = p.rest_after(0);
  } else if (n == "answer-id") {
    // Only a lower bound, since the words after the id belong to the answer.
    if (p.words_.size() < 2) p.fail("'answer-id' needs a request id");
    c.op = Op::answer_id;
    c.a = p.real(1, "the request id");
    c.text = p.rest_after(1);
  } else if (n == "ad") {
    p.arity(2, 2);
    c.op = Op::ad;
    c.text = p.words_[1];
    c.a = p.real(2, "the loaded flag");
  } else if (n == "interstitial" || n == "second") {
    p.arity(1, 1);
    c.op = n == "second" ? Op::second : Op::interstitial;
    c.flag = p.choice(1, "ready", "none");
  } else if (n == "banner-width") {
    p.arity(1, 1);
    c.op = Op::banner_width;
    c.a = p.real(1, "the banner width");
  } else if (n == "display") {
    p.arity(2, 2);
    c.op = Op::display;
    c.a = p.non_negative(1, "the display width");
    c.b = p.non_negative(2, "the display height");
  } else if (n == "trace") {
    p.arity(1, 1);
    c.op = Op::trace;
    c.flag = p.choice(1, "on", "off");
  } else if (n == "shot") {
    c.op = Op::shot;
    c.text = p.rest_after(0);
    if (c.text.empty()) p.fail("'shot' needs a file name");
  } else {
    p.fail("unknown command '" + n + "'");
  }
  return c;
}

// Reads one line without its end into *text; false at the end of the
// script. Lines and the whole script are bounded, so that a file that never
// ends (a device, a huge file) gives an error, not a hang.
bool read_line(std::istream& script, int line, size_t* total, std::string* text) {
  text->clear();
  for (;;) {
    const int ch = script.get();
    if (ch == std::char_traits<char>::eof()) {
      // line is the number of the line being read, so a read error names the last line that was
      // read whole.
      if (script.bad()) throw ParseError{line - 1, "the script could not be read"};
      // A last line without a newline still counts; after a closing newline there is nothing left
      // and the script ends.
      return !text->empty();
    }
    if (++*total > max_script_bytes) {
      throw ParseError{line, "the script is longer than " + std::to_string(max_script_bytes) + " bytes"};
    }
    if (ch == '\n') return true;
    // Tested before the append, so a line of exactly max_line_bytes, 65536, still fits.
    if (text->size() == max_line_bytes) {
      throw ParseError{line, "the line is longer than " + std::to_string(max_line_bytes) + " bytes"};
    }
    text->push_back(static_cast<char>(ch));
  }
}

std::vector<Command> parse_script(std::istream& script) {
  std::vector<Command> commands;
  std::string text;
  int line = 0;
  size_t total = 0;
  while (read_line(script, line + 1, &total, &text)) {
    ++line;
    // With CRLF ends the carriage return would otherwise become part of an answer or a file name.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A # opens a remark only as the first thing on a line; in "tap 1 2 # x" it is one more
    // argument and an error.
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos || text[first] == '#') continue;
    commands.push_back(parse_line(line, text));
  }
  return commands;
}

// Holds one run: the scripted platform, the Controller on it and the run's own settings. Members
// are built in the order they are declared, and later ones are built from earlier ones: platform_
// from the settings, services_ from platform_, controller_ from services_. out_ stands before
// platform_, whose callback prints to it.
class Session {
 public:
  Session(const ScenarioOptions& options, std::ostream& out)
      : out_(out),
        settings_file_(options.data_dir + "/save.ini"),
        platform_(options.data_dir.empty() ? static_cast<platform::Settings&>(unsaved_) : settings_file_,
                  [this](const std::string& l) { print(l); }),
        services_(platform_.services()),
        controller_(services_),
        write_shot_(options.write_shot),
        max_frames_(options.max_frames) {}

  // Runs one command; a failure that only shows at run time is thrown.
  void run(const Command& c) {
    switch (c.op) {
      case Op::frame:
        // The whole count is checked up front, so a refused command runs none of its frames.
        allow_frames(c, c.a);
        for (double k = 0; k < c.a; ++k) frame();
        break;
      case Op::period: period_ = c.a; break;
      case Op::wait:
        allow_clock(c, c.a);
        platform_.clock.ms += c.a;
        break;
      case Op::pointer:
        platform_.pointer.px = c.a;
        platform_.pointer.py = c.b;
        break;
      case Op::down: platform_.pointer.held = true; break;
      case Op::up: platform_.pointer.held = false; break;
      case Op::tap:
        // The press lasts one frame and the release takes a second, so the Controller steps once
        // in each state. The pointer stays where the tap was.
        allow_frames(c, 2);
        platform_.pointer.px = c.a;
        platform_.pointer.py = c.b;
        platform_.pointer.held = true;
        frame();
        platform_.pointer.held = false;
        frame();
        break;
      // Answers go to the Controller between frames. answer and cancel use the latest request id,
      // while answer-id names its own, so that a late or unknown answer can be played too.
      case Op::answer: answer(platform_.dialog.latest_id, true, c.text); break;
      case Op::answer_id: answer(c.a, true, c.text); break;
      case Op::cancel: answer(platform_.dialog.latest_id, false, ""); break;
      case Op::ad: controller_.on_ad_notice(platform::AdNotice{c.text, c.a}); break;
      case Op::interstitial: platform_.ads.interstitial_ready = c.flag; break;
      case Op::second: platform_.second_ads.ready = c.flag; break;
      case Op::banner_width: platform_.ads.reported_banner_width = c.a; break;
      case Op::display:
        platform_.display.w = c.a;
        platform_.display.h = c.b;
        break;
      case Op::trace: trace_ = c.flag; break;
      case Op::dump: dump(); break;
      case Op::draw: print(platform::JsonObject().add_raw("draw", platform::to_json(platform_.canvas.ops())).str()); break;
      case Op::shot: {
        // This text stands when no writer was given; a writer that fails puts its own reason in
        // its place.
        std::string error = "no PNG renderer in this build";
        if (!write_shot_ || !write_shot_(platform_.canvas.ops(), c.text, &error)) {
          throw ParseError{c.line, "cannot write '" + c.text + "': " + error};
        }
        break;
      }
    }
  }

 private:
  void print(const std::string& line) { out_ << line << '\n'; }

  // Fails the command when n more frames would pass the frame bound or
  // carry the clock past max_clock_ms.
  void allow_frames(const Command& c, double n) const {
    // n is a double, so the sum is too and cannot overflow the frame counter: at frame 2147483647
    // one more gives 2147483648, which is refused.
    if (platform_.log.frame + n > max_frames_) {
      throw ParseError{c.line, "the run would pass " + platform::format_real(max_frames_) + " frames"};
    }
    allow_clock(c, n * period_);
  }

  void allow_clock(const Command& c, double advance) const {
    if (platform_.clock.ms + advance > max_clock_ms) {
      throw ParseError{c.line, "the clock would pass " + platform::format_real(max_clock_ms) + " ms"};
    }
  }

  void frame() {
    // Clock and counter move first, so the step and a traced dump see the time and number of this
    // frame.
    platform_.clock.ms += period_;
    platform_.log.frame += 1;
    // Empty lists, because the answer and ad commands hand theirs to the Controller directly.
    run_frame(controller_, platform_.canvas, {}, {});
    if (trace_) dump();
  }

  void answer(double id, bool status, const std::string& text) {
    controller_.on_dialog_answer(platform::DialogAnswer{id, status, text});
  }

  void dump() { print(state_line(controller_, platform_.log.frame, static_cast<double>(platform_.clock.millis()))); }

  std::ostream& out_;
  platform::SettingsFile settings_file_;
  platform::UnsavedSettings unsaved_;  // with no data folder: nothing is read or kept
  platform::ScriptedPlatform platform_;
  platform::Services services_;
  browser::Controller controller_;
  ShotWriter write_shot_;
  double max_frames_;  // frames the run may begin in all
  double period_ = 16.6667;
  bool trace_ = false;
};

}  // namespace

// Finds only what parsing can find; a script that passes can still fail when it runs, as at a
// frame limit. *error is left alone on success.
bool check_script(std::istream& script, std::string* error) {
  try {
    parse_script(script);
  } catch (const ParseError& e) {
    *error = "script:" + std::to_string(e.line) + ": " + e.what;
    return false;
  }
  return true;
}

int run_scenario(std::istream& script, const ScenarioOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<Command> commands;
  try {
    commands = parse_script(script);
  } catch (const ParseError& e) {
    err << "script:" << e.line << ": " << e.what << '\n';
    return 2;
  }
  Session session(options, out);
  for (const Command& c : commands) {
    try {
      session.run(c);
    } catch (const ParseError& e) {
      // Puts the finished lines out before the message, which keeps them in order when both go to
      // one place.
      out.flush();
      err << "script:" << e.line << ": " << e.what << '\n';
      return 2;
    }
    if (!out) break;  // what follows would be lost too
  }
  // Also catches the early break above, since a failed stream stays failed.
  if (!out.flush()) {
    err << "recipe-browser: the output could not be written whole\n";
    return output_lost;
  }
  return 0;
}

}  // namespace app
