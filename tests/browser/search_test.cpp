// The search: the dialog request, its answer, the term's spaces and letter
// case, untrusted dialog text, and the UTF-8 check that guards the header.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "browser/listing.h"
#include "catalogue/item_table.h"
#include "platform/utf8.h"
#include "rig.h"

namespace {

using platform::TextOp;
using test::expected_matches;
using test::lower;
using test::Rig;
using test::show_list;

// Finds the header by its exact draw position, so a shadow copy drawn at an offset is passed over.
// The first match wins, and the fallback text makes a missing header fail the comparison with a
// readable message.
std::string header_text(const Rig& rig) {
  for (const platform::DrawOp& op : rig.ops()) {
    const auto* t = std::get_if<TextOp>(&op);
    if (t != nullptr && t->x == 640 && t->y == 110) return t->text;
  }
  return "(no header)";
}

// Each test starts on the browser screen with the first listing finished and the call log emptied,
// so dialog counts begin at zero. Answers go straight to the controller without a frame, which
// lets a test check state before the next step runs.
class Search : public testing::Test {
 protected:
  void SetUp() override {
    rig.to_browser();
    rig.calls.clear();
  }
  void open_dialog() { rig.tap(290, 660); }
  void answer(const std::string& text) { answer_id(rig.platform.dialog.latest_id, true, text); }
  // The request id and status are free here so that stale, unknown and cancelled answers can be
  // sent; answer() fixes them to the newest request and an accepted dialog.
  void answer_id(double id, bool status, const std::string& text) {
    rig.c->on_dialog_answer(platform::DialogAnswer{id, status, text});
  }
  void search(const std::string& term) {
    rig.search(term);
    rig.run_listing();
  }
  // A word of item names, in lower case, that lists more than one page and
  // at least three items on the second.
  std::string common_word() const {
    for (const char* w : {"wood", "iron", "gold", "silver", "copper", "stone", "a", "e"}) {
      // A page holds 21 items, so more than 23 matches means at least 24, which leaves three for
      // the second page. The fallback after the loop is not checked against this count.
      if (expected_matches(*rig.c, w).size() > 23) return w;
    }
    return "e";
  }
  Rig rig;
};

TEST_F(Search, DialogOpensWithThePromptAndTheCurrentTerm) {
  open_dialog();
  ASSERT_EQ(rig.count_calls("dialog"), 1u);
  // The controller keeps the id of the request it is waiting for, and answers are matched against
  // it. The second request, below, has id 2.
  EXPECT_EQ(rig.c->get_text, rig.platform.dialog.latest_id);
  const std::string& line = rig.calls.back();
  EXPECT_NE(line.find(R"("prompt":"Enter item's name")"), std::string::npos) << line;
  EXPECT_NE(line.find(R"("default":"")"), std::string::npos) << line;
  // No listing is run after this answer: the term must already be the next dialog's default while
  // the listing is still under way.
  answer("Bar x");
  rig.calls.clear();
  open_dialog();
  EXPECT_NE(rig.calls.back().find(R"("default":"Bar x")"), std::string::npos) << rig.calls.back();
  EXPECT_EQ(rig.c->get_text, 2);
}

TEST_F(Search, ListsExactlyTheNamesHoldingTheTermInAnyCase) {
  const std::string word = common_word();
  search(word);
  const std::vector<uint16_t> found = show_list(*rig.c);
  // Comparing whole vectors checks order as well as membership: matches must be listed in
  // ascending item order, without duplicates.
  EXPECT_EQ(found, expected_matches(*rig.c, word));
  std::string upper = word;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  search(upper);
  EXPECT_EQ(show_list(*rig.c), found) << "upper case finds the same items";
}

TEST_F(Search, TermIsNotTrimmed) {
  search(" ");
  const std::vector<uint16_t> spaced = expected_matches(*rig.c, " ");
  ASSERT_FALSE(spaced.empty());
  EXPECT_EQ(show_list(*rig.c), spaced);
  // If the space were trimmed away, the term would be empty and all 2153 items would be listed, so
  // a smaller count shows that the space was really searched.
  EXPECT_LT(spaced.size(), 2153u);
  // Two spaces follow the colon: one belongs to the prefix, the other is the term itself.
  EXPECT_EQ(header_text(rig), "Results:  ");
  search("  ");
  EXPECT_EQ(show_list(*rig.c), expected_matches(*rig.c, "  "));
}

TEST_F(Search, OnlyTheNameIsSearched) {
  // A type text, lower-cased, that no item name holds.
  std::string type_only;
  // Item ids are one-based. The loop stops at the first type text of four or more characters that
  // matches no name, so any hit in the search below could only come from a field other than the
  // name.
  for (int id = 1; id <= 2153 && type_only.empty(); ++id) {
    const std::string t = lower(rig.c->item_list.get(id, catalogue::item_type));
    if (t.size() >= 4 && expected_matches(*rig.c, t).empty()) type_only = t;
  }
  ASSERT_FALSE(type_only.empty()) << "every type text occurs in some name";
  search(type_only);
  EXPECT_EQ(rig.c->item_showCount, 0);
}

TEST_F(Search, AnswerDifferingOnlyInCaseRestartsAndShowsTheNewCase) {
  const std::string word = common_word();
  search(word);
  rig.tap(1204, 370);
  // The page must have moved off 0 first, or the reset checked below would prove nothing.
  ASSERT_EQ(rig.c->page_item, 1);
  std::string changed = word;
  changed[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(changed[0])));
  open_dialog();
  answer(changed);
  // The matches are the same in either case, but the term is compared exactly when deciding
  // whether it changed, so the listing restarts from page 0.
  EXPECT_EQ(rig.c->page_item, 0);
  EXPECT_EQ(rig.c->is_loading_show, 1);
  EXPECT_EQ(rig.c->search_word, changed);
  // The header is rebuilt only when a frame is drawn, so the new spelling needs one frame to
  // appear.
  rig.frame();
  EXPECT_EQ(header_text(rig), "Results: " + changed);
}

// The road of a search, as a user takes it: Search, a term, the listing,
// then a tap on a result opens that item.
TEST_F(Search, TapOnAResultOpensThatItem) {
  const std::string word = common_word();
  const std::vector<uint16_t> want = expected_matches(*rig.c, word);
  search(word);
  rig.tap(1204, 370);  // page 2
  ASSERT_EQ(rig.c->page_item, 1);
  // Tiles are 130 apart starting at x 190, and the extra 60 lands inside the tile, giving the
  // point (510, 240). Page 2 starts at match index 21, so zero-based tile 2 is index 23.
  rig.tap(190 + 130 * 2 + 60, 180 + 60);  // tile 2: the 24th match
  EXPECT_EQ(rig.c->view_craft, 1);
  // The match list is zero-based while active_item is one-based, hence the added 1.
  EXPECT_EQ(rig.c->active_item, want[23] + 1);
}

// Answers that change nothing, mid-listing and on page 2.
struct IgnoredCase {
  const char* name;
  int id_offset;  // added to the latest request id
  bool status;
  const char* result;  // nullptr: the current term
};

// Takes the parameter through WithParamInterface because Search already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class IgnoredAnswer : public Search, public testing::WithParamInterface<IgnoredCase> {};

TEST_P(IgnoredAnswer, LeavesTermListingAndPage) {
  const IgnoredCase& ic = GetParam();
  browser::Controller& c = *rig.c;
  const std::string word = common_word();
  // A non-empty term has to be in force first, otherwise the empty answer below would equal the
  // current term and start no listing.
  search(word);
  open_dialog();
  answer("");  // back to all items: a listing runs
  // At 30 items a frame, five frames scan 150 items, enough to fill a second page while most of
  // the 2153 are still to come.
  for (int k = 0; k < 5; ++k) rig.frame();
  rig.tap(1204, 370);
  ASSERT_EQ(c.page_item, 1);
  open_dialog();
  // Taken after the dialog is open, because the two frames of that tap also advance the listing.
  // No frame runs between here and the checks, so any difference comes from the answer alone.
  const double shown = c.item_showCount, next = c.show_loopCount;
  answer_id(rig.platform.dialog.latest_id + ic.id_offset, ic.status, ic.result != nullptr ? ic.result : c.search_word);
  EXPECT_EQ(c.search_word, "");
  EXPECT_EQ(c.page_item, 1);
  EXPECT_EQ(c.item_showCount, shown);
  EXPECT_EQ(c.show_loopCount, next);
  rig.frame();
  EXPECT_EQ(c.show_loopCount, next + 30) << "the running listing goes on";
}

// The current term is empty at this point, so "wood" would visibly change the state if it were
// accepted. Offset -1 names the request already answered, and 5 names one never issued. The names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IgnoredAnswer,
                         testing::Values(IgnoredCase{"StaleId", -1, true, "wood"},
                                         IgnoredCase{"UnknownId", 5, true, "wood"},
                                         IgnoredCase{"Cancelled", 0, false, "wood"},
                                         IgnoredCase{"EqualTerm", 0, true, nullptr}),
                         [](const testing::TestParamInfo<IgnoredCase>& p) { return std::string(p.param.name); });

TEST_F(Search, EmptyAnswerListsAllAgainButChangesNothingWhenAlreadyEmpty) {
  browser::Controller& c = *rig.c;
  search(common_word());
  open_dialog();
  answer("");
  // Going from a word to the empty term is a change and restarts the listing; the second empty
  // answer, below, equals the current term and must leave the page alone.
  EXPECT_EQ(c.is_loading_show, 1);
  rig.run_listing();
  EXPECT_EQ(c.item_showCount, 2153);
  EXPECT_EQ(header_text(rig), "Showing all items");
  rig.tap(1204, 370);
  open_dialog();
  answer("");
  EXPECT_EQ(c.page_item, 1);
  EXPECT_EQ(c.is_loading_show, 0);
}

// Dialog text is untrusted: any bytes, at length. The header shows it whole,
// each malformed byte as U+FFFD.
TEST_F(Search, AnyBytesFromTheDialogAreSearchedAndShownSafely) {
  // The length is given explicitly because the text holds a NUL, where construction from a plain C
  // string would stop. The 9 bytes become 15 when shown: three malformed bytes grow to three bytes
  // each.
  const std::string piece("ab\xC3\xA9\xFF\0c\xE2\x82", 9);
  const std::string shown_piece("ab\xC3\xA9\xEF\xBF\xBD\0c\xEF\xBF\xBD\xEF\xBF\xBD", 15);
  std::string term, shown;
  // Repeating the piece puts its cut-off ending both before an ordinary letter and at the very end
  // of the term, 3600 bytes in all.
  for (int k = 0; k < 400; ++k) {
    term += piece;
    shown += shown_piece;
  }
  open_dialog();
  answer(term);
  rig.run_listing();
  EXPECT_EQ(rig.c->item_showCount, 0);
  EXPECT_EQ(rig.c->search_word, term) << "the term itself is kept as given";
  EXPECT_EQ(header_text(rig), "Results: " + shown);
  rig.calls.clear();
  // The odd term is now the dialog's default text, so opening again checks that the request still
  // goes out with it.
  open_dialog();
  EXPECT_EQ(rig.count_calls("dialog"), 1u);
}

TEST_F(Search, ValidUtf8TermIsDrawnAsGiven) {
  // Mixes sequences of two, three and four bytes, so a repair that touched valid text of any of
  // these lengths would show.
  const std::string term = "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x8C\xB2";
  open_dialog();
  answer(term);
  rig.frame();
  EXPECT_EQ(header_text(rig), "Results: " + term);
}

struct Utf8Case {
  const char* name;
  std::string text;
  bool valid;
  // Read only when valid is false; valid text must come back unchanged.
  std::string repaired;
};

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, ChecksAndRepairs) {
  const Utf8Case& uc = GetParam();
  EXPECT_EQ(platform::is_valid_utf8(uc.text), uc.valid);
  EXPECT_EQ(platform::to_valid_utf8(uc.text), uc.valid ? uc.text : uc.repaired);
  // Holds for both kinds of input: whatever goes in, the result must pass the checker.
  EXPECT_TRUE(platform::is_valid_utf8(platform::to_valid_utf8(uc.text)));
}

