/*
 * Runs a one-line text entry box with OK and Cancel. open() starts it, handle_event() turns keys,
 * typed text and pointer events into edits or button presses, and finish() queues an answer for
 * take_answers(). The text is UTF-8, and caret_, anchor_ and view_start_ are byte offsets that
 * must lie on character starts; the selection runs between anchor_ and caret_. Edits go through
 * insert() and erase(), which keep length_ in characters and end in scroll_to_caret(), on whose
 * result field_view() and draw() rely.
 */
#include "platform/sdl/text_dialog.h"

#include "platform/sdl/font_set.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/renderer.h"

namespace platform::sdl {

namespace {

constexpr uint32_t colour_black = 0x000000;
constexpr uint32_t colour_white = 0xFFFFFF;
constexpr uint32_t colour_box = 0x23405E;
constexpr uint32_t colour_field = 0x101B28;
constexpr uint32_t colour_ok = 0x3D7A52;
constexpr uint32_t colour_cancel = 0xB8661F;
constexpr uint32_t colour_pressed = 0x16283A;
constexpr uint32_t colour_selection = 0x3A6EA5;

// The text may run from 352 to 352 + 576 = 928, which is centred on 640.
constexpr double text_left = 352;
constexpr double text_top = 300;
constexpr double text_room = 576;  // inside the field, from text_left
constexpr double line_top = 298;   // the caret's and the selection's height
constexpr double line_bottom = 328;
constexpr double caret_width = 1;

void shadowed_text(Canvas& canvas, double x, double y, std::string_view text, int font, int halign) {
  draw_shadowed_text(canvas, x, y, text, font, halign, colour_white);
}

void fill(Canvas& canvas, const TextEntryDialog::Box& box, uint32_t colour) {
  canvas.set_colour(colour);
  canvas.fill_rect(box.x1, box.y1, box.x2, box.y2);
}

// Expects a code point up to 0x10FFFF. U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 0x02
// and 0x80 | 0x2C give E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Characters in valid UTF-8: the bytes that start one.
size_t characters(std::string_view utf8) {
  size_t n = 0;
  for (char b : utf8) n += continuation(b) ? 0 : 1;
  return n;
}

bool printable(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;  // control characters
  if (c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E)) return false;  // invisible
  // The mask finds the last two code points of every plane: 0x1FFFE and 0x1FFFF both leave 0xFFFE.
  if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return false;                       // non-characters
  return true;
}

}  // namespace

std::string read_system_clipboard() {
  char* raw = SDL_GetClipboardText();  // "" (allocated) when there is none
  if (raw == nullptr) return {};
  // The text is copied first, since the buffer from SDL has to be given back with SDL_free.
  std::string text(raw);
  SDL_free(raw);
  return text;
}

// Needs *pos to be inside the text, and always moves it forward, so a caller's loop ends even on
// broken input. After a bad lead byte, a cut-off sequence or a wrong continuation byte it moves by
// one byte and decoding can pick up again at the next. C3 A9 decodes as (0x03 << 6) | 0x29 = 0xE9.
bool next_code_point(std::string_view text, size_t* pos, char32_t* out) {
  const size_t i = *pos;
  const auto b0 = static_cast<unsigned char>(text[i]);
  size_t n = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (b0 < 0x80) {
    *out = b0;
    *pos = i + 1;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    n = 2, c = b0 & 0x1F, least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, c = b0 & 0x0F, least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, c = b0 & 0x07, least = 0x10000;
  } else {
    *pos = i + 1;
    return false;
  }
  if (i + n > text.size()) {
    *pos = i + 1;
    return false;
  }
  for (size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      *pos = i + 1;
      return false;
    }
    c = (c << 6) | (b & 0x3F);
  }
  *pos = i + n;
  // Refuses overlong forms, surrogates and values past the Unicode range, with the whole sequence
  // already skipped. C0 80 decodes to 0, which is below the least value of 0x80 for two bytes.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  *out = c;
  return true;
}

// Without a usable label font there are no glyphs to ask for, so only printable ASCII is let in.
bool TextEntryDialog::accepts(char32_t c) const {
  if (!printable(c)) return false;
  if (fonts_ == nullptr || !fonts_->available(font_label)) return c < 0x7F;
  return fonts_->has_glyph(font_label, c);
}

