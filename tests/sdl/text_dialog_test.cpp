// The window's text-entry dialog, driven by SDL events built by hand (no
// window needed).

#include <gtest/gtest.h>

#include <optional>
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
  // Strictly less, to leave room for the terminating zero. A longer text would be cut by snprintf
  // and the test would type something else than it says.
  EXPECT_LT(text.size(), sizeof e.text.text);
  std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
  return e;
}

std::vector<SDL_Event> typed(const std::string& text) {
  std::vector<SDL_Event> out;
  // Pieces of 20 bytes fit one event, so 70 letters become 20, 20, 20 and 10. The cut is by bytes,
  // so the text should be ASCII: a longer character could be split across two events.
  for (size_t i = 0; i < text.size(); i += 20) out.push_back(text_event(text.substr(i, 20)));
  return out;
}

// The first list is taken by value and serves as the result, so the caller's own list is
// unchanged.
std::vector<SDL_Event> join(std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A key press carries no text. SDL reports the letters in separate text events, so a test that
// types a letter adds a text_event.
SDL_Event key_event(SDL_Keycode key, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}

const SDL_Event left = key_event(SDLK_LEFT);
const SDL_Event right = key_event(SDLK_RIGHT);
const SDL_Event home = key_event(SDLK_HOME);
const SDL_Event end = key_event(SDLK_END);
const SDL_Event backspace = key_event(SDLK_BACKSPACE);
const SDL_Event del = key_event(SDLK_DELETE);
// The two shortcuts use different Ctrl keys, left here and right for paste, so both sides get
// tested.
const SDL_Event select_all = key_event(SDLK_a, KMOD_LCTRL);
const SDL_Event paste = key_event(SDLK_v, KMOD_RCTRL);

SDL_Event mouse_event(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  // As with any SDL_Event, motion and button data are different union members, so the position
  // goes where the type says it will be read.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button;
  }
  return e;
}

// Takes canvas units, like mouse_event, and divides them into the fractions SDL uses for touch: x
// 620 becomes 620 / 1280 = 0.484375.
SDL_Event finger_event(Uint32 type, double x, double y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = static_cast<float>(x / 1280);
  e.tfinger.y = static_cast<float>(y / 720);
  return e;
}

// A click needs both halves on the same button, so press and release are kept apart and the cases
// can mix them. x 620 is on OK and x 840 on Cancel, both at y 430.
const SDL_Event ok_down = mouse_event(SDL_MOUSEBUTTONDOWN, 620, 430);
const SDL_Event ok_up = mouse_event(SDL_MOUSEBUTTONUP, 620, 430);
const SDL_Event cancel_down = mouse_event(SDL_MOUSEBUTTONDOWN, 840, 430);
const SDL_Event cancel_up = mouse_event(SDL_MOUSEBUTTONUP, 840, 430);

// The dialog with the fonts and a clipboard of its own.
class Dialog : public testing::Test {
 protected:
  // Declared before the dialog, which gets a pointer to it. Members are destroyed in reverse
  // order, so the fonts and the clipboard outlive the dialog that uses them.
  platform::sdl::FontSet fonts;
  std::string clipboard;
  int clipboard_reads = 0;
  // Reads the clipboard member at the moment of the paste, so a test can change it at any time,
  // and counts the calls to show when the dialog looks.
  TextEntryDialog dialog{&fonts, [this] {
                           ++clipboard_reads;
                           return clipboard;
                         }};
};

struct EditCase {
  const char* name;
  std::string default_text;
  std::vector<SDL_Event> events;
  // When false, the dialog must still be open without an answer, and status and result are not
  // compared.
  bool answered;
  bool status;
  std::string result;
};

