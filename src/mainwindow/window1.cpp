#include "window1.h"

#include <QPointer>

namespace penrook {

namespace {
QPointer<Window1> gWindow1;
}

Window1* Window1::instance() {
  if (!gWindow1) gWindow1 = new Window1();
  return gWindow1;
}

Window1::Window1() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Penrook V22.1");
  resize(1258, 620);
}

Window1::~Window1() = default;

}  // namespace penrook
