// The window's ad stand-ins: load timing on the window clock, the "Ready"
// rule, the notice queue, the banner's placement kept inside the display,
// the full-window advert's closing and its hold on the pointer, and what they
// draw.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/sdl/ad_standins.h"
#include "platform/sdl/png_shot.h"
#include "platform/sdl/window.h"

namespace {

using platform::AdNotice;
using platform::sdl::AdBox;
using platform::sdl::AdCover;
using platform::sdl::AdTiming;
using platform::sdl::StandinAdNetwork;
using platform::sdl::StandinSecondAdNetwork;
using Kind = AdCover::Kind;

// Time moves only when a test writes ms, so a delay can be checked to the exact millisecond with
// no waiting.
struct FakeClock final : platform::Clock {
  uint64_t ms = 0;
  uint64_t millis() const override { return ms; }
};

// Both stand-ins on one clock, as the window has them.
struct Ads {
  FakeClock clock;
  // Members are built in the order they are declared, so clock has to stand before cover, and both
  // before the two networks that take them as constructor arguments.
  AdCover cover{clock};
  StandinAdNetwork first{clock, cover};
  StandinSecondAdNetwork second{clock, cover};
};

// Returns the notice types in queue order, so that one comparison checks both what arrived and in
// which order. The loaded flag is checked here too, with EXPECT and not ASSERT, because an ASSERT
// can only be used in a function returning void.
std::vector<std::string> types(const std::vector<AdNotice>& notices) {
  std::vector<std::string> out;
  for (const AdNotice& n : notices) {
    EXPECT_EQ(n.loaded, 1) << n.type;
    out.push_back(n.type);
  }
  return out;
}

SDL_Event event_of(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  // The zeroed event would carry button 0, which is no SDL button, so a press or release has to
  // name the left one.
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) e.button.button = SDL_BUTTON_LEFT;
  return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// SDL_Event is a union whose motion and button parts lay out their fields differently, so the
// coordinates must be written through the part that matches the type.
SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e = event_of(type);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.x = x, e.button.y = y;
  }
  return e;
}

TEST(StandinAdNetwork, LoadsEndAfterTheDelayAndQueueOneNoticeEach) {
  Ads ads;
  ads.first.load_interstitial();
  ads.clock.ms = 100;
  // Asked for 100 ms after the interstitial, so the loads end apart: the interstitial at
  // load_delay_ms, the banners at load_delay_ms + 100.
  ads.first.add_banner("unit", 1);
  ads.first.add_banner("unit", 1);  // a second request before the first ended

  ads.clock.ms = AdTiming::load_delay_ms - 1;
  EXPECT_TRUE(ads.first.take_notices().empty());
  EXPECT_EQ(ads.first.interstitial_status(), "Not ready") << "not before its load has ended";

  ads.clock.ms = AdTiming::load_delay_ms;
  EXPECT_EQ(types(ads.first.take_notices()), std::vector<std::string>{"interstitial_load"});
  EXPECT_EQ(ads.first.interstitial_status(), "Ready");

  ads.clock.ms = 10 * AdTiming::load_delay_ms;  // a long gap between frames
  // Both banner requests give a notice of their own: the second is not merged into the first, and
  // a clock jump past both due times loses neither.
  EXPECT_EQ(types(ads.first.take_notices()), (std::vector<std::string>{"banner_load", "banner_load"}));
  EXPECT_TRUE(ads.first.take_notices().empty()) << "each notice is handed out once";
}

TEST(StandinAdNetwork, ReadyOnlyWhileALoadedInterstitialIsUnshown) {
  Ads ads;
  ads.first.show_interstitial();
  EXPECT_EQ(ads.cover.kind(), Kind::none) << "nothing loaded: nothing shown";

  ads.first.load_interstitial();
  ads.clock.ms = AdTiming::load_delay_ms;
  // The notices are taken between the clock step and the show, so the show is tried once the load
  // has ended and been reported.
  ads.first.take_notices();
  ads.first.show_interstitial();
  EXPECT_EQ(ads.cover.kind(), Kind::interstitial);
  EXPECT_EQ(ads.first.interstitial_status(), "Not ready") << "showing uses it up";

  // The first advert has to run out its time here. Were it still up, kind() would say interstitial
  // whatever the second show did.
  ads.clock.ms += AdTiming::cover_time_ms;
  ads.first.show_interstitial();
  EXPECT_EQ(ads.cover.kind(), Kind::none) << "a second show without a new load does nothing";
}

