// recipe-browser: the window, the scenario runner, and the catalogue listing.

#include <iostream>
#include <string>

#include "app/scenario.h"
#include "app/window_main.h"
#include "catalogue/dump.h"
#include "catalogue/gen_item_list.h"
#include "platform/sdl/data_dir.h"
#include "platform/script_file.h"
#include "platform/sdl/png_shot.h"

namespace {

void usage(std::ostream& out) {
  out << "usage: recipe-browser [--data-dir DIR]                 open the window\n"
         "       recipe-browser --script FILE [--data-dir DIR]   run a scenario script, JSON Lines on stdout\n"
         "       recipe-browser --dump-catalogue                 list the item table, tab-separated\n";
}

}  // namespace

// Reads the arguments, then does one thing: the listing goes before a script, and a script before
// the window. Arguments are taken from left to right, so --help ends the run before a bad one
// after it is seen.
int main(int argc, char** argv) {
  std::string script_path, data_dir;
  bool have_script = false, dump = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that stands last has no value, fails this test and ends in the error branch below.
    // When an option is repeated, its last value counts.
    if ((arg == "--script" || arg == "--data-dir") && i + 1 < argc) {
      (arg == "--script" ? script_path : data_dir) = argv[++i];
      // Kept apart from the path, so that an empty path still counts as a request to run a script
      // and does not open the window.
      have_script = have_script || arg == "--script";
    } else if (arg == "--dump-catalogue") {
      dump = true;
    } else if (arg == "--help" || arg == "-h") {
      usage(std::cout);
      return 0;
    } else {
      std::cerr << "recipe-browser: unknown or incomplete argument '" << arg << "'\n";
      usage(std::cerr);
      return 2;
    }
  }

  if (dump) {
    catalogue::ItemTable table(catalogue::item_count + 1);
    catalogue::gen_item_list(table);
    catalogue::dump_catalogue(table, std::cout);
    // Buffered text may fail only when it is written out, so the flush comes before the exit
    // status is chosen.
    if (!std::cout.flush()) {
      std::cerr << "recipe-browser: the output could not be written whole\n";
      return app::output_lost;
    }
    return 0;
  }

  if (data_dir.empty()) data_dir = platform::sdl::default_data_dir();

  if (have_script) {
    platform::ScriptFile script;
    std::string why;
    if (!script.open(script_path, &why)) {
      std::cerr << "script:0: cannot read '" << script_path << "': " << why << '\n';
      return 2;
    }
    app::ScenarioOptions options;
    options.data_dir = data_dir;
    options.write_shot = platform::sdl::write_png;
    return app::run_scenario(script.stream(), options, std::cout, std::cerr);
  }

  return app::run_window(app::WindowOptions{data_dir});
}
