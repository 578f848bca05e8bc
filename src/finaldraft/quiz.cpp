/*
 * Builds a transparent 120 by 36 container holding one push button, and answers each press with a
 * message chosen by CorrectAnswer.
 */
#include "quiz.h"

#include "app/messagebox.h"

namespace penrook {

AnswerButton::AnswerButton(QWidget* host) : QWidget(host) {
  // The container: transparent, without a focus of its own.
  resize(120, 36);
  move(0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);

  quizButton_ = new QPushButton(QStringLiteral("Button"), this);
  quizButton_->setObjectName(QStringLiteral("QuizButton"));
  quizButton_->setGeometry(0, 7, 120, 20);
  // With both flags off, Return in the host window never presses this button.
  quizButton_->setAutoDefault(false);
  quizButton_->setDefault(false);
  connect(quizButton_, &QPushButton::clicked, this, [this] { QuizButton_Action(); });
}

void AnswerButton::setButtonCaption(const QString& caption) { quizButton_->setText(caption); }

void AnswerButton::QuizButton_Action() {
  // CorrectAnswer is read at each press, so setting it after construction still takes effect.
  MessageBox(CorrectAnswer ? QStringLiteral("Correct!") : QStringLiteral("Wrong!"));
}

}  // namespace penrook
