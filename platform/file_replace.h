#pragma once

// Writing a whole file so that a reader, or a crash, sees the old file or the
// new one, never a part of either, and nothing else that stands at the name is
// touched.

#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform {

// Puts `data` at `path` as a plain file with permissions `mode`: a new file,
// or one in place of the plain file that stands there. Anything else at path
// (a link, a folder, a FIFO, a device) is left as it is and the write fails.
//
// The data go to an unnamed file in path's folder first, which is synced and
// only then given a name (".NAME.tmp-" and letters) and renamed over path, so
// that a write cut short leaves no stray file behind; where the file system
// has no unnamed files, a named one made exclusively stands in. A write also
// removes what an earlier one, killed between the naming and the rename, or
// while a named file stood in, left under such a name. The folder is synced
// last.
//
// False with the reason in *why (may be null) when the file could not be
// written; path is then as it was.
bool replace_plain_file(const std::string& path, std::string_view data, mode_t mode, std::string* why);

}  // namespace platform
