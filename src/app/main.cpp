#include <QApplication>

#include "mainwindow/window1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  penrook::Window1::instance()->show();
  return app.exec();
}
