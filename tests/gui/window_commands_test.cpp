// The window's menu commands: single checks, clearing, messages, the hidden
// buttons and the explanations box button.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "checks/argument/PowerWords.h"
#include "checks/paragraph/ParagraphOverview.h"
#include "engine/checktable.h"
#include "engine/display.h"
#include "engine/prepare.h"
#include "app/mainmenubar.h"
#include "gui/app_test_support.h"
#include "window_fixture.h"

namespace penrook {
namespace {

// A paper whose second sentence has 60 words, with markup that must show as
// it stands and an abbreviation whose period ends no sentence.
QString LongSentencePaper() {
  QString sentence = QStringLiteral("Mr. Brown wrote <b>this</b> and <img src=x.png>");
  for (int i = 0; i < 53; ++i) sentence += QStringLiteral(" word");
  return QStringLiteral("A short start. ") + sentence + QStringLiteral(". The end.");
}

TEST_F(WindowTest, WindowRegistersEveryCommandOfItsItems) {
  for (const char* name :
       {"faketransitionalsmenu", "AnalyzeDoubledTransitionals", "AnalyzeWhichvsThat", "AnalyzeUnclearThisIssue",
        "AnalyzeSymbolIssues", "AnalyzeShoterLongerViolation", "AnalyzeSentenceStartingIsuues",
        "AnalyzeSentenceLength", "AnalyzeBasicModel", "AnalyzeDropped", "AnalyzeFakeFriends",
        "AnalyzeLonelyTransitionals", "AnalyzeOneByOne", "AnalyzeOverview", "AnalyzeParagraphLength",
        "AnalyzePreCheck", "AnalyzeQuestionMarkIssue", "ProcessAllIssues", "ExercisesWordChoice", "ParagrahEndings",
        "OpenFile", "Poorly", "AnalyzeAbbreviations", "AnalyzePowerWords", "ExplanationsExplanations",
        "OptionsOptions", "AnalyzeCounterArgument", "InclusiveTermsAnalyze", "AnalyzeMayvsMightHave",
        "AnalyzeNumberIsuues", "AnalyzeReferencingIssues1", "AnalyzeReferencingIssues2", "AnalyzeChoppySentences",
        "ProcessEve", "previousbtnmenubar", "cleartextbtn", "SynthesisMenu"}) {
    EXPECT_TRUE(w->commands().has(QString::fromLatin1(name))) << name;
  }
}

TEST_F(WindowTest, SingleCheckWritesItsFindingsIntoTheResultsPane) {
  SetPaper(LongSentencePaper());
  w->engine().appendResult(U"~Penrook: Symbols~\n\nfrom the last run");
  w->marker()->setText("1  of  1");
  w->PreviousBtn()->setEnabled(true);
  w->NextButton()->setEnabled(true);

  for (const int index : {1, 0}) {  // member 1 and the hidden member 0
    EXPECT_TRUE(Invoke("AnalyzeSentenceLength", index));
    const QString pane = Pane();
    EXPECT_TRUE(pane.startsWith("\n1. Mr. Brown wrote <b>this</b> and <img src=x.png> word")) << pane.toStdString();
    EXPECT_TRUE(pane.contains("Number of Words = 60\n")) << pane.toStdString();
    EXPECT_TRUE(BoldCharacters(w->outputtext()).isEmpty());
    EXPECT_EQ(Page(), 1);
    EXPECT_TRUE(ResultsOnShow());
    EXPECT_FALSE(w->PreviousBtn()->isEnabled());
    EXPECT_FALSE(w->NextButton()->isEnabled());
    // No position beside the disabled buttons over a single check's output.
    EXPECT_TRUE(w->marker()->text().isEmpty());
    EXPECT_FALSE(w->engine().singleMethodCalled);
    EXPECT_EQ(w->engine().workingtext, cleanthetext(FromQString(LongSentencePaper())));
  }
  // The result list keeps what the run left.
  EXPECT_EQ(w->engine().resultCount(), 1u);
  EXPECT_EQ(w->inputtext()->toPlainText(), LongSentencePaper());
}

// Each single-check item runs its own check, after selecting the "Results"
// page alone or the "Original Text" page first. The check is known by what
// it leaves: the pane text and the title, compared with a call of that check
// on a fresh state.
TEST_F(WindowTest, EverySingleCheckItemRunsItsCheckAfterItsPages) {
  struct Case {
    const char* item;
    const char* check;
    bool twoStep;
  };
  const Case cases[] = {
      {"faketransitionalsmenu", "FakeTransitionals", false},
      {"AnalyzeDoubledTransitionals", "DoubleTransitionals", false},
      {"AnalyzeWhichvsThat", "WhichVsThat", false},
      {"AnalyzeUnclearThisIssue", "ThisIssue", true},
      {"AnalyzeSymbolIssues", "SymbolsIssues", true},
      {"AnalyzeShoterLongerViolation", "TopicSentence", false},
      {"AnalyzeSentenceStartingIsuues", "SentenceStarter", false},
      {"AnalyzeSentenceLength", "SentenceLength", false},
      {"AnalyzeFakeFriends", "FakeFriend", true},
      {"AnalyzeLonelyTransitionals", "LonelyTransitionals", false},
      {"AnalyzeParagraphLength", "ParagraphLength", false},
      {"ParagrahEndings", "ParagraphEndings", true},
      {"Poorly", "PoorlyStructured", false},
      {"AnalyzeAbbreviations", "Contractions", true},
      {"AnalyzeCounterArgument", "CounterArgument", true},
      {"InclusiveTermsAnalyze", "InclusiveTerms", true},
      {"AnalyzeMayvsMightHave", "MayVsMightHave", true},
      {"AnalyzeNumberIsuues", "NumbersIssue", true},
      {"AnalyzeReferencingIssues1", "ReferencingIssues1", true},
      {"AnalyzeReferencingIssues2", "ReferencingIssues2", true},
      {"AnalyzeChoppySentences", "ChoppySentences", true},
      {"SynthesisMenu", "Synthesis", true},
  };
  const QString paper = LongSentencePaper() +
                        QStringLiteral("\n\nHowever, this shows that we can't use 3 items; which is odd. "
                                       "Smith (2010) said so. He may have gone.\n\n"
                                       "The first sentence of this paragraph runs on for a good many words indeed. "
                                       "It is short. Then a third one comes. And a fourth one ends it.");
  SetPaper(paper);
  QStringList switches;
  QObject::connect(Button("showinput"), &QPushButton::clicked, [&switches] { switches << "input"; });
  QObject::connect(Button("showoutput"), &QPushButton::clicked, [&switches] { switches << "output"; });

  for (const Case& c : cases) {
    const CheckInfo* check = FindCheck(c.check);
    ASSERT_TRUE(check && check->fn) << c.check;
    Engine alone;
    alone.input = FromQString(paper);
    alone.singleMethodCalled = true;
    alone.setCurrentAlgortihm(U"before");
    check->fn(alone);
    ASSERT_TRUE(alone.delivery.has_value()) << c.check;
    const Text expected = alone.delivery->displayForm ? DisplayForm(alone.delivery->text) : alone.delivery->text;

    w->engine().workingtext.clear();
    w->engine().setCurrentAlgortihm(U"before");
    switches.clear();
    EXPECT_TRUE(Invoke(c.item)) << c.item;
    const QStringList pages = c.twoStep ? QStringList{"input", "output"} : QStringList{"output"};
    EXPECT_EQ(switches, pages) << c.item;
    EXPECT_EQ(Page(), 1) << c.item;
    EXPECT_TRUE(ResultsOnShow()) << c.item;
    EXPECT_EQ(Pane(), ToQString(expected)) << c.item;
    EXPECT_EQ(w->engine().currentAlgortihm(), alone.currentAlgortihm()) << c.item;
  }
}

TEST_F(WindowTest, SingleCheckMessageIsOnShowAfterClearing) {
  SetPaper("One short sentence.");
  w->selectPage(1);
  EXPECT_TRUE(Invoke("cleartextbtn", -1));
  ASSERT_EQ(Page(), 0);
  ASSERT_TRUE(InputOnShow());
  SetPaper("Another short sentence.");
  EXPECT_TRUE(Invoke("AnalyzeSentenceLength"));
  EXPECT_EQ(Pane(), "No issues identified.");
  EXPECT_TRUE(ResultsOnShow());
}

TEST_F(WindowTest, SingleChecksAnalyseThePaperOnScreen) {
  SetPaper(LongSentencePaper());
  // An unchanged paper keeps its prepared text, with the edits checks made.
  w->engine().workingtext = U" Prepared and edited. ";
  Invoke("AnalyzeSentenceLength");
  EXPECT_EQ(Pane(), "No issues identified.");
  EXPECT_EQ(w->engine().workingtext, U" Prepared and edited. ");

  // Typing into the paper makes the next check prepare it afresh.
  w->inputtext()->moveCursor(QTextCursor::End);
  QTest::keyClick(w->inputtext(), Qt::Key_Space);
  EXPECT_TRUE(w->engine().workingtext.empty());
  Invoke("AnalyzeSentenceLength");
  EXPECT_TRUE(Pane().contains("Number of Words = 60")) << Pane().toStdString();

  // So does a paper replaced after the check.
  SetPaper("A new and short paper.");
  Invoke("AnalyzeSentenceLength");
  EXPECT_EQ(Pane(), "No issues identified.");
}

TEST_F(WindowTest, ClearTheTextEmptiesPaperResultsAndList) {
  SetPaper("Some paper.");
  Engine& e = w->engine();
  e.workingtext = U" Some paper. ";
  e.appendResult(U"~Penrook: Symbols~\n\none");
  e.appendResult(U"~Penrook: Numbers~\n\ntwo");
  e.resultsIndex = 1;
  w->issueDisplay();
  w->rejectedoutput()->setPlainText("rejected");
  w->PreviousBtn()->setEnabled(true);
  w->NextButton()->setEnabled(true);
  w->selectPage(1);

  EXPECT_TRUE(Invoke("cleartextbtn", -1));
  EXPECT_EQ(messages, std::vector<QString>{"Paste your new text here."});
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
  EXPECT_TRUE(InputOnShow());
  EXPECT_TRUE(w->placeholderOn());
  EXPECT_TRUE(Pane().isEmpty());
  EXPECT_TRUE(w->rejectedoutput()->toPlainText().isEmpty());
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_EQ(e.resultCount(), 0u);
  EXPECT_EQ(e.resultsIndex, 0);
  EXPECT_FALSE(w->PreviousBtn()->isEnabled());
  EXPECT_FALSE(w->NextButton()->isEnabled());
  EXPECT_EQ(Page(), 0);
  // The cleared paper's prepared text is gone with it.
  EXPECT_TRUE(e.workingtext.empty());

  // Clearing an empty window gives the same state and the message again;
  // the placeholder comes back even after the writer pressed it away.
  QTest::mouseClick(w->Canvas2(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_FALSE(w->placeholderOn());
  EXPECT_TRUE(Invoke("cleartextbtn", -1));
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(w->placeholderOn());
}

// Takes Ctrl+D and Ctrl+E for the text area, as the text areas' own key
// bindings do on X11 (delete a character, go to the end of the line).
class X11TextBindings : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::ControlModifier || (key->key() != Qt::Key_D && key->key() != Qt::Key_E)) return false;
    event->accept();
    return true;
  }
};

// What the writer does with the keyboard alone: type at once, clear the paper
// with Ctrl+D and bring it back with Ctrl+Z.
TEST_F(WindowTest, StartsReadyToTypeAndClearingCanBeUndone) {
  InstallMenuBar(w);
  w->menuWidget()->show();  // set after the window was shown
  X11TextBindings bindings;
  w->inputtext()->installEventFilter(&bindings);
  ASSERT_TRUE(testing::BringToFront(w));
  ASSERT_EQ(QApplication::focusWidget(), w->inputtext());
  QTest::keyClicks(QApplication::focusWidget(), "My paper.");
  EXPECT_EQ(w->inputtext()->toPlainText(), "My paper.");
  EXPECT_FALSE(w->placeholderOn());

  // Ctrl+D in the paper is the menu's "Clear the Text", not the text area's
  // own binding.
  for (const int round : {1, 2}) {
    SCOPED_TRACE(round);
    if (round == 2) {
      // From the "Results" page, with the focus on the tabs.
      w->selectPage(1);
      w->TabPanel1()->setFocus();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(round));
    EXPECT_EQ(messages.back(), "Paste your new text here.");
    EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
    EXPECT_TRUE(w->placeholderOn());
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(InputOnShow());
    EXPECT_EQ(QApplication::focusWidget(), w->inputtext());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->inputtext()->toPlainText(), "My paper.");
    EXPECT_FALSE(w->placeholderOn());
    // The result side stays cleared.
    EXPECT_EQ(w->engine().resultCount(), 0u);
  }
}

