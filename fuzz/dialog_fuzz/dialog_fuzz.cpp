// The text-entry dialog's UTF-8 reader and its editing.
// next_code_point always moves on and, when it reads a code point, read the
// shortest form of a valid one. Driven by edits, keys, pastes and clicks, the
// dialog's text stays valid UTF-8 of at most max_length characters (printable
// ASCII when it has no fonts), with the caret and the selection's ends on
// character boundaries inside it; a closed dialog changes nothing. With the
// fonts, what the field draws stays inside it.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/valid_utf8.h"
#include "platform/display_list.h"
#include "platform/sdl/font_set.h"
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

bool on_boundary(const std::string& text, size_t pos) {
  return pos == text.size() || (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80);
}

void check_text(const TextEntryDialog& d, bool with_fonts) {
  const std::string& t = d.text();
  if (!fuzz::valid_utf8(t)) std::abort();
  size_t characters = 0;
  for (unsigned char b : t) {
    if ((b & 0xC0) != 0x80) ++characters;
    if (!with_fonts && (b < 0x20 || b >= 0x7F)) std::abort();
  }
  if (characters > TextEntryDialog::max_length) std::abort();
  if (d.selection_begin() > d.selection_end()) std::abort();
  if (d.caret() != d.selection_begin() && d.caret() != d.selection_end()) std::abort();
  for (size_t pos : {d.caret(), d.selection_begin(), d.selection_end()}) {
    if (!on_boundary(t, pos)) std::abort();
  }
}

// The field's text and the caret's bar lie inside the field.
void check_drawing(const TextEntryDialog& d, platform::sdl::FontSet& fonts) {
  platform::DisplayList list;
  d.draw(list, 0);
  if (!d.is_open()) {
    if (!list.ops().empty()) std::abort();
    return;
  }
  const auto box = TextEntryDialog::field_box;
  for (const platform::DrawOp& op : list.ops()) {
    if (const auto* t = std::get_if<platform::TextOp>(&op); t != nullptr && t->y > box.y1 && t->y < box.y2) {
      if (!fuzz::valid_utf8(t->text) || t->x + fonts.text_width(t->font, t->text) > box.x2 - 8) std::abort();
    }
    if (const auto* r = std::get_if<platform::RectOp>(&op); r != nullptr && r->y1 > box.y1 && r->y2 < box.y2) {
      if (r->x1 < box.x1 || r->x2 > box.x2 || r->x1 > r->x2) std::abort();
    }
  }
}

SDL_Event key(SDL_Keycode sym, uint8_t bits) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = static_cast<Uint16>(((bits & 1) ? KMOD_LCTRL : 0) | ((bits & 2) ? KMOD_LSHIFT : 0));
  e.key.repeat = (bits & 4) ? 1 : 0;
  return e;
}

constexpr SDL_Keycode keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_HOME,   SDLK_END,    SDLK_BACKSPACE, SDLK_DELETE,
                                SDLK_a,    SDLK_v,     SDLK_RETURN, SDLK_ESCAPE, SDLK_x,         SDLK_KP_ENTER};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_reader(bytes);

  // The input as a run of edits: a control byte, then for an insertion or a
  // new clipboard text a length byte and that many bytes of text, for a key
  // a byte that picks it. The first byte's low bit gives the dialog fonts.
  static platform::sdl::FontSet fonts;
  const bool with_fonts = size > 0 && (data[0] & 1) != 0;
  std::string clipboard;
  TextEntryDialog dialog(with_fonts ? &fonts : nullptr, [&clipboard] { return clipboard; });
  dialog.insert(bytes);  // closed: no effect
  dialog.paste();
  if (!dialog.text().empty()) std::abort();
  size_t i = 0;
  dialog.open("prompt", bytes.substr(0, size > 0 ? data[0] % 80 : 0));
  check_text(dialog, with_fonts);
  const auto text_after = [&](size_t n) {
    const std::string_view t = bytes.substr(std::min(i, size), n);
    i += n;
    return t;
  };
  while (i < size) {
    const uint8_t op = data[i++];
    const bool was_open = dialog.is_open();
    const std::string before = dialog.text();
    const size_t caret_before = dialog.caret();
    switch (op % 16) {
      case 0:
      case 1: dialog.insert(text_after(i < size ? data[i++] : 0)); break;
      case 2: dialog.backspace(); break;
      case 3: dialog.open(bytes.substr(i, op / 8), bytes.substr(i, op / 4)); break;
      case 4: dialog.pointer_down(op * 5.0, op * 3.0); break;
      case 5: dialog.pointer_up(op * 5.0, op * 3.0); break;
      case 6:
        if (op & 16) {
          dialog.confirm();
        } else {
          dialog.cancel();
        }
        break;
      case 7: dialog.pointer_move(op * 5.0, op * 3.0); break;
      case 8: dialog.delete_forward(); break;
      case 9: dialog.move_left(); break;
      case 10: dialog.move_right(); break;
      case 11: (op & 16) ? dialog.move_home() : dialog.move_end(); break;
      case 12: dialog.select_all(); break;
      case 13: clipboard.assign(text_after(i < size ? data[i++] * (op / 16 + 1) : 0)); break;
      case 14: dialog.paste(); break;
      default: {
        const uint8_t pick = i < size ? data[i++] : 0;
        dialog.handle_event(key(keys[pick % std::size(keys)], static_cast<uint8_t>(op >> 4)));
        break;
      }
    }
    if (op % 16 != 3 && !was_open && (dialog.text() != before || dialog.caret() != caret_before)) std::abort();
    check_text(dialog, with_fonts);
  }
  if (with_fonts) check_drawing(dialog, fonts);
  for (const platform::DialogAnswer& a : dialog.take_answers()) {
    if (!a.status && !a.result.empty()) std::abort();
    if (!fuzz::valid_utf8(a.result)) std::abort();
  }
  return 0;
}