TEST(StandinAdNetwork, TheBannerShowsOnceLoadedAndMovedAndGoesWhenRemoved) {
  Ads ads;
  AdBox box{};
  EXPECT_EQ(ads.first.banner_width(), 320);
  ads.first.move_banner(480, 0);
  EXPECT_FALSE(ads.first.banner_box(1280, 720, &box)) << "moved but not added";

  ads.first.add_banner("unit", 1);
  ads.clock.ms = AdTiming::load_delay_ms;
  ads.first.take_notices();
  // A move made before the banner has loaded is not remembered for it. The same coordinates have
  // to be given again afterwards, which is what the next call does.
  EXPECT_FALSE(ads.first.banner_box(1280, 720, &box)) << "loaded: the old move does not place it";
  ads.first.move_banner(480, 0);
  // ASSERT ends the test when there is no box, since the coordinates below would then say nothing
  // about the banner.
  ASSERT_TRUE(ads.first.banner_box(1280, 720, &box));
  EXPECT_DOUBLE_EQ(box.x1, 480);
  EXPECT_DOUBLE_EQ(box.y1, 0);
  EXPECT_DOUBLE_EQ(box.x2, 800);
  EXPECT_DOUBLE_EQ(box.y2, StandinAdNetwork::banner_height_px);

  ads.first.remove_banner();
  EXPECT_FALSE(ads.first.banner_box(1280, 720, &box));
  ads.first.remove_banner();  // again, with none shown: nothing
  EXPECT_FALSE(ads.first.banner_box(1280, 720, &box));
}

TEST(StandinAdNetwork, RemovingDropsABannerLoadUnderWay) {
  Ads ads;
  ads.first.add_banner("unit", 1);
  // The interstitial load serves as a control: its notice proves that the due time was reached and
  // that removing the banner dropped the banner's load alone. An empty list would not tell these
  // apart.
  ads.first.load_interstitial();
  ads.first.remove_banner();
  ads.clock.ms = AdTiming::load_delay_ms;
  EXPECT_EQ(types(ads.first.take_notices()), std::vector<std::string>{"interstitial_load"});
}

TEST(StandinAdNetwork, TheBannerStaysWhollyInsideTheDisplay) {
  const double inf = std::numeric_limits<double>::infinity();
  // Every ordered comparison with NaN is false, so a plain range check cannot be relied on to
  // catch it. It gets a case of its own.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    double x, y, display_w, display_h;
    double want_x, want_y;
  };
  // The largest origin that fits is the display less the banner: 1280 - 320 = 960 across and 720 -
  // 50 = 670 down, so 961,671 is pulled back to 960,670. A huge finite value goes to that same
  // corner, but a NaN or an infinity of either sign gives 0. On the 200 by 30 display the limit is
  // negative (200 - 320 = -120), and 0 wins.
  const Case cases[] = {
      {"centred at the top", 480, 0, 1280, 720, 480, 0},
      {"half a pixel", 240.5, 0, 801, 600, 240.5, 0},
      {"at the right edge exactly", 960, 670, 1280, 720, 960, 670},
      {"past the right and bottom edges", 961, 671, 1280, 720, 960, 670},
      {"far off the left and top", -1e9, -50, 1280, 720, 0, 0},
      {"huge", 1e308, 1e308, 1280, 720, 960, 670},
      {"not a number", nan, nan, 1280, 720, 0, 0},
      {"infinite", inf, -inf, 1280, 720, 0, 0},
      {"a display narrower and lower than the banner", 100, 100, 200, 30, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ads ads;
    ads.first.add_banner("unit", 1);
    ads.clock.ms = AdTiming::load_delay_ms;
    ads.first.take_notices();
    // The move follows the load, as a move made earlier would not place the banner.
    ads.first.move_banner(c.x, c.y);
    AdBox box{};
    ASSERT_TRUE(ads.first.banner_box(c.display_w, c.display_h, &box));
    EXPECT_DOUBLE_EQ(box.x1, c.want_x);
    EXPECT_DOUBLE_EQ(box.y1, c.want_y);
    // The width stays 320 in every case, even on the display 200 wide: the banner is shifted to
    // fit and never shrunk.
    EXPECT_DOUBLE_EQ(box.x2 - box.x1, 320);
  }
}

