#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/dispatch.h"
#include "app/mainmenubar.h"
#include "app/penrook.h"
#include "explanations/explanationwindow.h"
#include "explanations/install.h"
#include "gui/app_test_support.h"
#include "mainwindow/canvases.h"
#include "mainwindow/window1.h"

namespace penrook {
namespace {

using testing::BringToFront;
using testing::ScopedHooks;

// A run of consecutive bold characters: where it starts and what it covers.
struct BoldRun {
  int start;
  QString text;
  bool operator==(const BoldRun&) const = default;
};

void PrintTo(const BoldRun& run, std::ostream* out) {
  *out << '(' << run.start << ", \"" << run.text.toStdString() << "\")";
}

// The bold runs of the text area, line ends included (a block's end carries
// the format that the next block reports as its own).
std::vector<BoldRun> BoldRuns(const QPlainTextEdit* area) {
  const QString text = area->toPlainText();
  std::vector<bool> bold(static_cast<std::size_t>(text.size()), false);
  for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().fontWeight() < QFont::Bold) continue;
      for (int i = fragment.position(); i < fragment.position() + fragment.length(); ++i) bold[i] = true;
    }
    const QTextBlock next = block.next();
    if (next.isValid() && next.charFormat().fontWeight() >= QFont::Bold) bold[next.position() - 1] = true;
  }
  std::vector<BoldRun> runs;
  for (int i = 0; i < text.size(); ++i) {
    if (!bold[i]) continue;
    int end = i;
    while (end < text.size() && bold[end]) ++end;
    runs.push_back({i, text.mid(i, end - i)});
    i = end;
  }
  return runs;
}

class Explanations : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallExplanations();
    main_ = Window1::instance();
    InstallMenuBar(main_);
    ASSERT_TRUE(BringToFront(main_));
  }

  void TearDown() override {
    delete ExplanationWindow::existing();
    delete main_;
  }

  // Chooses the menu item, as the writer does, with the main window in front.
  static void Choose(const char* item, int index = kNoIndex) {
    QAction* action = MainMenuBar::instance()->item(QString::fromLatin1(item), index);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }

  // Runs an explanation by its item name, whether or not a menu item bears it.
  static void Explain(const char* item) {
    const QString name = QString::fromLatin1(item);
    QAction* action = MainMenuBar::instance()->item(name, name == "FakeE" ? 1 : name == "FakeTE" ? 0 : kNoIndex);
    if (action != nullptr) {
      action->trigger();
    } else {
      ASSERT_TRUE(DispatchMenuCommand(name, kNoIndex, Window1::instance()));
    }
  }

  static ExplanationWindow* Win() { return ExplanationWindow::existing(); }
  static QString Text() { return Win()->TextArea1()->toPlainText(); }
  static std::vector<BoldRun> Bold() { return BoldRuns(Win()->TextArea1()); }

  ScopedHooks hooks_;
  QPointer<Window1> main_;
};

struct ItemCase {
  const char* item;
  const char* title;
  const char* firstLine;  // UTF-8
  int boldRuns;
  int trailingLineEnds;
  bool shown;
};

