#pragma once

// The app in a real window: the 1280 by 720 canvas letterboxed in a
// resizable window, vsync-paced frames, mouse and touch, the click, the
// text-entry dialog and the settings file.

#include <string>

namespace platform::sdl {

struct WindowOptions {
  // The folder of save.ini; empty: the user's data folder for the app.
  std::string data_dir;
};

// Runs until the window is closed (or SIGTERM), then returns 0. Without a
// display it says so on stderr and returns 1.
int run_window(const WindowOptions& options);

}  // namespace platform::sdl
