#include "platform/settings_file.h"

#include <fcntl.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/file_replace.h"

namespace platform {

namespace {

constexpr size_t none = std::string_view::npos;
constexpr std::string_view bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
  const char* ws = " \t\r\n\f\v";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// What inih makes of a text, seen from one section and key. inih reads its
// input through a line reader that works as fgets does; the one here reads
// from memory and notes where each piece it hands over begins, so that every
// entry is known by the piece of text it came from.
struct Scan {
  std::string_view text;
  std::string_view section, key;  // the entry looked for
  size_t pos = 0;                 // start of the next piece
  size_t piece = 0;               // start of the piece inih works on
  std::vector<std::pair<size_t, size_t>> matches;  // pieces that hold the entry, begin and end
  bool found = false;                              // a match held a number
  double value = 0;                                // the number of the last such match
  uint64_t others = 14695981039346656037u;         // digest of every other entry, in order
  size_t other_count = 0;
  size_t run_end = none;     // end of the last piece of the first run of entries in the section
  bool run_over = false;     // an entry of another section came after that run
  size_t header_end = none;  // end of the first piece that looks like the section's header
};

// Adds one field to an FNV-1a digest, its length first so that fields
// cannot run into each other.
void digest(uint64_t* h, std::string_view s) {
  auto add = [h](unsigned char c) { *h = (*h ^ c) * 1099511628211u; };
  for (size_t n = s.size(); n > 0; n >>= 8) add(static_cast<unsigned char>(n & 0xFF));
  add(0);
  for (unsigned char c : s) add(c);
}

bool looks_like_header(std::string_view piece, std::string_view section) {
  size_t i = 0;
  while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
  piece.remove_prefix(i);
  return piece.size() > section.size() + 1 && piece[0] == '[' && piece.substr(1, section.size()) == section &&
         piece[section.size() + 1] == ']';
}

char* next_piece(char* str, int num, void* stream) {
  auto* s = static_cast<Scan*>(stream);
  if (num <= 1 || s->pos >= s->text.size()) return nullptr;
  s->piece = s->pos;
  const size_t room = static_cast<size_t>(num) - 1;
  size_t n = 0;
  while (n < room && s->pos < s->text.size()) {
    const char c = s->text[s->pos++];
    str[n++] = c;
    if (c == '\n') break;
  }
  str[n] = '\0';
  std::string_view piece(str, n);
  if (s->piece == 0 && piece.substr(0, bom.size()) == bom) piece.remove_prefix(bom.size());
  if (s->header_end == none && looks_like_header(piece, s->section)) s->header_end = s->pos;
  return str;
}

int on_entry(void* user, const char* section, const char* name, const char* value) {
  auto* s = static_cast<Scan*>(user);
  const std::string_view v = value ? value : "";
  const bool in_section = section == s->section;
  if (in_section && !s->run_over) s->run_end = s->pos;
  if (!in_section && s->run_end != none) s->run_over = true;
  if (in_section && name == s->key) {
    s->matches.emplace_back(s->piece, s->pos);
    double number;
    // A later duplicate of the key wins, as a later assignment would; a
    // duplicate that is no number does not undo an earlier one.
    if (parse_real(v, &number)) {
      s->found = true;
      s->value = number;
    }
  } else {
    digest(&s->others, section);
    digest(&s->others, name);
    digest(&s->others, v);
    ++s->other_count;
  }
  return 1;  // go on: one bad line must not hide the rest of the file
}

Scan scan(std::string_view text, std::string_view section, std::string_view key) {
  Scan s;
  s.text = text;
  s.section = section;
  s.key = key;
  ini_parse_stream(next_piece, &s, on_entry, &s);
  return s;
}

// text with entry put in at byte at, on a line of its own.
std::string inserted(std::string_view text, size_t at, std::string_view entry) {
  std::string out(text.substr(0, at));
  if (at > 0 && text[at - 1] != '\n') out += '\n';
  out.append(entry).append(text.substr(at));
  return out;
}

std::string_view last_line(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  const size_t nl = text.rfind('\n');
  return nl == none ? text : text.substr(nl + 1);
}

// text with the section and entry added at its end, after a blank line.
std::string appended(std::string_view text, std::string_view section, std::string_view entry) {
  std::string out(text);
  if (!out.empty() && out.back() != '\n') out += '\n';
  if (!trim(last_line(text)).empty()) out += '\n';
  out.append("[").append(section).append("]\n").append(entry);
  return out;
}

// text with every piece that held the entry replaced by entry.
std::string replaced(std::string_view text, const Scan& s, std::string_view entry) {
  std::string out;
  size_t from = 0;
  for (auto [begin, end] : s.matches) {
    out.append(text.substr(from, begin - from));
    if (begin == 0 && text.substr(0, bom.size()) == bom) out.append(bom);
    out.append(entry);
    from = end;
  }
  out.append(text.substr(from));
  return out;
}

enum class Load { read, missing, unreadable };

// The whole file at path, read without waiting on anything that is not a
// plain file and never past max_settings_bytes; *mode gets its permissions.
Load load(const std::string& path, std::string* text, mode_t* mode) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Load::missing : Load::unreadable;
  Load result = Load::unreadable;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) <= max_settings_bytes) {
    *mode = st.st_mode & 07777;
    text->clear();
    char buf[1 << 16];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || text->size() + static_cast<size_t>(n) > max_settings_bytes) break;
      if (n == 0) {
        result = Load::read;
        break;
      }
      text->append(buf, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return result;
}

