// The window's picture drawn in parts is the picture drawn whole: a session
// of the app on services like the window's (the real text-entry dialog and
// ad stand-ins, a clock the test moves) is composed frame by frame on two
// surfaces, one redrawn only where the layers changed, one redrawn whole, and
// every frame's pixels must agree. At 1280 by 720 they are also the shot's.

#include "platform/sdl/frame_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../browser/overlay_rig.h"
#include "browser/buttons.h"
#include "browser/controller.h"
#include "browser/listing.h"
#include "browser/overlay.h"
#include "platform/scripted.h"
#include "platform/sdl/ad_standins.h"
#include "platform/sdl/png_shot.h"
#include "platform/sdl/text_dialog.h"
#include "platform/sdl/window.h"

namespace {

using platform::DrawOp;
using platform::sdl::FrameComposer;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// As an X server's window surface: 32 bits, the top byte unused.
Surface make_surface(int w, int h) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888));
}

uint32_t rgb_at(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
  uint32_t v = 0;
  std::memcpy(&v, row + static_cast<size_t>(x) * 4, 4);
  return v & 0xFFFFFFu;
}

// "" when the two surfaces show the same picture, else the first pixel that differs.
std::string first_difference(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + static_cast<size_t>(y) * a->pitch,
                    static_cast<const uint8_t*>(b->pixels) + static_cast<size_t>(y) * b->pitch,
                    static_cast<size_t>(a->w) * 4) == 0) {
      continue;  // the unused byte is never written: equal rows hold equal bytes
    }
    for (int x = 0; x < a->w; ++x) {
      if (rgb_at(a, x, y) != rgb_at(b, x, y)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "(%d, %d) shows %06x, drawn whole %06x", x, y, rgb_at(a, x, y), rgb_at(b, x, y));
        return buf;
      }
    }
  }
  return "";
}

// The Controller on the window's own dialog and ad stand-ins, its frames
// composed as the window composes them.
struct Session {
  explicit Session(int w, int h) : surface_w(w), surface_h(h) {
    platform.display.w = w;
    platform.display.h = h;
    parts_surface = make_surface(w, h);
    whole_surface = make_surface(w, h);
    parts.set_surface(parts_surface.get());
    whole.set_surface(whole_surface.get());
    whole.set_always_whole(true);
  }

  // One frame: what came in, the step, the drawing; then both pictures.
  void frame(double advance_ms = 16.6667) {
    platform.clock.ms += advance_ms;
    platform.log.frame += 1;
    for (const platform::DialogAnswer& a : dialog.take_answers()) c.on_dialog_answer(a);
    for (const platform::AdNotice& n : ads.take_notices()) c.on_ad_notice(n);
    c.step();
    platform.canvas.clear();
    c.draw();
    compose(parts, &changed);
    std::vector<SDL_Rect> ignored;
    compose(whole, &ignored);
    ++frames;
    const std::string diff = first_difference(parts_surface.get(), whole_surface.get());
    if (!diff.empty() && first_fault.empty()) first_fault = step + ", frame " + std::to_string(frames) + ": " + diff;
    if (changed.empty()) ++frames_unchanged;
  }
  void frames_for(int n, double advance_ms = 16.6667) {
    for (int k = 0; k < n; ++k) frame(advance_ms);
  }

  void compose(FrameComposer& composer, std::vector<SDL_Rect>* out) {
    composer.use_canvas_scale();
    dialog_layer.clear();
    dialog.draw(dialog_layer, static_cast<uint64_t>(platform.clock.ms));
    advert_layer.clear();
    ads.draw_banner(advert_layer, surface_w, surface_h);
    cover.draw(advert_layer, surface_w, surface_h);
    *out = composer.compose(platform.canvas.ops(), dialog_layer.ops(), advert_layer.ops());
  }

