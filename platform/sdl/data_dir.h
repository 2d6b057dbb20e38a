#pragma once

#include <string>

namespace platform::sdl {

// The user's data folder for the app (SDL's preference path, made when
// missing), without a trailing slash; empty when there is none (no home
// folder). Needs no SDL initialisation.
std::string default_data_dir();

}  // namespace platform::sdl
