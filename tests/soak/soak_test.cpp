// A random-use soak: a seeded generator plays a user and the outside world
// against the Controller, frame after frame, and the invariants are checked
// after every frame. The inputs: pointer moves, presses and releases, mostly
// on the buttons that answer on the screen of the moment; dialog answers of
// any text, stale and cancelled ones; ad notices of any type and flag; clock
// gaps up to several 400-second periods; display sizes from 1 by 1 to 8K;
// advert readiness and banner widths that change under the app. Every run
// of one seed is the same run, so a failure, reported with its seed, frame
// and last inputs, comes back with `soak_test --gtest_filter='*/N'` (N the
// seed's place in `seeds`, from 0).
//
// After every frame: the invariants (invariants.h); after a release, its
// outcome against the button table as it was (release_check.h); after an
// answer or a notice, what the handler did.
//
// SOAK_FRAMES (set by the build) is the number of frames over all seeds.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "browser/buttons.h"
#include "invariants.h"
#include "release_check.h"
#include "soak_app.h"

#ifndef SOAK_FRAMES
#define SOAK_FRAMES 1000000
#endif

namespace {

using browser::Controller;
namespace btn = browser::btn;

constexpr uint64_t seeds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr long frames_per_seed = SOAK_FRAMES / static_cast<long>(std::size(seeds));
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// One input given to the app, kept for the failure message.
struct Event {
  long frame = 0;
  std::string what;
};

// The last few events, oldest first when printed.
class History {
 public:
  void add(long frame, std::string what) {
    events_[next_ % events_.size()] = Event{frame, std::move(what)};
    ++next_;
  }
  std::string str() const {
    std::ostringstream out;
    const size_t n = std::min(next_, events_.size());
    for (size_t k = next_ - n; k < next_; ++k) {
      const Event& e = events_[k % events_.size()];
      out << "  frame " << e.frame << ": " << e.what << "\n";
    }
    return out.str();
  }

 private:
  std::array<Event, 24> events_{};
  size_t next_ = 0;
};

// A text as a C++ literal, bytes outside printable ASCII escaped; long texts cut.
std::string escaped(std::string_view text) {
  std::ostringstream out;
  out << '"';
  for (size_t k = 0; k < text.size() && k < 60; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if (byte >= 32 && byte < 127 && byte != '"' && byte != '\\') {
      out << static_cast<char>(byte);
    } else {
      out << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
    }
  }
  out << '"';
  if (text.size() > 60) out << "... (" << text.size() << " bytes)";
  return out.str();
}

std::string str(double v) {
  std::ostringstream out;
  out.precision(10);
  out << v;
  return out.str();
}

class Soak {
 public:
  explicit Soak(uint64_t seed) : seed_(seed), rng_(seed) {}

  // Where the run is, for a crash message.
  std::string where() const {
    return "seed " + std::to_string(seed_) + ", frame " + std::to_string(frame_) + "\nlast inputs:\n" + history_.str();
  }

  // Runs `frames` frames over as many apps as it takes; returns the first
  // failure with its frame and the last inputs, or the empty text.
  std::string run(long frames) {
    for (frame_ = 1; frame_ <= frames; ++frame_) {
      if (frame_ >= session_end_) new_app();
      inputs();
      if (!handler_failure_.empty()) return failed(handler_failure_);
      const soak::Before before = soak::snapshot(*app_, invariants_.input_ready());
      app_->frame();
      std::string failure = invariants_.check(*app_);
      if (failure.empty() && before.release) failure = soak::check_release(before, *app_);
      if (!failure.empty()) return failed(failure);
    }
    return {};
  }

 private:
  std::string failed(const std::string& what) const {
    return "frame " + std::to_string(frame_) + ": " + what + "\nlast inputs:\n" + history_.str();
  }

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  template <typename T, size_t N>
  T one_of(const T (&values)[N]) {
    return values[static_cast<size_t>(pick(static_cast<int>(N)))];
  }
  Controller& c() { return *app_->c; }
  platform::ScriptedPlatform& p() { return app_->platform; }
  void note(std::string what) { history_.add(frame_, std::move(what)); }

  // A fresh app, now and then, so the start screen and its adverts come
  // round again: most runs long, some only past the start screen.
  void new_app() {
    const double start_ms = chance(0.5)   ? 0
                            : chance(0.5) ? 400000.0 * (1 + pick(5)) - uniform(0, 6000)
                                          : uniform(0, 1e7);
    app_ = std::make_unique<soak::App>(start_ms);
    const double sounds[] = {0, 1, 1, 2, 0.5, nan};
    if (chance(0.7)) app_->settings.values["data/sound"] = one_of(sounds);
    p().ads.interstitial_ready = chance(0.5);
    p().second_ads.ready = chance(0.5);
    app_->create();
    invariants_.reset(*app_);
    answered_ = 0;
    hold_ = 0;
    const double r = uniform(0, 1);
    const long length = r < 0.2 ? 300 + pick(1200) : r < 0.7 ? 1500 + pick(8500) : 10000 + pick(50000);
    session_end_ = frame_ + length;
    note("new app, clock " + str(start_ms) + ", for " + std::to_string(length) + " frames");
  }