  // A click closes a full-window advert, as in the window.
  void close_cover() {
    for (int k = 0; k < 3 && cover.is_up(); ++k) {
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      cover.handle_event(e);
      frame();
      e.type = SDL_MOUSEBUTTONUP;
      cover.handle_event(e);
      frame();
    }
  }
  void tap(double x, double y) {
    close_cover();
    platform.pointer.px = x;
    platform.pointer.py = y;
    platform.pointer.held = true;
    frame();
    platform.pointer.held = false;
    frame();
    frames_for(3);
  }
  void tap_row(double row) {
    const browser::ButtonRow& b = c.gui_button[static_cast<size_t>(row)];
    tap((b[browser::btn::left] + b[browser::btn::right]) / 2, (b[browser::btn::top] + b[browser::btn::bottom]) / 2);
  }
  bool row_visible(double row) const { return c.gui_button[static_cast<size_t>(row)][browser::btn::visible] == 1; }
  void run_listing() {
    for (int k = 0; k < 200 && c.is_loading_show == 1; ++k) frame();
  }

  int surface_w;
  int surface_h;
  test::MemorySettings settings;
  platform::ScriptedPlatform platform{settings, nullptr};
  platform::sdl::FontSet fonts;
  assets::SpriteBank sprites;
  platform::sdl::TextEntryDialog dialog{&fonts};
  platform::sdl::AdCover cover{platform.clock};
  platform::sdl::StandinAdNetwork ads{platform.clock, cover};
  platform::sdl::StandinSecondAdNetwork second_ads{platform.clock, cover};
  platform::Services services{platform.canvas, platform.pointer, platform.clock,    platform.display,
                              platform.audio,  dialog,           platform.settings, ads,
                              second_ads};
  browser::Controller c{services};
  platform::DisplayList dialog_layer;
  platform::DisplayList advert_layer;
  Surface parts_surface;
  Surface whole_surface;
  FrameComposer parts{fonts, sprites};
  FrameComposer whole{fonts, sprites};
  std::vector<SDL_Rect> changed;

  std::string step = "creation";
  std::string first_fault;
  int frames = 0;
  int frames_unchanged = 0;
};

// An item whose overlay has all three pagers, else the one with the most of them.
double item_with_pagers(const browser::Controller& c) {
  double best = 0;
  int best_score = -1;
  for (int id = 1; id <= static_cast<int>(c.item_count); ++id) {
    const size_t stations = test::list_pieces(c.item_list.get(id, catalogue::stations)).size();
    const size_t pairs = test::list_pieces(c.item_list.get(id, catalogue::ingredients)).size() / 2;
    const size_t uses = test::list_pieces(c.item_list.get(id, catalogue::usedfor)).size();
    const int score = (stations > 2 ? 1 : 0) + (pairs > 2 ? 1 : 0) + (uses > 4 ? 1 : 0);
    if (score > best_score) {
      best = id;
      best_score = score;
    }
    if (score == 3) break;
  }
  return best;
}

