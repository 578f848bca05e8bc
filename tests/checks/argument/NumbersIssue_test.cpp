/*
 * Tests the numbers check, which flags single digits standing between blanks. It traces which
 * sentences are listed for each digit, and what the alone delivery and the run's entry hold, from
 * the "No issues identified." fallback to the lead-in with its list. The last test shows the
 * check's title and the working text it leaves.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using test::RunAlone;
using test::RunInRun;
using test::Show;

// Lead-in of the alone delivery. It appears whenever a digit between blanks occurs anywhere, even
// when no sentence ends up listed.
const std::string kIntro =
    "The following sentences may contain a number/figure issue. See the explanations menu for further information.\n\n";

// A sentence is listed once for each distinct digit it holds: "3 and 4" gives two lines, "3 or 3"
// gives one. A digit at a sentence's start or in a paragraph of fewer than three pieces still
// counts as found but is not listed, while a digit next to "." or other characters, or "12", is
// not found at all. Protected "..|" marks stay as they are.
TEST(NumbersIssue, SingleDigitsBetweenBlanks) {
  struct Case {
    const char* what;
    Text prepared;
    const char* findings;  // nullptr: no digit pattern anywhere
  };
  const Case cases[] = {
      {"no digit", U" Ten cats. Two dogs. One bird. ", nullptr},
      {"two digits: one line each", U" We had 3 and 4 cats. Then more. ",
       "\n-  We had 3 and 4 cats. \n\n\n-  We had 3 and 4 cats. \n\n"},
      {"one digit twice: one line", U" We had 3 or 3 cats. Then more. ", "\n-  We had 3 or 3 cats. \n\n"},
      {"fewer than three pieces", U" We had 3 cats. ", ""},
      {"a sentence that begins with it", U" First. 3 cats came. Then more. ", ""},
      {"at a sentence's end", U" We had 3. Then more. And more. ", nullptr},
      {"joined to other characters", U" It rose 5% to (4 cats) or 12 dogs, 7, then $8 more. Then. ", nullptr},
      {"a final period of the piece", U" We had 3 cats.. Then more. ", "\n-  We had 3 cats. \n\n"},
      {"marks stay", U" Dr..| Who had 3 cats. Then more. ", "\n-  Dr..| Who had 3 cats. \n\n"},
      {"across paragraphs", U" We had 3 cats. Then. \n\nNo figure. \n\nAnd 9 more. Then. ",
       "\n-  We had 3 cats. \n\n\n- And 9 more. \n\n"},
  };
  for (const Case& c : cases) {
    const Delivery d = RunAlone(&NumbersIssue, c.prepared);
    const std::vector<Text> entries = RunInRun(&NumbersIssue, c.prepared);
    EXPECT_FALSE(d.displayForm) << c.what;
    if (c.findings == nullptr) {
      EXPECT_EQ(Show(d.text), "No issues identified.") << c.what;
      EXPECT_TRUE(entries.empty()) << c.what;
      continue;
    }
    // Both deliveries share the same body, the findings followed by three line breaks. The run's
    // entry only adds its header.
    const std::string body = std::string(c.findings) + "\n\n\n";
    EXPECT_EQ(Show(d.text), kIntro + body) << c.what;
    ASSERT_EQ(entries.size(), 1U) << c.what;
    EXPECT_EQ(Show(entries[0]), "~Penrook: Numbers Issues~\n\n" + body) << c.what;
  }
}

// The running title is "Numbers Issue", while the entry header reads "Numbers Issues". workingtext
// is left as cleanthetext() gives it, and singleMethodCalled is false after the run.
TEST(NumbersIssue, TitleAndFallback) {
  Engine e = test::RunOnPaper(&NumbersIssue, U"We had 3 cats. Then more.", test::kAlone);
  EXPECT_EQ(Show(e.currentAlgortihm()), "Numbers Issue");
  EXPECT_EQ(e.workingtext, e.cleanthetext());
  EXPECT_EQ(Show(e.delivery->text), kIntro + "\n-  We had 3 cats. \n\n\n\n\n");
  EXPECT_FALSE(e.singleMethodCalled);
}

}  // namespace
}  // namespace penrook
