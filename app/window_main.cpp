/*
 * Opens the window, builds the Controller on its services and then repeats poll, frame, end of the
 * pointer's frame and present until polling says stop.
 */
#include "app/window_main.h"

#include <cstdio>
#include <memory>

#include "app/frame.h"
#include "browser/controller.h"
#include "platform/sdl/data_dir.h"
#include "platform/sdl/window.h"
#include "platform/settings_file.h"

namespace app {

namespace {

std::unique_ptr<platform::Settings> open_settings(const std::string& data_dir) {
  if (data_dir.empty()) {
    std::fprintf(stderr,
                 "recipe-browser: no data folder (no home folder?); the sound setting is not kept. "
                 "Pass --data-dir DIR to keep it.\n");
    return std::make_unique<platform::UnsavedSettings>();
  }
  return std::make_unique<platform::SettingsFile>(data_dir + "/save.ini");
}

}  // namespace

int run_window(const WindowOptions& options) {
  std::unique_ptr<platform::sdl::Window> window = platform::sdl::Window::open();
  if (!window) return 1;
  platform::sdl::Window& w = *window;
  const std::string data_dir = options.data_dir.empty() ? platform::sdl::default_data_dir() : options.data_dir;
  // Declared before the Controller, so that the settings and the window are destroyed after it.
  std::unique_ptr<platform::Settings> settings = open_settings(data_dir);
  platform::Services services{w.canvas, w.pointer, w.clock,    w.display,   w.audio,
                              w.dialog, *settings, w.ads,      w.second_ads};
  browser::Controller controller(services);

  while (w.poll_events()) {
    // Answers and notices are taken while the window is hidden too; only the drawing is skipped.
    run_frame(controller, w.canvas, w.dialog.take_answers(), w.ads.take_notices(), w.shown());
    // Comes after the step, which must still see this frame's pointer state.
    w.pointer.end_frame();
    w.present();
  }
  return 0;
}

}  // namespace app
