// Bytes as a scenario script: parsed alone, then run with a small frame
// bound and no data folder. Any line may be bad; none may crash, hang or
// reach undefined behaviour, and parsing alone must agree with the run on
// whether the script parses. What the run prints must be UTF-8.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/scenario.h"
#include "fuzz/valid_utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream parse_only(text);
  std::string error;
  const bool parses = app::check_script(parse_only, &error);
  if (!parses && error.rfind("script:", 0) != 0) std::abort();

  std::istringstream script(text);
  std::ostringstream out, err;
  app::ScenarioOptions options;
  options.max_frames = 40;  // each frame costs a step and a draw
  const int status = app::run_scenario(script, options, out, err);
  if (status != 0 && status != 2) std::abort();
  if (!parses && (status != 2 || err.str() != error + "\n" || !out.str().empty())) std::abort();
  if (status == 2 && err.str().rfind("script:", 0) != 0) std::abort();
  if (!fuzz::valid_utf8(out.str())) std::abort();  // JSON Lines are UTF-8, whatever the script held
  return 0;
}