  void inputs() {
    advance_clock();
    pointer();
    dialog();
    if (chance(0.01)) ad_notice();
    if (chance(0.01)) flip_readiness();
    if (chance(0.002)) display();
  }

  void advance_clock() {
    const double r = uniform(0, 1);
    double gap = 16.6667;
    if (r < 0.04) {
      gap = 0;
    } else if (r < 0.08) {
      gap = uniform(0, 1000);
    } else if (r < 0.085) {
      gap = uniform(1000, 60000);
    } else if (r < 0.086) {
      gap = uniform(60000, 1300000);
    }
    p().clock.ms += gap;
    if (gap != 16.6667) note("clock +" + str(gap) + " ms");
  }

  // A point in, on the edge of or just outside a row's rectangle.
  void aim_at_row(const browser::ButtonRow& b) {
    platform::ScriptedPointer& ptr = p().pointer;
    const double r = uniform(0, 1);
    if (r < 0.8) {
      ptr.px = uniform(b[btn::left], b[btn::right]);
      ptr.py = uniform(b[btn::top], b[btn::bottom]);
    } else if (r < 0.9) {
      ptr.px = chance(0.5) ? b[btn::left] : b[btn::right];
      ptr.py = chance(0.5) ? b[btn::top] : b[btn::bottom];
    } else {
      ptr.px = chance(0.5) ? b[btn::left] - 0.5 : b[btn::right] + 0.5;
      ptr.py = uniform(b[btn::top], b[btn::bottom]);
    }
  }

  // Mostly a row that answers now; else any visible row, anywhere on the
  // canvas, or off it.
  void aim() {
    std::vector<int> answering, visible;
    for (int row = 0; row < static_cast<int>(c().gui_buttonC); ++row) {
      const browser::ButtonRow& b = c().gui_button[static_cast<size_t>(row)];
      if (b[btn::visible] != 1) continue;
      visible.push_back(row);
      if (browser::is_answering(c(), b)) answering.push_back(row);
    }
    const double r = uniform(0, 1);
    platform::ScriptedPointer& ptr = p().pointer;
    if (r < 0.75 && !answering.empty()) {
      aim_at_row(c().gui_button[static_cast<size_t>(
          answering[static_cast<size_t>(pick(static_cast<int>(answering.size())))])]);
    } else if (r < 0.82 && !visible.empty()) {
      aim_at_row(
          c().gui_button[static_cast<size_t>(visible[static_cast<size_t>(pick(static_cast<int>(visible.size())))])]);
    } else if (r < 0.92) {
      ptr.px = uniform(0, 1280);
      ptr.py = uniform(0, 720);
    } else {
      const double off[] = {-1, -0.001, -1000, 1280.001, 1281, 721, 5000, 1e9, -1e9, 1e300, -1e300, inf, -inf};
      ptr.px = chance(0.3) ? uniform(0, 1280) : one_of(off);
      ptr.py = chance(0.3) ? uniform(0, 720) : one_of(off);
    }
  }

  // Taps of one frame mostly, some longer holds and drags, some releases
  // away from where the press began.
  void pointer() {
    platform::ScriptedPointer& ptr = p().pointer;
    if (ptr.held) {
      if (chance(0.1)) {
        aim();
        note("drag to " + str(ptr.px) + "," + str(ptr.py));
      }
      if (--hold_ > 0) return;
      if (chance(0.2)) aim();
      ptr.held = false;
      note("release at " + str(ptr.px) + "," + str(ptr.py));
    } else if (chance(0.25)) {
      aim();
      ptr.held = true;
      hold_ = chance(0.7) ? 1 : chance(0.8) ? 2 + pick(4) : 20 + pick(200);
      note("press at " + str(ptr.px) + "," + str(ptr.py) + " for " + std::to_string(hold_) + " frames");
    } else if (chance(0.05)) {
      aim();
      note("move to " + str(ptr.px) + "," + str(ptr.py));
    }
  }

  std::string real_name() {
    return std::string(c().item_list.get(1 + pick(static_cast<int>(c().item_count)), catalogue::item_name));
  }

  std::string mixed_case(std::string text) {
    for (char& ch : text) {
      if (!chance(0.3)) continue;
      if (ch >= 'a' && ch <= 'z') {
        ch = static_cast<char>(ch - 'a' + 'A');
      } else if (ch >= 'A' && ch <= 'Z') {
        ch = static_cast<char>(ch - 'A' + 'a');
      }
    }
    return text;
  }

