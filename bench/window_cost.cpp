// The window's cost against bare SDL. One process measures one variant on
// one scene in a real window (run it under Xvfb through window_cost.sh):
//
//   window_cost --variant app|direct|bare
//               --scene browser|overlay|usedfor|pages|hidden
//               [--frames N] [--paced 1|0]
//
//   app     the program's window itself (platform::sdl::Window): the
//           Controller's step and drawing into its display list, then the
//           window's present(), which draws in software on the window's
//           surface only what changed and pushes only that
//   direct  the frame drawn whole every time by direct SDL calls on the
//           default (GL) renderer: its texts and icons are rendered into
//           textures once, then every frame is only SDL_RenderFillRectF
//           and SDL_RenderCopyF
//   bare    a window of the default (GL) renderer and the same size that
//           clears and presents an empty frame at vsync
//
//   browser  the browser screen with a full page of tiles
//   overlay  the recipe view of an item with two stations and two
//            ingredient rows on the page
//   usedfor  (app) the same item in its used-for view
//   pages    (app) every page of the item list shown once, then the frames
//   hidden   (app) the browser screen with the window hidden (unmapped):
//            the Controller steps on, nothing is drawn
//
// Paced (the default) runs each variant's frame loop: the app's timer at
// the display's period; for bare and direct a vsync renderer, and where
// vsync does not hold the frame a wait for the rest of the period. Unpaced
// runs frames back to back.
//
// It prints one line of key=value pairs: the CPU time per measured frame
// (CLOCK_PROCESS_CPUTIME_ID, all threads of the process), the frames per
// wall-clock second, the app's frames that pushed pixels to the window, the peak and the current resident memory (and how much
// of it is mapped files), and the time from main() and from the process
// start to the first frame presented, with the times to the window and to
// the variant's setup on the way. The app's first frame is its start
// screen, as in the program.

#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "assets/sprites.h"
#include "browser/controller.h"
#include "browser/listing.h"
#include "browser/overlay.h"
#include "platform/display_list.h"
#include "platform/scripted.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace {

using platform::canvas_height;
using platform::canvas_width;

// The window's grounds, as the app paints them under the canvas.
constexpr SDL_Color bar_ground{0x0E, 0x12, 0x18, 0xFF};
constexpr SDL_Color canvas_ground{0x1B, 0x23, 0x30, 0xFF};
constexpr double frame_advance_ms = 16.6667;
constexpr int warm_frames = 60;  // drawn before the measured frames

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const double main_entry = seconds(CLOCK_MONOTONIC);

double ms_since_main() { return (seconds(CLOCK_MONOTONIC) - main_entry) * 1000; }

// Seconds since the process was started (exec), from /proc/self/stat's
// starttime (clock ticks after boot) against CLOCK_BOOTTIME.
double since_process_start() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Fields after the name start at 3 (state); starttime is field 22.
  for (int k = 3; k <= 22 && fields >> field; ++k) {
  }
  const double ticks = std::strtod(field.c_str(), nullptr);
  return seconds(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}


// A "Vm...:" line of /proc/self/status in kB, or -1.
long status_kb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  }
  return -1;
}

long current_rss_kb() { return status_kb("VmRSS:"); }

// The peak resident memory: ru_maxrss, or the kernel's high-water mark when
// that is higher (ru_maxrss can lag behind it).
long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return std::max(usage.ru_maxrss, status_kb("VmHWM:"));
}

class NoSettings final : public platform::Settings {
 public:
  double read_real(std::string_view, std::string_view, double fallback) override { return fallback; }
  bool write_real(std::string_view, std::string_view, double) override { return true; }
};

// A Controller on the scripted platform, drawing into the given list (by
// default the platform's own); that list is the frame.
struct App {
  explicit App(platform::DisplayList* target = nullptr) : canvas(target != nullptr ? *target : platform.canvas) {}
  NoSettings settings;
  platform::ScriptedPlatform platform{settings, nullptr};
  platform::DisplayList& canvas;
  platform::Services services{canvas,           platform.pointer, platform.clock, platform.display, platform.audio,
                              platform.dialog,  platform.settings, platform.ads,  platform.second_ads};
  browser::Controller c{services};

