// The scheduler: when each timer fires across gaps and clock wraps.

#include <gtest/gtest.h>

#include "browser/scheduler.h"
#include "rig.h"

namespace {

using test::Rig;

struct Reading {
  double clock;             // the platform clock (unwrapped) for this frame
  bool start_timer_fires;   // whether timer 0 should fire in it
};

struct Case {
  const char* name;
  std::vector<Reading> frames;
  double final_time_mode;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SchedulerCases : public testing::TestWithParam<Case> {};

// Timer 0 runs its start-screen action while game_start is 0, so each of
// its firings shows as one more boot_counter tick.
TEST_P(SchedulerCases, StartScreenTimerFiresExactlyWhenDue) {
  const Case& tc = GetParam();
  Rig rig(0);
  for (size_t i = 0; i < tc.frames.size(); ++i) {
    const double before = rig.c->boot_counter;
    rig.frame_at(tc.frames[i].clock);
    const bool fired = rig.c->boot_counter > before;
    EXPECT_EQ(fired, tc.frames[i].start_timer_fires) << tc.name << ", frame " << i << " at " << tc.frames[i].clock;
  }
  EXPECT_EQ(rig.c->time_mode, tc.final_time_mode) << tc.name;
}

INSTANTIATE_TEST_SUITE_P(
    Timing, SchedulerCases,
    testing::Values(
        Case{"first tick only after 250 ms, equality does not fire",
             {{100, false}, {249, false}, {250, false}, {251, true}, {400, false}, {501, false}, {502, true}},
             0},
        Case{"a gap fires once and reschedules from that frame",
             {{5000, true}, {5200, false}, {5250, false}, {5251, true}},
             0},
        // A firing 100 ms before the wrap gives the due value 150 of the next
        // epoch: not in the frame that tells the wrap, even though its
        // reading is past 150, but in the first frame after it.
        Case{"due value wrapped into the next epoch",
             {{399900, true}, {400200, false}, {400210, true}},
             1},
        // Due at 399950, after the last reading (399900) before the wrap:
        // fires in the frame that tells the wrap instead of 800 s later.
        Case{"due value after the last reading before a wrap",
             {{399700, true}, {399900, false}, {400010, true}, {400100, false}, {400261, true}},
             1},
        Case{"a frame right on the wrap reads 0 and counts it once",
             {{399990, true}, {400000, false}, {400001, false}, {400240, false}, {400241, true}},
             1},
        // The reading after a 400 s gap can lie above the one before it; the
        // epoch still changes, and the timer due in the ended epoch fires.
        Case{"a single gap of 400 s",
             {{1000, true}, {401000, true}, {401100, false}, {401251, true}},
             1},
        Case{"a single gap of 800 s keeps the parity",
             {{1000, true}, {801000, true}, {801251, true}},
             0},
        Case{"a gap of over one epoch fires a due value of the next epoch at once",
             {{399900, true}, {1200000, true}},
             1}),
    [](const testing::TestParamInfo<Case>& p) { return "case" + std::to_string(p.index); });

TEST(Scheduler, TimersAreDueOneIntervalAfterCreationEvenWhenItStartsLate) {
  Rig rig(123456);
  EXPECT_EQ(rig.c->time_controller[0].time_passed, 123706);
  EXPECT_EQ(rig.c->time_controller[1].time_passed, 153456);
  EXPECT_EQ(browser::get_time(*rig.c, 0), 123456);
  rig.platform.clock.ms = 399999 + 400000 * 3;
  EXPECT_EQ(browser::get_time(*rig.c, 2), 1);
}

TEST(Scheduler, BootCounterStopsAtTwentyAndEndsTheStartScreen) {
  Rig rig;
  for (int k = 1; k <= 40; ++k) {
    rig.frame_at(251.0 * k);
    EXPECT_LE(rig.c->boot_counter, 20);
    if (k < 20) {
      EXPECT_EQ(rig.c->game_start, 0) << k;
    }
    if (k == 20) {
      EXPECT_EQ(rig.c->game_start, 1);
      EXPECT_EQ(rig.c->game_state_cFade, 0.1) << "the transition starts in the frame of the 20th tick";
    }
  }
  EXPECT_EQ(rig.c->boot_counter, 20);
}

// Ten wraps of the clock at plain and awkward frame rates: the banner check
// timer never stalls, never fires early, and keeps firing about every 30
// seconds. Started at 8512 ms, at 60 frames a second, one of its due values
// falls between the last frame of an epoch and the wrap.
TEST(Scheduler, BannerCheckTimerKeepsItsPaceThroughTenWraps) {
  struct Run {
    double period, start;
  };
  for (Run run : {Run{16.6667, 0}, Run{33.3, 0}, Run{1000.0 / 7, 0}, Run{16.6667, 8512}}) {
    const double period = run.period;
    Rig rig(run.start);
    double last_fire = run.start;
    double last_due = rig.c->time_controller[1].time_passed;
    int fires = 0;
    double longest = 0;
    while (rig.platform.clock.ms < run.start + 10 * 400000 + 1000) {
      rig.frame(period);
      const double due = rig.c->time_controller[1].time_passed;
      if (due != last_due) {
        const double now = static_cast<double>(rig.platform.clock.millis());
        const double gap = now - last_fire;
        EXPECT_GT(gap, 30000) << "period " << period << ", fire at " << now;
        longest = std::max(longest, gap);
        last_fire = now;
        last_due = due;
        ++fires;
      }
    }
    EXPECT_LE(longest, 30000 + period + 1) << "period " << period;
    EXPECT_EQ(rig.c->time_mode, 0) << "ten wraps, even parity";
    EXPECT_EQ(rig.c->time_epoch, 10u);
    EXPECT_GE(fires, std::floor(4001000 / (30000 + period + 1)));
    EXPECT_LE(fires, 4001000 / 30000);
  }
}

}  // namespace
