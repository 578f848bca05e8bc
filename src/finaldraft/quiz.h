// Components for questions with a right answer: a button that tells the
// writer whether the answer it stands for is correct, and one question with
// its correct answer. The review window declares arrays of both; nothing in
// this version fills them.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace penrook {

// A container of one push button, placed inside a host window.
class AnswerButton : public QWidget {
  Q_OBJECT

 public:
  explicit AnswerButton(QWidget* host = nullptr);

  // Sets the button's caption (it cannot be read back through this).
  void setButtonCaption(const QString& caption);
  // Whether the answer this button stands for is the correct one.
  bool CorrectAnswer = false;

  QPushButton* QuizButton() const { return quizButton_; }

 private:
  // The writer pressed the button: "Correct!" or "Wrong!".
  void QuizButton_Action();

  QPushButton* quizButton_ = nullptr;
};

// One question with its correct answer.
struct Problem {
  // The kinds of question; this version names none.
  enum class ProblemType : std::int64_t {};

  QString Question;
  ProblemType Type{0};
  bool TrueFalseCorrectAnswer = false;
  std::int64_t MultipleChoiceCorrectAnswer = 0;
  std::vector<QString> MultipleChoices;
};

}  // namespace penrook
