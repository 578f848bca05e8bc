#include <gtest/gtest.h>

#include <QTimer>

#include "app/penrook.h"
#include "engine/wordlists.h"
#include "finaldraft/finaldraftwindow.h"

namespace {

// A test that closes the program's main window asks the application to quit;
// with no main event loop running, that request would make every later event
// loop (dialogs, menus, waits) return at once. Each test starts with the
// request answered by a brief run of the main event loop.
class QuitRequestReset : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The program's own application object, with its menu handlers registered,
  // so that menu commands reach the same handlers as in the program.
  penrook::Penrook app(argc, argv);
  app.addMenuHandlers();
  // The review window's hooks, as the program installs them at start-up, so
  // that the runs open and end reviews as in the program.
  penrook::InstallFinalDraftHooks();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new QuitRequestReset);
  penrook::SetResourcesDir(PENROOK_RESOURCES_DIR);
  return RUN_ALL_TESTS();
}
