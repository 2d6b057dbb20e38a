// Numbers and texts as the scenario runner prints them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/json.h"

namespace {

// Every number reads back as the same double: whole numbers in plain digits,
// others in the shortest text that does it.
TEST(Json, NumbersReadBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  for (Case c : {Case{0, "0"}, Case{-0.0, "0"}, Case{1, "1"}, Case{-1, "-1"}, Case{16777215, "16777215"},
                 Case{0.2 + 0.01, "0.21000000000000002"}, Case{0.25, "0.25"}, Case{1.0 / 3, "0.3333333333333333"},
                 Case{240.5, "240.5"}, Case{4000000, "4000000"}, Case{1e15 + 1, "1000000000000001"},
                 Case{9007199254740992.0, "9007199254740992"}, Case{9007199254740991.0, "9007199254740991"},
                 Case{1234567890123.25, "1234567890123.25"}, Case{1e20, "100000000000000000000"},
                 Case{-1e19, "-10000000000000000000"}, Case{1e300, "1e+300"}, Case{5e-324, "5e-324"}}) {
    const std::string text = platform::json_number(c.value);
    EXPECT_EQ(text, c.text) << c.value;
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
  }
  for (double v : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(platform::json_number(v), "null");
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