// open_ has to be set before insert(), which does nothing on a closed dialog, and the old text and
// offsets have to be cleared so that nothing of them is kept. The default text passes the same
// filter and length limit as typing, and is left selected so that the first character typed
// replaces it.
double TextEntryDialog::open(std::string_view prompt, std::string_view default_text) {
  open_ = true;
  id_ = next_id_;
  next_id_ += 1;
  prompt_.assign(prompt);
  text_.clear();
  length_ = 0;
  caret_ = anchor_ = view_start_ = 0;
  armed_ = Armed::none;
  insert(default_text);
  select_all();
  return id_;
}

// Steps back one byte and then over continuation bytes: with a two-byte character at bytes 0 and
// 1, position 2 leads to 0. At the start it stays at 0.
size_t TextEntryDialog::previous_boundary(size_t pos) const {
  if (pos == 0) return 0;
  --pos;
  while (pos > 0 && continuation(text_[pos])) --pos;
  return pos;
}

size_t TextEntryDialog::next_boundary(size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  ++pos;
  while (pos < text_.size() && continuation(text_[pos])) ++pos;
  return pos;
}

// The characters are counted before their bytes are removed. Both offsets must be character
// starts; an empty range, as from backspace at the start, removes nothing. set_caret() comes last
// so that the view is worked out on the shortened text.
void TextEntryDialog::erase(size_t begin, size_t end) {
  length_ -= characters(std::string_view(text_).substr(begin, end - begin));
  text_.erase(begin, end - begin);
  set_caret(begin);
}

void TextEntryDialog::set_caret(size_t pos) {
  caret_ = anchor_ = pos;
  scroll_to_caret();
}

void TextEntryDialog::insert(std::string_view utf8) {
  if (!open_) return;
  const size_t begin = selection_begin();
  const size_t end = selection_end();
  // The selection is about to be replaced, so its characters count as free. Were max_length 20, a
  // full text with 5 characters selected would have room for 5.
  const size_t room = max_length - (length_ - characters(std::string_view(text_).substr(begin, end - begin)));
  std::string accepted;
  size_t count = 0;
  size_t pos = 0;
  while (pos < utf8.size() && count < room) {
    char32_t c = 0;
    // Refused characters are left out without using up room; the rest still goes in.
    if (!next_code_point(utf8, &pos, &c) || !accepts(c)) continue;
    append_utf8(accepted, c);
    ++count;
  }
  if (count == 0) return;  // nothing to put in: a selection stays as it is
  // This puts the caret at begin, which is where the new text belongs.
  erase(begin, end);
  text_.insert(caret_, accepted);
  length_ += count;
  set_caret(caret_ + accepted.size());
}

void TextEntryDialog::paste() {
  if (open_ && clipboard_) insert(clipboard_());
}

void TextEntryDialog::backspace() {
  if (!open_) return;
  if (caret_ != anchor_) {
    erase(selection_begin(), selection_end());
  } else {
    erase(previous_boundary(caret_), caret_);
  }
}

void TextEntryDialog::delete_forward() {
  if (!open_) return;
  if (caret_ != anchor_) {
    erase(selection_begin(), selection_end());
  } else {
    erase(caret_, next_boundary(caret_));
  }
}

void TextEntryDialog::move_left() {
  // With a selection, the arrow only collapses it to its near end and does not step a further
  // character.
  if (open_) set_caret(caret_ != anchor_ ? selection_begin() : previous_boundary(caret_));
}

void TextEntryDialog::move_right() {
  if (open_) set_caret(caret_ != anchor_ ? selection_end() : next_boundary(caret_));
}

void TextEntryDialog::move_home() {
  if (open_) set_caret(0);
}

void TextEntryDialog::move_end() {
  if (open_) set_caret(text_.size());
}

void TextEntryDialog::select_all() {
  if (!open_) return;
  anchor_ = 0;
  // The caret goes to the end, so a long text is scrolled to show its tail.
  caret_ = text_.size();
  scroll_to_caret();
}

// The check on open_ means one open() gives at most one answer, even if a key and a click both try
// to end it. A cancelled dialog answers with an empty text.
void TextEntryDialog::finish(bool status) {
  if (!open_) return;
  answers_.push_back(DialogAnswer{id_, status, status ? text_ : std::string()});
  open_ = false;
  armed_ = Armed::none;
}

