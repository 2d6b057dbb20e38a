#pragma once

// Stand-ins for the two ad network clients in the window. They fetch nothing
// and contact nothing; they keep the clients' contract with the app and show
// where each advert would be, as plainly labelled placeholders:
//
// - a load ends after load_delay_ms of the clock; its notice is queued and
//   handed out by take_notices(), which the frame loop calls between frames;
// - the interstitial status is "Ready" only while a loaded interstitial has
//   not been shown, and showing it uses it up;
// - the banner is a box banner_width() wide at the position the app moved it
//   to, shown once it has loaded and been moved, gone when removed;
// - the interstitial and the second network's advert cover the whole window
//   until a click, Escape or cover_time_ms, and take the pointer meanwhile.
//
// Positions and sizes are in display pixels: the renderer's output size,
// which the Display service reports.

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace platform::sdl {

struct AdTiming {
  static constexpr uint64_t load_delay_ms = 1500;    // from a load request to its notice
  static constexpr uint64_t cover_time_ms = 5000;    // a full-window advert closes by itself
  static constexpr uint64_t second_ready_ms = 3000;  // the second network's advert after init or a show
};

struct AdBox {
  double x1, y1, x2, y2;  // display pixels
};

// The full-window advert that both stand-ins show, one at a time.
class AdCover {
 public:
  enum class Kind { none, interstitial, second };

  explicit AdCover(const Clock& clock) : clock_(clock) {}

  void show(Kind kind);
  // Up from show() until a click, Escape or cover_time_ms.
  bool is_up() const;
  Kind kind() const { return is_up() ? kind_ : Kind::none; }

  // Takes every pointer and key event while up (true); a press or Escape
  // closes it. False, and nothing done, while it is down.
  bool handle_event(const SDL_Event& event);

  // The placeholder over the whole display (nothing while down).
  void draw(Canvas& canvas, double width_px, double height_px) const;

 private:
  const Clock& clock_;
  Kind kind_ = Kind::none;
  uint64_t shown_at_ = 0;  // clock reading of the last show
};

class StandinAdNetwork final : public AdNetwork {
 public:
  static constexpr double banner_width_px = 320;
  static constexpr double banner_height_px = 50;

  StandinAdNetwork(const Clock& clock, AdCover& cover) : clock_(clock), cover_(cover) {}

  void set_test_ads(bool on, std::string_view device_id) override;
  void init(std::string_view interstitial_unit) override;
  void load_interstitial() override;
  std::string interstitial_status() override;  // "Ready" or "Not ready"
  void show_interstitial() override;           // nothing without a loaded one
  void add_banner(std::string_view banner_unit, int size_code) override;
  double banner_width() override;  // banner_width_px
  void move_banner(double x, double y) override;
  void remove_banner() override;

  // Finishes the loads that are due and gives their notices, oldest first:
  // {"interstitial_load", 1} and {"banner_load", 1}.
  std::vector<AdNotice> take_notices();

  // Where the banner is drawn on a display of that size; false while it is
  // not shown.
  bool banner_box(double width_px, double height_px, AdBox* box) const;
  void draw_banner(Canvas& canvas, double width_px, double height_px) const;

 private:
  struct Load {
    uint64_t due;  // clock reading at which it ends
    bool banner;   // false: an interstitial
  };

  const Clock& clock_;
  AdCover& cover_;
  std::vector<Load> loads_;           // requested, not yet ended; in request order
  bool interstitial_loaded_ = false;  // loaded and not yet shown
  bool banner_loaded_ = false;
  bool banner_placed_ = false;  // moved since it was first added
  double banner_x_ = 0;         // as moved, finite; kept into the display when drawn
  double banner_y_ = 0;
};

class StandinSecondAdNetwork final : public SecondAdNetwork {
 public:
  StandinSecondAdNetwork(const Clock& clock, AdCover& cover) : clock_(clock), cover_(cover) {}

  void init(std::string_view app_id) override;
  double advert_ready() override;  // 1 from second_ready_ms after init or the last show, else 0
  void show_advert() override;     // only when ready

 private:
  const Clock& clock_;
  AdCover& cover_;
  bool started_ = false;
  uint64_t ready_at_ = 0;  // clock reading from which an advert is ready
};

}  // namespace platform::sdl
