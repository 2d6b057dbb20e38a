#include "platform/settings_file.h"

#include <ini.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

std::string_view trim(std::string_view s) {
  const char* ws = " \t\r\n\f\v";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

struct Lookup {
  std::string_view section;
  std::string_view key;
  bool found = false;
  double value = 0;
};

int on_entry(void* user, const char* section, const char* name, const char* value) {
  auto* lookup = static_cast<Lookup*>(user);
  if (section == lookup->section && name == lookup->key) {
    double v;
    // A later duplicate of the key wins, as a later assignment would; a
    // duplicate that is no number does not undo an earlier one.
    if (parse_real(value ? value : "", &v)) {
      lookup->found = true;
      lookup->value = v;
    }
  }
  return 1;  // go on: one bad line must not hide the rest of the file
}

// Section name of a "[name]" line, if the line is one.
bool section_header(std::string_view line, std::string_view* name) {
  line = trim(line);
  if (line.size() < 2 || line.front() != '[') return false;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  *name = trim(line.substr(1, close - 1));
  return true;
}

// Key of a "key = value" or "key: value" line, if the line is one.
bool entry_key(std::string_view line, std::string_view* key) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#' || t.front() == '[') return false;
  size_t sep = t.find_first_of("=:");
  if (sep == std::string_view::npos) return false;
  *key = trim(t.substr(0, sep));
  return true;
}

}  // namespace

std::string format_real(double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

bool parse_real(std::string_view text, double* value) {
  std::string t(trim(text));
  if (t.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size()) return false;
  if (!std::isfinite(v)) return false;
  *value = v;
  return true;
}

double SettingsFile::read_real(std::string_view section, std::string_view key, double fallback) {
  Lookup lookup{section, key};
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (!f) return fallback;
  ini_parse_file(f, on_entry, &lookup);
  std::fclose(f);
  return lookup.found ? lookup.value : fallback;
}

bool SettingsFile::write_real(std::string_view section, std::string_view key, double value) {
  namespace fs = std::filesystem;
  const std::string entry = std::string(key) + "=" + format_real(value);

  std::vector<std::string> lines;
  {
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
  }

  // Replace the key wherever it stands in the section (a duplicated key must
  // not read back as a stale copy); else add it after the last line of the
  // section's first block that is not blank; else add the section at the end.
  bool in_section = false, replaced = false, seen_section = false, in_first_block = false;
  size_t insert_at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view name, k;
    if (section_header(lines[i], &name)) {
      in_section = name == section;
      in_first_block = in_section && !seen_section;
      if (in_first_block) insert_at = i + 1;
      seen_section = seen_section || in_section;
      continue;
    }
    if (!in_section) continue;
    if (entry_key(lines[i], &k) && k == key) {
      lines[i] = entry;
      replaced = true;
    } else if (in_first_block && !trim(lines[i]).empty()) {
      insert_at = i + 1;
    }
  }
  if (!replaced) {
    if (seen_section) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
    } else {
      if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
      std::string header(1, '[');
      header.append(section).push_back(']');
      lines.push_back(std::move(header));
      lines.push_back(entry);
    }
  }

  std::error_code ec;
  fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

  const std::string temp = path_ + ".tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) return false;
  bool ok = true;
  for (const std::string& l : lines) {
    ok = ok && std::fwrite(l.data(), 1, l.size(), out) == l.size() && std::fputc('\n', out) != EOF;
  }
  ok = std::fflush(out) == 0 && ok;
  ok = fsync(fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path_.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace platform