// A menu of the bar closed with Escape leaves the keyboard with the paper,
// and the Edit items act on it.
TEST_F(WindowTest, EscapeFromAMenuLeavesTheKeyboardWithThePaper) {
  InstallMenuBar(w);
  w->menuWidget()->show();
  ASSERT_TRUE(testing::BringToFront(w));
  SetPaper("A paper.");
  w->inputtext()->moveCursor(QTextCursor::End);
  MainMenuBar* bar = MainMenuBar::instance();
  QMenu* edit = bar->menu(QStringLiteral("EditMenu"));
  struct Case {
    const char* menu;
    bool byKey;  // opened with Alt and its letter, else with a click on its title
  };
  for (const Case c : {Case{"FileMenu", false}, Case{"EditMenu", false}, Case{"FileMenu", true}}) {
    SCOPED_TRACE(std::string(c.menu) + (c.byKey ? " by key" : " by click"));
    QMenu* menu = bar->menu(QString::fromLatin1(c.menu));
    ASSERT_NE(menu, nullptr);
    if (c.byKey) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    } else {
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    }
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->inputtext());
    // The Edit menu opened now offers what applies to the paper.
    emit edit->aboutToShow();
    QStringList enabled;
    for (const QAction* action : edit->actions()) {
      if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
    }
    emit edit->aboutToHide();
    EXPECT_TRUE(enabled.contains("EditSelectAll")) << enabled.join(' ').toStdString();
    // Typing goes into the paper.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
  }
  EXPECT_EQ(w->inputtext()->toPlainText(), "A paper.xxx");
}

