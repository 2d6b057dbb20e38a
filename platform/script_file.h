#pragma once

// A script file read as a stream, opened so that nothing waits for ever: a
// FIFO that no program writes to fails to open instead of blocking, while a
// pipe that has a writer (a shell's /dev/stdin, a process substitution)
// reads as it is written. A read error sets the stream's badbit.

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace platform {

class ScriptFile {
 public:
  ScriptFile();
  ~ScriptFile();
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;

  // Opens path for reading; false with the reason in *why.
  bool open(const std::string& path, std::string* why);
  std::istream& stream() { return stream_; }

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
  std::istream stream_;
};

}  // namespace platform
