/*
 * Imitates two advert networks with timed loads and boxes drawn on the canvas. A load request only
 * queues an entry with a due time; take_notices, which has to be called regularly, turns due
 * entries into loaded state and notices, so an interstitial does not become ready by the passing
 * of time alone. Both networks show their full-size adverts through an AdCover, which takes input
 * while it is up, whereas the banner is drawn separately from its stored position.
 */
#include "platform/sdl/ad_standins.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/font_set.h"

namespace platform::sdl {

namespace {

constexpr uint32_t banner_fill = 0xF2E6B3;
constexpr uint32_t banner_border = 0x7A5C12;
constexpr uint32_t banner_ink = 0x3A2A00;
constexpr uint32_t cover_fill = 0x3B1F4F;
constexpr uint32_t cover_border = 0xC9A0E0;
constexpr uint32_t cover_ink = 0xFFFFFF;
constexpr uint32_t cover_hint_ink = 0xD8C8E8;
constexpr double border_px = 2;

constexpr const char* banner_label = "Banner advert (stand-in)";
constexpr const char* interstitial_label = "Interstitial advert (stand-in)";
constexpr const char* second_label = "Second network advert (stand-in)";
constexpr const char* cover_hint = "Click or press Escape to close";

// A box with a border of border_px inside its edges.
void bordered_box(Canvas& canvas, const AdBox& b, uint32_t fill, uint32_t border) {
  // Canvas state carries over from earlier drawing, so alpha is set here, and it also holds for
  // the labels drawn after the box. The border is a full rectangle that the fill then covers
  // except at the edges: a box from 0 to 100 is filled from 2 to 98.
  canvas.set_alpha(1);
  canvas.set_colour(border);
  canvas.fill_rect(b.x1, b.y1, b.x2, b.y2);
  canvas.set_colour(fill);
  canvas.fill_rect(b.x1 + border_px, b.y1 + border_px, b.x2 - border_px, b.y2 - border_px);
}

void label(Canvas& canvas, double x, double y, const char* text, int font, uint32_t ink) {
  canvas.set_colour(ink);
  canvas.set_font(font);
  canvas.set_halign(halign_centre);
  canvas.draw_text(x, y, text);
}

// A coordinate kept within [0, room]; a non-finite one counts as 0, and no
// room (a display smaller than the banner) puts it at 0.
double clamp_into(double v, double room) {
  if (!std::isfinite(v)) v = 0;
  // std::clamp needs its lower bound to be no greater than its upper one, hence the max. With a
  // room of 300, 500 becomes 300; with a room of -80 the result is 0.
  return std::clamp(v, 0.0, std::max(0.0, room));
}

}  // namespace

// Calling this while a cover is up replaces its kind and starts its time afresh.
void AdCover::show(Kind kind) {
  kind_ = kind;
  shown_at_ = clock_.millis();
}

// The cover comes down by itself: at an age of exactly cover_time_ms it no longer counts as up.
// This test leaves kind_ as it was.
bool AdCover::is_up() const {
  return kind_ != Kind::none && clock_.millis() - shown_at_ < AdTiming::cover_time_ms;
}

bool AdCover::handle_event(const SDL_Event& event) {
  // True means that the cover took the event. While it is up it takes pointer, touch, key and text
  // input, even where that does not close it; other events, such as a request to quit, give false.
  if (!is_up()) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      kind_ = Kind::none;
      return true;
    case SDL_KEYDOWN:
      // Auto-repeats of a held Escape key are taken but do not close the cover.
      if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) kind_ = Kind::none;
      return true;
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

void AdCover::draw(Canvas& canvas, double width_px, double height_px) const {
  const Kind shown = kind();
  if (shown == Kind::none) return;
  bordered_box(canvas, AdBox{0, 0, width_px, height_px}, cover_fill, cover_border);
  const double mid = width_px / 2;
  // The label goes one title size above the middle and the hint one below it: with a height of 600
  // and a size of 20, at 280 and 320.
  const double top = height_px / 2 - font_size(font_title);
  label(canvas, mid, top, shown == Kind::interstitial ? interstitial_label : second_label, font_title, cover_ink);
  label(canvas, mid, top + 2 * font_size(font_title), cover_hint, font_body, cover_hint_ink);
}

void StandinAdNetwork::set_test_ads(bool, std::string_view) {}
void StandinAdNetwork::init(std::string_view) {}

// Requests are not merged: two calls queue two loads, and each gives its own notice.
void StandinAdNetwork::load_interstitial() { loads_.push_back(Load{clock_.millis() + AdTiming::load_delay_ms, false}); }

std::string StandinAdNetwork::interstitial_status() { return interstitial_loaded_ ? "Ready" : "Not ready"; }

void StandinAdNetwork::show_interstitial() {
  if (!interstitial_loaded_) return;
  // Showing uses up the loaded advert, so another one has to load before the next show.
  interstitial_loaded_ = false;
  cover_.show(AdCover::Kind::interstitial);
}

void StandinAdNetwork::add_banner(std::string_view, int) {
  loads_.push_back(Load{clock_.millis() + AdTiming::load_delay_ms, true});
}

double StandinAdNetwork::banner_width() { return banner_width_px; }

// The position is outside input: a non-finite coordinate is taken as 0, and
// banner_box keeps the banner wholly inside the display whatever was asked.
// Before a banner has been added there is nothing to move.
void StandinAdNetwork::move_banner(double x, double y) {
  // A banner still loading counts as added, so a position given early is kept until it appears.
  if (!banner_loaded_ && std::none_of(loads_.begin(), loads_.end(), [](const Load& l) { return l.banner; })) return;
  banner_x_ = std::isfinite(x) ? x : 0;
  banner_y_ = std::isfinite(y) ? y : 0;
  banner_placed_ = true;
}

// The banner leaves the display, and a banner load still under way is
// dropped with it.
void StandinAdNetwork::remove_banner() {
  banner_loaded_ = false;
  // A banner added later stays hidden until move_banner is called again.
  banner_placed_ = false;
  std::erase_if(loads_, [](const Load& l) { return l.banner; });
}

std::vector<AdNotice> StandinAdNetwork::take_notices() {
  std::vector<AdNotice> notices;
  // The time is read once for both passes. With a second reading, a load falling due in between
  // could be erased without its notice.
  const uint64_t now = clock_.millis();
  for (const Load& load : loads_) {
    if (load.due > now) continue;
    if (load.banner) {
      banner_loaded_ = true;
      notices.push_back(AdNotice{"banner_load", 1});
    } else {
      interstitial_loaded_ = true;
      notices.push_back(AdNotice{"interstitial_load", 1});
    }
  }
  std::erase_if(loads_, [now](const Load& l) { return l.due <= now; });
  return notices;
}

bool StandinAdNetwork::banner_box(double width_px, double height_px, AdBox* box) const {
  // The banner needs both a finished load and a position; without them *box is left untouched.
  if (!banner_loaded_ || !banner_placed_) return false;
  const double x = clamp_into(banner_x_, width_px - banner_width_px);
  const double y = clamp_into(banner_y_, height_px - banner_height_px);
  *box = AdBox{x, y, x + banner_width_px, y + banner_height_px};
  return true;
}

void StandinAdNetwork::draw_banner(Canvas& canvas, double width_px, double height_px) const {
  AdBox b{};
  if (!banner_box(width_px, height_px, &b)) return;
  bordered_box(canvas, b, banner_fill, banner_border);
  // Centres the text by its font size, then lifts it by 2: a box from 0 to 50 with a size of 16
  // gives 15.
  const double text_top = (b.y1 + b.y2 - font_size(font_body)) / 2 - 2;
  label(canvas, (b.x1 + b.x2) / 2, text_top, banner_label, font_body, banner_ink);
}

void StandinSecondAdNetwork::init(std::string_view) {
  // Calling init again restarts the wait, even if an advert was ready.
  started_ = true;
  ready_at_ = clock_.millis() + AdTiming::second_ready_ms;
}

// Until init has run the answer is 0, whatever the clock says.
double StandinSecondAdNetwork::advert_ready() { return started_ && clock_.millis() >= ready_at_ ? 1 : 0; }

void StandinSecondAdNetwork::show_advert() {
  if (advert_ready() != 1) return;
  // The wait for the next advert runs from this show, not from the closing of the cover.
  ready_at_ = clock_.millis() + AdTiming::second_ready_ms;
  cover_.show(AdCover::Kind::second);
}

}  // namespace platform::sdl