  // As the window's frame loop: no drawing while nobody can see it.
  void frame(bool draw = true) {
    platform.clock.ms += frame_advance_ms;
    platform.log.frame += 1;
    c.step();
    if (!draw) return;
    canvas.clear();
    c.draw();
  }
  const std::vector<platform::DrawOp>& ops() const { return canvas.ops(); }

  // Frames (not shown) until the start screen and the transition are over
  // and the first listing has ended.
  void to_browser() {
    for (int k = 0; k < 5000 && !(c.game_start == 1 && c.game_state_change == 0 && c.game_state_cFade == 0 &&
                                  c.is_loading_show == 0);
         ++k) {
      frame();
    }
  }
};

// The first item with at least two stations and two linked ingredient pairs.
double heavy_overlay_item(const browser::Controller& c) {
  for (int id = 1; id <= static_cast<int>(c.item_count); ++id) {
    const auto stations = browser::str_explode(c.item_list.get(id, catalogue::stations), '>');
    const auto parts = browser::str_explode(c.item_list.get(id, catalogue::ingredients), '>');
    int linked_stations = 0;
    for (std::string_view s : stations) linked_stations += browser::piece_number(s) >= 1 ? 1 : 0;
    int linked_pairs = 0;
    for (size_t k = 0; k + 1 < parts.size(); k += 2) {
      linked_pairs += browser::is_item_id(c, browser::piece_number(parts[k])) ? 1 : 0;
    }
    if (linked_stations >= 2 && linked_pairs >= 2) return id;
  }
  return 0;
}

struct Options {
  std::string variant = "app";
  std::string scene = "browser";
  int frames = 300;
  bool paced = true;
};

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--variant") {
      o->variant = value;
    } else if (key == "--scene") {
      o->scene = value;
    } else if (key == "--frames") {
      o->frames = std::max(1, std::atoi(value.c_str()));
    } else if (key == "--paced") {
      o->paced = value != "0";
    } else {
      return false;
    }
  }
  const bool app_only = o->scene == "usedfor" || o->scene == "pages" || o->scene == "hidden";
  return argc % 2 == 1 && (o->variant == "app" || o->variant == "direct" || o->variant == "bare") &&
         (o->scene == "browser" || o->scene == "overlay" || app_only) && (o->variant == "app" || !app_only);
}

// The window and default renderer of the bare and direct variants (GL where
// SDL finds it), the size of the canvas.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  double period_ms = 1000.0 / 60;
  uint64_t last_present = 0;

  bool open(bool vsync) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    window = SDL_CreateWindow("window cost", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, canvas_width,
                              canvas_height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return false;
    renderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) return false;
    SDL_RenderSetLogicalSize(renderer, canvas_width, canvas_height);
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) period_ms = 1000.0 / mode.refresh_rate;
    last_present = SDL_GetPerformanceCounter();
    return true;
  }
  ~Window() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // False once the window was asked to close.
  static bool poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return false;
    }
    return true;
  }

  void clear() {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, bar_ground.r, bar_ground.g, bar_ground.b, 255);
    SDL_RenderClear(renderer);
  }
  void canvas_ground_fill() {
    SDL_SetRenderDrawColor(renderer, canvas_ground.r, canvas_ground.g, canvas_ground.b, 255);
    const SDL_Rect whole{0, 0, canvas_width, canvas_height};
    SDL_RenderFillRect(renderer, &whole);
  }

  // Presents, then (paced) waits out the rest of the period as the window does.
  void present(bool paced) {
    SDL_RenderPresent(renderer);
    if (!paced) return;
    const double ticks_per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    const double elapsed_ms = static_cast<double>(SDL_GetPerformanceCounter() - last_present) / ticks_per_ms;
    if (elapsed_ms < 0.75 * period_ms) SDL_Delay(static_cast<Uint32>(period_ms - elapsed_ms));
    last_present = SDL_GetPerformanceCounter();
  }
};

// One pre-made draw call of the direct variant.
struct DirectCall {
  SDL_Texture* texture = nullptr;  // nullptr: a filled rectangle
  SDL_FRect dst{};
  SDL_Color colour{};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  Uint8 alpha = 255;
};

