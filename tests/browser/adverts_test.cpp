// The adverts: the set-up at creation, the load notices, the first
// interstitial, the pacing over item openings, the banner's placement and
// its check. Every advert call shows as a call line of the scripted clients.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "browser/adverts.h"
#include "rig.h"

namespace {

using test::call_name;
using test::number_value;
using test::Rig;
using test::text_value;
using Names = std::vector<std::string>;

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Canvas points of the buttons the tests press.
struct Point {
  double x, y;
};
Point tile(int t) { return {250.0 + 130 * (t % 7), 240.0 + 130 * (t / 7)}; }
constexpr Point cancel_button{900, 660};
constexpr Point view_toggle{300, 660};
constexpr Point ingredient_slot[] = {{985, 280}, {985, 370}};
constexpr Point usedfor_slot[] = {{495, 280}, {495, 370}, {985, 280}, {985, 370}};

// Items of the first page of all items, by tile: item 6 has one ingredient
// pair (item 9), item 13 one use (item 671).
constexpr int tile_of_item_6 = 5;
constexpr int tile_of_item_13 = 12;

// True when text is exactly n characters, each accepted by `is`.
bool all_of_n(const std::string& text, size_t n, int (*is)(int)) {
  if (text.size() != n) return false;
  for (unsigned char ch : text) {
    if (!is(ch)) return false;
  }
  return true;
}

int is_upper_hex(int ch) { return std::isdigit(ch) || (ch >= 'A' && ch <= 'F'); }

// A unit identifier at the ad network: a prefix without digits, the
// 16-digit publisher number, a slash and the 10-digit unit number.
struct Unit {
  std::string prefix, publisher, number;
};

bool parse_unit(const std::string& id, Unit& unit) {
  const size_t digits = id.find_first_of("0123456789");
  const size_t slash = id.find('/');
  if (digits == 0 || digits == std::string::npos || slash == std::string::npos) return false;
  unit = {id.substr(0, digits), id.substr(digits, slash - digits), id.substr(slash + 1)};
  return unit.prefix.find('/') == std::string::npos && all_of_n(unit.publisher, 16, isdigit) &&
         all_of_n(unit.number, 10, isdigit);
}

// The calls that show, load or ask for an interstitial or the second
// network's advert.
bool is_interstitial_call(const std::string& name) {
  static const std::set<std::string> names{"interstitial_load", "interstitial_status", "interstitial_show",
                                           "second_ready", "second_show"};
  return names.count(name) > 0;
}

bool is_ad_call(const std::string& name) {
  return is_interstitial_call(name) || name.rfind("banner_", 0) == 0 || name.rfind("ads_", 0) == 0 ||
         name == "second_init";
}

class Adverts : public testing::Test {
 protected:
  // The names of the advert calls since calls were last cleared.
  Names ad_calls() const { return names_if(is_ad_call); }
  Names interstitial_calls() const { return names_if(is_interstitial_call); }

  Names names_if(bool (*keep)(const std::string&)) const {
    Names out;
    for (const std::string& l : rig.calls) {
      const std::string n = call_name(l);
      if (keep(n)) out.push_back(n);
    }
    return out;
  }

  // The lines of the calls named `name`, in order.
  std::vector<std::string> lines_of(const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& l : rig.calls) {
      if (call_name(l) == name) out.push_back(l);
    }
    return out;
  }

  void notice(const std::string& type, double loaded) { rig.c->on_ad_notice(platform::AdNotice{type, loaded}); }

  // A few frames into the start screen, well before its end.
  void into_start_screen() {
    for (int k = 0; k < 10; ++k) rig.frame();
    ASSERT_EQ(rig.c->game_start, 0);
  }

  // Frames up to and including the one whose start-screen tick ends the
  // start screen (and runs the first-interstitial fallback).
  void end_start_screen() {
    for (int k = 0; k < 1000 && rig.c->game_start == 0; ++k) rig.frame();
    ASSERT_EQ(rig.c->game_start, 1);
  }

  void tap(Point p) { rig.tap(p.x, p.y); }

