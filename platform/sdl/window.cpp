/*
 * Runs the window's side of a frame: it opens an SDL window, turns its events into canvas units,
 * and shows the drawing in software on the window's surface. Window::open() builds the object,
 * then the caller repeats poll_events(), its own work on `canvas`, and present(). In poll_events()
 * an event is mapped first, then routed to pointer, advert and dialog, then freed. present()
 * composes the canvas, dialog and advert layers, pushes the changed rectangles and waits for the
 * next tick. The stale flag and the composer link the two halves, since window events decide what
 * the next draw must redo.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace platform::sdl {

namespace {

constexpr const char* window_title = "Recipe Browser";

// The reason comes in as text because a fallback to an invisible driver is not an SDL error, so
// open() words that one itself.
void no_display(const char* what, const char* why) {
  std::fprintf(stderr,
               "recipe-browser: cannot open a window (%s: %s). Set DISPLAY to a running X server, "
               "or run it under xvfb-run.\n",
               what, why);
}

// The window's first size: the canvas size, shrunk to fit the screen.
void first_size(int* w, int* h) {
  *w = canvas_width;
  *h = canvas_height;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // A usable area of 1366 by 728 gives min(1, 0.96, 0.91) = 0.91, so the window opens at 1164 by
  // 655. The 1.0 keeps it from growing past the canvas size on a large screen.
  const double fit = std::min({1.0, 0.9 * usable.w / canvas_width, 0.9 * usable.h / canvas_height});
  *w = std::max(320, static_cast<int>(canvas_width * fit));
  *h = std::max(180, static_cast<int>(canvas_height * fit));
}

double refresh_period_ms(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  // A failed display lookup gives a negative index, which falls back to display 0. SDL reports a
  // rate of 0 when it is unknown, and then 60 Hz is assumed.
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    return 1000.0 / mode.refresh_rate;
  }
  return 1000.0 / 60;
}

}  // namespace

// Walks the comma-separated list one name at a time. With driver "dummy" and a request of
// "x11,dummy", "x11" does not match, "dummy" does, and the answer is false because the user asked
// for it.
bool driver_shows_nothing(std::string_view driver, const char* requested) {
  if (driver != "offscreen" && driver != "dummy") return false;
  std::string_view asked = requested != nullptr ? requested : "";
  while (!asked.empty()) {
    const size_t comma = asked.find(',');
    if (asked.substr(0, comma) == driver) return false;
    asked = comma == std::string_view::npos ? std::string_view() : asked.substr(comma + 1);
  }
  return true;
}

void route_event(const SDL_Event& event, WindowPointer& pointer, AdCover& cover, TextEntryDialog& dialog) {
  // Worked out afresh for this event, since the one before it may have opened or closed the dialog
  // or the advert.
  pointer.set_blocked(dialog.is_open() || cover.is_up());
  pointer.handle_event(event);
  if (!cover.handle_event(event)) dialog.handle_event(event);
}

void ignore_unasked_events() {
  for (const Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT, SDL_DROPBEGIN, SDL_DROPCOMPLETE, SDL_TEXTEDITING_EXT}) {
    SDL_EventState(type, SDL_DISABLE);
  }
}

void free_event_data(SDL_Event& event) {
  switch (event.type) {
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
      SDL_free(event.drop.file);
      event.drop.file = nullptr;
      break;
    case SDL_TEXTEDITING_EXT:
      SDL_free(event.editExt.text);
      event.editExt.text = nullptr;
      break;
    default:
      break;
  }
}

namespace {

// A finger's position from 0 to 1 across the window, made one across the
// canvas's stretch of it.
float finger_across(float at, int canvas_from, int canvas_size, int pixels) {
  if (pixels <= 0) return 0.5f;
  const float from = static_cast<float>(canvas_from) / static_cast<float>(pixels);
  const float size = static_cast<float>(canvas_size) / static_cast<float>(pixels);
  // With the canvas at pixels 160 to 1440 of 1600, `from` is 0.1 and `size` 0.8, so 0.3 becomes
  // 0.25 and 0.05 is held at 0. These two returns also keep a `size` of 0 from reaching the
  // division.
  if (at <= from) return 0.0f;
  if (at >= from + size) return 1.0f;
  return (at - from) / size;
}

}  // namespace

void map_to_canvas(SDL_Event& event, int window_w, int window_h, int pixel_w, int pixel_h) {
  if (window_w <= 0 || window_h <= 0 || pixel_w <= 0 || pixel_h <= 0) return;
  const Letterbox box = letterbox_for(pixel_w, pixel_h);
  const float points_x = static_cast<float>(window_w) / static_cast<float>(pixel_w);
  const float points_y = static_cast<float>(window_h) / static_cast<float>(pixel_h);
  const float scale = static_cast<float>(box.scale);
  // Mouse positions come in window points while the letterbox is in pixels, so the bar is
  // converted to points before it is taken off. At 800 points for 1600 pixels, with a 160 pixel
  // bar and scale 1, x = 400 becomes 400 - 80 = 320, then 320 / 0.5 = 640.
  auto map = [&](Sint32* x, Sint32* y) {
    *x -= static_cast<int>(static_cast<float>(box.canvas.x) * points_x);
    *y -= static_cast<int>(static_cast<float>(box.canvas.y) * points_y);
    *x = static_cast<int>(static_cast<float>(*x) / (scale * points_x));
    *y = static_cast<int>(static_cast<float>(*y) / (scale * points_y));
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      map(&event.motion.x, &event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      map(&event.button.x, &event.button.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      event.tfinger.x = finger_across(event.tfinger.x, box.canvas.x, box.canvas.w, pixel_w);
      event.tfinger.y = finger_across(event.tfinger.y, box.canvas.y, box.canvas.h, pixel_h);
      break;
    default:
      break;
  }
}

void WindowDisplay::update(SDL_Window* window) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  // An empty size is ignored, so the services keep reading the last real one.
  if (w > 0 && h > 0) {
    w_ = w;
    h_ = h;
  }
}

std::unique_ptr<Window> Window::open() {
  // The window's own surface, not a GL texture: no GL driver is loaded.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
  // Owned from here on, so that every early return below also shuts SDL down. It is declared
  // before the window, which is therefore destroyed first.
  auto sdl = std::make_unique<SdlSession>();
  if (!sdl->ok) {
    no_display("no video device", SDL_GetError());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver_shows_nothing(driver != nullptr ? driver : "", SDL_getenv("SDL_VIDEODRIVER"))) {
    // `driver` cannot be null here: a null one was passed on as "", which driver_shows_nothing()
    // answers with false.
    const std::string why = std::string("none reachable, SDL fell back to its ") + driver + " video driver";
    no_display("no display", why.c_str());
    return nullptr;
  }
  int width = 0;
  int height = 0;
  first_size(&width, &height);
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    no_display("no window", SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  if (SDL_GetWindowSurface(window.get()) == nullptr) {
    // A video driver with no surface of its own: SDL's surface over a
    // texture of its renderer, which still takes only the changed parts.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1", SDL_HINT_OVERRIDE);
  }
  // When the first attempt succeeded this just returns the same surface; otherwise it is the
  // second try, under the changed hint.
  if (SDL_GetWindowSurface(window.get()) == nullptr) {
    std::fprintf(stderr, "recipe-browser: cannot draw in the window (%s)\n", SDL_GetError());
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. The members sdl_ and window_ keep
  // the order of destruction: window first, SDL after it.
  return std::unique_ptr<Window>(new Window(std::move(sdl), window.release()));
}

Window::Window(std::unique_ptr<SdlSession> sdl, SDL_Window* window) : sdl_(std::move(sdl)), window_(window) {
  // SDL may begin with text input on; stopping it makes the real state agree with text_input_,
  // which starts false.
  SDL_StopTextInput();
  ignore_unasked_events();
  display.update(window);
  const double period_ms = refresh_period_ms(window);
  // At 60 Hz and a counter of 1,000,000,000 ticks a second this is 16,666,667 ticks.
  period_ticks_ = static_cast<uint64_t>(std::llround(period_ms * static_cast<double>(SDL_GetPerformanceFrequency()) /
                                                     1000.0));
  next_tick_ = SDL_GetPerformanceCounter();
}

bool Window::poll_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        // A resize invalidates the surface SDL handed out, so draw_frame() must pass the new one
        // to the composer.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          surface_stale_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        // The screen may have lost what was pushed earlier, so comparing with the last frame is
        // not enough and everything is drawn again.
        case SDL_WINDOWEVENT_RESTORED:
          composer_.redraw_all();
          break;
        default:
          break;
      }
    }
    int window_w = 0;
    int window_h = 0;
    int pixel_w = 0;
    int pixel_h = 0;
    // Read for each event, because a resize can lie between two events of the same batch.
    SDL_GetWindowSize(window_.get(), &window_w, &window_h);
    SDL_GetWindowSizeInPixels(window_.get(), &pixel_w, &pixel_h);
    map_to_canvas(event, window_w, window_h, pixel_w, pixel_h);
    route_event(event, pointer, ad_cover, dialog);
    free_event_data(event);
  }
  // The last event may have closed or opened something, and the frame's work must see the pointer
  // in that final state.
  pointer.set_blocked(dialog.is_open() || ad_cover.is_up());
  display.update(window_.get());
  return true;
}

void Window::present() {
  // Acts only on a change, so SDL's text input is switched once per opening and once per closing.
  if (dialog.is_open() != text_input_) {
    text_input_ = dialog.is_open();
    if (text_input_) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  if (!shown()) {
    // Nobody sees it: nothing is drawn, and what it shows when it comes back
    // is drawn whole.
    composer_.redraw_all();
  } else {
    draw_frame();
  }
  pace();
}

bool Window::shown() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::draw_frame() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  // The flag is needed beside the comparison, since a new surface could sit at the old one's
  // address.
  if (surface_stale_ || surface != composer_.surface()) {
    composer_.set_surface(surface);
    surface_stale_ = false;
  }
  composer_.use_canvas_scale();
  // Cleared even while the dialog is closed: draw() then adds nothing, and the empty layer lets
  // the composer see that the dialog has gone.
  dialog_layer_.clear();
  dialog.draw(dialog_layer_, clock.millis());
  // The adverts sit over the whole window, letterbox bars included, at
  // window pixel positions.
  advert_layer_.clear();
  ads.draw_banner(advert_layer_, display.width_px(), display.height_px());
  ad_cover.draw(advert_layer_, display.width_px(), display.height_px());
  const std::vector<SDL_Rect>& changed = composer_.compose(canvas.ops(), dialog_layer_.ops(), advert_layer_.ops());
  // An unchanged frame costs no push and is not counted in frames_pushed_.
  if (changed.empty()) return;
  SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
  ++frames_pushed_;
}

// Frames start on the ticks of the display's period; a frame that ran past
// its tick starts the count afresh rather than hurrying to catch up.
void Window::pace() {
  if (!paced) return;
  next_tick_ += period_ticks_;
  const uint64_t now = SDL_GetPerformanceCounter();
  // With a period of 100 and a tick due at 1100, arriving at 1150 skips the wait but still aims
  // for 1200 next. Arriving at 1250 is more than a period late, so the count restarts from 1250.
  if (now >= next_tick_) {
    if (now - next_tick_ > period_ticks_) next_tick_ = now;
    return;
  }
  const double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  // The cast drops the fraction of a millisecond. The error does not add up, because next_tick_
  // stays on the exact schedule and the following wait makes up for it.
  SDL_Delay(static_cast<Uint32>(static_cast<double>(next_tick_ - now) / ticks_per_ms));
}

}  // namespace platform::sdl
