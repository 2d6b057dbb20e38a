/*
 * Sets up an SDL window, a renderer and the services, then runs browser::Controller in a single
 * loop until a quit event. A pass takes the events, delivers dialog answers, steps the controller,
 * records its drawing in a display list and plays that list through the renderer, with the dialog
 * on top. SDL's logical size does the letterboxing and turns mouse positions into canvas units.
 * The setup order matters: the controller holds references to the services, and these use the SDL
 * objects made before them.
 */
#include "platform/sdl/window_app.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "assets/sprites.h"
#include "browser/controller.h"
#include "platform/display_list.h"
#include "platform/sdl/ads_stub.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/data_dir.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_dialog.h"
#include "platform/settings_file.h"

namespace platform::sdl {

namespace {

constexpr const char* window_title = "Recipe Browser";
// Under the canvas, which the browser screen leaves unpainted, and in the
// letterbox bars around it.
constexpr SDL_Color canvas_ground{0x1B, 0x23, 0x30, 0xFF};
constexpr SDL_Color bar_ground{0x0E, 0x12, 0x18, 0xFF};

class WindowClock final : public Clock {
 public:
  // Time counts from construction, which comes after the window and renderer are made, so opening
  // them is not included.
  WindowClock() : start_(SDL_GetTicks64()) {}
  uint64_t millis() const override { return SDL_GetTicks64() - start_; }

 private:
  uint64_t start_;
};

class WindowDisplay final : public Display {
 public:
  void update(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    // Gives real output pixels, not the logical canvas size. On failure or an empty size the last
    // good values stay.
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
      w_ = w;
      h_ = h;
    }
  }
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
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

void no_display(const char* what) {
  // SDL_GetError() holds the latest failure, so this has to be called before any other SDL call
  // can replace it.
  std::fprintf(stderr,
               "recipe-browser: cannot open a window (%s: %s). Set DISPLAY to a running X server, "
               "or run it under xvfb-run.\n",
               what, SDL_GetError());
}

// The window's first size: the canvas size, shrunk to fit the screen.
void first_size(int* w, int* h) {
  *w = canvas_width;
  *h = canvas_height;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // A usable area of 1920 by 1040 gives min(1, 1.35, 1.3) = 1, so the full 1280 by 720 is kept.
  // The floors below match the minimum size that run_window() sets on the window.
  const double fit = std::min({1.0, 0.9 * usable.w / canvas_width, 0.9 * usable.h / canvas_height});
  *w = std::max(320, static_cast<int>(canvas_width * fit));
  *h = std::max(180, static_cast<int>(canvas_height * fit));
}

double refresh_period_ms(SDL_Window* window) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  // An unknown rate is reported as 0 and would divide by zero below, so it falls through to 60 Hz.
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    return 1000.0 / mode.refresh_rate;
  }
  return 1000.0 / 60;
}

}  // namespace

