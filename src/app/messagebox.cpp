#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace penrook {

namespace {

void ShowModal(const QString& text) {
  QWidget* front = QApplication::activeWindow();
  QMessageBox box(front);
  box.setText(text);
  box.setTextFormat(Qt::PlainText);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  // The keyboard goes back to the window in front, also where no window
  // manager hands it back.
  if (front != nullptr) front->activateWindow();
}

MessagePresenter& Presenter() {
  static MessagePresenter presenter;
  return presenter;
}

}  // namespace

void MessageBox(const QString& text) {
  if (Presenter()) {
    Presenter()(text);
  } else {
    ShowModal(text);
  }
}

MessagePresenter SetMessagePresenter(MessagePresenter presenter) {
  MessagePresenter previous = Presenter();
  Presenter() = std::move(presenter);
  return previous;
}

}  // namespace penrook
