#include <gtest/gtest.h>

#include <QApplication>

#include "engine/wordlists.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  penrook::SetResourcesDir(PENROOK_RESOURCES_DIR);
  return RUN_ALL_TESTS();
}