// Every explanation: its title, first line, number of bold runs, the line
// ends that close its text, and whether it comes up shown.
const ItemCase kItems[] = {
    {"ExplanationsChoppySentences", "Choppy Sentences", "“CHOPPY SENTENCES”", 1, 2, true},
    {"AbbreviationsE", "Contractions", "“CONTRACTIONS”", 1, 2, true},
    {"ExplanationsCounterArgument", "Counter Arguments", "“COUNTER ARGUMENTS”", 2, 1, true},
    {"DoubledTranE", "Double Transitionals", "“DOUBLED TRANSITIONALS”", 1, 4, true},
    {"FakeE", "Fake Friends", "“FAKE FRIENDS”", 12, 2, true},
    {"FakeTE", "Fake Transitionals", "“FAKE TRANSITIONALS”", 1, 2, true},
    {"ExInclTrms", "Inclusive Terms", "INCLUSIVE TERMS", 2, 1, false},
    {"LonelyE", "Lonely Transitionals", "“LONELY TRANSITIONALS”", 1, 1, true},
    {"MayVsMightE", "May vs Might Have", "“MAY VS MIGHT HAVE” ", 1, 7, true},
    {"ExplanationsReferencingIssues1", "Referencing Issues 1", "“REFERENCING ISSUES 1”", 1, 2, true},
    {"NumberExpl", "Numbers Issues", "“NUMBERS ISSUES”", 1, 1, true},
    {"PoorlyE", "Overly-Complex Sentences", "“OVERLY-COMPLEX SENTENCES”", 1, 4, true},
    {"ParagraphEE", "Paragraph Endings", "“PARAGRAPH ENDING SENTENCES”", 10, 2, true},
    {"ParagraphLengthE", "Paragraph Length", "“PARAGRAPH LENGTH” ", 2, 3, true},
    {"ExplanationsReferencingIssues2", "Referencing Issues 2", "“REFERENCING ISSUES 2”", 1, 1, true},
    {"SentenceLengthE", "Sentence Length", "“SENTENCE LENGTH” ", 1, 0, true},
    {"SentenceStartE", "Sentence Starter Issues", "“SENTENCE STARTER ISSUES”", 1, 2, true},
    {"SymbolE", "Symbol Issues", "“SYMBOLS”", 5, 1, true},
    {"Explsynthesis", "Synthesis", "“SYNTHESIS”", 1, 2, true},
    {"WhichThatE", "USING ‘THAT’ AND ‘COMMA-WHICH’", "“USING ‘THAT’ AND ‘COMMA-WHICH’”", 7, 2, true},
    {"TopicSentE", "Topic Sentences", "“TOPIC SENTENCE ISSUES”", 1, 2, true},
    {"ThisE", "This", "“UNCLEAR THIS”", 2, 2, true},
    {"QuestionME", "Question Mark Issues", "Penrook: 'Quotation Mark' Issue ", 0, 4, true},
    {"PowerE", "Power Words", "Explanation", 0, 4, true},
};

int TrailingLineEnds(const QString& text) {
  int n = 0;
  while (n < text.size() && text[text.size() - 1 - n] == u'\n') ++n;
  return n;
}

TEST_F(Explanations, EveryItemFillsTheWindowWithItsOwnExplanation) {
  EXPECT_EQ(std::size(kItems), 24u);
  for (const ItemCase& c : kItems) {
    SCOPED_TRACE(c.item);
    // Each comes after the one before and replaces it entirely. The window
    // is hidden first, so that an item that does not show it leaves it so.
    if (Win() != nullptr) Win()->hide();
    Explain(c.item);
    ASSERT_NE(Win(), nullptr);
    EXPECT_EQ(Win()->windowTitle(), QString::fromUtf8(c.title));
    const QString text = Text();
    EXPECT_EQ(text.section(u'\n', 0, 0), QString::fromUtf8(c.firstLine));
    EXPECT_EQ(text.mid(text.section(u'\n', 0, 0).size(), 2), QStringLiteral("\n\n"));
    EXPECT_EQ(TrailingLineEnds(text), c.trailingLineEnds);
    const std::vector<BoldRun> bold = Bold();
    EXPECT_EQ(static_cast<int>(bold.size()), c.boldRuns);
    // The header is bold from the first character (or nothing is).
    if (c.boldRuns > 0) {
      ASSERT_FALSE(bold.empty());
      EXPECT_EQ(bold[0].start, 0);
      EXPECT_TRUE(QString::fromUtf8(c.firstLine).startsWith(bold[0].text.trimmed()));
    }
    EXPECT_EQ(Win()->isVisible(), c.shown);
  }
}

