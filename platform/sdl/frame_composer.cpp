/*
 * Finds which pixels differ from the last frame and repaints just those. compose() compares each
 * layer with its saved list, collects the bounds of differing ops in damage_, merges them into a
 * few separate rectangles, has redraw() rebuild each from the ground up, and then saves the lists
 * for the next frame. Canvas and dialog are measured and played at the letterbox scale, adverts at
 * one pixel a unit, so the scale in force must match the layer before its bounds are taken or it
 * is played.
 */
#include "platform/sdl/frame_composer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// Past this many changed rectangles a frame redraws their bounding box.
constexpr size_t damage_limit = 64;
// Rectangles pushed to the window in one frame, at most.
constexpr size_t push_limit = 8;

// Fields are compared exactly, so even the smallest move counts as a change. The index check comes
// first because std::get throws on the wrong kind.
bool same(const DrawOp& a, const DrawOp& b) {
  if (a.index() != b.index()) return false;
  if (const auto* r = std::get_if<RectOp>(&a)) {
    const auto& s = std::get<RectOp>(b);
    return r->x1 == s.x1 && r->y1 == s.y1 && r->x2 == s.x2 && r->y2 == s.y2 && r->colour == s.colour &&
           r->alpha == s.alpha;
  }
  if (const auto* p = std::get_if<SpriteOp>(&a)) {
    const auto& q = std::get<SpriteOp>(b);
    return p->sprite == q.sprite && p->frame == q.frame && p->x == q.x && p->y == q.y && p->xscale == q.xscale &&
           p->yscale == q.yscale;
  }
  const auto& t = std::get<TextOp>(a);
  const auto& u = std::get<TextOp>(b);
  return t.x == u.x && t.y == u.y && t.font == u.font && t.halign == u.halign && t.alpha == u.alpha &&
         t.colour == u.colour && t.text == u.text;
}

bool same(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect bounding(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// Without blending the colour replaces the old pixels, so nothing of the last frame shows through.
void fill(SDL_Renderer* renderer, const SDL_Rect& r, uint32_t rgb) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16 & 0xFF), static_cast<Uint8>(rgb >> 8 & 0xFF),
                         static_cast<Uint8>(rgb & 0xFF), 255);
  SDL_RenderFillRect(renderer, &r);
}

}  // namespace

bool Letterbox::operator==(const Letterbox& o) const {
  return canvas.x == o.canvas.x && canvas.y == o.canvas.y && canvas.w == o.canvas.w && canvas.h == o.canvas.h &&
         scale == o.scale;
}

// The placement follows the float arithmetic of SDL's logical size, which
// placed the canvas before, so that a window shows it where it did.
Letterbox letterbox_for(int w, int h) {
  Letterbox box;
  // A surface without area gets an empty canvas and keeps scale 1, which avoids a division by zero
  // below.
  if (w <= 0 || h <= 0) {
    box.canvas = SDL_Rect{0, 0, 0, 0};
    return box;
  }
  const float want_aspect = static_cast<float>(canvas_width) / canvas_height;
  const float real_aspect = static_cast<float>(w) / static_cast<float>(h);
  float scale = 1;
  if (std::fabs(want_aspect - real_aspect) < 0.0001f) {
    scale = static_cast<float>(w) / canvas_width;
    box.canvas = SDL_Rect{0, 0, w, h};
  } else if (want_aspect > real_aspect) {
    scale = static_cast<float>(w) / canvas_width;
    const int ch = static_cast<int>(std::floor(canvas_height * scale));
    // An odd remainder puts the extra pixel below: with h 101 and ch 80 the canvas starts at 10
    // and 11 rows are left under it.
    box.canvas = SDL_Rect{0, (h - ch) / 2, w, ch};
  } else {
    scale = static_cast<float>(h) / canvas_height;
    const int cw = static_cast<int>(std::floor(canvas_width * scale));
    box.canvas = SDL_Rect{(w - cw) / 2, 0, cw, h};
  }
  box.scale = scale;
  return box;
}

FrameComposer::FrameComposer(FontSet& fonts, assets::SpriteBank& sprites)
    : fonts_(fonts), player_(nullptr, fonts, sprites) {}

