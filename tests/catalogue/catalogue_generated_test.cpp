// The committed content is what the generator writes now, byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are stored, so the comparisons are of raw bytes. A file that
// cannot be opened gives an empty string here, not an error.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path run_generator(const std::string& tag) {
  // The tag keeps two runs within one process apart, and the process id keeps test processes
  // running at once apart. Whatever the folder still holds is cleared first, so a stale file
  // cannot pass for fresh output.
  fs::path dir = fs::temp_directory_path() / ("catalogue-generated-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string command = std::string("\"") + CATALOGUE_GENERATOR + "\" \"" + dir.string() + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir;
}

TEST(CatalogueGenerated, CommittedFilesAreWhatTheGeneratorWrites) {
  const fs::path dir = run_generator("committed");
  for (const char* file : {"item_data.inc", "item_art_data.inc"}) {
    const std::string fresh = read(dir / file);
    const std::string committed = read(fs::path(CATALOGUE_SOURCE_DIR) / file);
    // Two missing files would both read as empty and compare equal, so empty output has to stop
    // the test before the comparison.
    ASSERT_FALSE(fresh.empty()) << file;
    EXPECT_TRUE(fresh == committed) << file
                                    << " differs from the generator's output; run "
                                       "cmake --build <build> --target regenerate-catalogue";
  }
  fs::remove_all(dir);
}

TEST(CatalogueGenerated, TwoRunsWriteTheSameBytes) {
  const fs::path a = run_generator("a"), b = run_generator("b");
  for (const char* file : {"item_data.inc", "item_art_data.inc"}) EXPECT_TRUE(read(a / file) == read(b / file)) << file;
  fs::remove_all(a);
  fs::remove_all(b);
}

}  // namespace
