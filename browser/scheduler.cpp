#include "browser/scheduler.h"

#include <algorithm>

#include "browser/adverts.h"
#include "browser/controller.h"
#include "browser/reals.h"

namespace browser {

namespace {

constexpr uint64_t period = static_cast<uint64_t>(clock_period_ms);

// Counts the start screen's 20 ticks, then ends it by requesting the browser
// screen. Idle from then on.
void start_screen_tick(Controller& c) {
  if (real_eq(c.game_start, 0)) {
    c.boot_counter += 1;
    if (real_ge(c.boot_counter, 20)) {
      first_interstitial_fallback(c);
      c.game_state_change = 1;
      c.game_start = 1;
    }
  }
}

void run_action(Controller& c, int timer) {
  if (timer == start_screen_timer) start_screen_tick(c);
  if (timer == banner_check_timer) banner_check(c);
}

}  // namespace

double get_time(const Controller& c, double offset) {
  return static_cast<double>((c.svc.clock.millis() + static_cast<uint64_t>(offset)) % period);
}

void scheduler_create(Controller& c) {
  c.time_old = 0;
  c.time_mode = 0;
  c.time_controllerC = 2;
  c.time_controller = {};
  c.time_controller[start_screen_timer].time_value = 250;
  c.time_controller[start_screen_timer].time_passed = get_time(c, 250);
  c.time_controller[banner_check_timer].time_value = 30000;
  c.time_controller[banner_check_timer].time_passed = get_time(c, 30000);
  c.time_epoch = c.svc.clock.millis() / period;
}

// A wrap is told by the epoch count of the reading rather than by a reading
// below the last one, so that a gap of 400 s or more between two frames keeps
// the parity right. Otherwise the firing test is the plain one: a timer fires
// when its due value lies in the epoch that was current before this frame and
// the reading is above it. Two cases would stall a timer under that test
// alone, and fire it here instead, once, in the frame that tells the wrap:
// a due value of the ending epoch that came after its last reading, and,
// after a gap of more than one epoch, any due value at all, since every one
// of them lies in an epoch that has ended.
void scheduler_step(Controller& c) {
  const double old_time_mode = c.time_mode;
  const uint64_t now = c.svc.clock.millis();
  const double check_time = static_cast<double>(now % period);
  const uint64_t epoch = now / period;
  const uint64_t wraps = epoch > c.time_epoch ? epoch - c.time_epoch : 0;
  c.time_epoch = std::max(epoch, c.time_epoch);

  if (wraps > 0) {
    if (wraps % 2 == 1) c.time_mode = real_eq(c.time_mode, 0) ? 1 : 0;
    c.time_old = 0;
  } else {
    c.time_old = check_time;
  }

  for (int i = 0; i < static_cast<int>(c.time_controllerC) && i < static_cast<int>(c.time_controller.size()); ++i) {
    Timer& t = c.time_controller[static_cast<size_t>(i)];
    const bool same_epoch = real_eq(t.time_savemode, old_time_mode);
    const bool due = (same_epoch && (check_time > t.time_passed || wraps > 0)) || wraps > 1;
    if (!due) continue;
    run_action(c, i);
    const double time_value_new = get_time(c, t.time_value);
    t.time_passed = time_value_new;
    const double flipped = real_eq(c.time_mode, 0) ? 1 : 0;
    t.time_savemode = time_value_new < check_time ? flipped : c.time_mode;
  }
}

}  // namespace browser