FrameComposer::~FrameComposer() {
  // The player lets go of its textures before the renderer they belong to is destroyed.
  player_.set_target(nullptr);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
}

bool FrameComposer::set_surface(SDL_Surface* surface) {
  SDL_Renderer* made = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // The old renderer's textures go while it is still there.
  player_.set_target(made);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = made;
  // The surface is borrowed: it is not freed here and must outlive its use by the renderer.
  surface_ = made != nullptr ? surface : nullptr;
  box_ = surface_ != nullptr ? letterbox_for(surface_->w, surface_->h) : Letterbox{};
  // The saved lists describe the old surface. advert_bounds_ must be emptied along with
  // last_adverts_, since compose() recomputes the bounds only when the advert list differs from
  // the saved one.
  last_canvas_.clear();
  last_dialog_.clear();
  last_adverts_.clear();
  advert_bounds_.clear();
  whole_ = true;
  return renderer_ != nullptr;
}

void FrameComposer::use_canvas_scale() {
  fonts_.set_scale(box_.scale);
  player_.set_placement(box_.canvas.x, box_.canvas.y, box_.scale);
}

void FrameComposer::use_pixel_scale() {
  fonts_.set_scale(1);
  player_.set_placement(0, 0, 1);
}

void FrameComposer::add_damage(const SDL_Rect& r, const SDL_Rect& within) {
  SDL_Rect cut;
  if (SDL_IntersectRect(&r, &within, &cut) == SDL_TRUE && !empty(cut)) damage_.push_back(cut);
}

// A pixel shows something else only where an op that covers it differs
// between the lists: the ops the two lists share at the front and at the
// back are passed over, and of the ops between them, those in the same
// place in both lists that are equal.
void FrameComposer::add_changes(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                                const SDL_Rect& within) {
  size_t front = 0;
  while (front < before.size() && front < now.size() && same(before[front], now[front])) ++front;
  size_t end_before = before.size();
  size_t end_now = now.size();
  // The tail stops at front, so no op is matched twice. From A C to A B C the front is 1 and the
  // ends become 1 and 2, which leaves just B as changed.
  while (end_before > front && end_now > front && same(before[end_before - 1], now[end_now - 1])) {
    --end_before;
    --end_now;
  }
  // Equally long middles are compared place by place. Both the old and the new bounds are damaged,
  // so a moved op is wiped where it was and drawn where it is.
  if (end_before - front == end_now - front) {
    for (size_t i = front; i < end_before; ++i) {
      if (same(before[i], now[i])) continue;
      add_damage(player_.bounds(before[i]), within);
      add_damage(player_.bounds(now[i]), within);
    }
    return;
  }
  for (size_t i = front; i < end_before; ++i) add_damage(player_.bounds(before[i]), within);
  for (size_t i = front; i < end_now; ++i) add_damage(player_.bounds(now[i]), within);
}

