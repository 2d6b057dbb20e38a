#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace platform {

namespace {

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string folder_of(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// Makes a rename in the folder last through a crash; best effort.
void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The names a new file has beside path before it is renamed over it: the
// folder, a dot, path's name, ".tmp-" and 6 (made by mkostemp) or 8 letters.
std::string temp_prefix(const std::string& path) {
  const std::filesystem::path p(path);
  std::string name = ".";
  name += p.filename().string();
  name += ".tmp-";
  return (p.parent_path() / name).string();
}

bool is_temp_name(const std::string& name, const std::string& prefix_name) {
  if (name.compare(0, prefix_name.size(), prefix_name) != 0) return false;
  const std::string_view rest = std::string_view(name).substr(prefix_name.size());
  return (rest.size() == 6 || rest.size() == 8) && rest.find_first_not_of(letters) == std::string_view::npos;
}

// Removes the files an earlier write of path left named when it was killed
// between naming its new file and the rename (a moment, but not none).
void sweep_strays(const std::string& path) {
  const std::filesystem::path prefix(temp_prefix(path));
  const std::string prefix_name = prefix.filename().string();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_of(path), ec)) {
    if (is_temp_name(entry.path().filename().string(), prefix_name) && entry.is_regular_file(ec)) {
      ::unlink(entry.path().c_str());
    }
  }
}

// Gives the unnamed file fd a fresh name beside path, in *name. False (errno
// set) when the file system or the system cannot.
bool link_unnamed(int fd, const std::string& path, std::string* name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  std::random_device seed;
  std::minstd_rand pick(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = temp_prefix(path);
    for (int k = 0; k < 8; ++k) name->push_back(letters[pick() % (sizeof letters - 1)]);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name->c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Writes data and mode into fd and syncs it.
bool fill(int fd, std::string_view data, mode_t mode) {
  return write_all(fd, data) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
}

// The data in a new file beside path, named *temp, synced: through an
// unnamed file where the system has them, else through a named one made
// exclusively (so that nothing planted at its name can redirect it).
bool write_beside(const std::string& path, std::string_view data, mode_t mode, std::string* temp) {
  const int unnamed = ::open(folder_of(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed >= 0) {
    bool ok = fill(unnamed, data, mode) && link_unnamed(unnamed, path, temp);
    const int e = errno;
    ok = ::close(unnamed) == 0 && ok;
    if (ok) return true;
    errno = e;
    // /proc may be missing: the named way below still works then.
    if (e != ENOENT && e != EPERM && e != EACCES) return false;
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return false;
  }
  *temp = temp_prefix(path) + "XXXXXX";
  const int fd = ::mkostemp(temp->data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fill(fd, data, mode);
  const int e = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp->c_str());
    errno = e;
  }
  return ok;
}

// True when nothing, or a plain file, stands at path.
bool plain_or_absent(const std::string& path, std::string* why) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISREG(st.st_mode)) return true;
    if (why != nullptr) *why = "not a plain file";
    return false;
  }
  if (errno == ENOENT) return true;
  if (why != nullptr) *why = std::strerror(errno);
  return false;
}

}  // namespace

bool replace_plain_file(const std::string& path, std::string_view data, mode_t mode, std::string* why) {
  if (path.empty()) {
    if (why != nullptr) *why = "no file name";
    return false;
  }
  if (!plain_or_absent(path, why)) return false;
  sweep_strays(path);
  std::string temp;
  if (!write_beside(path, data, mode, &temp)) {
    if (why != nullptr) *why = std::strerror(errno);
    return false;
  }
  // Checked again at the last moment: what appeared at path meanwhile stays.
  const bool still_plain = plain_or_absent(path, why);
  if (!still_plain || ::rename(temp.c_str(), path.c_str()) != 0) {
    if (still_plain && why != nullptr) *why = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  // The new file is in place now, whatever the folder's sync says.
  sync_folder(folder_of(path));
  return true;
}

}  // namespace platform