TEST_F(Dialog, EditsAndAnswers) {
  // Six letters over the dialog's limit of 64, for the cases that type or open with too much.
  const std::string long_text(70, 'a');
  const EditCase cases[] = {
      {"typed after the default, Enter", "iron", {end, text_event(" bar"), key_event(SDLK_RETURN)}, true, true, "iron bar"},
      {"typing replaces the default", "iron", {text_event("bar"), key_event(SDLK_RETURN)}, true, true, "bar"},
      {"keypad Enter", "", {text_event("x"), key_event(SDLK_KP_ENTER)}, true, true, "x"},
      {"default confirmed unchanged", "Wood", {key_event(SDLK_RETURN)}, true, true, "Wood"},
      {"backspace past the start", "ab", {key_event(SDLK_BACKSPACE), key_event(SDLK_BACKSPACE), key_event(SDLK_BACKSPACE), key_event(SDLK_RETURN)}, true, true, ""},
      {"backspace takes a whole character", "", {text_event("z\xC3\xA9"), key_event(SDLK_BACKSPACE), key_event(SDLK_RETURN)}, true, true, "z"},
      {"control and malformed bytes dropped", "a\tb\n", {end, text_event("\x7F" "c\xFF\xC3"), key_event(SDLK_RETURN)}, true, true, "abc"},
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
    // One dialog serves the whole table. A case without an answer leaves it open, and the next
    // open() replaces that request.
    const double id = dialog.open("Enter item's name", c.default_text);
    // The return value is not checked here, because some cases go on sending events after the
    // dialog has closed.
    for (const SDL_Event& e : c.events) dialog.handle_event(e);
    const std::vector<DialogAnswer> answers = dialog.take_answers();
    if (!c.answered) {
      EXPECT_TRUE(answers.empty());
      EXPECT_TRUE(dialog.is_open());
      continue;
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(dialog.is_open());
    // The id is a double, but it counts up in whole numbers, so an exact comparison holds.
    EXPECT_EQ(answers[0].id, id);
    EXPECT_EQ(answers[0].status, c.status);
    EXPECT_EQ(answers[0].result, c.result);
  }
}

// A run of keys from the opening text, and the text, caret and selection it
// leaves (byte offsets).
struct KeyCase {
  const char* name;
  std::string default_text;
  std::vector<SDL_Event> events;
  std::string text;
  size_t caret;
  // Half-open byte range: "iron" fully selected is 0 to 4 with the caret at 4.
  size_t selection_begin, selection_end;  // equal to the caret when none
  std::string clipboard = "";
};

TEST_F(Dialog, EditingKeys) {
  // One short of the limit, so exactly one more character fits. Of "xyz" typed after the first
  // letter, only the x goes in.
  const std::string a63(63, 'a');
  // "a", e-acute (2 bytes), "b", the euro sign (3 bytes): ends at 0 1 3 4 7.
  const std::string mixed = "a\xC3\xA9" "b\xE2\x82\xAC";
  // The limit counts characters and not bytes. After 63 letters a pasted e-acute is the 64th
  // character and fits, which gives 65 bytes, and the euro sign after it is dropped.
  const KeyCase cases[] = {
      {"the opening text is selected", "iron", {}, "iron", 4, 0, 4},
      {"typing replaces the selection", "iron", {text_event("x")}, "x", 1, 1, 1},
      {"Left drops the selection at its start", "iron", {left}, "iron", 0, 0, 0},
      {"Right drops the selection at its end", "iron", {right}, "iron", 4, 4, 4},
      {"Home and End drop the selection", "iron", {end, select_all, home}, "iron", 0, 0, 0},
      {"typed at Home", "iron", {home, text_event("x")}, "xiron", 1, 1, 1},
      {"typed in the middle", "iron", {end, left, left, text_event("-")}, "ir-on", 3, 3, 3},
      {"Backspace before the caret", "iron", {end, left, backspace}, "irn", 2, 2, 2},
      {"Delete after the caret", "iron", {home, right, del}, "ion", 1, 1, 1},
      {"Backspace at the start", "iron", {home, backspace}, "iron", 0, 0, 0},
      {"Delete at the end", "iron", {end, del}, "iron", 4, 4, 4},
      {"Left and Right stop at the ends", "iron", {home, left, end, right, right}, "iron", 4, 4, 4},
      {"Backspace removes the selection", "iron", {backspace}, "", 0, 0, 0},
      {"Delete removes the selection", "iron", {del}, "", 0, 0, 0},
      {"Ctrl+A selects all again", "iron", {home, right, select_all}, "iron", 4, 0, 4},
      {"A without Ctrl only types", "iron", {end, key_event(SDLK_a), text_event("a")}, "irona", 5, 5, 5},
      {"held keys repeat", "iron", {end, key_event(SDLK_LEFT, KMOD_NONE, 1), key_event(SDLK_BACKSPACE, KMOD_NONE, 1)}, "irn", 2, 2, 2},
      {"Shift+Left moves without selecting", "iron", {end, key_event(SDLK_LEFT, KMOD_LSHIFT)}, "iron", 3, 3, 3},
      {"Left steps over whole characters", mixed, {end, left, left, left}, mixed, 1, 1, 1},
      {"Right steps over whole characters", mixed, {home, right, right, right}, mixed, 4, 4, 4},
      {"Backspace takes the whole character before", mixed, {end, backspace, left, backspace}, "ab", 1, 1, 1},
      {"Delete takes the whole character after", mixed, {home, right, del, right, del}, "ab", 2, 2, 2},
      {"typed in the middle stops at the limit", a63, {home, right, text_event("xyz")}, "ax" + a63.substr(1), 2, 2, 2},
      {"typing over a full selection", std::string(64, 'a'), {text_event("b")}, "b", 1, 1, 1},
      {"refused text leaves the selection", "iron", {text_event("\x01\xFF"), text_event("\xE4\xB8\xAD")}, "iron", 4, 0, 4},
      {"Ctrl+V pastes at the caret", "iron", {home, right, paste}, "iwood bar ron", 10, 10, 10, "wood bar "},
      {"a paste replaces the selection", "iron", {paste}, "wood", 4, 4, 4, "wood"},
      {"a paste is cut to the limit by whole characters", a63, {end, paste}, a63 + "\xC3\xA9", 65, 65, 65, "\xC3\xA9\xE2\x82\xAC"},
      {"malformed bytes and controls of a paste dropped", "", {paste}, "abcd", 4, 4, 4, "a\xFF" "b\xC3" "c\xED\xA0\x80\n" "d"},
      {"an empty clipboard leaves the selection", "iron", {paste}, "iron", 4, 0, 4, ""},
      {"V without Ctrl does not paste", "iron", {end, key_event(SDLK_v)}, "iron", 4, 4, 4, "wood"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the events run, since the paste callback reads it then. A case that does not name
    // a clipboard gets an empty one.
    clipboard = c.clipboard;
    dialog.open("Enter item's name", c.default_text);
    // An open dialog claims these events even when they change nothing, such as refused text or
    // Backspace at the start. Otherwise they would go on to whatever lies under it.
    for (const SDL_Event& e : c.events) EXPECT_TRUE(dialog.handle_event(e));
    EXPECT_EQ(dialog.text(), c.text);
    EXPECT_EQ(dialog.caret(), c.caret);
    EXPECT_EQ(dialog.selection_begin(), c.selection_begin);
    EXPECT_EQ(dialog.selection_end(), c.selection_end);
    // Confirms the text, so that the answer can be compared with what text() reported, and closes
    // the dialog for the next case.
    dialog.handle_event(key_event(SDLK_RETURN));
    const std::vector<DialogAnswer> answers = dialog.take_answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, c.text);
  }
}

TEST_F(Dialog, TheClipboardIsReadOnlyByCtrlVWhileOpen) {
  clipboard = "x";
  // Calls paste() directly on a dialog that was not opened. It must return before asking for the
  // clipboard.
  dialog.paste();
  EXPECT_EQ(clipboard_reads, 0) << "closed";
  dialog.open("Enter item's name", "");
  // The V key without Ctrl, a typed v and Ctrl+A: none may touch the clipboard. They also leave
  // the v selected for the paste that follows.
  for (const SDL_Event& e : {key_event(SDLK_v), text_event("v"), key_event(SDLK_a, KMOD_CTRL)}) dialog.handle_event(e);
  EXPECT_EQ(clipboard_reads, 0);
  dialog.handle_event(paste);
  EXPECT_EQ(clipboard_reads, 1);
  EXPECT_EQ(dialog.text(), "x") << "the paste replaced the typed v, selected by Ctrl+A";
}

// The real clipboard, on SDL's display-less video driver.
TEST(SystemClipboard, ReadsWhatWasPutThere) {
  // Has to come before the video subsystem starts, because SDL picks its driver then. The final 1
  // overrides a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // The e-acute takes two bytes in UTF-8, so the check below also shows that the text is not
  // narrowed to ASCII.
  ASSERT_EQ(SDL_SetClipboardText("caf\xC3\xA9 au lait"), 0) << SDL_GetError();
  EXPECT_EQ(platform::sdl::read_system_clipboard(), "caf\xC3\xA9 au lait");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(Dialog, RequestIdsCountUpAndANewRequestReplacesAnOpenOne) {
  // The first id is 1 because the fixture, and with it the dialog, is new for this test.
  EXPECT_EQ(dialog.open("Enter item's name", "a"), 1);
  EXPECT_EQ(dialog.open("Enter item's name", "b"), 2);
  EXPECT_EQ(dialog.text(), "b");
  dialog.handle_event(key_event(SDLK_RETURN));
  const std::vector<DialogAnswer> answers = dialog.take_answers();
  ASSERT_EQ(answers.size(), 1u) << "the replaced request never answers";
  EXPECT_EQ(answers[0].id, 2);
  // Taking the answers empties the store, so each is handed out once.
  EXPECT_TRUE(dialog.take_answers().empty());
  // The count goes on after an answer. If it started again, a new request could be mistaken for an
  // old one.
  EXPECT_EQ(dialog.open("Enter item's name", ""), 3);
}

TEST_F(Dialog, AClosedDialogTakesNoEvents) {
  // False tells the caller that the event was not used. Enter must not leave an answer behind
  // either, as there is no request for it to belong to.
  EXPECT_FALSE(dialog.handle_event(ok_down));
  EXPECT_FALSE(dialog.handle_event(key_event(SDLK_RETURN)));
  EXPECT_TRUE(dialog.take_answers().empty());
}

TEST_F(Dialog, WithoutFontsOnlyPrintableAsciiIsKept) {
  // With no font set there are no glyphs to check letters against, so the dialog falls back to
  // printable ASCII. Both bytes of the e-acute go, while the space and "~" stay.
  TextEntryDialog plain(nullptr);
  plain.open("p", "caf\xC3\xA9 ~");
  EXPECT_EQ(plain.text(), "caf ~");
}

// The texts the dialog draws, in order.
std::vector<platform::TextOp> texts(const platform::DisplayList& list) {
  // The ops are copied out, so the result stays valid after the list is cleared for another draw.
  std::vector<platform::TextOp> out;
  for (const platform::DrawOp& op : list.ops())
    if (const auto* t = std::get_if<platform::TextOp>(&op)) out.push_back(*t);
  return out;
}

TEST_F(Dialog, DrawsPromptTextAndButtonsAndKeepsALongTextInItsField) {
  platform::DisplayList list;
  // Drawing is allowed at any time. While closed it must add nothing, so a caller need not check
  // is_open() first.
  dialog.draw(list, 0);
  EXPECT_TRUE(list.ops().empty()) << "nothing while closed";

  dialog.open("Enter item's name", "iron");
  dialog.draw(list, 0);
  std::vector<std::string> front;
  // Keeps the white texts, the ones in front, and leaves out the copies drawn in other colours.
  // The comparison below then fixes their order as well.
  for (const platform::TextOp& t : texts(list))
    if (t.colour == 0xFFFFFF) front.push_back(t.text);
  EXPECT_EQ(front, (std::vector<std::string>{"Enter item's name", "iron", "OK", "Cancel"}));

  // The default is still selected, so the first piece replaces "iron". 40 + 3 characters stay
  // under the limit of 64, and the W's are wide enough to overflow the field.
  for (const SDL_Event& e : typed(std::string(40, 'W') + "END")) dialog.handle_event(e);
  list.clear();
  dialog.draw(list, 0);
  // Three texts come before the field's white one. The colour check on the next line catches a
  // change in that order.
  const platform::TextOp field = texts(list)[3];
  ASSERT_EQ(field.colour, 0xFFFFFFu);
  EXPECT_EQ(field.text.substr(0, 2), "..");
  EXPECT_EQ(field.text.substr(field.text.size() - 3), "END") << "the end of the text, where the caret is, shows";
  const auto box = TextEntryDialog::field_box;
  // Eight units are kept free at the right edge of the field, whatever the length of the text.
  EXPECT_LE(field.x + fonts.text_width(field.font, field.text), box.x2 - 8);
}

// What the dialog draws in its text field: the selection's highlight, the
// text and the caret's bar, with the order they come in.
struct Field {
  // Empty when the op was not drawn, as with the caret in the dark half of its blink or the
  // highlight when nothing is selected.
  std::optional<platform::RectOp> selection, caret;
  std::optional<platform::TextOp> text;
  bool highlight_first = false;  // the highlight comes before the text
};

Field field_ops(const platform::DisplayList& list) {
  Field f;
  for (const platform::DrawOp& op : list.ops()) {
    // Nothing in a draw op says what it is for, so the highlight and the caret are known by their
    // height (y 298 to 328) and told apart by colour: white is the caret.
    if (const auto* r = std::get_if<platform::RectOp>(&op); r != nullptr && r->y1 == 298 && r->y2 == 328) {
      (r->colour == 0xFFFFFF ? f.caret : f.selection) = *r;
      // The ops come in drawing order. If the text has not been seen yet, the highlight is painted
      // before it and so lies behind.
      if (r->colour != 0xFFFFFF) f.highlight_first = !f.text.has_value();
    }
    // The height and the white colour leave out the other labels and the field text's own copy in
    // another colour.
    if (const auto* t = std::get_if<platform::TextOp>(&op); t != nullptr && t->y == 300 && t->colour == 0xFFFFFF)
      f.text = *t;
  }
  return f;
}

TEST_F(Dialog, DrawsTheSelectionBehindTheTextAndTheCaretAtItsPlace) {
  platform::DisplayList list;
  const auto draw = [&](uint64_t millis) {
    // draw() adds to the list, so without this the ops of the previous draw would be found as
    // well.
    list.clear();
    dialog.draw(list, millis);
    return field_ops(list);
  };
  // The text starts 12 units inside the field's left edge.
  const double text_x = TextEntryDialog::field_box.x1 + 12;
  dialog.open("Enter item's name", "iron bar");
  Field f = draw(0);
  // The optionals are read below, so the test has to stop here if one is empty.
  ASSERT_TRUE(f.selection && f.caret && f.text);
  EXPECT_TRUE(f.highlight_first);
  EXPECT_EQ(f.text->x, text_x);
  EXPECT_EQ(f.selection->x1, text_x);
  // Exact, since the highlight should end where the same font measures the end of the text. The
  // caret has a width of its own and is compared with a tolerance of 1.
  EXPECT_EQ(f.selection->x2, text_x + fonts.text_width(f.text->font, "iron bar"));
  EXPECT_NEAR(f.caret->x2, f.selection->x2, 1) << "at the selection's end";
  EXPECT_LE(f.caret->x2 - f.caret->x1, 2) << "a thin bar";

  // Home drops the selection and two steps right put the caret at byte 2, between "ir" and "on
  // bar".
  for (const SDL_Event& e : {home, right, right}) dialog.handle_event(e);
  f = draw(0);
  EXPECT_FALSE(f.selection);
  ASSERT_TRUE(f.caret);
  EXPECT_NEAR((f.caret->x1 + f.caret->x2) / 2, text_x + fonts.text_width(f.text->font, "ir"), 1) << "between r and o";
  // The caret shows at 0 ms, is hidden at 500 and back at 1000. The time comes in as an argument,
  // so the test needs no waiting.
  EXPECT_FALSE(draw(500).caret) << "the caret blinks";
  EXPECT_TRUE(draw(1000).caret);
}

// A text too long for the field, walked through by the caret: the field
// shows a part of it with ".." for what is hidden, the caret's place always
// among what shows, and the view moves only when the caret would leave it.
TEST_F(Dialog, ALongTextScrollsToKeepTheCaretInTheField) {
  // 62 different characters, below the limit of 64. As none repeats, any visible part is found in
  // exactly one place, which check() uses to work out how far the view has scrolled.
  const std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const double text_x = TextEntryDialog::field_box.x1 + 12;
  const double right_edge = TextEntryDialog::field_box.x2 - 8;
  platform::DisplayList list;
  dialog.open("Enter item's name", text);
  // Makes sure neither the limit nor the font dropped a character, since the walk below counts on
  // the full text.
  ASSERT_EQ(dialog.text(), text);
  // Draws the dialog once, checks the visible part against the whole text and the caret, and
  // returns what the field shows, so that callers can tell whether the view moved.
  const auto check = [&](const std::string& step) {
    SCOPED_TRACE(step + " at caret " + std::to_string(dialog.caret()));
    const std::string& now = dialog.text();
    list.clear();
    dialog.draw(list, 0);
    const Field f = field_ops(list);
    if (!f.text || !f.caret) {
      // The fatal ASSERT macros cannot be used in a function that returns a value, so the failure
      // is added by hand and an empty string returned.
      ADD_FAILURE() << "no text or no caret";
      return std::string();
    }
    const std::string& shown = f.text->text;
    EXPECT_LE(text_x + fonts.text_width(f.text->font, shown), right_edge);
    const bool lead = shown.starts_with("..");
    // The length test keeps a field that shows just ".." from counting as cut at both ends, which
    // would make the length below wrap around.
    const bool trail = shown.size() > 2 && shown.ends_with("..");
    // Takes the dots off either end: "..klm.." has 7 characters, so this is substr(2, 3), "klm".
    const std::string core = shown.substr(lead ? 2 : 0, shown.size() - (lead ? 2 : 0) - (trail ? 2 : 0));
    const size_t start = now.find(core);
    EXPECT_NE(start, std::string::npos);
    // Dots appear at an end exactly when something is hidden there, in both directions.
    EXPECT_EQ(lead, start > 0);
    EXPECT_EQ(trail, start + core.size() < now.size());
    EXPECT_LE(start, dialog.caret());
    EXPECT_LE(dialog.caret(), start + core.size());
    if (trail) {  // cut where one more character would not fit (the room ends 12 units inside the field)
      // The end of the visible part if it held one more character. The trailing dots are needed
      // only if something is still hidden after that, so the last character can take their place.
      const size_t more = start + core.size() + 1;
      const std::string longer = (lead ? ".." : "") + now.substr(start, more - start) + (more < now.size() ? ".." : "");
      EXPECT_GT(text_x + fonts.text_width(f.text->font, longer), TextEntryDialog::field_box.x2 - 12);
    }
    // The caret's place is measured over what is drawn to its left, the leading dots included, and
    // not over the hidden characters.
    const std::string before = (lead ? ".." : "") + now.substr(start, dialog.caret() - start);
    EXPECT_NEAR((f.caret->x1 + f.caret->x2) / 2, text_x + fonts.text_width(f.text->font, before), 1);
    return shown;
  };
  const std::string at_end = check("opened");
  // Opening puts the caret at the end, so the view starts scrolled all the way there.
  EXPECT_TRUE(at_end.starts_with("..") && at_end.ends_with("789"));
  // End first drops the opening selection, so that the Left after it moves the caret by one
  // instead of jumping to the start.
  dialog.handle_event(end);
  dialog.handle_event(left);
  EXPECT_EQ(check("one Left"), at_end) << "the caret is still in view";
  // Checks each position on the way to the start, so a caret that leaves the view for a single
  // step is caught. The walk back below does the same in the other direction.
  while (dialog.caret() > 0) {
    dialog.handle_event(left);
    check("Left");
  }
  const std::string at_home = check("home");
  EXPECT_TRUE(at_home.starts_with("abc") && at_home.ends_with(".."));
  dialog.handle_event(right);
  EXPECT_EQ(check("one Right"), at_home);
  while (dialog.caret() < text.size()) {
    dialog.handle_event(right);
    check("Right");
  }
  // Going all the way left and back ends with the same view as on opening, so scrolling leaves no
  // drift behind.
  EXPECT_EQ(check("end"), at_end);

  // Selected, the highlight runs over the ".." of the hidden part too.
  dialog.handle_event(select_all);
  list.clear();
  dialog.draw(list, 0);
  const Field f = field_ops(list);
  ASSERT_TRUE(f.selection && f.text);
  EXPECT_EQ(f.selection->x1, text_x);
  EXPECT_EQ(f.selection->x2, text_x + fonts.text_width(f.text->font, f.text->text));

  // Deleting from the end brings the hidden start back into view as soon as
  // the whole text fits.
  dialog.handle_event(end);
  // The room is the same as in check(), 12 units inside the field: right_edge is already 8 in, and
  // 4 more are taken off. From f only the font is used, since its text is out of date once the
  // deleting starts.
  while (fonts.text_width(f.text->font, dialog.text()) > right_edge - text_x - 4) {
    dialog.handle_event(backspace);
    check("Backspace");
  }
  // No dots at either end. If the scroll position were kept while the text shrank, the start would
  // stay hidden although there is room for it.
  EXPECT_EQ(check("all fits"), dialog.text());
}

}  // namespace
