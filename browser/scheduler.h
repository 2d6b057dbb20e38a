#pragma once

// The per-frame scheduler: two periodic timers on a millisecond clock that
// wraps every 400 seconds, and the start-screen timer's action.

namespace browser {

class Controller;

inline constexpr double clock_period_ms = 400000;
inline constexpr int start_screen_timer = 0;
inline constexpr int banner_check_timer = 1;

// The platform's milliseconds since start plus offset, modulo 400000.
double get_time(const Controller& c, double offset);

// Creation: the scheduler's fields and both timers, due one interval from now.
void scheduler_create(Controller& c);

// The first step work of every frame: runs the actions of the due timers.
void scheduler_step(Controller& c);

}  // namespace browser