void TextEntryDialog::confirm() { finish(true); }
void TextEntryDialog::cancel() { finish(false); }

// Pressing only arms a button; it acts in pointer_up() if the release is over the same box.
void TextEntryDialog::pointer_down(double x, double y) {
  if (!open_) return;
  armed_ = ok_box.contains(x, y) ? Armed::ok : cancel_box.contains(x, y) ? Armed::cancel : Armed::none;
  hover_armed_ = armed_ != Armed::none;
}

// Leaving the box changes only the button's look. armed_ stays set, so coming back shows it
// pressed again.
void TextEntryDialog::pointer_move(double x, double y) {
  if (armed_ == Armed::ok) hover_armed_ = ok_box.contains(x, y);
  if (armed_ == Armed::cancel) hover_armed_ = cancel_box.contains(x, y);
}

void TextEntryDialog::pointer_up(double x, double y) {
  if (!open_) return;
  const Armed was = armed_;
  // Disarmed on every release, so one outside the box drops the press.
  armed_ = Armed::none;
  if (was == Armed::ok && ok_box.contains(x, y)) confirm();
  if (was == Armed::cancel && cancel_box.contains(x, y)) cancel();
}

// True means the dialog has consumed the event. Keys are consumed even when they do nothing here,
// so that they do not act on what lies behind the dialog.
bool TextEntryDialog::handle_event(const SDL_Event& event) {
  if (!open_) return false;
  double x = 0;
  double y = 0;
  switch (event.type) {
    case SDL_TEXTINPUT:
      insert(event.text.text);
      return true;
    // Text still being composed is consumed but not inserted; the finished text arrives as
    // SDL_TEXTINPUT.
    case SDL_TEXTEDITING:
      return true;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE: backspace(); break;
        case SDLK_DELETE: delete_forward(); break;
        case SDLK_LEFT: move_left(); break;
        case SDLK_RIGHT: move_right(); break;
        case SDLK_HOME: move_home(); break;
        case SDLK_END: move_end(); break;
        case SDLK_a:
          if ((event.key.keysym.mod & KMOD_CTRL) != 0) select_all();
          break;
        case SDLK_v:
          if ((event.key.keysym.mod & KMOD_CTRL) != 0) paste();
          break;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
          // Repeats are ignored, so an Enter key still held from before the dialog opened does not
          // answer it.
          if (event.key.repeat == 0) confirm();
          break;
        case SDLK_ESCAPE:
          if (event.key.repeat == 0) cancel();
          break;
        default: break;
      }
      return true;
    case SDL_KEYUP:
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      // Mouse events that SDL made from touches have no point and are not consumed; the finger
      // events do the work, so a tap counts once.
      if (!event_canvas_point(event, &x, &y)) return false;
      if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button != SDL_BUTTON_LEFT) return true;
      pointer_down(x, y);
      return true;
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
      if (!event_canvas_point(event, &x, &y)) return false;
      pointer_move(x, y);
      return true;
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP:
      if (!event_canvas_point(event, &x, &y)) return false;
      if (event.type == SDL_MOUSEBUTTONUP && event.button.button != SDL_BUTTON_LEFT) return true;
      pointer_up(x, y);
      return true;
    default:
      return false;
  }
}

std::vector<DialogAnswer> TextEntryDialog::take_answers() {
  std::vector<DialogAnswer> out;
  // The swap empties the queue, so each answer is handed out once, in the order the dialogs ended.
  out.swap(answers_);
  return out;
}

double TextEntryDialog::width(std::string_view text) const {
  // Without fonts every width is 0, so any text fits and the view never needs to scroll.
  return fonts_ != nullptr ? fonts_->text_width(font_label, text) : 0;
}

// Whether text_[begin, end) fits the field, with the ".." marks that hidden
// text on either side would add.
bool TextEntryDialog::fits(size_t begin, size_t end) const {
  std::string line = begin > 0 ? ".." : "";
  line.append(text_, begin, end - begin);
  if (end < text_.size()) line += "..";
  return width(line) <= text_room;
}