TEST(StandinAdNetwork, APlacementFollowsTheDisplayAsItChanges) {
  Ads ads;
  ads.first.add_banner("unit", 1);
  ads.clock.ms = AdTiming::load_delay_ms;
  ads.first.take_notices();
  // The place asked for is kept as given and fitted to the display on each banner_box call. At
  // 1000 wide the limit is 1000 - 320 = 680; at 1600 it is 1280, so 900 fits again. Storing the
  // fitted value would leave the banner at 680.
  ads.first.move_banner(900, 0);
  AdBox box{};
  ASSERT_TRUE(ads.first.banner_box(1000, 600, &box));
  EXPECT_DOUBLE_EQ(box.x1, 680) << "kept inside a window made narrower";
  ASSERT_TRUE(ads.first.banner_box(1600, 900, &box));
  EXPECT_DOUBLE_EQ(box.x1, 900) << "and back where it was asked to be once there is room";
}

TEST(StandinSecondAdNetwork, ReadyFromAWhileAfterInitAndAfterEachShow) {
  Ads ads;
  EXPECT_EQ(ads.second.advert_ready(), 0) << "before init";
  ads.second.show_advert();
  EXPECT_EQ(ads.cover.kind(), Kind::none);

  // Starting from 1000 and not 0 shows that the wait is counted from init, not from the clock's
  // zero.
  ads.clock.ms = 1000;
  ads.second.init("1234567");
  ads.clock.ms = 1000 + AdTiming::second_ready_ms - 1;
  EXPECT_EQ(ads.second.advert_ready(), 0);
  // A refused show must not restart the wait either: one millisecond later the advert is ready on
  // its first schedule.
  ads.second.show_advert();
  EXPECT_EQ(ads.cover.kind(), Kind::none) << "not ready: nothing shown";

  ads.clock.ms = 1000 + AdTiming::second_ready_ms;
  EXPECT_EQ(ads.second.advert_ready(), 1);
  ads.second.show_advert();
  EXPECT_EQ(ads.cover.kind(), Kind::second);
  EXPECT_EQ(ads.second.advert_ready(), 0);

  // A show that succeeds uses the advert up and starts the next wait by itself, with no second
  // init.
  ads.clock.ms += AdTiming::second_ready_ms;
  EXPECT_EQ(ads.second.advert_ready(), 1);
}

TEST(AdCover, ClosesOnAPressOnEscapeOrAfterAWhileAndTakesEveryInputMeanwhile) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    uint64_t later_ms;  // clock advance after the events
    bool still_up;
  };
  // A list with more than one event holds none that closes the cover, because an event after the
  // closing one would no longer be taken. The last two cases fix the boundary: still up at
  // cover_time_ms - 1, down at exactly cover_time_ms.
  const Case cases[] = {
      {"a mouse press", {event_of(SDL_MOUSEBUTTONDOWN)}, 0, false},
      {"a touch", {event_of(SDL_FINGERDOWN)}, 0, false},
      {"Escape", {key(SDLK_ESCAPE)}, 0, false},
      {"a held Escape's repeat", {key(SDLK_ESCAPE, 1)}, 0, true},
      {"another key", {key(SDLK_a)}, 0, true},
      {"moves and a release", {event_of(SDL_MOUSEMOTION), event_of(SDL_MOUSEBUTTONUP), event_of(SDL_FINGERMOTION)}, 0, true},
      {"text typed", {event_of(SDL_TEXTINPUT)}, 0, true},
      {"just before the time is up", {}, AdTiming::cover_time_ms - 1, true},
      {"the time is up", {}, AdTiming::cover_time_ms, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeClock clock;
    // A clock that does not start at 0 shows that the time up is counted from show().
    clock.ms = 7000;
    AdCover cover(clock);
    cover.show(Kind::interstitial);
    // The event that closes the cover is itself reported as taken, so it is not passed on to what
    // lies beneath.
    for (const SDL_Event& e : c.events) EXPECT_TRUE(cover.handle_event(e)) << "taken while up";
    clock.ms += c.later_ms;
    EXPECT_EQ(cover.is_up(), c.still_up);
    if (!c.still_up) {
      EXPECT_FALSE(cover.handle_event(event_of(SDL_MOUSEBUTTONDOWN))) << "down: it takes nothing";
    }
  }
}

// The window's routing of events and its frames, for one event list; a null
// entry ends a frame. Returns what each frame's step saw of button 1.
struct Rig {
  FakeClock clock;
  AdCover cover{clock};
  platform::sdl::WindowPointer pointer;
  platform::sdl::TextEntryDialog dialog{nullptr};

