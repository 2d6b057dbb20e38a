#pragma once

// The mouse and touch as the Controller's Pointer: button 1 and the position
// in canvas units.

#include <SDL2/SDL.h>

#include "platform/services.h"

namespace platform::sdl {

// The canvas point of a mouse or finger event, or false for other events and
// for mouse events that SDL made up from touches (the fingers are read
// directly). The event's position must be in canvas units already: the
// window maps it through the letterbox (map_to_canvas) before handing it on.
bool event_canvas_point(const SDL_Event& event, double* x, double* y);

class WindowPointer final : public Pointer {
 public:
  // Feeds one event.
  void handle_event(const SDL_Event& event);
  // While blocked (a dialog is open), button 1 reads as not held; a press
  // that began while blocked stays hidden until it is released.
  void set_blocked(bool blocked) { blocked_ = blocked; }
  // Lets go of everything where the pointer is.
  void release();
  // The window lost the focus: a press in progress ends without a release
  // over the canvas; the pointer reads as at (lost_x, lost_y), off the
  // canvas, until it moves again.
  void lose_press();
  static constexpr double lost_x = -1e6;
  static constexpr double lost_y = -1e6;
  // Called after each frame's step. A press that is released before any
  // frame has read it still shows as held for that one frame, so quick
  // clicks and taps are not lost between frames.
  void end_frame();

  bool button1_held() const override { return held_ && !blocked_ && !press_hidden_; }
  double x() const override { return x_; }
  double y() const override { return y_; }

 private:
  void press();
  void let_go();

  bool held_ = false;
  bool seen_ = true;          // a frame has read the current press
  bool release_due_ = false;  // released before any frame read the press
  bool mouse_held_ = false;
  bool finger_active_ = false;
  SDL_FingerID finger_ = 0;
  bool blocked_ = false;
  bool press_hidden_ = false;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace platform::sdl
