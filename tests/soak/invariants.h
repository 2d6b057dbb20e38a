#pragma once

// What must hold after every frame, whatever the input: the listing's counts
// and order, the pages, the overlay and its buttons, the pointer's pressed
// look, the advert counters, the start screen, and the drawn frame.

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "soak_app.h"

namespace soak {

// The first failure found, as text; empty while everything holds.
class Report {
 public:
  bool ok() const { return what_.empty(); }
  const std::string& what() const { return what_; }
  template <typename... Parts>
  void fail(const Parts&... parts) {
    if (!ok()) return;
    std::ostringstream out;
    out.precision(17);
    (out << ... << parts);
    what_ = out.str();
  }

 private:
  std::string what_;
};

// Checks one app frame after frame; some checks compare with the frame before.
class Invariants {
 public:
  // A new app, just created: forget what the last one did.
  void reset(const App& app);
  // Checks the state and the display list after the frame just run.
  std::string check(const App& app);
  // The next frame's step runs the pointer input.
  bool input_ready() const { return input_ready_; }

 private:
  void check_listing(const browser::Controller& c, Report& r);
  void check_adverts_and_start(const browser::Controller& c, Report& r);
  void check_timers(const App& app, Report& r);
  void check_banner_calls(const App& app, Report& r);

  bool left_five_ = false;                     // popCount has been below 5
  double banner_timer_ = 0;                    // bannerTimer after the frame before
  double boot_counter_ = 0;                    // boot_counter after the frame before
  bool was_loading_ = true;                    // is_loading_show after the frame before
  bool input_ready_ = false;                   // the frame before ended ready for pointer input
  double start_ms_ = -1;                       // clock at the first frame checked
  long frames_ = 0;                            // frames checked since the reset
  bool was_browser_ = false;                   // game_state was 1 after the frame before
  long banner_adds_ = 0, banner_removes_ = 0;  // the calls made until the frame before
  // The timers as absolute clock readings: each fires in the first frame
  // whose reading is above its due time, one interval after its last firing;
  // only the frame that tells a wrap leaves a due time of the new period alone.
  std::array<uint64_t, 2> due_{};
  std::array<double, 2> passed_{};  // time_passed after the frame before
  uint64_t created_period_ = 0;     // the 400-second period of the creation
  uint64_t period_ = 0;             // the period of the last reading
};

}  // namespace soak
