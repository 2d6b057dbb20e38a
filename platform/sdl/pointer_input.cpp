/*
 * Folds SDL mouse and finger events into one button state and one position. handle_event lets the
 * mouse or a single finger own the press, so events from the other are passed over until it ends.
 * press, release and let_go change the held state, and end_frame, run after the frame has read it,
 * completes a release that was put off.
 */
#include "platform/sdl/pointer_input.h"

#include "platform/sdl/renderer.h"

namespace platform::sdl {

bool event_canvas_point(const SDL_Event& event, double* x, double* y) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      *x = event.motion.x;
      *y = event.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      *x = event.button.x;
      *y = event.button.y;
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      // SDL gives finger positions from 0 to 1 across the canvas area.
      *x = static_cast<double>(event.tfinger.x) * canvas_width;
      *y = static_cast<double>(event.tfinger.y) * canvas_height;
      return true;
    default:
      return false;
  }
}

// blocked_ is sampled here, so a press begun under a dialog stays hidden even if the dialog closes
// before the button comes up.
void WindowPointer::press() {
  held_ = true;
  seen_ = false;
  release_due_ = false;
  press_hidden_ = blocked_;
}

void WindowPointer::let_go() {
  held_ = false;
  release_due_ = false;
  press_hidden_ = false;
}

// When down and up both arrive between two frames, seen_ is still false: held_ stays true for the
// next frame, and end_frame then lets go.
void WindowPointer::release() {
  mouse_held_ = false;
  finger_active_ = false;
  if (held_ && !seen_) {
    release_due_ = true;
  } else {
    let_go();
  }
}

void WindowPointer::lose_press() {
  // The user never let go over anything: the release lands where no button is.
  if (held_) x_ = lost_x, y_ = lost_y;
  release();
}

void WindowPointer::end_frame() {
  seen_ = true;
  if (release_due_) let_go();
}

void WindowPointer::handle_event(const SDL_Event& event) {
  double px = 0;
  double py = 0;
  const bool has_point = event_canvas_point(event, &px, &py);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (has_point && !finger_active_) x_ = px, y_ = py;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (!has_point || event.button.button != SDL_BUTTON_LEFT || finger_active_) break;
      x_ = px, y_ = py;
      mouse_held_ = true;
      press();
      break;
    case SDL_MOUSEBUTTONUP:
      // An up without a press of its own, such as one already ended by losing the focus, must not
      // release anything.
      if (!has_point || event.button.button != SDL_BUTTON_LEFT || !mouse_held_) break;
      x_ = px, y_ = py;
      release();
      break;
    case SDL_FINGERDOWN:
      if (finger_active_ || mouse_held_) break;
      finger_active_ = true;
      finger_ = event.tfinger.fingerId;
      x_ = px, y_ = py;
      press();
      break;
    case SDL_FINGERMOTION:
      if (finger_active_ && event.tfinger.fingerId == finger_) x_ = px, y_ = py;
      break;
    case SDL_FINGERUP:
      if (!finger_active_ || event.tfinger.fingerId != finger_) break;
      x_ = px, y_ = py;
      release();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lose_press();
      break;
    default:
      break;
  }
}

}  // namespace platform::sdl