const std::string fffd = "\xEF\xBF\xBD";

// Each malformed byte gets its own U+FFFD, not one for the whole broken sequence: two bytes left
// of a three-byte sequence give two. Decoding resumes at the next byte, so in CutThenAscii the "z"
// survives.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8,
    testing::Values(Utf8Case{"Empty", "", true, ""}, Utf8Case{"Ascii", "Iron Bar", true, ""},
                    Utf8Case{"Nul", std::string("a\0b", 3), true, ""},
                    Utf8Case{"TwoBytes", "\xC2\x80\xDF\xBF", true, ""},
                    Utf8Case{"ThreeBytes", "\xE0\xA0\x80\xEF\xBF\xBF", true, ""},
                    Utf8Case{"LastBeforeSurrogates", "\xED\x9F\xBF", true, ""},
                    Utf8Case{"FourBytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true, ""},
                    Utf8Case{"LoneContinuation", "a\x80z", false, "a" + fffd + "z"},
                    Utf8Case{"OverlongTwo", "\xC0\xAF", false, fffd + fffd},
                    Utf8Case{"OverlongTwoC1", "\xC1\xBF", false, fffd + fffd},
                    Utf8Case{"OverlongThree", "\xE0\x9F\xBF", false, fffd + fffd + fffd},
                    Utf8Case{"OverlongFour", "\xF0\x8F\xBF\xBF", false, fffd + fffd + fffd + fffd},
                    Utf8Case{"SurrogateLow", "\xED\xA0\x80", false, fffd + fffd + fffd},
                    Utf8Case{"SurrogateHigh", "\xED\xBF\xBF", false, fffd + fffd + fffd},
                    Utf8Case{"PastMax", "\xF4\x90\x80\x80", false, fffd + fffd + fffd + fffd},
                    Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false, fffd + fffd + fffd + fffd},
                    Utf8Case{"ByteFF", "x\xFF", false, "x" + fffd},
                    Utf8Case{"CutTwoAtEnd", "ok\xC3", false, "ok" + fffd},
                    Utf8Case{"CutThreeAtEnd", "\xE2\x82", false, fffd + fffd},
                    Utf8Case{"CutFourAtEnd", "\xF0\x9F\x8C", false, fffd + fffd + fffd},
                    Utf8Case{"CutThenAscii", "\xE2\x82z", false, fffd + fffd + "z"},
                    Utf8Case{"ValidAfterBad", "\xFF\xC3\xA9", false, fffd + "\xC3\xA9"}),
    [](const testing::TestParamInfo<Utf8Case>& p) { return std::string(p.param.name); });

}  // namespace