TEST_F(WindowTest, ClearInputTextAloneLeavesTheResultSide) {
  SetPaper("Some paper.");
  w->engine().appendResult(U"entry");
  w->marker()->setText("1  of  1");
  w->setResultsText(U"shown entry");
  Button("ClearInputText")->click();
  EXPECT_EQ(Pane(), "The analysis of your text will appear here.");
  EXPECT_TRUE(InputOnShow());
  EXPECT_EQ(w->engine().resultCount(), 1u);
  EXPECT_EQ(w->marker()->text(), "1  of  1");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WindowTest, MessageCommandsAnswerWithTheirText) {
  struct Case {
    const char* item;
    const char* message;
    bool answer;
  };
  const char* notAvailable = "Not Available on this version of Penrook";
  for (const Case& c : {
           Case{"AnalyzeBasicModel", notAvailable, false},
           Case{"AnalyzeDropped", notAvailable, false},
           Case{"AnalyzeOneByOne", notAvailable, false},
           Case{"AnalyzeOverview", notAvailable, false},
           Case{"AnalyzePreCheck", notAvailable, false},
           Case{"AnalyzeQuestionMarkIssue", notAvailable, false},
           Case{"ExercisesWordChoice",
                "Not currently available. We are developing practice material, which will appear here on a later "
                "version.",
                true},
           Case{"ExplanationsExplanations",
                "Currently, all explanations appear in the output. We are developing this menu item as fast as we "
                "can.",
                true},
           Case{"OptionsOptions", "Not currently available. We are developing as fast as we can.", true},
       }) {
    messages.clear();
    EXPECT_EQ(Invoke(c.item, -1), c.answer) << c.item;
    EXPECT_EQ(messages, std::vector<QString>{QString::fromLatin1(c.message)}) << c.item;
  }
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(InputOnShow());
}

