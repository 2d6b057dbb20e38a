#pragma once

// The window's text-entry dialog: a modal box over the canvas with the
// prompt, a one-line text field and the OK and Cancel buttons. open() answers
// at once with a request id; the answer itself is collected by the frame loop
// and handed to the Controller between frames.

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace platform::sdl {

class FontSet;

// One code point read from UTF-8 at text[*pos], which moves past it; false
// (and *pos past the bad byte) for malformed input: overlong forms,
// surrogates, values past U+10FFFF, cut sequences.
bool next_code_point(std::string_view text, size_t* pos, char32_t* out);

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

  // The fonts measure and check the text; without them (nullptr) printable
  // ASCII is accepted.
  explicit TextEntryDialog(FontSet* fonts) : fonts_(fonts) {}

  // Shows the dialog, in place of one that is open (whose request then never
  // answers). The default text is kept to what the field accepts.
  double open(std::string_view prompt, std::string_view default_text) override;

  bool is_open() const { return open_; }
  const std::string& prompt() const { return prompt_; }
  const std::string& text() const { return text_; }

  // Editing; each does nothing while the dialog is closed.
  void insert(std::string_view utf8);  // keeps what the font can show, up to max_length
  void backspace();                    // removes the last character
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
  bool accepts(char32_t c) const;
  std::string visible_text() const;
  void finish(bool status);

  FontSet* fonts_;
  bool open_ = false;
  double id_ = 0;
  double next_id_ = 1;
  std::string prompt_;
  std::string text_;
  size_t length_ = 0;  // characters in text_
  enum class Armed { none, ok, cancel } armed_ = Armed::none;
  bool hover_armed_ = false;
  std::vector<DialogAnswer> answers_;
};

}  // namespace platform::sdl
