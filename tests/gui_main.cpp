#include <gtest/gtest.h>

#include "app/penrook.h"
#include "engine/wordlists.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The program's own application object, with its menu handlers registered,
  // so that menu commands reach the same handlers as in the program.
  penrook::Penrook app(argc, argv);
  app.addMenuHandlers();
  testing::InitGoogleTest(&argc, argv);
  penrook::SetResourcesDir(PENROOK_RESOURCES_DIR);
  return RUN_ALL_TESTS();
}
