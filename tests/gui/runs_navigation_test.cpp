// Previous and Next through the result list: the buttons, Options > "Next"
// and "Previous", and their shortcuts.
#include <QTextCursor>

#include "app/mainmenubar.h"
#include "app/penrook.h"
#include "runs_fixture.h"

namespace penrook {
namespace {

using testing::BringToFront;

class Navigation : public RunsTest {
 protected:
  // A list of entries whose bodies carry a protected period and a "~".
  void FillList(int count, std::int64_t index) {
    Engine& e = w->engine();
    e.clearResults();
    for (int i = 1; i <= count; ++i) e.appendResult(U"~Penrook: Entry " + Str(i) + U"~\n\nMr..| Brown said ~so~.");
    e.resultsIndex = index;
    w->PreviousBtn()->setEnabled(true);
    w->NextButton()->setEnabled(true);
  }

  // The issue display of entry number n (from 1) of count.
  void ExpectShown(std::int64_t n, int count) {
    EXPECT_EQ(w->engine().resultsIndex, n - 1);
    EXPECT_EQ(Pane(), QString(" Penrook: Entry %1 \n\nMr. Brown said  so .").arg(n));
    EXPECT_EQ(BoldCharacters(w->outputtext()), QString("Penrook: Entry %1 ").arg(n));
    EXPECT_EQ(w->marker()->text(), QString("%1  of  %2").arg(n).arg(count));
    EXPECT_TRUE(ResultsOnShow());
  }
};

TEST_F(Navigation, NextAndPreviousWrapAtBothEnds) {
  struct Case {
    int count;
    std::int64_t from;
    const char* button;
    std::int64_t to;
  };
  const Case cases[] = {
      {3, 2, "NextButton", 0},  {3, 0, "PreviousBtn", 2}, {3, 1, "NextButton", 2},  {3, 1, "PreviousBtn", 0},
      {2, 0, "NextButton", 1},  {2, 1, "NextButton", 0},  {2, 1, "PreviousBtn", 0}, {2, 0, "PreviousBtn", 1},
      {1, 0, "NextButton", 0},  {1, 0, "PreviousBtn", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.button << " from " << c.from << " of " << c.count);
    FillList(c.count, c.from);
    w->setResultsText(U"");
    Button(c.button)->click();
    ExpectShown(c.to + 1, c.count);
  }
  // Showing an entry again gives the same display: the list keeps its marks.
  FillList(2, 0);
  Button("NextButton")->click();
  Button("PreviousBtn")->click();
  Button("PreviousBtn")->click();
  ExpectShown(2, 2);
}

TEST_F(Navigation, ACursorLeftInTheBoldHeaderDoesNotBoldTheNextEntry) {
  FillList(2, 0);
  Button("NextButton")->click();
  // The writer clicks into the bold header, then steps on.
  QTextCursor inHeader(w->outputtext()->document());
  inHeader.setPosition(4);
  w->outputtext()->setTextCursor(inHeader);
  Button("NextButton")->click();
  ExpectShown(1, 2);
}

TEST_F(Navigation, EmptyListShowsNothing) {
  FillList(0, 0);
  w->setResultsText(U"kept");
  w->marker()->setText("kept");
  for (const char* button : {"NextButton", "PreviousBtn"}) {
    Button(button)->click();
    EXPECT_EQ(Pane(), "kept");
    EXPECT_EQ(w->marker()->text(), "kept");
    EXPECT_EQ(w->engine().resultsIndex, 0);
  }
}

TEST_F(Navigation, OptionsMenuAndShortcutsPressTheButtons) {
  // The bar is in place before the window shows, as at start-up.
  w->hide();
  InstallMenuBar(w);
  ASSERT_TRUE(BringToFront(w));
  FillList(3, 0);
  EXPECT_TRUE(Penrook::App()->commands().invoke(QStringLiteral("nextbtn"), -1));
  ExpectShown(2, 3);
  EXPECT_TRUE(Invoke("previousbtnmenubar", -1));
  ExpectShown(1, 3);
  QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
  ExpectShown(3, 3);
  QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
  ExpectShown(1, 3);
  MainMenuBar::instance()->item(QStringLiteral("nextbtn"))->trigger();
  ExpectShown(2, 3);
}

TEST_F(Navigation, StepsThroughTheEntriesOfAFullRun) {
  steps.standIns = true;
  steps.entries = {{"SentenceLength", U"~Penrook: Entry 1~\n\nMr..| Brown said ~so~."},
                   {"Synthesis", U"~Penrook: Entry 2~\n\nMr..| Brown said ~so~."},
                   {"ParagraphEndings", U"~Penrook: Entry 3~\n\nMr..| Brown said ~so~."}};
  StartFullRun();
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(w->marker()->text(), "1  of  3");
  Button("PreviousBtn")->click();
  ExpectShown(3, 3);
  Button("NextButton")->click();
  ExpectShown(1, 3);
}

}  // namespace
}  // namespace penrook
