/*
 * Tests how menu items, keys and direct calls to DispatchMenuCommand reach handlers. A command
 * goes first to the main window's registry when that window is in front, and otherwise to the
 * application's registry. Each handler receives the item's Index, or -1 for a plain item. The
 * fixture installs the menu bar on the main window, builds a second top-level window holding a
 * text area, and replaces the application's hooks with lambdas that append to calls_. Each test
 * then compares that log with the expected sequence of handlers, and the bool answers of
 * DispatchMenuCommand show where a command stopped.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

#include "app/dispatch.h"
#include "app/mainmenubar.h"
#include "app/messagebox.h"
#include "app/penrook.h"
#include "gui/app_test_support.h"
#include "mainwindow/window1.h"

namespace penrook {
namespace {

using testing::BringToFront;
using testing::CapturedMessages;
using testing::ScopedHandler;
using testing::ScopedHooks;

// The main window showing the bar, and a second top-level window with a text
// area standing in for the explanation or review window. The hooks record what
// the application's handlers hand on.
class AppDispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = Window1::instance();
    InstallMenuBar(window_);
    other_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(other_.get());
    otherText_ = new QTextEdit(other_.get());
    layout->addWidget(otherText_);

    // Cleared first so only these 24 names are registered. Twenty-two of them back the
    // Explanations menu's items; QuestionME and PowerE back none.
    Hooks().explanations.clear();
    for (const char* name : {"ExplanationsChoppySentences", "AbbreviationsE", "ExplanationsCounterArgument",
                             "DoubledTranE", "FakeE", "FakeTE", "ExInclTrms", "LonelyE", "MayVsMightE",
                             "ExplanationsReferencingIssues1", "NumberExpl", "PoorlyE", "ParagraphEE",
                             "ParagraphLengthE", "ExplanationsReferencingIssues2", "SentenceLengthE",
                             "SentenceStartE", "SymbolE", "Explsynthesis", "WhichThatE", "TopicSentE", "ThisE",
                             "QuestionME", "PowerE"}) {
      const QString key = QString::fromUtf8(name);
      // The key is captured by value, so each lambda logs its own name.
      Hooks().explanations.insert(key, [this, key] { calls_ << key; });
    }
    Hooks().pressNext = [this] { calls_ << QStringLiteral("next"); };
    Hooks().showExplanationWindow = [this] { calls_ << QStringLiteral("explanation window"); };
    Hooks().startFinalReportRun = [this] { calls_ << QStringLiteral("final report run"); };
    Hooks().showFinalDraftWindow = [this] { calls_ << QStringLiteral("final draft window"); };
  }

  // A handler that records the name and the Index it receives.
  MenuHandler recorder(const QString& who, bool answer = true) {
    // The answer is what dispatch receives, so a test can choose whether the command counts as
    // handled.
    return [this, who, answer](int index) {
      calls_ << who + u' ' + QString::number(index);
      return answer;
    };
  }

  // A missing item is reported under its name, but the null pointer is still returned to the
  // caller.
  QAction* item(const char* name, int index = kNoIndex) {
    QAction* action = MainMenuBar::instance()->item(QString::fromUtf8(name), index);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }

  CommandRegistry& appCommands() { return Penrook::App()->commands(); }

  ScopedHooks hooks_;
  // Collects the texts shown through MessageBox, so a test can check which messages appeared.
  CapturedMessages messages_;
  Window1* window_ = nullptr;
  std::unique_ptr<QWidget> other_;
  QTextEdit* otherText_ = nullptr;
  QStringList calls_;
};

// Both registries have a handler, but only the window's logs, with the indexes 1 and 0 passed
// exactly as triggered.
TEST_F(AppDispatch, WindowHandlerComesBeforeTheApplicationsAndReceivesTheIndex) {
  ScopedHandler onWindow(window_->commands(), QStringLiteral("AnalyzeSentenceLength"), recorder("window"));
  ScopedHandler onApp(appCommands(), QStringLiteral("AnalyzeSentenceLength"), recorder("app"));
  ASSERT_TRUE(BringToFront(window_));

  item("AnalyzeSentenceLength", 1)->trigger();
  item("AnalyzeSentenceLength", 0)->trigger();
  EXPECT_EQ(calls_, QStringList({"window 1", "window 0"}));

  // A plain item passes no Index.
  ScopedHandler open(window_->commands(), QStringLiteral("OpenFile"), recorder("open"));
  item("OpenFile")->trigger();
  EXPECT_EQ(calls_.last(), QStringLiteral("open -1"));
}

// With the other window in front, triggering the item and dispatching directly both leave calls_
// at its one entry, yet dispatch still answers true.
TEST_F(AppDispatch, SharedNameRunsTheWindowsHandlerOnlyWithTheMainWindowInFront) {
  ScopedHandler onWindow(window_->commands(), QStringLiteral("faketransitionalsmenu"), recorder("window check"));
  ASSERT_TRUE(BringToFront(window_));
  item("faketransitionalsmenu", 1)->trigger();
  EXPECT_EQ(calls_, QStringList({"window check 1"}));

  // Another window in front: the application's handler takes the command,
  // does nothing and answers that it handled it.
  ASSERT_TRUE(BringToFront(other_.get()));
  item("faketransitionalsmenu", 1)->trigger();
  EXPECT_EQ(calls_, QStringList({"window check 1"}));
  EXPECT_TRUE(DispatchMenuCommand(QStringLiteral("faketransitionalsmenu"), 0, other_.get()));
  EXPECT_TRUE(calls_.size() == 1);
}

TEST_F(AppDispatch, HiddenItemShowsItsMessageAndItsFalseAnswerGoesNoFurther) {
  // The window's handler of a hidden item shows its message and answers false;
  // the command still counts as the window's and never reaches the application.
  ScopedHandler onWindow(window_->commands(), QStringLiteral("AnalyzeBasicModel"), [](int) {
    MessageBox(QStringLiteral("Not Available on this version of Penrook"));
    return false;
  });
  ScopedHandler onApp(appCommands(), QStringLiteral("AnalyzeBasicModel"), recorder("app"));
  ASSERT_TRUE(BringToFront(window_));

  // The item is hidden and has no shortcut, so only trigger or dispatch can reach it.
  QAction* hidden = item("AnalyzeBasicModel");
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_TRUE(hidden->shortcut().isEmpty());
  hidden->trigger();
  EXPECT_EQ(messages_.texts, QStringList({"Not Available on this version of Penrook"}));
  // The false answer comes back from dispatch, and the application's recorder never logs.
  EXPECT_FALSE(DispatchMenuCommand(QStringLiteral("AnalyzeBasicModel"), kNoIndex, window_));
  EXPECT_TRUE(calls_.isEmpty());
}

TEST_F(AppDispatch, EveryExplanationsItemShowsTheExplanationOfItsName) {
  ASSERT_TRUE(BringToFront(window_));
  QStringList names;
  for (QAction* action : MainMenuBar::instance()->menu(QStringLiteral("ExplanationsMenu"))->actions()) {
    names << action->objectName();
    action->trigger();
  }
  // Items are triggered in menu order, so calls_ equal to names means each item showed the
  // explanation under its own object name.
  EXPECT_EQ(names.size(), 22);
  EXPECT_EQ(calls_, names);

  // Registered although no item bears them.
  calls_.clear();
  for (const char* name : {"QuestionME", "PowerE"}) {
    EXPECT_TRUE(DispatchMenuCommand(QString::fromUtf8(name), kNoIndex, window_));
  }
  EXPECT_EQ(calls_, QStringList({"QuestionME", "PowerE"}));
}

TEST_F(AppDispatch, NextAndExplanationWindowKeysWorkWhicheverWindowIsInFront) {
  window_->show();
  // The same two keys are tried with each window in front; the other window's text area takes
  // focus so the keys arrive from inside it.
  for (QWidget* front : {static_cast<QWidget*>(other_.get()), static_cast<QWidget*>(window_)}) {
    calls_.clear();
    ASSERT_TRUE(BringToFront(front));
    QWidget* target = front == other_.get() ? static_cast<QWidget*>(otherText_) : front;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(calls_, QStringList({"next", "explanation window"})) << front->metaObject()->className();
  }
}

TEST_F(AppDispatch, OptionsShortcutsReachTheWindowsHandlers) {
  ScopedHandler clear(window_->commands(), QStringLiteral("cleartextbtn"), recorder("clear"));
  ScopedHandler previous(window_->commands(), QStringLiteral("previousbtnmenubar"), recorder("previous"));
  ScopedHandler run(window_->commands(), QStringLiteral("ProcessEve"), recorder("run"));
  ASSERT_TRUE(BringToFront(window_));
  // Ctrl+D, Ctrl+P and Ctrl+E reach the clear, previous and run handlers, each with the plain
  // index -1.
  QTest::keyClick(window_, Qt::Key_D, Qt::ControlModifier);
  QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
  QTest::keyClick(window_, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(calls_, QStringList({"clear -1", "previous -1", "run -1"}));
}

TEST_F(AppDispatch, FinalReportCommandsHandOnToTheRunAndTheReviewWindow) {
  ASSERT_TRUE(BringToFront(window_));
  // The final-report run's start answers false once it has started the run.
  EXPECT_FALSE(DispatchMenuCommand(QStringLiteral("AnalyzeFinalReportDraft"), kNoIndex, window_));
  // Three commands are dispatched but only two hooks fire, so one command answers true without
  // reaching a hook.
  EXPECT_TRUE(DispatchMenuCommand(QStringLiteral("FinalReportDraft"), kNoIndex, window_));
  EXPECT_TRUE(DispatchMenuCommand(QStringLiteral("Untitled"), kNoIndex, window_));
  EXPECT_EQ(calls_, QStringList({"final report run", "final draft window"}));
  // Names that nothing handles: the menus themselves and the separators.
  EXPECT_FALSE(DispatchMenuCommand(QStringLiteral("analyzemenu"), kNoIndex, window_));
  EXPECT_FALSE(DispatchMenuCommand(QStringLiteral("UntitledSeparator"), kNoIndex, window_));
}

}  // namespace
}  // namespace penrook