  // Opens the item on a tile of the current page and closes it again;
  // returns the advert calls of the opening.
  Names open_and_close(int t) {
    rig.calls.clear();
    tap(tile(t));
    EXPECT_EQ(rig.c->view_craft, 1) << "tile " << t << " opened nothing";
    const Names made = interstitial_calls();
    tap(cancel_button);
    EXPECT_EQ(rig.c->view_craft, 0);
    return made;
  }

  // Lists only the items whose names hold `term`, through the search dialog.
  void search_for(const std::string& term) {
    rig.search(term);
    rig.run_listing();
    ASSERT_EQ(rig.c->is_loading_show, 0);
  }

  // Frames of one second each until the banner check timer fires once.
  void next_banner_check() {
    const double due = rig.c->time_controller[1].time_passed;
    for (int k = 0; k < 100 && rig.c->time_controller[1].time_passed == due; ++k) rig.frame(1000);
    ASSERT_NE(rig.c->time_controller[1].time_passed, due) << "the banner check timer never fired";
  }

  // The x of the last banner move, and checks that its y is 0.
  double last_banner_x() const {
    const std::vector<std::string> moves = lines_of("banner_move");
    if (moves.empty()) {
      ADD_FAILURE() << "no banner_move";
      return not_a_number;
    }
    EXPECT_EQ(number_value(moves.back(), "y"), 0) << moves.back();
    return number_value(moves.back(), "x");
  }

  Rig rig;
};

// --- the ad set-up ---------------------------------------------------------

TEST_F(Adverts, SetUpIsTheCreationsLastStepInItsOrder) {
  Names all;
  for (const std::string& l : rig.calls) {
    all.push_back(call_name(l));
    EXPECT_NE(l.find("\"frame\":0,"), std::string::npos) << l;
  }
  EXPECT_EQ(all, (Names{"settings_read", "ads_test", "ads_init", "ads_test", "interstitial_load", "second_init"}))
      << "after the sound setting, the creation's last calls";

  EXPECT_EQ(rig.c->popCount, 5);
  EXPECT_EQ(rig.c->popLoadedFirst, 1);
  EXPECT_EQ(rig.c->bannerLoaded, 0);
  EXPECT_EQ(rig.c->bannerTimer, 0);
}

TEST_F(Adverts, IdentifiersHaveTheirFormsAndPassUnchanged) {
  ASSERT_EQ(rig.calls.size(), 6u);
  const std::string device = text_value(rig.calls[1], "device");
  const std::string interstitial = text_value(rig.calls[2], "unit");
  const std::string app = text_value(rig.calls[5], "app");
  // The creation's call lines, whole.
  const std::string head = "{\"frame\":0,\"call\":";
  EXPECT_EQ(rig.calls[1], head + "\"ads_test\",\"flag\":1,\"device\":\"" + device + "\"}");
  EXPECT_EQ(rig.calls[2], head + "\"ads_init\",\"unit\":\"" + interstitial + "\"}");
  EXPECT_EQ(rig.calls[3], rig.calls[1]) << "test adverts once more, for the same device";
  EXPECT_EQ(rig.calls[4], head + "\"interstitial_load\"}");
  EXPECT_EQ(rig.calls[5], head + "\"second_init\",\"app\":\"" + app + "\"}");

  EXPECT_TRUE(all_of_n(device, 16, is_upper_hex)) << device;
  EXPECT_TRUE(all_of_n(app, 7, isdigit)) << app;
  Unit init;
  EXPECT_TRUE(parse_unit(interstitial, init)) << interstitial;
  EXPECT_EQ(device, rig.c->deviceID);
  EXPECT_EQ(interstitial, rig.c->initID);
  EXPECT_EQ(app, rig.c->secondID);

  // The banner unit, passed with the size code 1 on entry to the browser
  // screen: the interstitial unit's prefix and publisher, its own number.
  rig.to_browser();
  const std::vector<std::string> adds = lines_of("banner_add");
  ASSERT_EQ(adds.size(), 1u);
  const std::string banner = text_value(adds[0], "unit");
  EXPECT_EQ(number_value(adds[0], "size"), 1) << adds[0];
  Unit unit;
  ASSERT_TRUE(parse_unit(banner, unit)) << banner;
  EXPECT_EQ(unit.prefix, init.prefix);
  EXPECT_EQ(unit.publisher, init.publisher) << "publisher number shared by both units";
  EXPECT_NE(unit.number, init.number) << "each unit its own number";
  EXPECT_EQ(banner, rig.c->bannerID);
}