  std::vector<bool> run(const std::vector<const SDL_Event*>& events) {
    std::vector<bool> held;
    for (const SDL_Event* e : events) {
      if (e != nullptr) {
        platform::sdl::route_event(*e, pointer, cover, dialog);
        continue;
      }
      // The order within a frame matters: the block is set from the state after the frame's
      // events, then the button is read, and end_frame comes last. A click that closes the cover
      // leaves nothing up by this point, so this block alone could not hide it.
      pointer.set_blocked(dialog.is_open() || cover.is_up());
      held.push_back(pointer.button1_held());
      pointer.end_frame();
    }
    return held;
  }
};

TEST(AdCover, NoClickGoesThroughItToTheApp) {
  const SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
  const SDL_Event up = mouse(SDL_MOUSEBUTTONUP, 640, 360);
  const SDL_Event move = mouse(SDL_MOUSEMOTION, 700, 400);
  const SDL_Event* frame = nullptr;

  Rig click;  // a click that closes it, within one frame and across frames
  click.cover.show(Kind::interstitial);
  // Frame one holds the closing press and its release and reads false; frame two holds a fresh
  // press and reads true; frame three holds the move and release and reads false.
  EXPECT_EQ(click.run({&down, &up, frame, &down, frame, &move, &up, frame}), (std::vector<bool>{false, true, false}))
      << "the closing click is not seen; the next press is";
  EXPECT_FALSE(click.cover.is_up());

  Rig held;  // pressed on the advert and held past its own closing time
  held.cover.show(Kind::second);
  // The pointer lives in the rig, so the press made in this run is still held down when the next
  // run begins.
  held.run({&down, frame});
  held.clock.ms = AdTiming::cover_time_ms;
  EXPECT_EQ(held.run({frame, &move, frame, &up, frame}), (std::vector<bool>{false, false, false}))
      << "a press begun on the advert never becomes a press or release on the app";

  Rig dialog;  // Escape closes the advert, not the dialog under it
  dialog.dialog.open("Enter item's name", "");
  dialog.cover.show(Kind::interstitial);
  const SDL_Event escape = key(SDLK_ESCAPE);
  dialog.run({&escape, frame});
  EXPECT_FALSE(dialog.cover.is_up());
  EXPECT_TRUE(dialog.dialog.is_open());
  // No answer together with a dialog still open shows that the one Escape was spent on the advert.
  EXPECT_TRUE(dialog.dialog.take_answers().empty());
}

// Collects the text of the text operations in drawing order and skips other kinds, for which
// get_if gives null. Tests can so check labels without depending on the shapes around them.
std::vector<std::string> texts(const platform::DisplayList& list) {
  std::vector<std::string> out;
  for (const platform::DrawOp& op : list.ops()) {
    if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(t->text);
  }
  return out;
}

TEST(AdStandinDrawing, PlaceholdersAreLabelledAndDrawnWhereTheyStand) {
  Ads ads;
  platform::DisplayList list;
  ads.first.draw_banner(list, 1280, 720);
  ads.cover.draw(list, 1280, 720);
  EXPECT_TRUE(list.ops().empty()) << "nothing shown, nothing drawn";

  ads.first.add_banner("unit", 1);
  ads.first.load_interstitial();
  ads.clock.ms = AdTiming::load_delay_ms;
  ads.first.take_notices();
  ads.first.move_banner(480, 0);
  ads.first.draw_banner(list, 1280, 720);
  EXPECT_EQ(texts(list), std::vector<std::string>{"Banner advert (stand-in)"});

  // Emptied so that the next check sees only what the cover draws, without the banner's label.
  list.clear();
  ads.first.show_interstitial();
  ads.cover.draw(list, 1280, 720);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"Interstitial advert (stand-in)", "Click or press Escape to close"}));

  list.clear();
  // The interstitial is still up, as the clock has not moved; showing another kind replaces it.
  ads.cover.show(Kind::second);
  ads.cover.draw(list, 1280, 720);
  EXPECT_EQ(texts(list).at(0), "Second network advert (stand-in)");
}