TEST_F(WindowTest, HiddenTestButtonsReportOnThePaper) {
  struct Case {
    const char* paper;
    const char* code;
  };
  for (const Case c : {Case{"Hello", "72"}, Case{"\nx", "10"}, Case{"", "0"}}) {
    messages.clear();
    SetPaper(QString::fromLatin1(c.paper));
    Button("ShowFile")->click();
    EXPECT_EQ(messages, std::vector<QString>{QString::fromLatin1(c.code)});
  }

  SetPaper("Mr. Brown <b>came</b>.");
  const QString prepared = ToQString(cleanthetext(U"Mr. Brown <b>came</b>."));
  messages.clear();
  Button("PushButton4")->click();
  EXPECT_EQ(messages, std::vector<QString>{prepared});

  Button("PushButton1")->click();
  EXPECT_EQ(Pane(), " Mr. Brown <b>came</b>. \nI went there");
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_EQ(Page(), 0);

  // The two buttons without an action change nothing.
  Button("PushButton2")->click();
  Button("PushButton8")->click();
  EXPECT_EQ(Pane(), " Mr. Brown <b>came</b>. \nI went there");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WindowTest, PaperReportsOfTheHiddenButtonsFillTheResultsPane) {
  // Power words: a paper whose prepared copy has 50 characters or fewer
  // changes nothing.
  SetPaper(QString(49, QLatin1Char('a')));
  w->PreviousBtn()->setEnabled(true);
  EXPECT_TRUE(Invoke("AnalyzePowerWords", -1));
  EXPECT_EQ(Pane(), "The analysis of your text will appear here.");
  EXPECT_FALSE(w->PreviousBtn()->isEnabled());
  EXPECT_TRUE(InputOnShow());

  const Text paper = U"Indeed, the evidence suggests a reasonable answer. It is <b>not</b> the only one.\n\n"
                     U"More specifically, the second paragraph says so. It says so twice. And thrice.";
  SetPaper(ToQString(paper));
  EXPECT_TRUE(Invoke("AnalyzePowerWords", -1));
  const std::optional<Delivery> report = PowerWordsReport(paper, true);
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(Pane(), ToQString(report->displayForm ? DisplayForm(report->text) : report->text));
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_EQ(Page(), 0);

  Button("PushButton7")->click();
  EXPECT_EQ(Pane(), ToQString(DisplayForm(ParagraphOverview(paper, true))));
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_TRUE(w->engine().workingtext.empty());
}

TEST_F(WindowTest, ExplanationsBoxButtonShowsTheWindowInItsPlace) {
  std::vector<QPoint> shown;
  testing::ScopedHooks hooks;
  Hooks().showExplanationBoxAt = [&shown](QPoint p) { shown.push_back(p); };
  const QSize screen = QGuiApplication::primaryScreen()->size();
  // Also right of the painted shape.
  QTest::mouseClick(w->Canvas1(), Qt::LeftButton, {}, QPoint(250, 10));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], QPoint(static_cast<int>(screen.width() / 1.3), static_cast<int>(screen.height() / 13.0)));
}

}  // namespace
}  // namespace penrook