// --- the first interstitial ------------------------------------------------

class NoticeDuringStartScreen : public Adverts, public testing::WithParamInterface<double> {};

// The first interstitial notice shows it at once, whatever its "loaded";
// the end of the start screen then asks nothing, even with both ready; the
// third opening shows the next advert.
TEST_P(NoticeDuringStartScreen, ShowsAtOnceAndTheEndOfTheStartScreenTriesNothing) {
  into_start_screen();
  rig.calls.clear();
  notice("interstitial_load", GetParam());
  EXPECT_EQ(ad_calls(), Names{"interstitial_show"}) << "shown without asking the status";
  EXPECT_EQ(rig.c->popCount, 2);
  EXPECT_EQ(rig.c->popLoadedFirst, 0);

  rig.platform.ads.interstitial_ready = true;
  rig.platform.second_ads.ready = true;
  rig.calls.clear();
  end_start_screen();
  EXPECT_EQ(interstitial_calls(), Names{});
  EXPECT_EQ(rig.c->popCount, 2);

  rig.to_browser();
  rig.platform.ads.interstitial_ready = false;
  EXPECT_EQ(open_and_close(0), (Names{"interstitial_status", "interstitial_load"}));
  EXPECT_EQ(open_and_close(0), Names{});
  rig.platform.ads.interstitial_ready = true;
  EXPECT_EQ(open_and_close(0), (Names{"interstitial_status", "interstitial_show"}));
  EXPECT_EQ(rig.c->popCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Loaded, NoticeDuringStartScreen, testing::Values(1.0, 0.0),
                         [](const testing::TestParamInfo<double>& p) {
                           return "loaded_" + std::to_string(static_cast<int>(p.param));
                         });

struct LateNotice {
  const char* name;
  bool advert_at_end;    // whether the end of the start screen showed one
  int frames_after_end;  // after the frame of the last tick
  double game_state;     // when the notice comes
};

void PrintTo(const LateNotice& c, std::ostream* os) { *os << c.name; }

class NoticeAfterStartScreen : public Adverts, public testing::WithParamInterface<LateNotice> {};

TEST_P(NoticeAfterStartScreen, ChangesNothing) {
  const LateNotice& tc = GetParam();
  rig.platform.second_ads.ready = tc.advert_at_end;
  end_start_screen();
  for (int k = 0; k < tc.frames_after_end; ++k) rig.frame();
  rig.platform.ads.interstitial_ready = true;
  ASSERT_EQ(rig.c->game_state, tc.game_state);
  const double pop = rig.c->popCount;
  EXPECT_EQ(pop, tc.advert_at_end ? 2 : 5);
  rig.calls.clear();
  notice("interstitial_load", 1);
  EXPECT_EQ(ad_calls(), Names{});
  EXPECT_EQ(rig.c->popCount, pop);
  EXPECT_EQ(rig.c->popLoadedFirst, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, NoticeAfterStartScreen,
    testing::Values(LateNotice{"transition_starts_nothing_shown", false, 0, 0},
                    LateNotice{"transition_last_start_screen_frame", false, 8, 0},
                    LateNotice{"transition_after_an_advert", true, 4, 0},
                    LateNotice{"transition_first_browser_frame", false, 9, 1},
                    LateNotice{"browser_screen", false, 30, 1}),
    [](const testing::TestParamInfo<LateNotice>& p) { return std::string(p.param.name); });

struct Fallback {
  const char* name;
  bool interstitial_ready, second_ready;
  Names calls;
  double popCount;
};

void PrintTo(const Fallback& c, std::ostream* os) { *os << c.name; }

class FirstInterstitialFallback : public Adverts, public testing::WithParamInterface<Fallback> {};

TEST_P(FirstInterstitialFallback, ShowsTheFirstReadyAdvert) {
  const Fallback& tc = GetParam();
  rig.platform.ads.interstitial_ready = tc.interstitial_ready;
  rig.platform.second_ads.ready = tc.second_ready;
  rig.calls.clear();
  end_start_screen();
  EXPECT_EQ(ad_calls(), tc.calls);
  EXPECT_EQ(rig.c->popCount, tc.popCount);
  EXPECT_EQ(rig.c->popLoadedFirst, 0);
  EXPECT_EQ(rig.c->game_state_change, 1) << "in the firing that requests the browser screen";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FirstInterstitialFallback,
    testing::Values(
        Fallback{"interstitial_ready", true, true, {"interstitial_status", "interstitial_show"}, 2},
        Fallback{"second_network_ready", false, true, {"interstitial_status", "second_ready", "second_show"}, 2},
        Fallback{"neither_ready", false, false, {"interstitial_status", "second_ready"}, 5}),
    [](const testing::TestParamInfo<Fallback>& p) { return std::string(p.param.name); });

// --- the pacing over item openings -----------------------------------------

struct Opening {
  bool interstitial_ready, second_ready;
  Names calls;  // the opening's interstitial and second-network calls
  double popCount;  // after it
};

// From an end of the start screen that showed nothing (popCount 5), with the
// readiness changing from one opening to the next.
TEST_F(Adverts, PacingRhythmOverTwelveOpenings) {
  const Names nothing_ready{"interstitial_status", "second_ready"};
  const Names shows_second{"interstitial_status", "second_ready", "second_show"};
  const Names shows_interstitial{"interstitial_status", "interstitial_show"};
  const Opening table[] = {
      {false, false, nothing_ready, 5},                                   // due, nothing ready
      {false, false, nothing_ready, 5},                                   // tries again, no load
      {false, true, shows_second, 1},                                     // the second network's advert
      {true, false, {}, 2},                                               // 1 -> 2 asks nothing
      {false, false, {"interstitial_status", "interstitial_load"}, 3},    // 2, not ready: a load
      {true, true, {}, 4},                                                // 3 -> 4 asks nothing
      {true, true, shows_interstitial, 1},                                // due: the interstitial first
      {false, false, {}, 2},
      {true, false, {"interstitial_status"}, 3},                          // 2, ready: no load
      {false, false, {}, 4},
      {false, false, nothing_ready, 4},                                   // due, nothing ready
      {false, true, shows_second, 1},
  };
  rig.to_browser();
  ASSERT_EQ(rig.c->popCount, 5);
  int n = 0;
  for (const Opening& o : table) {
    SCOPED_TRACE("opening " + std::to_string(++n));
    rig.platform.ads.interstitial_ready = o.interstitial_ready;
    rig.platform.second_ads.ready = o.second_ready;
    EXPECT_EQ(open_and_close(0), o.calls);
    EXPECT_EQ(rig.c->popCount, o.popCount);
  }
}

TEST_F(Adverts, NoLoadWhileNothingIsReadyAboveThree) {
  rig.to_browser();
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(open_and_close(k), (Names{"interstitial_status", "second_ready"})) << "opening " << k + 1;
    EXPECT_EQ(rig.c->popCount, 5);
  }
}

struct NoOpening {
  const char* name;
  const char* search;             // the term listed first; "" for all items
  int open_first;                 // the tile opened first, or -1
  bool used_for_view;             // toggle to the used-for view first
  Point release;                  // where the release falls that opens nothing
};

void PrintTo(const NoOpening& c, std::ostream* os) { *os << c.name; }

class ReleaseThatOpensNothing : public Adverts, public testing::WithParamInterface<NoOpening> {};

// With popCount at 2 after the first interstitial, any opening would change
// it and ask the interstitial status.
TEST_P(ReleaseThatOpensNothing, LeavesThePacingAlone) {
  const NoOpening& tc = GetParam();
  into_start_screen();
  notice("interstitial_load", 1);
  rig.to_browser();
  if (*tc.search != '\0') search_for(tc.search);
  if (tc.open_first >= 0) {
    tap(tile(tc.open_first));
    ASSERT_EQ(rig.c->view_craft, 1);
  }
  if (tc.used_for_view) tap(view_toggle);
  const double pop = rig.c->popCount;
  const double item = rig.c->active_item;
  rig.calls.clear();
  tap(tc.release);
  EXPECT_EQ(rig.c->popCount, pop);
  EXPECT_EQ(rig.c->active_item, item);
  EXPECT_EQ(ad_calls(), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseThatOpensNothing,
    testing::Values(NoOpening{"tile_past_the_list", "tackle bag", -1, false, tile(1)},
                    NoOpening{"empty_ingredient_slot", "", tile_of_item_6, false, ingredient_slot[1]},
                    NoOpening{"empty_usedfor_slot", "", tile_of_item_13, true, usedfor_slot[1]},
                    NoOpening{"unlinked_ingredient", "tackle bag", 0, false, ingredient_slot[0]}),
    [](const testing::TestParamInfo<NoOpening>& p) { return std::string(p.param.name); });

// From popCount 3 with both adverts ready, a jump counted twice would show
// one; counted once it only raises popCount to 4.
TEST_F(Adverts, AJumpCountsAsOneOpening) {
  into_start_screen();
  notice("interstitial_load", 1);
  rig.to_browser();
  tap(tile(tile_of_item_6));
  ASSERT_EQ(rig.c->active_item, 6);
  ASSERT_EQ(rig.c->popCount, 3);

  rig.platform.ads.interstitial_ready = true;
  rig.platform.second_ads.ready = true;
  rig.calls.clear();
  tap(ingredient_slot[0]);
  EXPECT_EQ(rig.c->active_item, 9);
  EXPECT_EQ(rig.c->popCount, 4);
  EXPECT_EQ(interstitial_calls(), Names{});

  // A jump from the used-for view, now due: one advert.
  tap(view_toggle);
  tap(usedfor_slot[0]);
  EXPECT_EQ(rig.c->active_item, 6);
  EXPECT_EQ(rig.c->popCount, 1);
  EXPECT_EQ(interstitial_calls(), (Names{"interstitial_status", "interstitial_show"}));
}

// --- the banner ------------------------------------------------------------

struct Placement {
  const char* name;
  double display_w;
  double banner_w;  // as the client reports it
  double x;
};

void PrintTo(const Placement& c, std::ostream* os) { *os << c.name; }

class BannerPlacement : public Adverts, public testing::WithParamInterface<Placement> {};

// Centred at the top edge, unrounded, for every finite width: one wider than
// the display is cut on both sides. A width that is not finite or is negative
// counts as 0.
TEST_P(BannerPlacement, CentredAtTheTopEdge) {
  const Placement& tc = GetParam();
  rig.to_browser();
  rig.platform.display.w = tc.display_w;
  rig.platform.ads.reported_banner_width = tc.banner_w;
  rig.calls.clear();
  notice("banner_load", 1);
  EXPECT_EQ(ad_calls(), (Names{"banner_width", "banner_move"}));
  const double x = last_banner_x();
  EXPECT_EQ(x, tc.x);
  EXPECT_EQ(rig.c->bannerLoaded, 1);
  EXPECT_EQ(rig.c->bannerTimer, 0);
  EXPECT_EQ(browser::banner_x(tc.display_w, tc.banner_w), tc.x);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, BannerPlacement,
    testing::Values(Placement{"display_800", 800, 320, 240}, Placement{"display_801", 801, 320, 240.5},
                    Placement{"display_1280", 1280, 320, 480}, Placement{"as_wide_as_the_display", 800, 800, 0},
                    Placement{"zero", 800, 0, 400}, Placement{"negative", 800, -320, 400},
                    Placement{"nan", 800, not_a_number, 400}, Placement{"plus_infinity", 800, infinity, 400},
                    Placement{"minus_infinity", 800, -infinity, 400},
                    Placement{"wider_than_the_display", 800, 801, -0.5},
                    Placement{"cut_on_both_sides", 300, 320, -10}, Placement{"huge", 800, 1e300, 400 - 0.5e300},
                    Placement{"largest", 800, std::numeric_limits<double>::max(),
                              400 - std::numeric_limits<double>::max() / 2}),
    [](const testing::TestParamInfo<Placement>& p) { return std::string(p.param.name); });

// The notice reads the display's width when it comes, not at creation.
TEST_F(Adverts, BannerPlacementReadsTheDisplayWhenTheNoticeComes) {
  rig.to_browser();
  rig.platform.display.w = 800;
  rig.calls.clear();
  notice("banner_load", 1);
  EXPECT_EQ(last_banner_x(), 240);
  rig.platform.display.w = 801;
  notice("banner_load", 1);
  EXPECT_EQ(last_banner_x(), 240.5);
}

// A loaded banner is counted at ten checks and removed at the eleventh; every
// later check removes it again and none asks for a new one.
TEST_F(Adverts, BannerCountsTenChecksThenIsRemovedForGood) {
  rig.to_browser();
  EXPECT_EQ(rig.count_calls("banner_add"), 1u) << "on entry";
  notice("banner_load", 1);
  rig.calls.clear();
  for (int k = 1; k <= 10; ++k) {
    next_banner_check();
    EXPECT_EQ(rig.c->bannerTimer, k);
    EXPECT_EQ(rig.c->bannerLoaded, 1);
  }
  EXPECT_EQ(ad_calls(), Names{}) << "counting calls nothing";
  for (int k = 11; k <= 16; ++k) {
    SCOPED_TRACE("check " + std::to_string(k));
    rig.calls.clear();
    next_banner_check();
    EXPECT_EQ(ad_calls(), Names{"banner_remove"});
    EXPECT_EQ(rig.c->bannerLoaded, 0);
    EXPECT_EQ(rig.c->bannerTimer, 10);
    // A stray load notice places it again; the next check removes it.
    if (k == 13) notice("banner_load", 1);
  }
  EXPECT_GT(rig.c->time_epoch, 0u) << "the checks ran on across a wrap of the clock";
}

struct DisplayHeight {
  double h;
  size_t adds_per_check;
};

void PrintTo(const DisplayHeight& c, std::ostream* os) { *os << "height " << c.h; }

class BannerCheckDisplayHeight : public Adverts, public testing::WithParamInterface<DisplayHeight> {};

// Checks without a loaded banner ask for one on a display more than 500
// pixels high and are not counted; the entry request is made on any display.
TEST_P(BannerCheckDisplayHeight, RequestsOnlyAbove500) {
  rig.platform.display.h = GetParam().h;
  rig.to_browser();
  EXPECT_EQ(lines_of("banner_add").size(), 1u) << "the request on entry";
  rig.calls.clear();
  for (int k = 0; k < 3; ++k) next_banner_check();
  EXPECT_EQ(rig.count_calls("banner_add"), 3 * GetParam().adds_per_check);
  EXPECT_EQ(rig.count_calls("banner_remove"), 0u);
  EXPECT_EQ(rig.c->bannerTimer, 0);
}

INSTANTIATE_TEST_SUITE_P(Heights, BannerCheckDisplayHeight,
                         testing::Values(DisplayHeight{500, 0}, DisplayHeight{501, 1}),
                         [](const testing::TestParamInfo<DisplayHeight>& p) {
                           return "height_" + std::to_string(static_cast<int>(p.param.h));
                         });

// The check reads the display's height at each firing.
TEST_F(Adverts, BannerCheckReadsTheDisplayHeightAtEachFiring) {
  rig.to_browser();
  rig.calls.clear();
  next_banner_check();
  rig.platform.display.h = 500;
  next_banner_check();
  rig.platform.display.h = 720;
  next_banner_check();
  EXPECT_EQ(rig.count_calls("banner_add"), 2u);
}

struct EntryCase {
  const char* name;
  bool notice_before;  // a banner notice during the start screen
  double loaded;
  size_t entry_adds;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class BannerOnEntry : public Adverts, public testing::WithParamInterface<EntryCase> {};

TEST_P(BannerOnEntry, RequestedOnlyWhenNoneIsLoaded) {
  const EntryCase& tc = GetParam();
  into_start_screen();
  if (tc.notice_before) notice("banner_load", tc.loaded);
  rig.calls.clear();
  end_start_screen();
  for (int k = 0; k < 8; ++k) rig.frame();
  EXPECT_EQ(rig.count_calls("banner_add"), 0u) << "not before the state becomes 1";
  rig.frame();
  ASSERT_EQ(rig.c->game_state, 1);
  EXPECT_EQ(rig.count_calls("banner_add"), tc.entry_adds) << "in the frame the state becomes 1";
  rig.to_browser();
  EXPECT_EQ(rig.count_calls("banner_add"), tc.entry_adds) << "once";
}

INSTANTIATE_TEST_SUITE_P(Cases, BannerOnEntry,
                         testing::Values(EntryCase{"no_notice", false, 0, 1}, EntryCase{"failed_load", true, 0, 1},
                                         EntryCase{"banner_loaded", true, 1, 0}),
                         [](const testing::TestParamInfo<EntryCase>& p) { return std::string(p.param.name); });

// Two requests out before the first notice: the second notice places the
// banner again and bannerTimer goes on counting from the first.
TEST_F(Adverts, SecondBannerNoticeReplacesWithoutResettingTheCount) {
  rig.to_browser();
  notice("banner_load", 1);
  for (int k = 0; k < 3; ++k) next_banner_check();
  ASSERT_EQ(rig.c->bannerTimer, 3);
  rig.platform.display.w = 801;
  rig.calls.clear();
  notice("banner_load", 1);
  EXPECT_EQ(ad_calls(), (Names{"banner_width", "banner_move"}));
  EXPECT_EQ(last_banner_x(), 240.5);
  EXPECT_EQ(rig.c->bannerTimer, 3);
  EXPECT_EQ(rig.c->bannerLoaded, 1);
  for (int k = 0; k < 7; ++k) next_banner_check();
  EXPECT_EQ(rig.c->bannerTimer, 10);
  rig.calls.clear();
  next_banner_check();
  EXPECT_EQ(ad_calls(), Names{"banner_remove"});
}

// --- notices from outside --------------------------------------------------

struct BadNotice {
  const char* name;
  std::string type;
  double loaded;
};

void PrintTo(const BadNotice& c, std::ostream* os) { *os << c.name; }

class UnusableNotice : public Adverts, public testing::WithParamInterface<BadNotice> {};

// Delivered during the start screen, where an interstitial notice would act
// and a banner notice would place the banner.
TEST_P(UnusableNotice, ChangesNothing) {
  const BadNotice& tc = GetParam();
  into_start_screen();
  rig.calls.clear();
  notice(tc.type, tc.loaded);
  EXPECT_EQ(ad_calls(), Names{});
  EXPECT_EQ(rig.c->popCount, 5);
  EXPECT_EQ(rig.c->popLoadedFirst, 1);
  EXPECT_EQ(rig.c->bannerLoaded, 0);
  EXPECT_EQ(rig.c->bannerTimer, 0);

  // The first real interstitial notice still counts as the first.
  notice("interstitial_load", 1);
  EXPECT_EQ(rig.c->popCount, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, UnusableNotice,
    testing::Values(BadNotice{"empty_type", "", 1}, BadNotice{"unknown_type", "rewarded_load", 1},
                    BadNotice{"other_case", "Interstitial_Load", 1},
                    BadNotice{"trailing_space", "interstitial_load ", 1},
                    BadNotice{"embedded_nul", std::string("interstitial_load\0x", 19), 1},
                    BadNotice{"control_and_high_bytes", std::string("\x01\xff\xfe\n\"\\", 6), 1},
                    BadNotice{"long_type", std::string(100000, 'b'), 1},
                    BadNotice{"banner_failed", "banner_load", 0}, BadNotice{"banner_nan", "banner_load", not_a_number},
                    BadNotice{"banner_half", "banner_load", 0.5}, BadNotice{"banner_minus_one", "banner_load", -1},
                    BadNotice{"banner_infinity", "banner_load", infinity}, BadNotice{"banner_two", "banner_load", 2}),
    [](const testing::TestParamInfo<BadNotice>& p) { return std::string(p.param.name); });

}  // namespace