TEST(AdStandinDrawing, RendersTheBannerBoxAndTheFullWindowCover) {
  platform::sdl::PngRenderer png;
  ASSERT_TRUE(png.ok()) << png.error();
  Ads ads;
  ads.first.add_banner("unit", 1);
  ads.clock.ms = AdTiming::load_delay_ms;
  ads.first.take_notices();
  ads.first.move_banner(480, 0);
  platform::DisplayList list;
  ads.first.draw_banner(list, 1280, 720);
  png.render(list.ops());
  // The box covers x 480 to 799 and y 0 to 49, so 799 is its last column, while x 800 and y 50 are
  // the first pixels outside it. Row 25 is halfway down, clear of the top and bottom borders.
  EXPECT_EQ(png.pixel(480, 25), 0x7A5C12u) << "left border";
  EXPECT_EQ(png.pixel(486, 5), 0xF2E6B3u) << "inside";
  EXPECT_EQ(png.pixel(799, 25), 0x7A5C12u) << "right border, 320 wide";
  EXPECT_EQ(png.pixel(800, 25), 0u) << "nothing past it";
  EXPECT_EQ(png.pixel(486, 50), 0u) << "50 high";

  list.clear();
  ads.cover.show(Kind::interstitial);
  ads.cover.draw(list, 1280, 720);
  png.render(list.ops());
  // The first element is spelled std::pair because bare braces give the compiler no type to
  // deduce; the others then follow it. 1274,714 lies five pixels in from the last pixel, 1279,719,
  // so a cover that stops short of the window fails here.
  for (const auto& [x, y] : {std::pair{5, 5}, {1274, 714}, {640, 100}}) {
    EXPECT_EQ(png.pixel(x, y), 0x3B1F4Fu) << x << "," << y;
  }
  EXPECT_EQ(png.pixel(0, 0), 0xC9A0E0u) << "its border at the corner";
}

TEST(WindowDriver, RefusesADriverThatShowsNothingUnlessAskedFor) {
  struct Case {
    const char* driver;
    const char* requested;
    bool refused;
  };
  // The request is a comma-separated list and is matched by whole names: "x11,dummy" asks for
  // dummy, but neither "offscreenx", which merely begins with a driver's name, nor "dumm", which
  // is cut short, counts. A driver that does show a window is accepted whatever was requested.
  const Case cases[] = {
      {"x11", nullptr, false},
      {"wayland", "", false},
      {"offscreen", nullptr, true},
      {"dummy", nullptr, true},
      {"offscreen", "", true},
      {"offscreen", "x11", true},
      {"offscreen", "offscreen", false},
      {"dummy", "x11,dummy", false},
      {"offscreen", "offscreenx", true},
      {"dummy", "dumm", true},
  };
  for (const Case& c : cases) {
    // Building a std::string from a null pointer is undefined, so an unset request is given a
    // printable text first.
    SCOPED_TRACE(std::string(c.driver) + " / " + (c.requested != nullptr ? c.requested : "(unset)"));
    EXPECT_EQ(platform::sdl::driver_shows_nothing(c.driver, c.requested), c.refused);
  }
}

// Dropped files and texts carry a copy of their text that the receiver must
// free. The window turns them off; one that comes all the same is freed (the
// sanitizer build's leak check fails this test if it is not).
TEST(WindowEvents, DroppedFilesAndTextsLeaveNothingBehind) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  auto drop = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    // The text must come from SDL's allocator, as a real drop's does, because the receiver
    // releases it with SDL's own free.
    e.drop.file = SDL_strdup("/home/someone/a file.png");
    return e;
  };
  // Clears whatever starting the subsystem may have queued, so that the polls below meet the
  // pushed event.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  // Asked for (as SDL starts): the event arrives, and freeing it is ours.
  for (const Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT}) {
    SDL_EventState(type, SDL_ENABLE);
    SDL_Event sent = drop(type);
    // SDL queues a copy of the event structure but not of the text, so sent and got share one
    // pointer. It is freed once, through got. The result 1 means queued; 0 would mean filtered
    // out.
    ASSERT_EQ(SDL_PushEvent(&sent), 1);
    SDL_Event got{};
    int polls = 0;
    while (got.type != type && polls++ < 4) SDL_PollEvent(&got);  // a poll may first end an earlier round
    ASSERT_EQ(got.type, type);
    platform::sdl::free_event_data(got);
    // The pointer is cleared along with the free, so the event keeps no dangling address.
    EXPECT_EQ(got.drop.file, nullptr);
  }

  // Turned off, which SDL reads before it makes a drop event and its copy.
  platform::sdl::ignore_unasked_events();
  // The begin and complete events are turned off as well as the two that carry text. SDL_QUERY
  // reads the state without changing it.
  for (const Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE}) {
    EXPECT_EQ(SDL_EventState(type, SDL_QUERY), SDL_DISABLE) << type;
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
