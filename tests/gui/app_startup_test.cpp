#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTimer>

#include "app/mainmenubar.h"
#include "app/penrook.h"
#include "gui/app_test_support.h"
#include "mainwindow/window1.h"

namespace penrook {
namespace {

TEST(AppStartUp, OpensTheMainWindowWithTheBarAndQuittingEndsTheProgramWithCodeZero) {
  Penrook* app = Penrook::App();
  ASSERT_NE(app, nullptr);
  app->startUp();

  QPointer<Window1> window = Window1::instance();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->menuWidget(), MainMenuBar::instance());
  EXPECT_TRUE(app->commands().has(QStringLiteral("AnalyzeFinalReportDraft")));
  ASSERT_TRUE(testing::BringToFront(window));

  // Another window stays open (as the explanation window may); Ctrl+Q closes
  // the main window all the same, and with it the program.
  QWidget explanation;
  explanation.show();
  QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  safety.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(window.isNull());

  // The bar went with its window; its next use builds it afresh.
  EXPECT_EQ(MainMenuBar::instance()->actions().size(), 7);
}

}  // namespace
}  // namespace penrook
