#pragma once

// The app in the real window: the Controller on the window's services, the
// settings file, and the frame loop.

#include <string>

namespace app {

struct WindowOptions {
  // The folder of save.ini; empty: the user's data folder for the app.
  std::string data_dir;
};

// Runs until the window is closed (or SIGTERM), then returns 0. Without a
// display it says so on stderr and returns 1.
int run_window(const WindowOptions& options);

}  // namespace app