// The session, step by step; at each step's end, when the surface is the
// canvas's size, the shot of the canvas list is compared too.
void play_journey(Session& s, int pulse_frames) {
  // The adverts, which the shot does not draw, are left out: the pixels
  // inside their rectangles (in window pixels, here canvas units).
  int shots_compared = 0;
  auto check_shot = [&](const char* where) {
    if (s.surface_w != platform::canvas_width || s.surface_h != platform::canvas_height) return;
    if (s.dialog.is_open()) return;
    std::vector<SDL_Rect> adverts;
    for (const DrawOp& op : s.advert_layer.ops()) {
      if (const auto* r = std::get_if<platform::RectOp>(&op)) {
        const int x1 = static_cast<int>(std::floor(std::min(r->x1, r->x2)));
        const int y1 = static_cast<int>(std::floor(std::min(r->y1, r->y2)));
        adverts.push_back(SDL_Rect{x1, y1, static_cast<int>(std::ceil(std::max(r->x1, r->x2))) - x1,
                                   static_cast<int>(std::ceil(std::max(r->y1, r->y2))) - y1});
      }
    }
    platform::sdl::PngRenderer shot(platform::sdl::canvas_ground);
    ASSERT_TRUE(shot.ok()) << shot.error();
    shot.render(s.platform.canvas.ops());
    for (int y = 0; y < s.surface_h; ++y) {
      for (int x = 0; x < s.surface_w; ++x) {
        const SDL_Point p{x, y};
        bool under_advert = false;
        for (const SDL_Rect& a : adverts) under_advert = under_advert || SDL_PointInRect(&p, &a) == SDL_TRUE;
        if (under_advert) continue;
        ASSERT_EQ(rgb_at(s.parts_surface.get(), x, y), shot.pixel(x, y))
            << where << ": the window's pixel (" << x << ", " << y << ") is not the shot's";
      }
    }
    ++shots_compared;
  };

  s.step = "the start screen";
  s.frames_for(110, 50);
  check_shot("the start screen");
  s.step = "the transition and the first listing";
  for (int k = 0; k < 600 && !(s.c.game_start == 1 && s.c.game_state_change == 0 && s.c.game_state_cFade == 0 &&
                               s.c.is_loading_show == 0);
       ++k) {
    s.frame();
  }
  ASSERT_EQ(s.c.game_start, 1) << "the browser screen never came";
  s.step = "the first interstitial";
  s.frames_for(120);
  s.close_cover();
  s.frames_for(20);

  s.step = "paging back across the wrap";
  s.tap(74, 370);
  EXPECT_EQ(s.c.page_item, s.c.page_item_max) << "the left arrow on the first page goes to the last";
  s.run_listing();
  s.step = "paging on across the wrap";
  s.tap(1206, 370);
  EXPECT_EQ(s.c.page_item, 0);
  s.run_listing();
  s.tap(1206, 370);
  s.run_listing();
  check_shot("page 2");

  s.step = "a search";
  s.tap(290, 660);
  ASSERT_TRUE(s.dialog.is_open()) << "Search opened no dialog";
  s.frames_for(40);  // the caret blinks
  s.dialog.insert("wood");
  s.frames_for(5);
  s.dialog.confirm();
  s.frames_for(2);
  s.run_listing();
  s.frames_for(10);

  s.step = "a result opened";
  s.tap(250, 240);
  s.frames_for(10);
  s.step = "its used-for view";
  s.tap(348, 660);
  s.frames_for(10);
  s.step = "Cancel";
  s.tap(933, 660);

  s.step = "an item with pagers";
  const double id = item_with_pagers(s.c);
  ASSERT_GT(id, 0);
  browser::open_item(s.c, id);
  s.frames_for(10);
  check_shot("the recipe view");
  for (int k = 0; k < 2; ++k) {
    if (s.row_visible(s.c.button_stationnext + 1)) s.tap_row(s.c.button_stationnext + 1);
    if (s.row_visible(s.c.button_ingredientnext + 1)) s.tap_row(s.c.button_ingredientnext + 1);
  }
  s.step = "its used-for view and pager";
  s.tap(348, 660);
  for (int k = 0; k < 3; ++k) {
    if (s.row_visible(s.c.button_usedfornext + 1)) s.tap_row(s.c.button_usedfornext + 1);
  }
  if (s.row_visible(s.c.button_usedfornext)) s.tap_row(s.c.button_usedfornext);
  s.step = "a jump";
  const double before = s.c.active_item;
  if (s.row_visible(s.c.button_usedfor)) s.tap_row(s.c.button_usedfor);
  EXPECT_NE(s.c.active_item, before) << "the first use opened nothing";
  s.frames_for(10);
  s.step = "Cancel";
  s.tap(933, 660);
  s.frames_for(10);

  s.step = "the pulse";
  s.frames_for(pulse_frames);
  check_shot("the pulse");
  if (s.surface_w == platform::canvas_width && s.surface_h == platform::canvas_height) {
    EXPECT_EQ(shots_compared, 4) << "steps whose picture was compared with the shot";
  }
}

class Journey : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(Journey, DrawnInPartsEveryFrameIsTheFrameDrawnWhole) {
  auto s = std::make_unique<Session>(GetParam().first, GetParam().second);
  ASSERT_NE(s->parts_surface, nullptr);
  ASSERT_NE(s->parts.surface(), nullptr) << SDL_GetError();
  // The pulse over some hundred frames at the canvas's size, and over a
  // second of it at the others.
  const bool canvas_size = GetParam().first == 1280 && GetParam().second == 720;
  play_journey(*s, canvas_size ? 300 : 60);
  EXPECT_EQ(s->first_fault, "") << "after " << s->frames << " frames";
  EXPECT_GT(s->frames, 500);
  // The idle screens repeat frames: those push nothing.
  EXPECT_GT(s->frames_unchanged, 0);
}

