#pragma once

// The settings file: an INI file of sections and keys holding real numbers.
// Reading and writing parse the file the same way, through inih, so that a
// value written is the value read next. Writing keeps every other section,
// key, comment and blank line of the file as it was and puts the new file in
// place whole (replace_plain_file), so that after a crash at any point the
// old file or the new one is there, and nothing else.
//
// A file that cannot be read in full (no permission, not a plain file, past
// max_settings_bytes) reads as missing and is never replaced: its write
// fails. So does the write of a file its owner made read-only, and one whose
// new text would pass max_settings_bytes. A save.ini that is a link to a
// plain file is written through, the link kept; a link to nothing or to
// anything else fails the write.

#include <cstddef>
#include <string>

#include "platform/services.h"

namespace platform {

// Longest settings file read or rewritten; the app's own file is a few bytes.
constexpr size_t max_settings_bytes = size_t{1} << 20;

class SettingsFile final : public Settings {
 public:
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  double read_real(std::string_view section, std::string_view key, double fallback) override;
  bool write_real(std::string_view section, std::string_view key, double value) override;

 private:
  std::string path_;
};

// Settings where there is no folder to keep them in: every read gives the
// fallback and every write fails, so a change holds for the run alone.
class UnsavedSettings final : public Settings {
 public:
  double read_real(std::string_view, std::string_view, double fallback) override { return fallback; }
  bool write_real(std::string_view, std::string_view, double) override { return false; }
};

// A real as the settings file stores it: the shortest text that reads back
// as the same number ("0", "1", "0.25", "1e+300").
std::string format_real(double value);

// The number a stored text stands for, or nothing when the text (without its
// surrounding spaces) is not a finite real number in full.
bool parse_real(std::string_view text, double* value);

}  // namespace platform
