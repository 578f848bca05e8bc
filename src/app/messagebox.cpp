#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace penrook {

namespace {

void ShowModal(const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setText(text);
  box.setTextFormat(Qt::PlainText);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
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