int run_window(const WindowOptions& options) {
  // Declared first and so destroyed last: on every return the renderer goes before the window, and
  // SDL_Quit() runs after both.
  SdlSession sdl;
  if (!sdl.ok) {
    no_display("no video device");
    return 1;
  }
  int width = 0;
  int height = 0;
  first_size(&width, &height);
  std::unique_ptr<SDL_Window, WindowDeleter> window(
      SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    no_display("no window");
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 320, 180);
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  // Second try with no flags, for drivers that cannot offer vsync; the delay at the end of the
  // loop then paces the frames.
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
  if (!renderer) {
    std::fprintf(stderr, "recipe-browser: cannot draw in the window (%s)\n", SDL_GetError());
    return 1;
  }
  // From here drawing is in canvas units, and SDL converts mouse and finger events to match, so
  // the loop does no mapping itself.
  SDL_RenderSetLogicalSize(renderer.get(), canvas_width, canvas_height);
  SDL_StopTextInput();

  FontSet fonts;
  assets::SpriteBank sprites;
  Renderer player(renderer.get(), fonts, sprites);

  WindowClock clock;
  WindowPointer pointer;
  WindowDisplay display;
  display.update(renderer.get());
  SdlAudio audio;
  TextEntryDialog dialog(&fonts);

  // An empty result means that neither the option nor the default gave a folder. The app still
  // runs, with settings that are not kept.
  const std::string data_dir = options.data_dir.empty() ? default_data_dir() : options.data_dir;
  std::unique_ptr<Settings> settings;
  if (data_dir.empty()) {
    std::fprintf(stderr,
                 "recipe-browser: no data folder (no home folder?); the sound setting is not kept. "
                 "Pass --data-dir DIR to keep it.\n");
    settings = std::make_unique<UnsavedSettings>();
  } else {
    settings = std::make_unique<SettingsFile>(data_dir + "/save.ini");
  }
  NoAdNetwork ads;
  NoSecondAdNetwork second_ads;
  DisplayList canvas;
  DisplayList dialog_layer;
  // Only references are stored, so everything listed here must outlive the controller; declaring
  // it afterwards ensures that.
  Services services{canvas, pointer, clock, display, audio, dialog, *settings, ads, second_ads};
  browser::Controller controller(services);

  const double period_ms = refresh_period_ms(window.get());
  const double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  uint64_t last_present = SDL_GetPerformanceCounter();
  bool text_input = false;

  for (;;) {
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        quit = true;
        // Leaves only the event loop; the flag then ends the frame loop before another step is
        // run.
        break;
      }
      // Set before the pointer sees the event, as the previous event may have closed the dialog.
      pointer.set_blocked(dialog.is_open());
      pointer.handle_event(event);
      dialog.handle_event(event);
    }
    if (quit) break;
    // Answers go in before step(), so the controller acts on them in this same frame.
    for (const DialogAnswer& answer : dialog.take_answers()) controller.on_dialog_answer(answer);
    // Repeated after the events and answers, either of which may have changed whether the dialog
    // is open.
    pointer.set_blocked(dialog.is_open());
    display.update(renderer.get());

    controller.step();
    pointer.end_frame();
    // The list gathers drawing calls, so without this the previous frame's would be played again.
    canvas.clear();
    controller.draw();

    // Checked after step(), which may have opened the dialog, so that typing works from this frame
    // on.
    if (dialog.is_open() != text_input) {
      text_input = dialog.is_open();
      if (text_input) {
        SDL_StartTextInput();
      } else {
        SDL_StopTextInput();
      }
    }

    float scale_x = 1;
    float scale_y = 1;
    SDL_RenderGetScale(renderer.get(), &scale_x, &scale_y);
    // Output pixels per canvas unit: a 1920 by 1080 output gives 1.5. A scale of 0 is replaced by
    // 1, so fonts and player never get a zero scale.
    const double pixel_scale = std::min(scale_x, scale_y) > 0 ? std::min(scale_x, scale_y) : 1.0;
    fonts.set_scale(pixel_scale);
    player.set_pixel_scale(pixel_scale);

    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), bar_ground.r, bar_ground.g, bar_ground.b, 255);
    // The clear ignores the logical viewport and so paints the bars too; the rectangle that
    // follows covers the canvas area alone.
    SDL_RenderClear(renderer.get());
    SDL_SetRenderDrawColor(renderer.get(), canvas_ground.r, canvas_ground.g, canvas_ground.b, 255);
    const SDL_Rect whole{0, 0, canvas_width, canvas_height};
    SDL_RenderFillRect(renderer.get(), &whole);
    player.play(canvas.ops());
    // Played after the canvas list so that it lies over it.
    if (dialog.is_open()) {
      dialog_layer.clear();
      dialog.draw(dialog_layer, clock.millis());
      player.play(dialog_layer.ops());
    }
    player.end_frame();
    SDL_RenderPresent(renderer.get());

    // Where vsync does not hold the frame (software renderer, hidden window),
    // wait out the rest of the display's period.
    const double elapsed_ms = static_cast<double>(SDL_GetPerformanceCounter() - last_present) / ticks_per_ms;
    // At 60 Hz the limit is 12.5 ms. A frame that took 4 ms waits 12 more, while one that vsync
    // held for about 16 ms is past the limit and does not wait twice.
    if (elapsed_ms < 0.75 * period_ms) SDL_Delay(static_cast<Uint32>(period_ms - elapsed_ms));
    // Taken after the wait, so the next measurement covers one whole pass of the loop.
    last_present = SDL_GetPerformanceCounter();
  }
  return 0;
}

}  // namespace platform::sdl