// The canvas's own size; a larger window (texts rendered at 1.25 pixels a
// unit); bars above and below at a scale that is no multiple of an eighth;
// bars at the sides.
INSTANTIATE_TEST_SUITE_P(WindowSizes, Journey,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(1600, 900),
                                           std::make_pair(1001, 700), std::make_pair(900, 720)),
                         [](const auto& size) {
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

// What a frame pushes: nothing when nothing changed, the changed ops' pixels
// when something did, everything after redraw_all().
class Pushes : public ::testing::Test {
 protected:
  Pushes() : surface(make_surface(1280, 720)) { composer.set_surface(surface.get()); }
  std::vector<SDL_Rect> compose(const platform::DisplayList& canvas) {
    return composer.compose(canvas.ops(), none.ops(), none.ops());
  }
  platform::sdl::FontSet fonts;
  assets::SpriteBank sprites;
  Surface surface;
  FrameComposer composer{fonts, sprites};
  platform::DisplayList none;
};

TEST_F(Pushes, OnlyWhatChanged) {
  platform::DisplayList list;
  list.set_colour(0x336699);
  list.fill_rect(100, 100, 200, 150);
  list.set_alpha(0.5);
  list.fill_rect(600, 300, 700, 320);
  ASSERT_EQ(compose(list).size(), 1u) << "the first frame is drawn whole";
  EXPECT_TRUE(compose(list).empty()) << "the same list again";

  platform::DisplayList moved;
  moved.set_colour(0x336699);
  moved.fill_rect(100, 100, 200, 150);
  moved.set_alpha(0.6);
  moved.fill_rect(600, 300, 700, 320);
  const std::vector<SDL_Rect> pushed = compose(moved);
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0].x, 600);
  EXPECT_EQ(pushed[0].y, 300);
  EXPECT_EQ(pushed[0].w, 100);
  EXPECT_EQ(pushed[0].h, 20);

  composer.redraw_all();
  const std::vector<SDL_Rect> all = compose(moved);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].w, 1280);
  EXPECT_EQ(all[0].h, 720);
}

// Mouse and finger positions in canvas units, through the letterbox, as
// SDL's logical size turned them before.
struct MapCase {
  const char* what;
  int window_w, window_h, pixel_w, pixel_h;
  int mouse_x, mouse_y, canvas_x, canvas_y;
  float finger_x, finger_y, canvas_fx, canvas_fy;
};

TEST(MapToCanvas, MouseAndFingersThroughTheLetterbox) {
  const MapCase cases[] = {
      {"the canvas's size", 1280, 720, 1280, 720, 640, 360, 640, 360, 0.5f, 0.25f, 0.5f, 0.25f},
      {"twice the size", 2560, 1440, 2560, 1440, 2000, 1000, 1000, 500, 0.75f, 0.5f, 0.75f, 0.5f},
      // 1000 wide: scale 0.78125, the canvas 562 high from y = 169.
      {"bars above and below", 1000, 900, 1000, 900, 500, 450, 640, 359, 0.5f, 0.05f, 0.5f, 0.0f},
      // 720 high: the canvas 1280 wide from x = 160.
      {"bars at the sides", 1600, 720, 1600, 720, 160, 0, 0, 0, 0.95f, 0.5f, 1.0f, 0.5f},
      {"pixels twice the points", 640, 360, 1280, 720, 320, 180, 640, 360, 0.5f, 0.5f, 0.5f, 0.5f},
  };
  for (const MapCase& k : cases) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = k.mouse_x;
    e.button.y = k.mouse_y;
    platform::sdl::map_to_canvas(e, k.window_w, k.window_h, k.pixel_w, k.pixel_h);
    EXPECT_EQ(e.button.x, k.canvas_x) << k.what;
    EXPECT_EQ(e.button.y, k.canvas_y) << k.what;

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.x = k.finger_x;
    f.tfinger.y = k.finger_y;
    platform::sdl::map_to_canvas(f, k.window_w, k.window_h, k.pixel_w, k.pixel_h);
    EXPECT_NEAR(f.tfinger.x, k.canvas_fx, 1e-4) << k.what;
    EXPECT_NEAR(f.tfinger.y, k.canvas_fy, 1e-4) << k.what;
  }
}

}  // namespace

