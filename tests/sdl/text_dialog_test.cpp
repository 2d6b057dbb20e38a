// The window's text-entry dialog, driven by SDL events built by hand (no
// window needed).

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/display_list.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/text_dialog.h"

namespace {

using platform::DialogAnswer;
using platform::sdl::TextEntryDialog;

// SDL hands typed text over in events of at most 31 bytes.
SDL_Event text_event(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  EXPECT_LT(text.size(), sizeof e.text.text);
  std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
  return e;
}

std::vector<SDL_Event> typed(const std::string& text) {
  std::vector<SDL_Event> out;
  for (size_t i = 0; i < text.size(); i += 20) out.push_back(text_event(text.substr(i, 20)));
  return out;
}

std::vector<SDL_Event> join(std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

SDL_Event key_event(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event mouse_event(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button;
  }
  return e;
}

SDL_Event finger_event(Uint32 type, double x, double y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = static_cast<float>(x / 1280);
  e.tfinger.y = static_cast<float>(y / 720);
  return e;
}

const SDL_Event ok_down = mouse_event(SDL_MOUSEBUTTONDOWN, 620, 430);
const SDL_Event ok_up = mouse_event(SDL_MOUSEBUTTONUP, 620, 430);
const SDL_Event cancel_down = mouse_event(SDL_MOUSEBUTTONDOWN, 840, 430);
const SDL_Event cancel_up = mouse_event(SDL_MOUSEBUTTONUP, 840, 430);

class Dialog : public testing::Test {
 protected:
  platform::sdl::FontSet fonts;
  TextEntryDialog dialog{&fonts};
};

struct EditCase {
  const char* name;
  std::string default_text;
  std::vector<SDL_Event> events;
  bool answered;
  bool status;
  std::string result;
};

TEST_F(Dialog, EditsAndAnswers) {
  const std::string long_text(70, 'a');
  const EditCase cases[] = {
      {"typed after the default, Enter", "iron", {text_event(" bar"), key_event(SDLK_RETURN)}, true, true, "iron bar"},
      {"keypad Enter", "", {text_event("x"), key_event(SDLK_KP_ENTER)}, true, true, "x"},
      {"default confirmed unchanged", "Wood", {key_event(SDLK_RETURN)}, true, true, "Wood"},
      {"backspace past the start", "ab", {key_event(SDLK_BACKSPACE), key_event(SDLK_BACKSPACE), key_event(SDLK_BACKSPACE), key_event(SDLK_RETURN)}, true, true, ""},
      {"backspace takes a whole character", "", {text_event("z\xC3\xA9"), key_event(SDLK_BACKSPACE), key_event(SDLK_RETURN)}, true, true, "z"},
      {"control and malformed bytes dropped", "a\tb\n", {text_event("\x7F" "c\xFF\xC3"), key_event(SDLK_RETURN)}, true, true, "abc"},
      {"letters beyond the font dropped", "", {text_event("a\xE4\xB8\xAD" "b"), key_event(SDLK_RETURN)}, true, true, "ab"},
      {"typing stops at the limit", "", join(typed(long_text), {text_event("b"), key_event(SDLK_RETURN)}), true, true, std::string(64, 'a')},
      {"long default cut to the limit", long_text, {key_event(SDLK_RETURN)}, true, true, std::string(64, 'a')},
      {"Escape cancels", "iron", {text_event("x"), key_event(SDLK_ESCAPE)}, true, false, ""},
      {"click on OK", "iron", {ok_down, ok_up}, true, true, "iron"},
      {"click on Cancel", "iron", {cancel_down, cancel_up}, true, false, ""},
      {"tap on OK", "iron", {finger_event(SDL_FINGERDOWN, 620, 430), finger_event(SDL_FINGERUP, 620, 430)}, true, true, "iron"},
      {"pressed on OK, released on Cancel", "iron", {ok_down, cancel_up}, false, false, ""},
      {"pressed outside, released on OK", "iron", {mouse_event(SDL_MOUSEBUTTONDOWN, 100, 100), ok_up}, false, false, ""},
      {"right button on OK", "iron", {mouse_event(SDL_MOUSEBUTTONDOWN, 620, 430, SDL_BUTTON_RIGHT), mouse_event(SDL_MOUSEBUTTONUP, 620, 430, SDL_BUTTON_RIGHT)}, false, false, ""},
      {"keys after the answer are not taken", "a", {key_event(SDLK_RETURN), text_event("b"), key_event(SDLK_ESCAPE)}, true, true, "a"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double id = dialog.open("Enter item's name", c.default_text);
    for (const SDL_Event& e : c.events) dialog.handle_event(e);
    const std::vector<DialogAnswer> answers = dialog.take_answers();
    if (!c.answered) {
      EXPECT_TRUE(answers.empty());
      EXPECT_TRUE(dialog.is_open());
      continue;
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(dialog.is_open());
    EXPECT_EQ(answers[0].id, id);
    EXPECT_EQ(answers[0].status, c.status);
    EXPECT_EQ(answers[0].result, c.result);
  }
}

TEST_F(Dialog, RequestIdsCountUpAndANewRequestReplacesAnOpenOne) {
  EXPECT_EQ(dialog.open("Enter item's name", "a"), 1);
  EXPECT_EQ(dialog.open("Enter item's name", "b"), 2);
  EXPECT_EQ(dialog.text(), "b");
  dialog.handle_event(key_event(SDLK_RETURN));
  const std::vector<DialogAnswer> answers = dialog.take_answers();
  ASSERT_EQ(answers.size(), 1u) << "the replaced request never answers";
  EXPECT_EQ(answers[0].id, 2);
  EXPECT_TRUE(dialog.take_answers().empty());
  EXPECT_EQ(dialog.open("Enter item's name", ""), 3);
}

TEST_F(Dialog, AClosedDialogTakesNoEvents) {
  EXPECT_FALSE(dialog.handle_event(ok_down));
  EXPECT_FALSE(dialog.handle_event(key_event(SDLK_RETURN)));
  EXPECT_TRUE(dialog.take_answers().empty());
}

TEST_F(Dialog, WithoutFontsOnlyPrintableAsciiIsKept) {
  TextEntryDialog plain(nullptr);
  plain.open("p", "caf\xC3\xA9 ~");
  EXPECT_EQ(plain.text(), "caf ~");
}

// The texts the dialog draws, in order.
std::vector<platform::TextOp> texts(const platform::DisplayList& list) {
  std::vector<platform::TextOp> out;
  for (const platform::DrawOp& op : list.ops())
    if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(*t);
  return out;
}

TEST_F(Dialog, DrawsPromptTextAndButtonsAndKeepsALongTextInItsField) {
  platform::DisplayList list;
  dialog.draw(list, 0);
  EXPECT_TRUE(list.ops().empty()) << "nothing while closed";

  dialog.open("Enter item's name", "iron");
  dialog.draw(list, 0);
  std::vector<std::string> front;
  for (const platform::TextOp& t : texts(list))
    if (t.colour == 0xFFFFFF) front.push_back(t.text);
  EXPECT_EQ(front, (std::vector<std::string>{"Enter item's name", "iron", "OK", "Cancel"}));

  for (const SDL_Event& e : typed(std::string(40, 'W') + "END")) dialog.handle_event(e);
  list.clear();
  dialog.draw(list, 0);
  const platform::TextOp field = texts(list)[3];
  ASSERT_EQ(field.colour, 0xFFFFFFu);
  EXPECT_EQ(field.text.substr(0, 2), "..");
  EXPECT_EQ(field.text.substr(field.text.size() - 3), "END") << "the end of the text, where the caret is, shows";
  const auto box = TextEntryDialog::field_box;
  EXPECT_LE(field.x + fonts.text_width(field.font, field.text), box.x2 - 8);
}

}  // namespace
