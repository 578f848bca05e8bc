// The main window's layout, its two pages, the paste placeholder, the input
// pane's contextual menu and the issue display in the results pane.
#include <QClipboard>
#include <QEventLoop>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/mainmenubar.h"
#include "window_fixture.h"

namespace penrook {
namespace {

TEST_F(WindowTest, OpensWithItsControlsInTheirFirstState) {
  EXPECT_EQ(w->windowTitle(), "Penrook V22.1");
  EXPECT_EQ(w->size(), QSize(1258, 620));
  EXPECT_EQ(Window1::instance(), w);

  for (const char* name :
       {"TabPanel1", "Canvas2", "outputtext", "ShowFile", "OpenMyFile", "ClearInputText", "clearoutputtext",
        "AnalyzeText", "PushButton7", "AutoUpdate", "PushButton4", "PushButton8", "PushButton1", "showinput",
        "showoutput", "alltheoutputs", "rejectedoutput", "showRejected", "power_words", "PushButton2",
        "AllNoexplanations", "Canvas1", "PreviousBtn", "marker", "NextButton", "ProcessingText", "inputtext"}) {
    EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
  }
  // What the writer sees: the input pane, the buttons, the tabs, the box button.
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(w->TabPanel1()->tabText(0), "Original Text");
  EXPECT_EQ(w->TabPanel1()->tabText(1), "Results");
  EXPECT_TRUE(InputOnShow());
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
  EXPECT_TRUE(w->Canvas1()->isVisible());
  EXPECT_TRUE(w->Canvas2()->isVisible());
  for (QPushButton* b : {w->PreviousBtn(), w->NextButton()}) {
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(b->isEnabled());
  }
  EXPECT_EQ(w->PreviousBtn()->text(), "Previous");
  EXPECT_EQ(w->NextButton()->text(), "Next");
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_EQ(Pane(), "The analysis of your text will appear here.");
  EXPECT_EQ(w->rejectedoutput()->toPlainText(), "The errors detected by the program that you rejected.\n\n");
  EXPECT_FALSE(w->ProcessingText()->isVisible());
  // Every other control stays out of the writer's reach.
  for (const char* name : {"ShowFile", "OpenMyFile", "ClearInputText", "clearoutputtext", "AnalyzeText",
                           "PushButton7", "AutoUpdate", "PushButton4", "PushButton8", "PushButton1", "showinput",
                           "showoutput", "alltheoutputs", "rejectedoutput", "showRejected", "power_words",
                           "PushButton2", "AllNoexplanations"}) {
    EXPECT_FALSE(w->findChild<QWidget*>(QString::fromLatin1(name))->isVisible()) << name;
  }
  // The shared state stands at its first values.
  EXPECT_EQ(w->engine().resultCount(), 0u);
  EXPECT_EQ(w->engine().resultsIndex, 0);
  EXPECT_TRUE(w->engine().workingtext.empty());
  EXPECT_FALSE(w->engine().singleMethodCalled);
  EXPECT_TRUE(w->engine().Explanationboolean);
  EXPECT_FALSE(w->runActive());
}

TEST_F(WindowTest, ClosingEndsTheWindowAndAFreshOneFollows) {
  w->engine().workingtext = U" Old. ";
  EXPECT_TRUE(w->close());
  Settle();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  // Nested event loops (dialogs, menus) still run after the close.
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
  EXPECT_EQ(loop.exec(), 7);
  w = Window1::instance();
  EXPECT_TRUE(w->engine().workingtext.empty());
}

TEST_F(WindowTest, LayoutKeepsItsPlacesAndEveryControlInSight) {
  // A window opened as the program opens it, its menu bar set first.
  delete w.data();
  w = Window1::instance();
  InstallMenuBar(w);
  w->show();
  Settle();
  QWidget* content = w->centralWidget();
  ASSERT_TRUE(w->menuWidget()->isVisible());
  EXPECT_EQ(content->size(), QSize(1258, 620));
  EXPECT_EQ(content->y(), w->menuWidget()->height());

  for (const QSize size : {QSize(1258, 620), QSize(1600, 1000), QSize(100, 100), QSize(2000, 300)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    w->resize(size + QSize(0, w->menuWidget()->height()));
    Settle();
    // Previous, the position label and Next stand where they were made.
    EXPECT_EQ(w->PreviousBtn()->geometry(), QRect(943, 51, 80, 20));
    EXPECT_EQ(w->marker()->geometry(), QRect(1048, 51, 84, 19));
    EXPECT_EQ(w->NextButton()->geometry(), QRect(1135, 51, 80, 20));
    // Every control on show lies inside the window, none over another.
    const QWidget* shown[] = {w->Canvas1(), w->PreviousBtn(), w->marker(), w->NextButton(), w->TabPanel1()};
    for (const QWidget* a : shown) {
      EXPECT_TRUE(content->rect().contains(a->geometry())) << a->objectName().toStdString();
      for (const QWidget* b : shown) {
        if (a != b) {
          EXPECT_FALSE(a->geometry().intersects(b->geometry())) << a->objectName().toStdString();
        }
      }
    }
    // The input pane lies inside the tab panel's page, with room to write.
    QWidget* page = w->TabPanel1()->widget(0);
    const QRect pageRect(page->mapTo(content, QPoint(0, 0)), page->size());
    const QRect input = w->inputtext()->geometry();
    EXPECT_TRUE(pageRect.contains(input)) << pageRect.x() << "," << pageRect.y() << " " << pageRect.width() << "x"
                                          << pageRect.height();
    EXPECT_GE(input.height(), 100);
    EXPECT_EQ(w->Canvas2()->geometry(), w->inputtext()->viewport()->rect());
    // The results pane takes the pane rectangle and keeps following it.
    w->selectPage(1);
    EXPECT_EQ(w->outputtext()->geometry(), input);
    w->resize(w->size() + QSize(10, 10));
    Settle();
    EXPECT_EQ(w->outputtext()->geometry(), w->inputtext()->geometry());
    w->selectPage(0);
  }
}

TEST_F(WindowTest, PagesSwitchThePanesInThePaneRectangle) {
  SetPaper("My paper.");
  // The writer's click on "Results" before any analysis.
  w->TabPanel1()->setCurrentIndex(1);
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_EQ(w->outputtext()->geometry(), w->inputtext()->geometry());
  EXPECT_EQ(Pane(), "The analysis of your text will appear here.");
  EXPECT_EQ(w->inputtext()->toPlainText(), "My paper.");

  w->TabPanel1()->setCurrentIndex(0);
  EXPECT_TRUE(InputOnShow());
  EXPECT_EQ(Pane(), "The analysis of your text will appear here.");

  // Selecting the page that is already selected still switches the panes.
  w->selectPage(1);
  Button("showinput")->click();
  ASSERT_EQ(Page(), 1);
  ASSERT_TRUE(InputOnShow());
  w->selectPage(1);
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_FALSE(w->rejectedoutput()->isVisible());
}

TEST_F(WindowTest, PlaceholderFollowsTheInputPanesEmptiness) {
  struct Case {
    const char* text;
    bool on;
  };
  for (const Case c : {Case{"x", false}, Case{"", true}, Case{" ", false}, Case{"\n", false}, Case{"", true}}) {
    SetPaper(QString::fromLatin1(c.text));
    EXPECT_EQ(w->placeholderOn(), c.on) << '"' << c.text << '"';
    EXPECT_EQ(w->Canvas2()->isVisible(), c.on);
  }
  // A press on the placeholder puts it away and leaves the press to the pane.
  QTest::mouseClick(w->Canvas2(), Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_FALSE(w->placeholderOn());
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
  // Typing one character and deleting it brings it back.
  w->inputtext()->setFocus();
  QTest::keyClick(w->inputtext(), Qt::Key_A);
  EXPECT_FALSE(w->placeholderOn());
  QTest::keyClick(w->inputtext(), Qt::Key_Backspace);
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
  EXPECT_TRUE(w->placeholderOn());
  // On the Results page the placeholder is hidden with the input pane.
  w->selectPage(1);
  EXPECT_FALSE(w->Canvas2()->isVisible());
  EXPECT_TRUE(w->placeholderOn());
}

TEST_F(WindowTest, PlaceholderFillsTheEmptyPaneAfterEveryClear) {
  const auto fillsThePane = [this] {
    return w->placeholderOn() && w->Canvas2()->geometry() == w->inputtext()->viewport()->rect();
  };
  ASSERT_TRUE(fillsThePane());
  QString longPaper;
  for (int i = 0; i < 200; ++i) longPaper += QStringLiteral("Line %1 of a paper long enough to scroll.\n").arg(i);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // A long paper, read at its end, then cleared.
    SetPaper(longPaper);
    w->inputtext()->moveCursor(QTextCursor::End);
    w->inputtext()->ensureCursorVisible();
    Settle();
    ASSERT_GT(w->inputtext()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(Invoke("cleartextbtn", -1));
    Settle();
    EXPECT_TRUE(fillsThePane());
    // A paste scrolled to its end and removed with Undo.
    QApplication::clipboard()->setText(longPaper);
    w->inputtext()->paste();
    Settle();
    w->inputtext()->undo();
    Settle();
    EXPECT_TRUE(fillsThePane());
  }
}

// The actions of the contextual menu that pops up on the input pane.
QStringList ContextMenuOf(Window1* w) {
  QStringList texts;
  QTimer::singleShot(50, [&texts] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      for (QAction* a : popup->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
      popup->close();
    }
  });
  emit w->inputtext()->customContextMenuRequested(QPoint(10, 10));
  return texts;
}

TEST_F(WindowTest, ContextualClickPopsUpTheEditMenu) {
  // Without a menu bar the text area's own editing actions serve.
  const QStringList standard = ContextMenuOf(w);
  EXPECT_FALSE(standard.isEmpty());

  InstallMenuBar(w);
  EXPECT_EQ(ContextMenuOf(w),
            QStringList({"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}));
}

TEST_F(WindowTest, PastedRichTextArrivesAsPlainText) {
  auto* mime = new QMimeData;
  mime->setHtml(QStringLiteral("<b>Bold</b> words"));
  mime->setText(QStringLiteral("<b>Bold</b> words"));
  QApplication::clipboard()->setMimeData(mime);
  w->inputtext()->paste();
  EXPECT_EQ(w->inputtext()->toPlainText(), "<b>Bold</b> words");
  EXPECT_TRUE(BoldCharacters(w->inputtext()).isEmpty());
  EXPECT_FALSE(w->placeholderOn());
}

TEST_F(WindowTest, GoresultsShowsTheDisplayFormOverTheInputPane) {
  w->setResultsText(U" Mr..| Brown paid \u20AC5 <img src=x> &amp; <b>left</b>..)");
  w->goresults();
  EXPECT_EQ(Pane(), " Mr. Brown paid 5 <img src=x> &amp; <b>left</b>.)");
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_EQ(w->outputtext()->geometry(), w->inputtext()->geometry());
  EXPECT_EQ(Page(), 0);
}

TEST_F(WindowTest, IssueDisplayShowsTheEntryWithItsBoldHeaderAndPosition) {
  Engine& e = w->engine();
  e.appendResult(U"~Penrook: Symbols~\n\n1. A <i>tilde</i> ~ here..| and \U0001F600 there.");
  e.appendResult(U"~Penrook: Sm\U0001F600le~ \nbody");
  e.appendResult(U"No header at all.");

  e.resultsIndex = 0;
  w->issueDisplay();
  EXPECT_EQ(Pane(), " Penrook: Symbols \n\n1. A <i>tilde</i>   here. and \U0001F600 there.");
  EXPECT_EQ(BoldCharacters(w->outputtext()), "Penrook: Symbols ");
  EXPECT_EQ(w->marker()->text(), "1  of  3");
  EXPECT_TRUE(ResultsOnShow());

  // Characters outside the basic plane keep the bold run on the header.
  e.resultsIndex = 1;
  w->issueDisplay();
  EXPECT_EQ(Pane(), QString::fromUtf8(" Penrook: Sm\U0001F600le  \nbody"));
  EXPECT_EQ(BoldCharacters(w->outputtext()), QString::fromUtf8("Penrook: Sm\U0001F600le "));
  EXPECT_EQ(w->marker()->text(), "2  of  3");

  // No header: nothing bold, and no bold carried over from the last entry.
  e.resultsIndex = 2;
  w->issueDisplay(/*withPositionLabel=*/false);
  EXPECT_EQ(Pane(), "No header at all.");
  EXPECT_TRUE(BoldCharacters(w->outputtext()).isEmpty());
  EXPECT_EQ(w->marker()->text(), "2  of  3");

  // An index outside the list shows nothing.
  e.resultsIndex = 3;
  w->issueDisplay();
  EXPECT_EQ(Pane(), "No header at all.");
}

// Bolding turns the text between the first two "[BOLD]" marks of the results
// pane bold and blue, and removes those marks.
TEST_F(WindowTest, BoldingSetsTheTextBetweenTwoMarksBoldAndBlue) {
  struct Case {
    const char* pane;  // UTF-8
    const char* shown;
    const char* bold;
  };
  const Case cases[] = {
      {"Read [BOLD]this \U0001F600 part[bold] now.", "Read this \U0001F600 part now.", "this \U0001F600 part"},
      {"[BOLD]a[BOLD] b [BOLD]c", "a b [BOLD]c", "a"},
      {"Only [BOLD]one mark.", "Only one mark.", ""},
      {"No mark at all.", "No mark at all.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pane);
    w->setResultsText(FromQString(QString::fromUtf8(c.pane)));
    w->Bolding();
    EXPECT_EQ(Pane(), QString::fromUtf8(c.shown));
    EXPECT_EQ(BoldCharacters(w->outputtext()), QString::fromUtf8(c.bold));
    QTextCursor cursor(w->outputtext()->document());
    for (int i = 0; i < Pane().size(); ++i) {
      cursor.setPosition(i + 1);
      const bool bold = cursor.charFormat().fontWeight() == QFont::Bold;
      EXPECT_EQ(cursor.charFormat().foreground().color() == QColor(64, 155, 252), bold) << i;
    }
  }
}

}  // namespace
}  // namespace penrook
