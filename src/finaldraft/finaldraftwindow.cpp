#include "finaldraftwindow.h"

#include <QPointer>
#include <QVBoxLayout>

namespace penrook {

namespace {
QPointer<FinalDraftWindow> gFinalDraftWindow;
}

FinalDraftWindow* FinalDraftWindow::instance() {
  if (!gFinalDraftWindow) gFinalDraftWindow = new FinalDraftWindow();
  return gFinalDraftWindow;
}

bool FinalDraftWindow::exists() { return !gFinalDraftWindow.isNull(); }

FinalDraftWindow::FinalDraftWindow() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Final Draft Evaluation");
  auto* layout = new QVBoxLayout(this);
  label1_ = new QLabel("Name of algorithm to be displayed", this);
  label1_->setObjectName("Label1");
  label1_->setTextFormat(Qt::PlainText);
  content_ = new QPlainTextEdit(this);
  content_->setObjectName("FinalDraftContent");
  layout->addWidget(label1_);
  layout->addWidget(content_);
}

}  // namespace penrook
