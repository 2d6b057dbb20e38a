// ad-window-rig: the real window with its ad stand-ins and no app in it, for
// ad_window.sh. It asks the stand-ins what the app would: a banner and an
// interstitial at the start, the banner centred at the top edge once loaded,
// the interstitial shown once loaded, then the second network's advert as
// soon as it is ready and nothing covers the window. The canvas is one plain
// colour. On stdout, one line each: "banner placed", "interstitial shown",
// "second shown", and "press" for every press that reaches the canvas.

#include <cstdio>

#include "platform/sdl/window.h"

int main() {
  auto window = platform::sdl::Window::open();
  if (!window) return 1;
  platform::sdl::Window& w = *window;
  w.ads.add_banner("rig", 1);
  w.ads.load_interstitial();
  w.second_ads.init("rig");
  bool second_shown = false;
  bool was_held = false;
  while (w.poll_events()) {
    for (const platform::AdNotice& notice : w.ads.take_notices()) {
      if (notice.type == "banner_load") {
        w.ads.move_banner(w.display.width_px() / 2 - w.ads.banner_width() / 2, 0);
        std::puts("banner placed");
      } else if (w.ads.interstitial_status() == "Ready") {
        w.ads.show_interstitial();
        std::puts("interstitial shown");
      }
    }
    if (!second_shown && !w.ad_cover.is_up() && w.second_ads.advert_ready() == 1) {
      w.second_ads.show_advert();
      second_shown = true;
      std::puts("second shown");
    }
    const bool held = w.pointer.button1_held();
    if (held && !was_held) std::puts("press");
    was_held = held;
    std::fflush(stdout);
    w.pointer.end_frame();
    w.canvas.clear();
    w.canvas.set_alpha(1);
    w.canvas.set_colour(0x2E7D32);
    w.canvas.fill_rect(0, 0, platform::canvas_width, platform::canvas_height);
    w.present();
  }
  return 0;
}
