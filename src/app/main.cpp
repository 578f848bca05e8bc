#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Penrook V22.1");
  window.resize(1258, 620);
  window.show();
  return app.exec();
}