Uint8 alpha_byte(double alpha) {
  if (!(alpha > 0)) return 0;
  if (alpha >= 1) return 255;
  return static_cast<Uint8>(std::lround(alpha * 255));
}

SDL_Texture* texture_from(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// The frame's ops turned into textures made once and the calls that draw them.
class DirectFrame {
 public:
  DirectFrame(SDL_Renderer* renderer, platform::sdl::FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~DirectFrame() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
  }
  DirectFrame(const DirectFrame&) = delete;
  DirectFrame& operator=(const DirectFrame&) = delete;

  void build(const std::vector<platform::DrawOp>& ops) {
    for (const platform::DrawOp& op : ops) {
      if (const auto* r = std::get_if<platform::RectOp>(&op)) add_rect(*r);
      if (const auto* s = std::get_if<platform::SpriteOp>(&op)) add_sprite(*s);
      if (const auto* t = std::get_if<platform::TextOp>(&op)) add_text(*t);
    }
  }

  void draw() const {
    for (const DirectCall& call : calls_) {
      if (call.texture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, call.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, call.colour.r, call.colour.g, call.colour.b, call.alpha);
        SDL_RenderFillRectF(renderer_, &call.dst);
      } else if (call.flip == SDL_FLIP_NONE) {
        SDL_SetTextureAlphaMod(call.texture, call.alpha);
        SDL_RenderCopyF(renderer_, call.texture, nullptr, &call.dst);
      } else {
        SDL_RenderCopyExF(renderer_, call.texture, nullptr, &call.dst, 0, nullptr, call.flip);
      }
    }
  }
  size_t calls() const { return calls_.size(); }

 private:
  void add_rect(const platform::RectOp& op) {
    DirectCall call;
    call.alpha = alpha_byte(op.alpha);
    const float left = static_cast<float>(std::min(op.x1, op.x2));
    const float top = static_cast<float>(std::min(op.y1, op.y2));
    call.dst = {left, top, static_cast<float>(std::max(op.x1, op.x2)) - left,
                static_cast<float>(std::max(op.y1, op.y2)) - top};
    call.colour = {static_cast<Uint8>(op.colour >> 16 & 0xFF), static_cast<Uint8>(op.colour >> 8 & 0xFF),
                   static_cast<Uint8>(op.colour & 0xFF), 255};
    if (call.alpha > 0 && call.dst.w > 0 && call.dst.h > 0) calls_.push_back(call);
  }

  void add_sprite(const platform::SpriteOp& op) {
    const auto key = std::make_pair(static_cast<int>(op.sprite), op.frame);
    auto it = sprites_.find(key);
    if (it == sprites_.end()) {
      assets::Image image = assets::make_frame(op.sprite, op.frame);
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                                image.width * 4, SDL_PIXELFORMAT_RGBA32);
      SDL_Texture* texture = texture_from(renderer_, surface);
      if (surface != nullptr) SDL_FreeSurface(surface);
      if (texture != nullptr) textures_.push_back(texture);
      it = sprites_.emplace(key, std::make_pair(texture, std::make_pair(image.width, image.height))).first;
    }
    if (it->second.first == nullptr) return;
    DirectCall call;
    call.texture = it->second.first;
    const double w = it->second.second.first * std::fabs(op.xscale);
    const double h = it->second.second.second * std::fabs(op.yscale);
    call.dst = {static_cast<float>(op.x - w / 2), static_cast<float>(op.y - h / 2), static_cast<float>(w),
                static_cast<float>(h)};
    int flip = SDL_FLIP_NONE;
    if (op.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (op.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    call.flip = static_cast<SDL_RendererFlip>(flip);
    calls_.push_back(call);
  }

  // A text drawn more than once in the frame (a category on many tiles)
  // is rendered once, in each colour it is drawn in.
  void add_text(const platform::TextOp& op) {
    DirectCall call;
    call.alpha = alpha_byte(op.alpha);
    if (call.alpha == 0 || op.text.empty()) return;
    const auto key = std::make_tuple(op.font, op.colour, op.text);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
      SDL_Surface* surface = fonts_.render(op.font, op.text, op.colour);
      SDL_Texture* texture = texture_from(renderer_, surface);
      if (surface != nullptr) SDL_FreeSurface(surface);
      if (texture != nullptr) textures_.push_back(texture);
      it = texts_.emplace(key, texture).first;
    }
    call.texture = it->second;
    if (call.texture == nullptr) return;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(call.texture, nullptr, nullptr, &w, &h);
    double left = op.x;
    if (op.halign == platform::halign_centre) left -= w / 2.0;
    if (op.halign == platform::halign_right) left -= w;
    call.dst = {static_cast<float>(std::round(left)), static_cast<float>(std::round(op.y)), static_cast<float>(w),
                static_cast<float>(h)};
    calls_.push_back(call);
  }

  SDL_Renderer* renderer_;
  platform::sdl::FontSet& fonts_;
  std::vector<DirectCall> calls_;
  std::vector<SDL_Texture*> textures_;
  std::map<std::pair<int, int>, std::pair<SDL_Texture*, std::pair<int, int>>> sprites_;
  std::map<std::tuple<int, uint32_t, std::string>, SDL_Texture*> texts_;
};