TEST_F(Explanations, HeadersAndSubHeadingsAreBoldOverExactlyTheirCharacters) {
  Choose("SentenceLengthE");
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{0, QStringLiteral("“SENTENCE LENGTH” ")}}));

  // The byte-exact find counts the header in characters, not in bytes.
  Choose("TopicSentE");
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{0, QStringLiteral("“TOPIC SENTENCE ISSUES”")}}));

  // One character more takes the line end; the chained sub-heading search
  // lands on the heading line.
  Choose("ThisE");
  int at = static_cast<int>(Text().indexOf(QStringLiteral("\nFurther Information\n"))) + 1;
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{0, QStringLiteral("“UNCLEAR THIS”\n")},
                                          {at, QStringLiteral("Further Information\n")}}));

  Choose("ParagraphLengthE");
  at = static_cast<int>(Text().indexOf(QStringLiteral("\nParagraph Structure\n"))) + 1;
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{0, QStringLiteral("“PARAGRAPH LENGTH”")},
                                          {at, QStringLiteral("Paragraph Structure\n")}}));

  // The loop over the list: each heading on its own line with the character
  // after it, "The Importance of the Distinction" with its line's last blank.
  Choose("WhichThatE");
  std::vector<BoldRun> expected = {{0, QStringLiteral("“USING ‘THAT’ AND ‘COMMA-WHICH’”")}};
  for (const QString& heading :
       {QStringLiteral("Use of ‘That’\n"), QStringLiteral("Use of ‘Comma-which’\n"),
        QStringLiteral("Restrictive Clause: ‘That’\n"), QStringLiteral("Non-Restrictive Clause: ‘Comma Which’\n"),
        QStringLiteral("The Importance of the Distinction "), QStringLiteral("Further Considerations\n")}) {
    expected.push_back({static_cast<int>(Text().indexOf(u'\n' + heading)) + 1, heading});
  }
  EXPECT_EQ(Bold(), expected);

  // A restart loop: list order does not matter, and every heading is bold
  // where it stands, the five that open a paragraph with their blank.
  Choose("ParagraphEE");
  expected = {{0, QStringLiteral("“PARAGRAPH ENDING SENTENCES”")}};
  for (const QString& heading :
       {QStringLiteral("Paragraph Ending Strategies\n"), QStringLiteral("1) Concluding: "),
        QStringLiteral("2) Summarizing: "), QStringLiteral("3) Prediction: "), QStringLiteral("4) Speculation: "),
        QStringLiteral("5) Supporting: "), QStringLiteral("6) Supplemental\n"), QStringLiteral("7) Recommendation\n"),
        QStringLiteral("8) Elaboration\n")}) {
    expected.push_back({static_cast<int>(Text().indexOf(u'\n' + heading)) + 1, heading});
  }
  EXPECT_EQ(Bold(), expected);
  EXPECT_EQ(Text().count(QStringLiteral("paragraph ending strategies"), Qt::CaseInsensitive), 4);

  // The line-end-anchored search takes the line end before "Colons:", not
  // the "Colons:" inside "Semi-Colons:".
  Choose("SymbolE");
  const QString text = Text();
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{0, QStringLiteral("“SYMBOLS”\n")},
                                          {11, QStringLiteral("Semi-Colons:\n")},
                                          {static_cast<int>(text.indexOf(QStringLiteral("\n\nColons:"))) + 1,
                                           QStringLiteral("\nColons:")},
                                          {static_cast<int>(text.indexOf(QStringLiteral("Ampersand (&):"))),
                                           QStringLiteral("Ampersand (&):\n")},
                                          {static_cast<int>(text.indexOf(QStringLiteral("Percent Sign (%): "))),
                                           QStringLiteral("Percent Sign (%): ")}}));
}

TEST_F(Explanations, StyledBoldCountsCharactersAndIsClippedToTheText) {
  ExplanationTextArea* area = ExplanationWindow::instance()->TextArea1();
  // U+1F600 is one character and two UTF-16 units.
  area->setText(QString::fromUtf8("a\U0001F600bc de"));
  area->setStyledBold(1, 2, true);
  area->setStyledBold(5, 10, true);
  area->setStyledBold(-1, 3, true);
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{1, QString::fromUtf8("\U0001F600b")}, {6, QStringLiteral("de")}}));
  // New text starts without bold.
  area->setText(QStringLiteral("plain"));
  EXPECT_TRUE(Bold().empty());
}