// The file a write replaces: path itself, or the plain file that a link at
// path leads to (the link stays). False for a link that leads nowhere or to
// anything but a plain file.
bool write_target(const std::string& path, std::string* target) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
    *target = path;
    return true;
  }
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return false;
  *target = real;
  std::free(real);
  return ::stat(target->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The number stored under section/key in the text of a settings file, or
// fallback.
double settings_lookup(std::string_view text, std::string_view section, std::string_view key, double fallback) {
  const Scan s = scan(text, section, key);
  return s.found ? s.value : fallback;
}

// The text of a settings file after storing value under section/key, every
// other entry reading as before; false when no such text can be made (a
// value that is no finite number, a section or key the format cannot hold).
bool settings_update(std::string_view text, std::string_view section, std::string_view key, double value,
                     std::string* updated) {
  const std::string entry = std::string(key) + "=" + format_real(value) + "\n";
  const Scan before = scan(text, section, key);

  // Every copy of the key is replaced, so that none reads back stale. With
  // no copy, the entry goes after the section's first run of entries, else
  // after its header, else a new section at the end.
  std::vector<std::string> candidates;
  if (!before.matches.empty()) {
    candidates.push_back(replaced(text, before, entry));
  } else {
    if (before.run_end != none) candidates.push_back(inserted(text, before.run_end, entry));
    if (before.header_end != none) candidates.push_back(inserted(text, before.header_end, entry));
    candidates.push_back(appended(text, section, entry));
  }

  // A text counts when it reads back the value from exactly the lines
  // written, and every other entry as before.
  const size_t written = before.matches.empty() ? 1 : before.matches.size();
  for (std::string& candidate : candidates) {
    const Scan after = scan(candidate, section, key);
    if (after.found && after.value == value && after.matches.size() == written && after.others == before.others &&
        after.other_count == before.other_count) {
      *updated = std::move(candidate);
      return true;
    }
  }
  return false;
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
  std::string text;
  mode_t mode = 0;
  if (load(path_, &text, &mode) != Load::read) return fallback;
  return settings_lookup(text, section, key, fallback);
}

bool SettingsFile::write_real(std::string_view section, std::string_view key, double value) {
  std::string target;
  if (!write_target(path_, &target)) return false;
  std::string old_text;
  mode_t mode = 0600;
  const Load loaded = load(target, &old_text, &mode);
  if (loaded == Load::unreadable) return false;  // never replace what could not be read in full
  // A file its owner made read-only stays as it is.
  if (loaded == Load::read && ((mode & S_IWUSR) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)) {
    return false;
  }
  std::string text;
  if (!settings_update(old_text, section, key, value, &text)) return false;
  // Never write what the next read would refuse.
  if (text.size() > max_settings_bytes) return false;
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::error_code ec;
  if (loaded == Load::missing && !folder.empty()) std::filesystem::create_directories(folder, ec);
  return replace_plain_file(target, text, mode, nullptr);
}

}  // namespace platform
