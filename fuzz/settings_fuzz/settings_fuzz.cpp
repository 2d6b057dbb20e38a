// Bytes as save.ini: a read, a write, and a read again. The write must
// succeed or leave the file as it was; after a successful write every other
// entry reads as before (by inih itself, read from the file) and the key
// reads back the value written. Only a value that is no finite number may
// fail to be written.

#include <ini.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/settings_file.h"

namespace {

using Entry = std::tuple<std::string, std::string, std::string>;

struct Entries {
  std::vector<Entry> others;  // every entry but data/sound, in order
  bool found = false;         // data/sound held a number
  double sound = 0;           // the last such number
};

int collect(void* user, const char* section, const char* name, const char* value) {
  auto* e = static_cast<Entries*>(user);
  if (std::strcmp(section, "data") == 0 && std::strcmp(name, "sound") == 0) {
    double v;
    if (platform::parse_real(value, &v)) e->found = true, e->sound = v;
  } else {
    e->others.emplace_back(section, name, value);
  }
  return 1;
}

Entries entries_of(const std::string& path) {
  Entries e;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) {
    ini_parse_file(f, collect, &e);
    std::fclose(f);
  }
  return e;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own for save.ini, on a RAM disk where there is one, so that
// the writes' syncs cost little; removed at exit.
struct Folder {
  std::string dir;
  Folder() {
    const char* tmp = std::getenv("TMPDIR");
    dir = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp ? tmp : "/tmp") + "/rb-settings-fuzz-XXXXXX";
    if (!mkdtemp(dir.data())) std::abort();
  }
  ~Folder() {
    std::remove((dir + "/save.ini").c_str());
    std::remove(dir.c_str());
  }
};

const std::string& folder() {
  static const Folder f;
  return f.dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the value written: 0, 1, or a real made of the next 8 bytes.
  double value = 0;
  if (size > 0) {
    if (data[0] % 3 == 1) value = 1;
    if (data[0] % 3 == 2 && size >= 9) std::memcpy(&value, data + 1, sizeof value);
    const size_t skip = data[0] % 3 == 2 && size >= 9 ? 9 : 1;
    data += skip;
    size -= skip;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string path = folder() + "/save.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));

  platform::SettingsFile file(path);
  const Entries before = entries_of(path);
  const double read = file.read_real("data", "sound", 1);
  if (read != (before.found ? before.sound : 1)) std::abort();  // the reader is inih's reading

  if (!file.write_real("data", "sound", value)) {
    if (slurp(path) != text) std::abort();  // a failed write leaves the file as it was
    if (std::isfinite(value)) std::abort();  // and only a value that cannot be read back fails here
    return 0;
  }
  const Entries after = entries_of(path);
  if (!after.found || after.sound != value) std::abort();
  if (after.others != before.others) std::abort();
  if (file.read_real("data", "sound", 1) != value) std::abort();
  return 0;
}