// The program's window on SDL's offscreen driver, which gives it a surface
// in memory: what it pushes, and its pixels against the shot.
class OffscreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    window = platform::sdl::Window::open();
    ASSERT_NE(window, nullptr) << SDL_GetError();
    window->paced = false;
    SDL_SetWindowSize(window->sdl_window(), 1280, 720);
  }
  void TearDown() override {
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
  // One frame of the window's loop with the canvas drawn by `draw`.
  template <typename Draw>
  void frame(Draw draw) {
    ASSERT_TRUE(window->poll_events());
    window->canvas.clear();
    draw(window->canvas);
    window->present();
  }
  std::unique_ptr<platform::sdl::Window> window;
};

void scene(platform::DisplayList& list, double alpha) {
  list.set_alpha(1);
  list.set_colour(0x336699);
  list.fill_rect(100, 100, 500, 300);
  list.set_font(platform::font_body);
  list.set_colour(0xFFFFFF);
  list.set_alpha(alpha);
  list.draw_text(640, 360, "Click on item for more");
  list.draw_sprite(platform::Sprite::icon_arrow, 0, 900, 400, -1, 1);
}

TEST_F(OffscreenWindow, PushesWhatChangedNothingWhileHiddenAndShowsTheShot) {
  frame([](platform::DisplayList& l) { scene(l, 1); });
  const long first = window->frames_pushed();
  EXPECT_EQ(first, 1) << "the first frame is pushed";
  frame([](platform::DisplayList& l) { scene(l, 1); });
  EXPECT_EQ(window->frames_pushed(), first) << "an identical frame pushes nothing";
  frame([](platform::DisplayList& l) { scene(l, 0.5); });
  EXPECT_EQ(window->frames_pushed(), first + 1) << "a changed frame is pushed";

  SDL_HideWindow(window->sdl_window());
  for (int k = 0; k < 5; ++k) frame([k](platform::DisplayList& l) { scene(l, 0.1 * k); });
  EXPECT_EQ(window->frames_pushed(), first + 1) << "a hidden window pushes nothing";
  SDL_ShowWindow(window->sdl_window());
  frame([](platform::DisplayList& l) { scene(l, 0.5); });
  EXPECT_EQ(window->frames_pushed(), first + 2) << "shown again, the frame is pushed whole";

  SDL_Surface* surface = SDL_GetWindowSurface(window->sdl_window());
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->w, 1280);
  ASSERT_EQ(surface->h, 720);
  platform::DisplayList list;
  scene(list, 0.5);
  platform::sdl::PngRenderer shot(platform::sdl::canvas_ground);
  shot.render(list.ops());
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  ASSERT_NE(rgb, nullptr);
  int differing = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) differing += rgb_at(rgb, x, y) != shot.pixel(x, y) ? 1 : 0;
  }
  SDL_FreeSurface(rgb);
  EXPECT_EQ(differing, 0) << "pixels of the window that are not the shot's";
}

// A resize takes the window's new surface and draws it whole, the canvas
// letterboxed between bars.
TEST_F(OffscreenWindow, AResizeDrawsTheNewSurfaceWholeWithItsBars) {
  frame([](platform::DisplayList& l) { scene(l, 1); });
  SDL_SetWindowSize(window->sdl_window(), 1000, 900);
  const long before = window->frames_pushed();
  frame([](platform::DisplayList& l) { scene(l, 1); });
  EXPECT_EQ(window->frames_pushed(), before + 1) << "the same list, but on a new surface";
  SDL_Surface* surface = SDL_GetWindowSurface(window->sdl_window());
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->w, 1000);
  ASSERT_EQ(surface->h, 900);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  ASSERT_NE(rgb, nullptr);
  // The canvas: 1000 by 562 from y = 169, 0.78125 pixels a unit.
  EXPECT_EQ(rgb_at(rgb, 500, 20), platform::sdl::bar_ground) << "the bar above";
  EXPECT_EQ(rgb_at(rgb, 500, 890), platform::sdl::bar_ground) << "the bar below";
  EXPECT_EQ(rgb_at(rgb, 10, 180), platform::sdl::canvas_ground) << "the canvas's ground";
  EXPECT_EQ(rgb_at(rgb, 234, 169 + 156), 0x336699u) << "the rectangle at canvas (300, 200)";
  SDL_FreeSurface(rgb);
}
