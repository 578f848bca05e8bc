#include <QGuiApplication>

#include "app/penrook.h"

int main(int argc, char** argv) {
  // High-resolution displays: scale by the screen's exact factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  penrook::Penrook app(argc, argv);
  app.startUp();
  return app.exec();
}