// Brings the app to the scene; false when the scene cannot be set up.
bool set_scene(App& app, const std::string& scene) {
  app.to_browser();
  if (app.c.game_state != 1 || app.c.item_showCount < 21) return false;
  if (scene == "overlay" || scene == "usedfor") {
    const double id = heavy_overlay_item(app.c);
    if (id == 0) return false;
    browser::open_item(app.c, id);
    if (scene == "usedfor") browser::toggle_view(app.c, 0);
  }
  app.frame();
  return true;
}

struct Result {
  double window_ms = 0;         // from main() to the window and renderer made
  double setup_ms = 0;          // from main() to what the variant draws with made
  double first_main_ms = 0;     // from main() to the first frame presented
  double first_process_ms = 0;  // from the process start to the same
  double cpu_ms = 0;            // CPU time per measured frame
  double fps = 0;               // measured frames per wall-clock second
  int frames = 0;               // measured frames
  long pushed = -1;             // of which pushed pixels to the window (app)
  size_t draw_calls = 0;        // ops of the app's frame, calls of the direct one
  int pages = 0;                // item pages shown before the measured frames
  long rss_kb = 0;              // resident after the measured frames
  long rss_anon_kb = 0;         // of which the process's own memory
  long rss_file_kb = 0;         // of which pages of mapped files (libraries, fonts)
  long peak_rss_kb = 0;
};

