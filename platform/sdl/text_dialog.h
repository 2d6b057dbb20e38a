#pragma once

// The window's text-entry dialog: a modal box over the canvas with the
// prompt, a one-line text field and the OK and Cancel buttons. open() answers
// at once with a request id; the answer itself is collected by the frame loop
// and handed to the Controller between frames.
//
// The field edits as a one-line text field does: a caret that the arrow keys,
// Home and End move by whole characters, Backspace and Delete on either side
// of it, Ctrl+A to select the whole text, Ctrl+V to paste. The opening text
// is selected, so that typing replaces it.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace platform::sdl {

class FontSet;

// One code point read from UTF-8 at text[*pos], which moves past it; false
// (and *pos past the bad byte) for malformed input: overlong forms,
// surrogates, values past U+10FFFF, cut sequences.
bool next_code_point(std::string_view text, size_t* pos, char32_t* out);

// The system clipboard's text ("" when it holds none or cannot be read).
std::string read_system_clipboard();

class TextEntryDialog final : public TextDialog {
 public:
  // Longest text, in characters.
  static constexpr size_t max_length = 64;

  struct Box {
    double x1, y1, x2, y2;
    bool contains(double x, double y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
  };
  static constexpr Box dialog_box{320, 210, 960, 500};
  static constexpr Box field_box{340, 280, 940, 345};
  static constexpr Box ok_box{520, 400, 720, 470};
  static constexpr Box cancel_box{740, 400, 940, 470};

  // Where Ctrl+V reads its text from.
  using ClipboardReader = std::function<std::string()>;

  // The fonts measure and check the text; without them (nullptr) printable
  // ASCII is accepted.
  explicit TextEntryDialog(FontSet* fonts, ClipboardReader clipboard = read_system_clipboard)
      : fonts_(fonts), clipboard_(std::move(clipboard)) {}

  // Shows the dialog, in place of one that is open (whose request then never
  // answers). The default text is kept to what the field accepts, and
  // selected.
  double open(std::string_view prompt, std::string_view default_text) override;

  bool is_open() const { return open_; }
  const std::string& prompt() const { return prompt_; }
  const std::string& text() const { return text_; }
  // The caret and the selection's ends as byte offsets into text(), always
  // at character boundaries. The selection runs between the caret and the
  // anchor; it is empty when the two are equal.
  size_t caret() const { return caret_; }
  size_t selection_begin() const { return std::min(caret_, anchor_); }
  size_t selection_end() const { return std::max(caret_, anchor_); }

  // Editing; each does nothing while the dialog is closed. A selection is
  // replaced by what is inserted (kept as it is when nothing of that is
  // accepted) and removed by Backspace and Delete.
  void insert(std::string_view utf8);  // at the caret: what the font can show, up to max_length
  void paste();                        // inserts the clipboard's text
  void backspace();                    // removes the character before the caret
  void delete_forward();               // removes the character after the caret
  // Caret moves; each drops the selection. Left and Right with a selection
  // go to its start and its end.
  void move_left();
  void move_right();
  void move_home();
  void move_end();
  void select_all();
  void confirm();
  void cancel();
  void pointer_down(double x, double y);
  void pointer_move(double x, double y);
  void pointer_up(double x, double y);

  // Feeds one SDL event (mouse and finger positions as the window's event
  // coordinates in canvas units); true when the dialog took it.
  bool handle_event(const SDL_Event& event);

  // The answers given since the last call, oldest first.
  std::vector<DialogAnswer> take_answers();

  // Draws the dialog over the canvas (nothing while closed). The caret
  // blinks by `millis`.
  void draw(Canvas& canvas, uint64_t millis) const;

 private:
  // What the field shows: the text from view_start_ on, cut to the field's
  // width, with ".." where text is hidden; and where the caret and the
  // selection fall in it, in canvas x.
  struct FieldView {
    std::string shown;
    double caret_x;
    double selection_x1, selection_x2;
  };

  bool accepts(char32_t c) const;
  size_t previous_boundary(size_t pos) const;
  size_t next_boundary(size_t pos) const;
  void erase(size_t begin, size_t end);
  void set_caret(size_t pos);
  double width(std::string_view text) const;
  bool fits(size_t begin, size_t end) const;
  void scroll_to_caret();
  FieldView field_view() const;
  void finish(bool status);

  FontSet* fonts_;
  bool open_ = false;
  double id_ = 0;
  double next_id_ = 1;
  std::string prompt_;
  std::string text_;
  size_t length_ = 0;  // characters in text_
  size_t caret_ = 0;
  size_t anchor_ = 0;
  size_t view_start_ = 0;  // the first character the field shows
  ClipboardReader clipboard_;
  enum class Armed { none, ok, cancel } armed_ = Armed::none;
  bool hover_armed_ = false;
  std::vector<DialogAnswer> answers_;
};

}  // namespace platform::sdl
