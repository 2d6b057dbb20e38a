// The window's pointer: mouse and touch in canvas units, and the dialog's
// block on button 1.

#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/pointer_input.h"

namespace {

using platform::sdl::WindowPointer;

// SDL_Event is a union, so the coordinates go into the member that matches the type. The default
// "which" of 0 is a real mouse, while SDL_TOUCH_MOUSEID marks events SDL makes up from touches.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions from 0 to 1, so (0.5, 0.25) stands for (640, 180) on the
// 1280 by 720 canvas.
SDL_Event finger(Uint32 type, float nx, float ny, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = nx, e.tfinger.y = ny, e.tfinger.fingerId = id;
  return e;
}

SDL_Event focus_lost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

// Stands for the end of a frame's step in an event sequence.
SDL_Event frame_end() {
  // The user event is only a marker. feed() turns it into a call of end_frame() and does not pass
  // it to the pointer.
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  return e;
}

// Keeps the order of events and frame ends, because a press and release count differently with a
// frame end between them.
void feed(WindowPointer& p, const std::vector<SDL_Event>& events) {
  for (const SDL_Event& e : events) {
    if (e.type == SDL_USEREVENT) {
      p.end_frame();
    } else {
      p.handle_event(e);
    }
  }
}

struct Case {
  const char* name;
  std::vector<SDL_Event> events;
  // The state right after the last listed event. No frame end is implied, so a case that needs one
  // lists it.
  bool held;
  double x, y;
};

TEST(WindowPointer, FollowsMouseAndTouchInCanvasUnits) {
  const Case cases[] = {
      {"move", {mouse(SDL_MOUSEMOTION, 300, 200)}, false, 300, 200},
      {"left press", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200)}, true, 300, 200},
      {"press, drag", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), mouse(SDL_MOUSEMOTION, 320, 210)}, true, 320, 210},
      {"press, frame, release", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), frame_end(), mouse(SDL_MOUSEBUTTONUP, 310, 205)}, false, 310, 205},
      {"a click within one frame shows held to that frame", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), mouse(SDL_MOUSEBUTTONUP, 300, 200)}, true, 300, 200},
      {"and is released by the next", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), mouse(SDL_MOUSEBUTTONUP, 300, 200), frame_end()}, false, 300, 200},
      {"a tap within one frame", {finger(SDL_FINGERDOWN, 0.5f, 0.5f), finger(SDL_FINGERUP, 0.5f, 0.5f)}, true, 640, 360},
      {"right button is not button 1", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200, SDL_BUTTON_RIGHT)}, false, 0, 0},
      {"mouse made up from a touch is ignored", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}, false, 0, 0},
      {"finger down across the canvas", {finger(SDL_FINGERDOWN, 0.5f, 0.25f)}, true, 640, 180},
      {"finger lifted", {finger(SDL_FINGERDOWN, 0.5f, 0.25f), frame_end(), finger(SDL_FINGERUP, 0.75f, 0.5f)}, false, 960, 360},
      {"a second finger does not move or release it",
       {finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2), finger(SDL_FINGERMOTION, 0.2f, 0.2f, 2), finger(SDL_FINGERUP, 0.1f, 0.1f, 2)},
       true, 640, 360},
      {"outside the canvas, in a letterbox bar", {mouse(SDL_MOUSEMOTION, -40, 200)}, false, -40, 200},
      {"focus lost lets go off the canvas", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), frame_end(), focus_lost()}, false,
       WindowPointer::lost_x, WindowPointer::lost_y},
      {"a quick press lost shows held off the canvas", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), focus_lost()}, true,
       WindowPointer::lost_x, WindowPointer::lost_y},
      {"and is gone by the next frame", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), focus_lost(), frame_end()}, false,
       WindowPointer::lost_x, WindowPointer::lost_y},
      {"the late release changes nothing",
       {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), frame_end(), focus_lost(), mouse(SDL_MOUSEBUTTONUP, 300, 200)}, false,
       WindowPointer::lost_x, WindowPointer::lost_y},
      {"focus lost with no press keeps the position", {mouse(SDL_MOUSEMOTION, 300, 200), focus_lost()}, false, 300, 200},
      {"moving again after a lost press", {mouse(SDL_MOUSEBUTTONDOWN, 300, 200), frame_end(), focus_lost(), mouse(SDL_MOUSEMOTION, 310, 205)},
       false, 310, 205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new pointer for each case starts at (0, 0) with nothing held, which is what the cases with
    // ignored events expect to find.
    WindowPointer p;
    feed(p, c.events);
    EXPECT_EQ(p.button1_held(), c.held);
    // Exact comparison works because the fractions that count (0.25, 0.5, 0.75) have exact float
    // values. The 0.1 and 0.2 of the second finger must have no effect.
    EXPECT_DOUBLE_EQ(p.x(), c.x);
    EXPECT_DOUBLE_EQ(p.y(), c.y);
  }
}

TEST(WindowPointer, APressMadeWhileBlockedStaysHiddenUntilReleased) {
  WindowPointer p;
  p.set_blocked(true);
  p.handle_event(mouse(SDL_MOUSEBUTTONDOWN, 620, 430));
  // The press is hidden but remembered. If it were dropped or shown late, the button that closed
  // the dialog could act on what lies under it.
  EXPECT_FALSE(p.button1_held());
  p.set_blocked(false);  // the dialog closed while the button is still down
  EXPECT_FALSE(p.button1_held());
  p.handle_event(mouse(SDL_MOUSEBUTTONUP, 620, 430));
  // Ends the frame after the release, since a release within the frame of its press shows only
  // from the next frame on. The new press below then starts clean and counts.
  p.end_frame();
  p.handle_event(mouse(SDL_MOUSEBUTTONDOWN, 620, 430));
  EXPECT_TRUE(p.button1_held());
  p.set_blocked(true);  // a dialog opened while held
  // Blocking also hides a press that was visible before. It affects the button alone, so the
  // position stays readable.
  EXPECT_FALSE(p.button1_held());
  EXPECT_DOUBLE_EQ(p.x(), 620) << "the position is still reported";
}

}  // namespace
