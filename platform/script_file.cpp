#include "platform/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ios>

namespace platform {

class ScriptFile::Buffer final : public std::streambuf {
 public:
  ~Buffer() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool open(const std::string& path, std::string* why) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return fail(why, std::strerror(errno));
    struct stat st;
    if (::fstat(fd_, &st) != 0) return fail(why, std::strerror(errno));
    if (S_ISFIFO(st.st_mode) && !probe_writer(why)) return false;
    // From here on reads wait for data, as on any file.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) return fail(why, std::strerror(errno));
    return true;
  }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (fd_ < 0 || at_end_) return traits_type::eof();
    ssize_t n;
    do {
      n = ::read(fd_, data_, sizeof data_);
    } while (n < 0 && errno == EINTR);
    // The istream that reads turns this into its badbit.
    if (n < 0) throw std::ios_base::failure(std::strerror(errno));
    if (n == 0) {
      at_end_ = true;
      return traits_type::eof();
    }
    setg(data_, data_, data_ + n);
    return traits_type::to_int_type(*gptr());
  }

 private:
  static bool fail(std::string* why, const char* text) {
    if (why != nullptr) *why = text;
    return false;
  }

  // A read that does not wait tells whether the FIFO has a writer: data or
  // "try again" if it has, the end at once if it has none. A pipe without a
  // name whose writer has already gone is simply at its end.
  bool probe_writer(std::string* why) {
    ssize_t n;
    do {
      n = ::read(fd_, data_, sizeof data_);
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
      setg(data_, data_, data_ + n);
      return true;
    }
    if (n < 0) return errno == EAGAIN ? true : fail(why, std::strerror(errno));
    if (!is_unnamed_pipe()) return fail(why, "no program writes to this FIFO");
    at_end_ = true;
    return true;
  }

  bool is_unnamed_pipe() const {
    char target[64];
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const ssize_t n = ::readlink(self.c_str(), target, sizeof target - 1);
    return n > 5 && std::strncmp(target, "pipe:", 5) == 0;
  }

  int fd_ = -1;
  bool at_end_ = false;
  char data_[1 << 16];
};

ScriptFile::ScriptFile() : buffer_(std::make_unique<Buffer>()), stream_(buffer_.get()) {}

ScriptFile::~ScriptFile() = default;

bool ScriptFile::open(const std::string& path, std::string* why) {
  if (buffer_->open(path, why)) return true;
  stream_.setstate(std::ios_base::badbit);
  return false;
}

}  // namespace platform