// Measures `frames` frames after the warm frames; one_frame() runs one
// frame of the loop, false once the window was closed.
template <typename OneFrame>
bool measure(const Options& o, OneFrame one_frame, Result* r) {
  for (int k = 0; k < warm_frames; ++k) {
    if (!one_frame()) return false;
  }
  const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
  const double wall0 = seconds(CLOCK_MONOTONIC);
  for (int k = 0; k < o.frames; ++k) {
    if (!one_frame()) return false;
  }
  r->cpu_ms = (seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1000 / o.frames;
  r->fps = o.frames / (seconds(CLOCK_MONOTONIC) - wall0);
  r->frames = o.frames;
  r->rss_kb = current_rss_kb();
  r->rss_anon_kb = status_kb("RssAnon:");
  r->rss_file_kb = status_kb("RssFile:");
  r->peak_rss_kb = peak_rss_kb();
  return true;
}

void first_frame_presented(Result* r) {
  r->first_main_ms = ms_since_main();
  r->first_process_ms = since_process_start() * 1000;
}

bool run_bare(Window& w, const Options& o, Result* r) {
  w.clear();
  SDL_RenderPresent(w.renderer);
  first_frame_presented(r);
  return measure(
      o,
      [&] {
        if (!Window::poll()) return false;
        w.clear();
        w.present(o.paced);
        return true;
      },
      r);
}

bool run_app(const Options& o, Result* r) {
  std::unique_ptr<platform::sdl::Window> w = platform::sdl::Window::open();
  if (!w) return false;
  r->window_ms = ms_since_main();
  w->paced = o.paced;
  App app(&w->canvas);
  r->setup_ms = ms_since_main();
  app.frame();  // the start screen, the program's first frame
  w->present();
  first_frame_presented(r);
  if (!set_scene(app, o.scene == "pages" || o.scene == "hidden" ? "browser" : o.scene)) return false;
  if (o.scene == "pages") {
    // Every page once, a frame each, from the first to the last.
    const int pages = static_cast<int>(app.c.page_item_max) + 1;
    for (int p = 0; p < pages; ++p) {
      if (!w->poll_events()) return false;
      app.frame();
      w->present();
      browser::turn_item_page(app.c, 1);
    }
    r->pages = pages;
  }
  if (o.scene == "hidden") SDL_HideWindow(w->sdl_window());
  r->draw_calls = app.ops().size();
  long pushed_before = 0;
  int frame = 0;
  const bool ok = measure(
      o,
      [&] {
        if (frame++ == warm_frames) pushed_before = w->frames_pushed();
        if (!w->poll_events()) return false;
        app.frame(w->shown());
        w->present();
        return true;
      },
      r);
  r->pushed = w->frames_pushed() - pushed_before;
  // The memory figures with the window still open, as for the other variants.
  r->rss_kb = current_rss_kb();
  r->rss_anon_kb = status_kb("RssAnon:");
  r->rss_file_kb = status_kb("RssFile:");
  r->peak_rss_kb = peak_rss_kb();
  return ok;
}

bool run_direct(Window& w, const Options& o, Result* r) {
  platform::sdl::FontSet fonts;
  App app;
  if (!set_scene(app, o.scene)) return false;
  DirectFrame frame(w.renderer, fonts);
  frame.build(app.ops());
  r->setup_ms = ms_since_main();
  auto draw_frame = [&] {
    w.clear();
    w.canvas_ground_fill();
    frame.draw();
  };
  draw_frame();
  SDL_RenderPresent(w.renderer);
  first_frame_presented(r);
  r->draw_calls = frame.calls();
  return measure(
      o,
      [&] {
        if (!Window::poll()) return false;
        draw_frame();
        w.present(o.paced);
        return true;
      },
      r);
}

void print(const Options& o, const Result& r, const char* renderer) {
  std::printf(
      "variant=%s scene=%s paced=%d renderer=%s frames=%d pushed=%ld draw_calls=%zu pages=%d "
      "cpu_ms_per_frame=%.4f fps=%.2f rss_kb=%ld rss_anon_kb=%ld rss_file_kb=%ld peak_rss_kb=%ld "
      "first_frame_ms_main=%.2f first_frame_ms_process=%.2f window_ms=%.2f setup_ms=%.2f\n",
      o.variant.c_str(), o.scene.c_str(), o.paced ? 1 : 0, renderer, r.frames, r.pushed, r.draw_calls, r.pages,
      r.cpu_ms, r.fps, r.rss_kb, r.rss_anon_kb, r.rss_file_kb, r.peak_rss_kb, r.first_main_ms, r.first_process_ms,
      r.window_ms, r.setup_ms);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, &o)) {
    std::fprintf(stderr,
                 "usage: window_cost --variant app|direct|bare --scene browser|overlay|usedfor|pages|hidden "
                 "[--frames N] [--paced 1|0] (usedfor, pages and hidden: app only)\n");
    return 2;
  }
  Result r;
  bool ok = false;
  if (o.variant == "app") {
    // The program's own window: software drawing on the window's surface.
    ok = run_app(o, &r);
    if (ok) print(o, r, "window-surface");
  } else {
    Window w;
    if (!w.open(o.paced)) {
      std::fprintf(stderr, "window_cost: cannot open a window (%s)\n", SDL_GetError());
      return 1;
    }
    r.window_ms = ms_since_main();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w.renderer, &info);
    if (o.variant == "bare") ok = run_bare(w, o, &r);
    if (o.variant == "direct") ok = run_direct(w, o, &r);
    if (ok) print(o, r, info.name);
  }
  if (!ok) {
    std::fprintf(stderr, "window_cost: the scene could not be set up or the window was closed\n");
    return 1;
  }
  return 0;
}