TEST_F(Explanations, FakeFriendsSearchesEachHeadAfterThePreviousHit) {
  Choose("FakeE", 1);
  const QString text = Text();
  std::vector<BoldRun> expected = {{0, QStringLiteral("“FAKE FRIENDS”")}};
  auto head = [&](const QString& bold) {
    expected.push_back({static_cast<int>(text.indexOf(u'\n' + bold)) + 1, bold});
  };
  head(QStringLiteral("A lot:\n"));
  for (const char* h : {"Believe: ", "Done: ", "Due to: ", "Huge: ", "Several: "}) head(QString::fromLatin1(h));
  // "Prove:" stands before "Several: " and is not found; "Says" then lands on
  // the first "says" of the text, inside the "Mentions: " section.
  const int mentions = static_cast<int>(text.indexOf(QStringLiteral("\nMentions: \n")));
  expected.push_back({static_cast<int>(text.indexOf(QStringLiteral("says,"))), QStringLiteral("says,")});
  EXPECT_GT(expected.back().start, mentions);
  EXPECT_EQ(text.indexOf(QStringLiteral("says"), 0, Qt::CaseInsensitive), expected.back().start);
  head(QStringLiteral("Talks about:\n"));
  head(QStringLiteral("Utilize: "));
  head(QStringLiteral("Very:\n"));
  head(QStringLiteral("You: "));
  std::sort(expected.begin(), expected.end(), [](const BoldRun& a, const BoldRun& b) { return a.start < b.start; });
  EXPECT_EQ(Bold(), expected);

  // The chosen member's Index changes nothing.
  DispatchMenuCommand(QStringLiteral("FakeE"), 7, Window1::instance());
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(Bold(), expected);
}

TEST_F(Explanations, CounterArgumentAndInclusiveTermsBoldTheirSubHeading) {
  Choose("ExplanationsCounterArgument");
  const QString sub = QStringLiteral("Examples of paragraph opening phrases for Counter Arguments");
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{0, QStringLiteral("“COUNTER ARGUMENTS”")},
                                          {static_cast<int>(Text().indexOf(u'\n' + sub)) + 1, sub}}));
  EXPECT_TRUE(Text().endsWith(QStringLiteral("\nOpponents of ... argue …\n")));
  // The prose is broken by hand into lines of at most 99 characters.
  for (const QString& line : Text().split(u'\n')) EXPECT_LE(line.size(), 99) << line.toStdString();

  Choose("ExInclTrms");
  const QString table = QStringLiteral("Inclusive Language Table: Original terms and Inclusive terms");
  EXPECT_EQ(Bold(), std::vector<BoldRun>({{0, QStringLiteral("INCLUSIVE TERMS\n")},
                                          {static_cast<int>(Text().indexOf(u'\n' + table)) + 1, table + u'\n'}}));
  // Every row: three blanks before the arrow, two after it.
  const QStringList rows = Text().section(table + QStringLiteral("\n\n"), 1).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(rows.size(), 38);
  for (const QString& row : rows) EXPECT_TRUE(row.contains(QStringLiteral("   -->  "))) << row.toStdString();
}

TEST_F(Explanations, TopicSentenceWordCountsMatchItsWorkedExample) {
  Choose("TopicSentE");
  const QStringList lines = Text().split(u'\n');
  for (int n = 1; n <= 3; ++n) {
    const QString marker = QString::number(n) + QStringLiteral(". ");
    const auto sentence = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(marker); });
    ASSERT_NE(sentence, lines.end());
    const QString count = QStringLiteral("Number of words in Sentence %1 = %2")
                              .arg(n)
                              .arg(sentence->mid(marker.size()).split(u' ', Qt::SkipEmptyParts).size());
    EXPECT_TRUE(lines.contains(count)) << count.toStdString();
  }
}

