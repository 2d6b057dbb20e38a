#include "platform/sdl/window.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace platform::sdl {

namespace {

constexpr const char* window_title = "Recipe Browser";
// Under the canvas, which the browser screen leaves unpainted, and in the
// letterbox bars around it.
constexpr SDL_Color canvas_ground{0x1B, 0x23, 0x30, 0xFF};
constexpr SDL_Color bar_ground{0x0E, 0x12, 0x18, 0xFF};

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
  const double fit = std::min({1.0, 0.9 * usable.w / canvas_width, 0.9 * usable.h / canvas_height});
  *w = std::max(320, static_cast<int>(canvas_width * fit));
  *h = std::max(180, static_cast<int>(canvas_height * fit));
}

double refresh_period_ms(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    return 1000.0 / mode.refresh_rate;
  }
  return 1000.0 / 60;
}

}  // namespace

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

void WindowDisplay::update(SDL_Renderer* renderer) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
    w_ = w;
    h_ = h;
  }
}

std::unique_ptr<Window> Window::open() {
  auto sdl = std::make_unique<SdlSession>();
  if (!sdl->ok) {
    no_display("no video device", SDL_GetError());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver_shows_nothing(driver != nullptr ? driver : "", SDL_getenv("SDL_VIDEODRIVER"))) {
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
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
  if (!renderer) {
    std::fprintf(stderr, "recipe-browser: cannot draw in the window (%s)\n", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(std::move(sdl), window.release(), renderer.release()));
}

Window::Window(std::unique_ptr<SdlSession> sdl, SDL_Window* window, SDL_Renderer* renderer)
    : sdl_(std::move(sdl)), window_(window), renderer_(renderer), player_(renderer, fonts_, sprites_) {
  SDL_RenderSetLogicalSize(renderer, canvas_width, canvas_height);
  SDL_StopTextInput();
  ignore_unasked_events();
  display.update(renderer);
  period_ms_ = refresh_period_ms(window);
  ticks_per_ms_ = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  last_present_ = SDL_GetPerformanceCounter();
}

bool Window::poll_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    route_event(event, pointer, ad_cover, dialog);
    free_event_data(event);
  }
  pointer.set_blocked(dialog.is_open() || ad_cover.is_up());
  display.update(renderer_.get());
  return true;
}

void Window::update_scale() {
  float scale_x = 1;
  float scale_y = 1;
  SDL_RenderGetScale(renderer_.get(), &scale_x, &scale_y);
  const double pixel_scale = std::min(scale_x, scale_y) > 0 ? std::min(scale_x, scale_y) : 1.0;
  fonts_.set_scale(pixel_scale);
  player_.set_pixel_scale(pixel_scale);
}

// The adverts sit over the whole window, letterbox bars included, at display
// pixel positions: drawn with the canvas mapping switched off for a moment.
void Window::draw_adverts() {
  advert_layer_.clear();
  ads.draw_banner(advert_layer_, display.width_px(), display.height_px());
  ad_cover.draw(advert_layer_, display.width_px(), display.height_px());
  if (advert_layer_.ops().empty()) return;
  SDL_RenderSetLogicalSize(renderer_.get(), 0, 0);
  fonts_.set_scale(1);
  player_.set_pixel_scale(1);
  player_.play(advert_layer_.ops());
  SDL_RenderSetLogicalSize(renderer_.get(), canvas_width, canvas_height);
}

void Window::present() {
  if (dialog.is_open() != text_input_) {
    text_input_ = dialog.is_open();
    if (text_input_) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  update_scale();
  SDL_Renderer* r = renderer_.get();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, bar_ground.r, bar_ground.g, bar_ground.b, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, canvas_ground.r, canvas_ground.g, canvas_ground.b, 255);
  const SDL_Rect whole{0, 0, canvas_width, canvas_height};
  SDL_RenderFillRect(r, &whole);
  player_.play(canvas.ops());
  if (dialog.is_open()) {
    dialog_layer_.clear();
    dialog.draw(dialog_layer_, clock.millis());
    player_.play(dialog_layer_.ops());
  }
  draw_adverts();
  player_.end_frame();
  SDL_RenderPresent(r);

  const double elapsed_ms = static_cast<double>(SDL_GetPerformanceCounter() - last_present_) / ticks_per_ms_;
  if (elapsed_ms < 0.75 * period_ms_) SDL_Delay(static_cast<Uint32>(period_ms_ - elapsed_ms));
  last_present_ = SDL_GetPerformanceCounter();
}

}  // namespace platform::sdl
