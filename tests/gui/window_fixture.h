// A fresh main window for each test, shown on the offscreen platform, with
// message boxes collected instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#include "app/messagebox.h"
#include "mainwindow/canvases.h"
#include "app/qtext.h"
#include "mainwindow/window1.h"

namespace penrook {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousPresenter_ = SetMessagePresenter([this](const QString& text) { messages.push_back(text); });
    w = Window1::instance();
    w->show();
    Settle();
  }

  void TearDown() override {
    delete w.data();
    SetMessagePresenter(previousPresenter_);
  }

  static void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }

  void SetPaper(const QString& text) { w->inputtext()->setPlainText(text); }
  QString Pane() const { return w->outputtext()->toPlainText(); }
  bool Invoke(const char* item, int index = 1) { return w->commands().invoke(QString::fromLatin1(item), index); }
  QPushButton* Button(const char* name) const { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
  int Page() const { return w->TabPanel1()->currentIndex(); }
  bool ResultsOnShow() const { return w->outputtext()->isVisible() && !w->inputtext()->isVisible(); }
  bool InputOnShow() const { return w->inputtext()->isVisible() && !w->outputtext()->isVisible(); }

  // The characters of a text area that are set bold, in order.
  static QString BoldCharacters(QPlainTextEdit* area) {
    QString bold;
    const QString text = area->toPlainText();
    QTextCursor cursor(area->document());
    for (int i = 0; i < text.size(); ++i) {
      if (text[i] == QLatin1Char('\n')) continue;  // block ends carry no character format
      cursor.setPosition(i + 1);
      if (cursor.charFormat().fontWeight() == QFont::Bold) bold += text[i];
    }
    return bold;
  }

  QPointer<Window1> w;
  std::vector<QString> messages;

 private:
  MessagePresenter previousPresenter_;
};

}  // namespace penrook