TEST_F(Explanations, ProseStatesWhatTheChecksReport) {
  // Sentence length reports pieces of more than 51 words; paragraph length a
  // paragraph of more than 15 pieces, that is 15 sentences and the empty piece
  // after the last period; topic sentences judges paragraphs of 4 pieces or
  // more, that is 3 sentences or more.
  struct Case {
    const char* item;
    const char* phrase;
  };
  for (const Case& c : {Case{"SentenceLengthE", "Penrook lists every sentence of more than 51 words."},
                        Case{"ParagraphLengthE", "Penrook lists every paragraph of 15 sentences or more."},
                        Case{"TopicSentE", "Penrook checks paragraphs of three or more sentences"}}) {
    Choose(c.item);
    EXPECT_TRUE(Text().contains(QString::fromUtf8(c.phrase))) << c.item;
  }
}

TEST_F(Explanations, LinesEndAsTheirRolesRequire) {
  struct Case {
    const char* item;
    const char* opening;  // the line's first words
    const char* pattern;  // what the whole line must match
  };
  const Case cases[] = {
      // The closing paragraph ends with a full stop, not inside a quote.
      {"MayVsMightE", "A great many instructors", R"(^.*\.$)"},
      // Each word to avoid stands in curly single quotes with a comma or a
      // period inside them.
      {"FakeE", "If you are referring", "^[^‘’]*(‘[^‘’]*[,.]’[^‘’]*)+$"},
  };
  for (const Case& c : cases) {
    Explain(c.item);
    const QStringList lines = Text().split(u'\n');
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const QString& l) { return l.startsWith(QString::fromUtf8(c.opening)); });
    ASSERT_NE(line, lines.end()) << c.item;
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.pattern)).match(*line).hasMatch()) << line->toStdString();
  }
}

TEST_F(Explanations, PlacementFollowsTheMainScreen) {
  struct Case {
    QSize screen;
    QPoint place;
  };
  for (const Case& c : {Case{{1920, 1080}, {1476, 83}}, Case{{1366, 768}, {1050, 59}}, Case{{1300, 768}, {1000, 59}},
                        Case{{1280, 1024}, {984, 78}}}) {
    EXPECT_EQ(ExplanationPlacementFor(c.screen), c.place) << c.screen.width();
  }

  // Placing empties the text area and turns its bold off; it shows nothing
  // and raises nothing.
  Choose("PoorlyE");
  Win()->move(10, 10);
  Win()->hide();
  WindowPlacementEx();
  EXPECT_TRUE(Text().isEmpty());
  EXPECT_TRUE(Bold().empty());
  EXPECT_FALSE(Win()->isVisible());
  EXPECT_EQ(Win()->pos(), ExplanationPlacementFor(QGuiApplication::primaryScreen()->size()));
}

TEST_F(Explanations, ItemsPlaceTheWindowButCounterArgumentLeavesItWhereItStands) {
  const QPoint place = ExplanationPlacement();
  Choose("ThisE");
  EXPECT_EQ(Win()->pos(), place);

  Win()->move(120, 80);
  Choose("ExplanationsCounterArgument");
  EXPECT_EQ(Win()->pos(), QPoint(120, 80));
  EXPECT_EQ(Bold().size(), 2u);  // none of the unclear-this bold survives

  Choose("NumberExpl");
  EXPECT_EQ(Win()->pos(), place);

  // Power words moves nothing and does not keep the earlier bold.
  Win()->move(140, 90);
  Explain("PowerE");
  EXPECT_EQ(Win()->pos(), QPoint(140, 90));
  EXPECT_TRUE(Bold().empty());
}

TEST_F(Explanations, InclusiveTermsFillsAnOpenWindowWithoutShowingIt) {
  Choose("SymbolE");
  Win()->hide();
  Choose("ExInclTrms");
  EXPECT_FALSE(Win()->isVisible());
  EXPECT_EQ(Win()->windowTitle(), QStringLiteral("Inclusive Terms"));
  EXPECT_EQ(Win()->pos(), ExplanationPlacement());

  // Options > "Explanation Window" then brings it up as the item left it.
  Choose("explanationbox");
  EXPECT_TRUE(Win()->isVisible());
  EXPECT_TRUE(Text().startsWith(QStringLiteral("INCLUSIVE TERMS\n\n")));
  EXPECT_EQ(Bold().size(), 2u);
}