// Overlapping rectangles become their bounding box, until none overlap.
void FrameComposer::merge_damage() {
  if (damage_.size() > damage_limit) {
    SDL_Rect all = damage_.front();
    for (const SDL_Rect& r : damage_) all = bounding(all, r);
    damage_.assign(1, all);
    return;
  }
  bool merged = true;
  // Each pass merges at most one pair and starts over, because the grown box may now overlap a
  // rectangle already checked. Every merge removes one rectangle, so the loop ends.
  while (merged) {
    merged = false;
    for (size_t i = 0; i < damage_.size() && !merged; ++i) {
      for (size_t j = i + 1; j < damage_.size(); ++j) {
        if (SDL_HasIntersection(&damage_[i], &damage_[j]) == SDL_TRUE) {
          damage_[i] = bounding(damage_[i], damage_[j]);
          damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
    // Reached with more than push_limit rectangles and no overlaps left. Joining a pair can create
    // a new overlap, so merged is set and the overlap search runs again.
    if (!merged && damage_.size() > push_limit) {
      // Too many to push one by one: the two nearest first, by the area
      // their bounding box adds.
      size_t best_i = 0;
      size_t best_j = 1;
      long best_cost = -1;
      for (size_t i = 0; i < damage_.size(); ++i) {
        for (size_t j = i + 1; j < damage_.size(); ++j) {
          const SDL_Rect b = bounding(damage_[i], damage_[j]);
          // Two 10 by 10 squares at x 0 and x 20 have a 30 by 10 box: 300 less 200 makes a cost of
          // 100.
          const long cost = static_cast<long>(b.w) * b.h - static_cast<long>(damage_[i].w) * damage_[i].h -
                            static_cast<long>(damage_[j].w) * damage_[j].h;
          // The rectangles are disjoint here, so no cost is below zero and -1 can mean that no
          // pair has been taken yet.
          if (best_cost < 0 || cost < best_cost) {
            best_cost = cost;
            best_i = i;
            best_j = j;
          }
        }
      }
      damage_[best_i] = bounding(damage_[best_i], damage_[best_j]);
      damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(best_j));
      merged = true;
    }
  }
}

void FrameComposer::redraw(const std::vector<DrawOp>& canvas, const std::vector<DrawOp>& dialog,
                           const std::vector<DrawOp>& adverts) {
  use_canvas_scale();
  for (const SDL_Rect& r : damage_) {
    // The bar colour goes over the whole rectangle first; the part inside the canvas is then
    // covered by its own ground, the canvas ops and the dialog, in that order.
    fill(renderer_, r, bar_ground);
    SDL_Rect inside;
    if (SDL_IntersectRect(&r, &box_.canvas, &inside) != SDL_TRUE || empty(inside)) continue;
    fill(renderer_, inside, canvas_ground);
    player_.play(canvas, &inside);
    player_.play(dialog, &inside);
  }
  bool adverts_met = false;
  for (const SDL_Rect& r : damage_) {
    for (const SDL_Rect& b : advert_bounds_) adverts_met = adverts_met || SDL_HasIntersection(&r, &b) == SDL_TRUE;
  }
  // The fills above also wiped any advert under the damage, so unchanged adverts are played again
  // there. Otherwise the switch of scale, which may reopen the fonts, is spared.
  if (adverts_met) {
    use_pixel_scale();
    // The damage rectangles must not overlap here, or a translucent advert op would be blended
    // twice on the shared pixels.
    for (const SDL_Rect& r : damage_) player_.play(adverts, &r);
    use_canvas_scale();
  }
  // SDL may batch draw calls; the flush puts them on the surface before the caller reads its
  // pixels.
  SDL_RenderFlush(renderer_);
}

const std::vector<SDL_Rect>& FrameComposer::compose(const std::vector<DrawOp>& canvas,
                                                    const std::vector<DrawOp>& dialog,
                                                    const std::vector<DrawOp>& adverts) {
  // The returned reference is to this member, so the caller's rectangles last until the next call.
  damage_.clear();
  if (renderer_ == nullptr) return damage_;
  const SDL_Rect all{0, 0, surface_->w, surface_->h};
  const bool adverts_changed = !same(last_adverts_, adverts);
  if (adverts_changed) {
    // The adverts' texts are measured at one pixel a unit.
    use_pixel_scale();
    if (!whole_ && !always_whole_) add_changes(last_adverts_, adverts, all);
    // Refreshed on whole frames too, since redraw() uses these bounds to decide whether to play
    // the adverts.
    advert_bounds_.clear();
    for (const DrawOp& op : adverts) {
      const SDL_Rect b = player_.bounds(op);
      if (!empty(b)) advert_bounds_.push_back(b);
    }
  }
  // Must come before the canvas and dialog comparisons, whose bounds depend on the placement and
  // font scale in force.
  use_canvas_scale();
  if (whole_ || always_whole_) {
    damage_.assign(1, all);
  } else {
    add_changes(last_canvas_, canvas, box_.canvas);
    add_changes(last_dialog_, dialog, box_.canvas);
    merge_damage();
  }
  if (!damage_.empty()) redraw(canvas, dialog, adverts);
  whole_ = false;
  // Saved after the redraw, so the lists match what the surface now shows.
  last_canvas_ = canvas;
  last_dialog_ = dialog;
  if (adverts_changed) last_adverts_ = adverts;
  player_.end_frame();
  return damage_;
}

}  // namespace platform::sdl
