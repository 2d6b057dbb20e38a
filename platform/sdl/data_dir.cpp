/*
 * Copies SDL's preference path, frees SDL's string and strips trailing slashes, keeping a lone "/"
 * whole.
 */
#include "platform/sdl/data_dir.h"

#include <SDL2/SDL.h>

namespace platform::sdl {

std::string default_data_dir() {
  char* path = SDL_GetPrefPath("", "recipe-browser");
  if (path == nullptr) return {};
  std::string dir(path);
  SDL_free(path);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

}  // namespace platform::sdl
