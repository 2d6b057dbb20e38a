#pragma once

// The settings file: an INI file of sections and keys holding real numbers.
// Reading goes through inih. Writing keeps every other section, key, comment
// and blank line of the file as it was, writes the new file beside the old
// one and renames it over, so a failed write leaves the old file intact.

#include <string>

#include "platform/services.h"

namespace platform {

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
