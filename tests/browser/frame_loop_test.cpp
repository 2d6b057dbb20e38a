// The frame loop: the state transition and the text pulse, counted in frames
// from F, the frame whose scheduler requests the browser screen.

#include <gtest/gtest.h>

#include <variant>

#include "rig.h"

namespace {

using test::Rig;

// Tells the start screen by its second op: the full-canvas rectangle comes first and the logo
// right after it. The type is tested before std::get, which throws on another kind of op.
bool draws_start_screen(const Rig& rig) {
  const auto& ops = rig.ops();
  return !ops.empty() && std::holds_alternative<platform::SpriteOp>(ops[1]) &&
         std::get<platform::SpriteOp>(ops[1]).sprite == platform::Sprite::logo;
}

class FrameLoop : public testing::Test {
 protected:
  // Runs frames until the start-screen timer requests the browser screen;
  // that frame is F.
  void run_to_f() {
    while (rig.c->game_state_change == 0) {
      rig.frame();
      // The bound ends a run in which the timer makes no request. A fatal assertion needs a
      // function returning void, so the frame number is handed over in f.
      ASSERT_LT(rig.platform.log.frame, 1000) << "the start screen never ended";
    }
    f = rig.platform.log.frame;
  }
  int frames_since_f() const { return rig.platform.log.frame - f; }

  Rig rig;
  int f = 0;
};

TEST_F(FrameLoop, TransitionSwitchesInTheTenthFrameAndInputWaitsTen) {
  run_to_f();
  // About five seconds of 250 ms ticks at 60 frames a second.
  EXPECT_GE(f, 20 * 15);
  EXPECT_LE(f, 20 * 17);
  EXPECT_EQ(rig.c->boot_counter, 20);

  for (;;) {
    const int n = frames_since_f();
    SCOPED_TRACE("frame F+" + std::to_string(n));
    if (n <= 8) {
      EXPECT_EQ(rig.c->game_state, 0);
      EXPECT_TRUE(draws_start_screen(rig));
      // The fade is already 0.1 in F itself and reaches 0.9 in F+8; the switch to state 1 shows in
      // F+9.
      EXPECT_NEAR(rig.c->game_state_cFade, 0.1 * (n + 1), 1e-9);
    } else {
      EXPECT_EQ(rig.c->game_state, 1);
      EXPECT_FALSE(draws_start_screen(rig));
      EXPECT_EQ(rig.c->game_state_change, 0);
    }
    if (n >= 10 && n <= 18) {
      // The way back runs from 0.9 in F+10 to 0.1 in F+18.
      EXPECT_NEAR(rig.c->game_state_cFade, 1 - 0.1 * (n - 9), 1e-9);
    }
    if (n >= 19) {
      EXPECT_EQ(rig.c->game_state_cFade, 0) << "exactly 0 from F+19";
    }
    if (n < 20) {
      // The pulse rests at 0.2 through F+19 and takes its first step of 0.01 in F+20.
      EXPECT_EQ(rig.c->txt_a, 0.2);
      EXPECT_EQ(rig.c->txt_s, 0);
    }
    if (n == 20) {
      EXPECT_NEAR(rig.c->txt_a, 0.21, 1e-9);
    }
    if (n == 25) break;
    rig.frame();
  }
}

TEST_F(FrameLoop, PulseTopsAtF99AndFlipsEvery160FramesFromF179) {
  run_to_f();
  std::vector<int> tops, flips;
  double last_m = rig.c->txt_m, last_s = rig.c->txt_s;
  while (frames_since_f() < 700) {
    rig.frame();
    if (rig.c->txt_m != last_m && rig.c->txt_m == 0) tops.push_back(frames_since_f());
    if (rig.c->txt_s != last_s) flips.push_back(frames_since_f());
    last_m = rig.c->txt_m;
    last_s = rig.c->txt_s;
    EXPECT_GE(rig.c->txt_a, 0.2 - 1e-9);
    EXPECT_LE(rig.c->txt_a, 1 + 1e-9);
  }
  // From 0.2, eighty steps of 0.01 starting in F+20 reach 1 in F+99. Eighty steps down end in
  // F+179, where the text flips, and a full round takes 160 frames. The next top would be F+739,
  // past the 700 frames run here.
  EXPECT_EQ(tops, (std::vector<int>{99, 259, 419, 579}));
  EXPECT_EQ(flips, (std::vector<int>{179, 339, 499, 659}));
}

TEST_F(FrameLoop, StartScreenTimerGoesOnFiringWithoutASecondTransition) {
  run_to_f();
  // Six hundred frames are ten seconds, about forty more ticks. None of them may raise
  // boot_counter above 20 or request the state again.
  for (int k = 0; k < 600; ++k) rig.frame();
  EXPECT_EQ(rig.c->game_state, 1);
  EXPECT_EQ(rig.c->game_state_change, 0);
  EXPECT_EQ(rig.c->boot_counter, 20);
  EXPECT_GT(rig.c->time_controller[0].time_passed, 10000) << "still rescheduled every 250 ms";
}

}  // namespace