TEST_F(Explanations, OpenersShowTheWindowWithTheTextItHolds) {
  // Before any explanation: a new window with its initial text.
  Choose("explanationbox");
  ASSERT_NE(Win(), nullptr);
  EXPECT_TRUE(Win()->isVisible());
  EXPECT_EQ(Win()->windowTitle(), QStringLiteral("Explanations"));
  EXPECT_EQ(Text(),
            QStringLiteral("Use the 'Explanations' tab on the menu to see information on any writing issue.\n"));
  EXPECT_TRUE(Bold().empty());
  EXPECT_EQ(Win()->size(), QSize(304, 298));
  EXPECT_EQ(Win()->TextArea1()->geometry(), QRect(28, 31, 256, 247));
  EXPECT_TRUE(Win()->TextArea1()->isReadOnly());
  // The area keeps its margins as the window grows.
  Win()->resize(604, 598);
  EXPECT_EQ(Win()->TextArea1()->geometry(), QRect(28, 31, 556, 547));

  Choose("WhichThatE");
  const QString text = Text();
  const std::vector<BoldRun> bold = Bold();

  // Ctrl+L acts whichever window is in front, and changes nothing.
  Win()->move(50, 60);
  Win()->hide();
  QWidget other;
  ASSERT_TRUE(BringToFront(&other));
  QTest::keyClick(&other, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(Win()->isVisible());
  EXPECT_EQ(Win()->pos(), QPoint(50, 60));
  EXPECT_EQ(Win()->windowTitle(), QStringLiteral("USING ‘THAT’ AND ‘COMMA-WHICH’"));
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(Bold(), bold);

  // The main window's "Show Explanations Box" places it and keeps the text.
  Win()->hide();
  ASSERT_TRUE(BringToFront(main_));
  QTest::mouseClick(main_->Canvas1(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_TRUE(Win()->isVisible());
  EXPECT_EQ(Win()->pos(), ExplanationPlacement());
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(Bold(), bold);
}

// Each way of asking for the window restores it when the writer minimised it.
TEST_F(Explanations, AMinimisedWindowComesBackRestored) {
  Choose("SymbolE");
  const std::vector<std::function<void()>> openers = {
      [this] { Choose("ThisE"); },
      [this] { QTest::keyClick(main_, Qt::Key_L, Qt::ControlModifier); },
      [this] { QTest::mouseClick(main_->Canvas1(), Qt::LeftButton, {}, QPoint(20, 10)); },
  };
  for (std::size_t i = 0; i < openers.size(); ++i) {
    SCOPED_TRACE(i);
    Win()->showMinimized();
    ASSERT_TRUE(Win()->isMinimized());
    ASSERT_TRUE(BringToFront(main_));
    openers[i]();
    EXPECT_TRUE(Win()->isVisible());
    EXPECT_FALSE(Win()->isMinimized());
  }
  // A maximised window stays maximised when it is asked for again.
  Win()->showMaximized();
  Choose("ThisE");
  EXPECT_TRUE(Win()->isMaximized());
}

TEST_F(Explanations, AClosedWindowComesBackFresh) {
  Choose("ParagraphEE");
  QPointer<ExplanationWindow> first = Win();
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(Win(), nullptr);

  Choose("explanationbox");
  ASSERT_NE(Win(), nullptr);
  EXPECT_EQ(Win()->windowTitle(), QStringLiteral("Explanations"));
  EXPECT_TRUE(Text().startsWith(QStringLiteral("Use the 'Explanations' tab")));

  // An item after a close fills the new window as usual.
  Win()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Choose("AbbreviationsE");
  ASSERT_NE(Win(), nullptr);
  EXPECT_TRUE(Win()->isVisible());
  EXPECT_EQ(Win()->pos(), ExplanationPlacement());
  EXPECT_EQ(Win()->windowTitle(), QStringLiteral("Contractions"));
}

}  // namespace
}  // namespace penrook
