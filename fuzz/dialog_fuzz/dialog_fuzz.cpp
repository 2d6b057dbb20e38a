// The text-entry dialog's UTF-8 reader and its editing, without fonts.
// next_code_point always moves on and, when it reads a code point, read the
// shortest form of a valid one; the dialog's text stays valid UTF-8 of
// printable ASCII (what it takes without fonts), at most max_length long.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/sdl/text_dialog.h"

namespace {

using platform::sdl::TextEntryDialog;

size_t encoded_size(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

void check_reader(std::string_view bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t at = pos;
    char32_t c = 0;
    const bool ok = platform::sdl::next_code_point(bytes, &pos, &c);
    if (pos <= at || pos > bytes.size()) std::abort();
    if (!ok) continue;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || pos - at != encoded_size(c)) std::abort();
  }
}

void check_text(const TextEntryDialog& d) {
  const std::string& t = d.text();
  if (t.size() > TextEntryDialog::max_length) std::abort();
  for (unsigned char b : t) {
    if (b < 0x20 || b >= 0x7F) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_reader(bytes);

  // The input as a run of edits: a control byte, then for an insertion a
  // length byte and that many bytes of text.
  TextEntryDialog dialog(nullptr);
  dialog.insert(bytes);  // closed: no effect
  if (!dialog.text().empty()) std::abort();
  size_t i = 0;
  dialog.open("prompt", bytes.substr(0, size > 0 ? data[0] % 80 : 0));
  check_text(dialog);
  while (i < size) {
    const uint8_t op = data[i++];
    switch (op % 8) {
      case 0:
      case 1: {
        const size_t n = i < size ? data[i++] : 0;
        dialog.insert(bytes.substr(i, n));
        i += n;
        break;
      }
      case 2: dialog.backspace(); break;
      case 3: dialog.open(bytes.substr(i, op / 8), bytes.substr(i, op / 4)); break;
      case 4: dialog.pointer_down(op * 5.0, op * 3.0); break;
      case 5: dialog.pointer_up(op * 5.0, op * 3.0); break;
      case 6:
        if (op & 8) {
          dialog.confirm();
        } else {
          dialog.cancel();
        }
        break;
      default: dialog.pointer_move(op * 5.0, op * 3.0); break;
    }
    check_text(dialog);
  }
  for (const platform::DialogAnswer& a : dialog.take_answers()) {
    if (!a.status && !a.result.empty()) std::abort();
    if (a.result.size() > TextEntryDialog::max_length) std::abort();
  }
  return 0;
}
