/*
 * Tests the application's single menu bar. The first test flattens the bar's whole action tree
 * into one text line per entry and compares it with a fixed listing. The second looks items up by
 * name and Index, and the third checks shortcut keys and their contexts. Describe recurses into
 * submenus, indenting two blanks per level, so the order and nesting of the listing follow the
 * menus. All three tests go through MainMenuBar::instance(), which the second test expects to
 * return the same bar on every call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>

#include "app/mainmenubar.h"

namespace penrook {
namespace {

// One line per entry, as the writer would find it, nested by menu:
// name|caption|shortcut|shown or hidden|Index ("-" for a separator line).
void Describe(const QList<QAction*>& actions, int depth, QStringList& lines) {
  // Walks the actions in menu order, separators included, so separators hold a place in the
  // listing.
  for (const QAction* action : actions) {
    // An action without an Index yields kNoIndex, which leaves the last field of its line empty.
    const int index = MenuIndex(action);
    // For example, FileQuit at depth 1 becomes "  FileQuit|&Quit|Ctrl+Q|shown|". PortableText
    // keeps the shortcut text the same on every platform.
    lines << QString(depth * 2, u' ') + action->objectName() + u'|' +
                 (action->isSeparator() ? QStringLiteral("-") : action->text()) + u'|' +
                 action->shortcut().toString(QKeySequence::PortableText) + u'|' +
                 (action->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")) + u'|' +
                 (index == kNoIndex ? QString() : QString::number(index));
    // A submenu must carry the same object name as the action that opens it. Its entries are
    // listed right after that action, one level deeper.
    if (QMenu* menu = action->menu()) {
      EXPECT_EQ(menu->objectName(), action->objectName());
      Describe(menu->actions(), depth + 1, lines);
    }
  }
}

TEST(AppMenuBar, HoldsEveryMenuAndItemAsTheWriterFindsThem) {
  const QStringList expected = {
      "FileMenu|&File||shown|",
      "  OpenFile|Open File/Files||shown|",
      "  FileQuit|&Quit|Ctrl+Q|shown|",
      "EditMenu|&Edit||shown|",
      "  EditUndo|&Undo|Ctrl+Z|shown|",
      "  EditSeparator1|-||shown|",
      "  EditCut|Cu&t|Ctrl+X|shown|",
      "  EditCopy|&Copy|Ctrl+C|shown|",
      "  EditPaste|&Paste|Ctrl+V|shown|",
      "  EditClear|&Delete||shown|",
      "  EditSeparator2|-||shown|",
      "  EditSelectAll|Select &All|Ctrl+A|shown|",
      "analyzemenu|Analyze||shown|",
      "  ProcessAllIssues|Just Process Everything!||shown|",
      "  AnalyzeFinalReportDraft|Final Report||shown|",
      "  AnalyzeParagraphLevelIssues|Paragraph Level Issues||hidden|",
      "    UntitledSeparator|-||shown|",
      "    AnalyzeParagraphLength|Paragraph Length||shown|1",
      "    AnalyzeDoubledTransitionals|Double Transitionals||shown|1",
      "    AnalyzeLonelyTransitionals|Lonely Transitionals||shown|1",
      "    AnalyzeShoterLongerViolation|Topic Sentences||shown|1",
      "  AnalyzeSentenceLevelIssues|Sentence Level Issues||shown|",
      "    AnalyzeChoppySentences|Choppy Sentences||shown|1",
      "    Poorly|Overly-Complex Sentences||shown|1",
      "    AnalyzeSentenceLength|Sentence Length||shown|1",
      "    AnalyzeSentenceStartingIsuues|Sentence Starters||shown|1",
      "  AnalyzeWordingIssues|Wording Issues||shown|",
      "    AnalyzeAbbreviations|Contractions||shown|1",
      "    AnalyzeFakeFriends|Fake Friends||shown|1",
      "    faketransitionalsmenu|Fake Transitionals||shown|1",
      "    InclusiveTermsAnalyze|Inclusive Terms||shown|1",
      "    AnalyzeMayvsMightHave|MAY vs MIGHT HAVE||shown|1",
      "    AnalyzeNumberIsuues|Numbers||shown|1",
      "    AnalyzeWhichvsThat|THAT vs comma-WHICH||shown|1",
      "    AnalyzeUnclearThisIssue|Unclear \u2018THIS\u2019||shown|1",
      "  AnalyzeReferencingIssues|Referencing Issues||hidden|",
      "    AnalyzeReferencingIssues1|Referencing Issue 1||shown|1",
      "    AnalyzeReferencingIssues2|Referencing Issue 2||shown|1",
      "  AnalyzePunctuationIssues|Punctuation Issues||shown|",
      "    AnalyzeSymbolIssues|Symbols||shown|1",
      "  AnalyzeTextualIssues|Textual Issues||shown|",
      "    AnalyzeCounterArgument|Counter-Arguments||shown|1",
      "    ParagrahEndings|Paragraph Endings||shown|1",
      "    SynthesisMenu|Synthesis||shown|1",
      "  AnalyzeParagraphLength|Paragraph Length||hidden|0",
      "  AnalyzeSentenceLength|Sentence Length||hidden|0",
      "  AnalyzeDoubledTransitionals|Doubled Transitionals||hidden|0",
      "  AnalyzeShoterLongerViolation|Topic Sentence Issues||hidden|0",
      "  Poorly|Poorly Structured Sentences||hidden|0",
      "  faketransitionalsmenu|Fake Transitionals||hidden|0",
      "  AnalyzeLonelyTransitionals|Lonely Transitionals||hidden|0",
      "  AnalyzeSentenceStartingIsuues|Sentence Starter Issues||hidden|0",
      "  AnalyzeWhichvsThat|Using 'That' And 'Comma-Which'||hidden|0",
      "  AnalyzeUnclearThisIssue|Unclear 'This' Issue||hidden|0",
      "  AnalyzeFakeFriends|Fake Friends||hidden|0",
      "  AnalyzeAbbreviations|Contractions||hidden|0",
      "  AnalyzeSymbolIssues|Symbol Issues||hidden|0",
      "  AnalyzeQuestionMarkIssue|Question Mark Issue||hidden|",
      "  AnalyzeCounterArgument|Counter Argument||hidden|0",
      "  InclusiveTermsAnalyze|Inclusive Terms||hidden|0",
      "  AnalyzeMayvsMightHave|May vs Might Have||hidden|0",
      "  AnalyzeNumberIsuues|Numbers Issues||hidden|0",
      "  AnalyzeReferencingIssues1|Referencing Issues 1||hidden|0",
      "  AnalyzeReferencingIssues2|Referencing Issues 2||hidden|0",
      "  AnalyzeChoppySentences|Choppy Sentences||hidden|0",
      "  SynthesisMenu|Synthesis||hidden|0",
      "  ParagrahEndings|Paragraph Endings||hidden|0",
      "  AnalyzeOverview|Overview the Menu||hidden|",
      "  AnalyzeDropped|Dropped Quotations||hidden|",
      "  AnalyzeBasicModel|Basic Model||hidden|",
      "  AnalyzePreCheck|Pre Check||hidden|",
      "  AnalyzeOneByOne|One By One||hidden|",
      "Optionsmenu|Options||shown|",
      "  ProcessEve|Just Process Everything!|Ctrl+E|shown|",
      "  cleartextbtn|Clear the Text|Ctrl+D|shown|",
      "  explanationbox|Explanation Window|Ctrl+L|shown|",
      "  nextbtn|Next|Ctrl+N|shown|",
      "  previousbtnmenubar|Previous|Ctrl+P|shown|",
      "ExercisesMenu|Practice||shown|",
      "  ExercisesWordChoice|Word Choice||shown|",
      "ExplanationsMenu|Explanations||shown|1",
      "  ExplanationsChoppySentences|Choppy Sentences||shown|",
      "  AbbreviationsE|Contractions||shown|",
      "  ExplanationsCounterArgument|Counter Argument||shown|",
      "  DoubledTranE|Double Transitionals||shown|",
      "  FakeE|Fake Friends||shown|1",
      "  FakeTE|Fake Transitionals||shown|0",
      "  ExInclTrms|Inclusive Terms||shown|",
      "  LonelyE|Lonely Transitionals||shown|",
      "  MayVsMightE|May vs Might Have||shown|",
      "  ExplanationsReferencingIssues1|Referencing Issues 1||shown|",
      "  NumberExpl|Numbers Issues||shown|",
      "  PoorlyE|Overly-Complex Sentences||shown|",
      "  ParagraphEE|Paragraph Endings||shown|",
      "  ParagraphLengthE|Paragraph Length||shown|",
      "  ExplanationsReferencingIssues2|Referencing Issues 2||shown|",
      "  SentenceLengthE|Sentence Length||shown|",
      "  SentenceStartE|Sentence Starter Issue||shown|",
      "  SymbolE|Symbol Issues||shown|",
      "  Explsynthesis|Synthesis||shown|",
      "  WhichThatE|Using 'That' And 'Comma-Which'||shown|",
      "  TopicSentE|Topic Sentence Issues||shown|",
      "  ThisE|Unclear 'This' Issue||shown|",
      "Helpmenu|Help||shown|",
  };
  QStringList actual;
  // The bar's own actions are the menu actions of its top-level menus, so the walk starts at depth
  // 0 with them.
  Describe(MainMenuBar::instance()->actions(), 0, actual);
  // The assertion stops the test when the count differs. This way the per-entry checks only
  // compare listings of the same length. Past the end of actual, value(i) gives an empty string
  // rather than failing.
  ASSERT_EQ(actual.size(), 104);
  for (qsizetype i = 0; i < expected.size(); ++i) {
    // The streamed position names the first entry that differs, which helps when one inserted item
    // shifts every later line.
    EXPECT_EQ(actual.value(i).toStdString(), expected[i].toStdString()) << "entry " << i;
  }
}

TEST(AppMenuBar, IsOneBarWhoseItemsAreFoundByNameAndIndex) {
  MainMenuBar* bar = MainMenuBar::instance();
  // A second call must return the same pointer, since the tests rely on one shared bar.
  EXPECT_EQ(MainMenuBar::instance(), bar);

  // Members of an item array share the name and differ by Index.
  QAction* member1 = bar->item(QStringLiteral("AnalyzeSentenceLength"), 1);
  // Members of an array share the name AnalyzeSentenceLength. Index 1 is the shown entry under
  // Sentence Level Issues, and Index 0 is the hidden entry directly under Analyze.
  QAction* member0 = bar->item(QStringLiteral("AnalyzeSentenceLength"), 0);
  ASSERT_TRUE(member1 && member0);
  EXPECT_NE(member1, member0);
  EXPECT_TRUE(member1->isVisible());
  EXPECT_FALSE(member0->isVisible());
  // The name exists only with an Index, so a lookup without one finds nothing. An unknown name
  // gives null in the same way.
  EXPECT_EQ(bar->item(QStringLiteral("AnalyzeSentenceLength")), nullptr);
  EXPECT_EQ(bar->item(QStringLiteral("NoSuchItem")), nullptr);

  // Menus are found as menus and as items; the Explanations menu carries an Index.
  ASSERT_NE(bar->menu(QStringLiteral("EditMenu")), nullptr);
  // Six commands and two separator actions make eight entries.
  EXPECT_EQ(bar->menu(QStringLiteral("EditMenu"))->actions().size(), 8);
  // The Explanations menu is listed with Index 1, and looking it up by that name and Index must
  // give back the menu's own menuAction.
  EXPECT_EQ(bar->item(QStringLiteral("ExplanationsMenu"), 1), bar->menu(QStringLiteral("ExplanationsMenu"))->menuAction());

  QSet<QString> names;
  QSet<QString> arrays;
  // findChildren searches recursively, so actions in every submenu are counted. Unnamed actions
  // are skipped.
  for (const QAction* action : bar->findChildren<QAction*>()) {
    if (action->objectName().isEmpty()) continue;
    // The sets collapse the members of an array that share a name, so each name counts once
    // however many Indexes it has.
    names.insert(action->objectName());
    if (MenuIndex(action) != kNoIndex) arrays.insert(action->objectName());
  }
  // 82 distinct names exist in all, and 25 of them belong to actions that carry an Index.
  EXPECT_EQ(names.size(), 82);
  EXPECT_EQ(arrays.size(), 25);
}

TEST(AppMenuBar, ShortcutsStoredInLowerCaseBindTheLetterKeys) {
  MainMenuBar* bar = MainMenuBar::instance();
  // The comparison is with the key constants, so the stored shortcut must resolve to the letter
  // keys D and L with Ctrl.
  EXPECT_EQ(bar->item(QStringLiteral("cleartextbtn"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
  EXPECT_EQ(bar->item(QStringLiteral("explanationbox"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  // Next and the explanation window answer whichever window is in front.
  EXPECT_EQ(bar->item(QStringLiteral("nextbtn"))->shortcutContext(), Qt::ApplicationShortcut);
  // An application-wide context lets these shortcuts fire while any of the program's windows is
  // active, including the explanation window.
  EXPECT_EQ(bar->item(QStringLiteral("explanationbox"))->shortcutContext(), Qt::ApplicationShortcut);
  // Just Process Everything keeps the window context, so Ctrl+E works only while the bar's own
  // window is active.
  EXPECT_EQ(bar->item(QStringLiteral("ProcessEve"))->shortcutContext(), Qt::WindowShortcut);
}

}  // namespace
}  // namespace penrook
