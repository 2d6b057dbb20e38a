#pragma once

// The real window: the 1280 by 720 canvas letterboxed in a resizable window,
// frames paced by a timer at the display's period, and the window's side of
// the services: the clock, the display size, mouse and touch, the click, the
// text-entry dialog and the ad stand-ins. It knows nothing of what draws on
// the canvas; the app drives it a frame at a time: poll_events(), the frame's
// work on `canvas`, present().
//
// It draws in software on the window's own surface (no GL), and only what
// changed from one frame to the next; a hidden or minimised window draws
// nothing, while its frames go on at the same pace.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "assets/sprites.h"
#include "platform/display_list.h"
#include "platform/sdl/ad_standins.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/frame_composer.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_dialog.h"

namespace platform::sdl {

// Whether the video driver SDL chose shows nothing on any screen ("offscreen",
// "dummy": what SDL falls back to when no display is reachable) and was not
// asked for by name in `requested` (SDL_VIDEODRIVER, a comma-separated list;
// may be null).
bool driver_shows_nothing(std::string_view driver, const char* requested);

// Hands one event to the window's input in the order they stack: the
// pointer sees every event, to keep track of the button, but reads as
// released while the dialog or a full-window advert is up; the advert, which
// is drawn on top, takes its events before the dialog.
void route_event(const SDL_Event& event, WindowPointer& pointer, AdCover& cover, TextEntryDialog& dialog);

// Turns off the events that carry memory of their own and that the app
// never uses (files and text dropped on the window), so that SDL makes none.
void ignore_unasked_events();
// Frees what an event carries (a dropped file's name, say), for one that
// arrives all the same; the event is not to be read afterwards.
void free_event_data(SDL_Event& event);
// Turns the position of a mouse or finger event into canvas units through
// the letterbox of a window of `window_w` by `window_h` points shown in
// `pixel_w` by `pixel_h` pixels, as SDL's renderers do for their logical
// size: the mouse in whole units, a finger from 0 to 1 across the canvas,
// held at its edges. Other events are left as they are.
void map_to_canvas(SDL_Event& event, int window_w, int window_h, int pixel_w, int pixel_h);

class WindowClock final : public Clock {
 public:
  WindowClock() : start_(SDL_GetTicks64()) {}
  uint64_t millis() const override { return SDL_GetTicks64() - start_; }

 private:
  uint64_t start_;
};

// The window's size in pixels, read once a frame.
class WindowDisplay final : public Display {
 public:
  void update(SDL_Window* window);
  double width_px() const override { return w_; }
  double height_px() const override { return h_; }

 private:
  double w_ = canvas_width;
  double h_ = canvas_height;
};

struct SdlSession {
  bool ok = false;
  SdlSession() { ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
  ~SdlSession() { SDL_Quit(); }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

class Window {
 public:
  // Opens the window; without a display it says so once on stderr and gives
  // nullptr.
  static std::unique_ptr<Window> open();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes the events that came since the last frame, oldest first; false
  // once the window has been closed (or SIGTERM).
  bool poll_events();
  // Unless the window is hidden or minimised: draws what changed of the
  // canvas, the dialog over it and the adverts over both, and pushes it to
  // the screen. Then waits for the next tick of the display's period.
  void present();

  // False while the window is hidden or minimised: nobody sees what is drawn.
  bool shown() const;

  // Frames that pushed something to the screen so far.
  long frames_pushed() const { return frames_pushed_; }
  SDL_Window* sdl_window() const { return window_.get(); }
  // Off: present() does not wait (for measuring the drawing alone).
  bool paced = true;

 private:
  Window(std::unique_ptr<SdlSession> sdl, SDL_Window* window);
  void draw_frame();
  void pace();

  std::unique_ptr<SdlSession> sdl_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  FontSet fonts_;
  assets::SpriteBank sprites_;
  FrameComposer composer_{fonts_, sprites_};

 public:
  // The services, for the app to hand on; valid while the Window lives.
  WindowClock clock;
  WindowPointer pointer;
  WindowDisplay display;
  SdlAudio audio;
  TextEntryDialog dialog{&fonts_};
  AdCover ad_cover{clock};
  StandinAdNetwork ads{clock, ad_cover};
  StandinSecondAdNetwork second_ads{clock, ad_cover};
  DisplayList canvas;  // the frame's drawing on the 1280 by 720 canvas

 private:
  DisplayList dialog_layer_;
  DisplayList advert_layer_;  // in display pixels
  bool surface_stale_ = true;  // the window's size changed since the surface was taken
  uint64_t period_ticks_ = 0;  // of the performance counter
  uint64_t next_tick_ = 0;
  long frames_pushed_ = 0;
  bool text_input_ = false;
};

}  // namespace platform::sdl
