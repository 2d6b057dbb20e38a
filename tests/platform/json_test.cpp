// Numbers and texts as the scenario runner prints them.

#include <gtest/gtest.h>

#include "platform/json.h"

namespace {

TEST(Json, NumbersPrintShortAndWholeNumbersWithoutAPoint) {
  struct Case {
    double value;
    const char* text;
  };
  for (Case c : {Case{0, "0"}, Case{-0.0, "0"}, Case{1, "1"}, Case{-1, "-1"}, Case{16777215, "16777215"},
                 Case{0.2 + 0.01, "0.21"}, Case{0.1 + 0.2, "0.3"}, Case{1.0 / 3, "0.3333333333"},
                 Case{240.5, "240.5"}, Case{4000000, "4000000"}}) {
    EXPECT_EQ(platform::json_number(c.value), c.text) << c.value;
  }
}

TEST(Json, TextsAreEscaped) {
  EXPECT_EQ(platform::json_string("a\"b\\c\nd\te\x01"), R"("a\"b\\c\nd\te\u0001")");
  EXPECT_EQ(platform::JsonObject().add("k", "v").add("n", 2).add("l", std::vector<int>{1, 2}).str(),
            R"({"k":"v","n":2,"l":[1,2]})");
}

// A line of the runner's output is always UTF-8, whatever bytes a script's
// answer or notice held.
TEST(Json, MalformedUtf8BecomesTheReplacementCharacter) {
  EXPECT_EQ(platform::json_string("a\xFF" "b"), "\"a\xEF\xBF\xBD" "b\"");
  EXPECT_EQ(platform::json_string("\xC3"), "\"\xEF\xBF\xBD\"") << "a cut sequence";
  EXPECT_EQ(platform::json_string("\xC3\xA9"), "\"\xC3\xA9\"") << "valid UTF-8 stays as it is";
}

}  // namespace