// Moves the view as little as it takes to show the caret, and back towards
// the start while all the rest of the text fits.
void TextEntryDialog::scroll_to_caret() {
  // The order matters. A caret left of the view pulls the view back to it; then the view moves
  // right until everything up to the caret fits; last, it moves back left while the whole
  // remainder fits, so that deleting text does not leave unused room.
  view_start_ = std::min(view_start_, caret_);
  while (view_start_ < caret_ && !fits(view_start_, caret_)) view_start_ = next_boundary(view_start_);
  while (view_start_ > 0 && fits(previous_boundary(view_start_), text_.size()))
    view_start_ = previous_boundary(view_start_);
}

TextEntryDialog::FieldView TextEntryDialog::field_view() const {
  // The field ends at the last character boundary after the caret that
  // still fits, found by halving (the text grows wider with each character).
  size_t end = text_.size();
  if (!fits(view_start_, end)) {
    size_t low = caret_;  // fits: scroll_to_caret keeps it so
    size_t high = end;    // does not fit
    while (next_boundary(low) < high) {
      // A midpoint inside a character is moved back to its start: between 4 and 10, the midpoint 7
      // in a three-byte character starting at 6 becomes 6. If that lands on low, the next boundary
      // is taken, which the loop condition puts below high, so the range shrinks on every turn.
      size_t mid = low + (high - low) / 2;
      while (mid > low && continuation(text_[mid])) --mid;
      if (mid == low) mid = next_boundary(low);
      (fits(view_start_, mid) ? low : high) = mid;
    }
    end = low;
  }
  const std::string lead = view_start_ > 0 ? ".." : "";
  FieldView view;
  view.shown = lead + text_.substr(view_start_, end - view_start_) + (end < text_.size() ? ".." : "");
  // Positions outside the shown part are held at its ends. The leading ".." is measured too, so a
  // caret at view_start_ stands just after it.
  const auto x_at = [&](size_t pos) {
    return text_left + width(lead + text_.substr(view_start_, std::clamp(pos, view_start_, end) - view_start_));
  };
  view.caret_x = x_at(caret_);
  // A selection that runs on into hidden text takes in the ".." on that side.
  view.selection_x1 = selection_begin() < view_start_ ? text_left : x_at(selection_begin());
  view.selection_x2 = selection_end() > end ? text_left + width(view.shown) : x_at(selection_end());
  return view;
}

void TextEntryDialog::draw(Canvas& canvas, uint64_t millis) const {
  if (!open_) return;
  canvas.set_alpha(0.6);
  canvas.set_colour(colour_black);
  canvas.fill_rect(0, 0, canvas_width, canvas_height);
  // Only the veil over the canvas is translucent; without this the box and its texts would be as
  // well.
  canvas.set_alpha(1);
  fill(canvas, dialog_box, colour_box);
  shadowed_text(canvas, field_box.x1, dialog_box.y1 + 18, prompt_, font_label, halign_left);
  fill(canvas, field_box, colour_field);
  const FieldView view = field_view();
  // Painted before the text, which would otherwise be hidden under the selection.
  if (caret_ != anchor_) {
    canvas.set_colour(colour_selection);
    canvas.fill_rect(view.selection_x1, line_top, view.selection_x2, line_bottom);
  }
  if (!view.shown.empty()) shadowed_text(canvas, text_left, text_top, view.shown, font_label, halign_left);
  // The caret blinks once a second: shown from 0 to 499 ms, hidden from 500 to 999, shown again at
  // 1000.
  if ((millis / 500) % 2 == 0) {
    canvas.set_colour(colour_white);
    canvas.fill_rect(view.caret_x - caret_width, line_top, view.caret_x, line_bottom);  // just before the boundary
  }
  const bool ok_down = armed_ == Armed::ok && hover_armed_;
  const bool cancel_down = armed_ == Armed::cancel && hover_armed_;
  fill(canvas, ok_box, ok_down ? colour_pressed : colour_ok);
  fill(canvas, cancel_box, cancel_down ? colour_pressed : colour_cancel);
  shadowed_text(canvas, (ok_box.x1 + ok_box.x2) / 2, ok_box.y1 + 18, "OK", font_title, halign_centre);
  shadowed_text(canvas, (cancel_box.x1 + cancel_box.x2) / 2, cancel_box.y1 + 18, "Cancel", font_title, halign_centre);
}

}  // namespace platform::sdl
