/*
 * Hands the results to the Controller before its step, so that the step and the drawing after it
 * both work on the newest state.
 */
#include "app/frame.h"

namespace app {

void run_frame(browser::Controller& controller, platform::DisplayList& canvas,
               std::span<const platform::DialogAnswer> answers, std::span<const platform::AdNotice> notices,
               bool draw) {
  for (const platform::DialogAnswer& answer : answers) controller.on_dialog_answer(answer);
  for (const platform::AdNotice& notice : notices) controller.on_ad_notice(notice);
  controller.step();
  if (!draw) return;
  canvas.clear();
  controller.draw();
}

}  // namespace app