  std::string random_bytes(int n) {
    std::string text;
    for (int k = 0; k < n; ++k) text.push_back(static_cast<char>(pick(256)));
    return text;
  }

  // Broken and whole UTF-8 sequences mixed.
  std::string utf8_mix() {
    const char* parts[] = {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF", "\x80",
                           "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "a",        " ",    "\xEF\xBB\xBF"};
    std::string text;
    const int n = 1 + pick(40);
    for (int k = 0; k < n; ++k) text.append(one_of(parts));
    if (chance(0.3)) text.push_back('\0');
    return text;
  }

  // A search text: parts of real names mostly, so that searches find things,
  // and every kind of junk.
  std::string answer_text() {
    switch (pick(12)) {
      case 0:
        return "";
      case 1:
        return std::string(static_cast<size_t>(1 + pick(5)), ' ');
      case 2:
      case 3:
      case 4: {
        const std::string name = real_name();
        const size_t from = static_cast<size_t>(pick(static_cast<int>(name.size())));
        return mixed_case(name.substr(from, static_cast<size_t>(1 + pick(static_cast<int>(name.size() - from)))));
      }
      case 5:
        return mixed_case(real_name());
      case 6:
        return random_bytes(pick(301));
      case 7:
        return utf8_mix();
      case 8:
        return real_name().substr(0, 3) + random_bytes(1 + pick(4));
      case 9:
        return c().search_word;
      case 10:
        return std::string(static_cast<size_t>(100 + pick(300)), static_cast<char>('a' + pick(26)));
      default: {
        std::string text;
        const int n = 1 + pick(20);
        for (int k = 0; k < n; ++k) text.push_back(static_cast<char>(32 + pick(95)));
        return text;
      }
    }
  }

  // Answers to the latest request, some cancelled, some late or twice, some
  // with an id that is not the latest; and now and then one nobody asked for.
  void dialog() {
    const double latest = p().dialog.latest_id;
    platform::DialogAnswer a;
    if (latest > answered_ && chance(0.08)) {
      const double r = uniform(0, 1);
      a.id = latest;
      a.status = r < 0.8;
      if (r > 0.9) {
        const double stale[] = {latest - 1, latest + 1, 0, -1, nan, 1e18, latest + 0.5};
        a.id = one_of(stale);
      }
      a.result = answer_text();
      if (chance(0.9)) answered_ = latest;
    } else if (chance(0.002)) {
      const double ids[] = {0, latest, latest - 1, latest + 1, nan, -inf};
      a.id = one_of(ids);
      a.status = chance(0.5);
      a.result = answer_text();
    } else {
      return;
    }
    note("answer id " + str(a.id) + (a.status ? " ok " : " cancelled ") + escaped(a.result));
    const std::string word = c().search_word;
    const double get_text = c().get_text, scanned = c().show_loopCount, page = c().page_item;
    c().on_dialog_answer(a);
    // Only the latest request's confirmed answer counts, and only a new term
    // restarts the listing.
    const bool takes = a.id == get_text && a.status && a.result != word;
    soak::Report r;
    if (c().search_word != (takes ? a.result : word)) r.fail("answer left the term ", escaped(c().search_word));
    if (takes &&
        (c().show_loopCount != 0 || c().item_showCount != 0 || c().is_loading_show != 1 || c().page_item != 0)) {
      r.fail("a new term did not restart the listing");
    }
    if (!takes && (c().show_loopCount != scanned || c().page_item != page))
      r.fail("an answer that does not count restarted the listing");
    handler_failure_ = r.what();
  }

  void ad_notice() {
    platform::AdNotice n;
    const double r = uniform(0, 1);
    if (r < 0.35) {
      n.type = "interstitial_load";
    } else if (r < 0.7) {
      n.type = "banner_load";
    } else {
      const char* junk[] = {
          "", "banner", "interstitial", "Banner_load", "banner_load ", "INTERSTITIAL_LOAD", "rewarded_load"};
      n.type = chance(0.8) ? std::string(one_of(junk)) : random_bytes(pick(20));
    }
    const double loaded[] = {0, 1, 1, 1, nan, inf, -inf, 2, -1, 0.5, 1.000001, 0.999999};
    n.loaded = one_of(loaded);
    note("ad notice " + escaped(n.type) + " loaded " + str(n.loaded));
    check_ad_notice(n);
  }

  // Delivers the notice and checks what it did: the first interstitial shown
  // on the start screen, a loaded banner placed on the display.
  void check_ad_notice(const platform::AdNotice& n) {
    const Controller& k = c();
    const double first = k.popLoadedFirst, pop = k.popCount, state = k.game_state, loaded = k.bannerLoaded;
    const soak::Calls calls = app_->calls;
    c().on_ad_notice(n);
    soak::Report r;
    const bool interstitial = n.type == "interstitial_load";
    const bool banner = n.type == "banner_load" && std::fabs(n.loaded - 1) < 0.00001;
    const bool shows = interstitial && first == 1 && state == 0;
    if (k.popLoadedFirst != (interstitial ? 0 : first)) r.fail("popLoadedFirst ", k.popLoadedFirst);
    if (k.popCount != (shows ? 2 : pop)) r.fail("popCount ", k.popCount, " after a notice");
    if (app_->calls.interstitial_show - calls.interstitial_show != (shows ? 1 : 0)) r.fail("interstitial shows");
    if (k.bannerLoaded != (banner ? 1 : loaded)) r.fail("bannerLoaded ", k.bannerLoaded);
    if (app_->calls.banner_move - calls.banner_move != (banner ? 1 : 0)) r.fail("banner moves");
    // Centred, also when wider than the display; a width that is not finite
    // or is negative counts as 0.
    const double w = p().display.w, x = app_->calls.banner_x, bw = p().ads.reported_banner_width;
    const double expected = w / 2 - (std::isfinite(bw) && bw >= 0 ? bw : 0) / 2;
    if (banner && x != expected) r.fail("banner placed at x ", x, " on a display ", w, " wide, banner ", bw);
    handler_failure_ = r.what();
  }

  void flip_readiness() {
    switch (pick(3)) {
      case 0:
        p().ads.interstitial_ready = !p().ads.interstitial_ready;
        note(std::string("interstitial ") + (p().ads.interstitial_ready ? "ready" : "none"));
        break;
      case 1:
        p().second_ads.ready = !p().second_ads.ready;
        note(std::string("second ") + (p().second_ads.ready ? "ready" : "none"));
        break;
      default: {
        const double widths[] = {320, 320, 0, -1, nan, inf, -inf, 1e12, 1280, 7680, 1};
        p().ads.reported_banner_width = chance(0.8) ? one_of(widths) : uniform(0, 10000);
        note("banner width " + str(p().ads.reported_banner_width));
      }
    }
  }

  void display() {
    const double r = uniform(0, 1);
    platform::ScriptedDisplay& d = p().display;
    if (r < 0.15) {
      d.w = d.h = 1;
    } else if (r < 0.3) {
      d.w = 7680, d.h = 4320;
    } else if (r < 0.45) {
      d.w = 1280, d.h = 720;
    } else if (r < 0.6) {
      d.w = 800, d.h = chance(0.5) ? 500 : 501;
    } else {
      d.w = std::floor(uniform(1, 7681));
      d.h = std::floor(uniform(1, 4321));
    }
    note("display " + str(d.w) + "x" + str(d.h));
  }

  uint64_t seed_;
  std::mt19937_64 rng_;
  std::unique_ptr<soak::App> app_;
  soak::Invariants invariants_;
  History history_;
  long frame_ = 0;
  long session_end_ = 0;
  double answered_ = 0;          // the latest request answered so far
  int hold_ = 0;                 // frames the pointer stays held
  std::string handler_failure_;  // what the last answer or notice did wrong
};

// A crash inside the app says where the run was, then goes on to the handler
// that was there before (the default one, or the sanitizer's).
const Soak* running = nullptr;
struct sigaction before_soak[NSIG];
constexpr int crash_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

extern "C" void on_crash(int signal_number) {
  if (running != nullptr) {
    const std::string text = "crash at " + running->where();
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
  }
  sigaction(signal_number, &before_soak[signal_number], nullptr);
}

// Reports crashes for one run of the soak.
class CrashReport {
 public:
  explicit CrashReport(const Soak& soak) {
    running = &soak;
    struct sigaction action {};
    action.sa_handler = on_crash;
    sigemptyset(&action.sa_mask);
    for (int s : crash_signals) sigaction(s, &action, &before_soak[s]);
  }
  ~CrashReport() {
    for (int s : crash_signals) sigaction(s, &before_soak[s], nullptr);
    running = nullptr;
  }
  CrashReport(const CrashReport&) = delete;
  CrashReport& operator=(const CrashReport&) = delete;
};

class RandomUse : public testing::TestWithParam<uint64_t> {};

TEST_P(RandomUse, InvariantsHoldEveryFrame) {
  const uint64_t seed = GetParam();
  Soak soak(seed);
  const CrashReport report(soak);
  const std::string failure = soak.run(frames_per_seed);
  EXPECT_TRUE(failure.empty()) << "seed " << seed << ", " << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::ValuesIn(seeds));

}  // namespace
