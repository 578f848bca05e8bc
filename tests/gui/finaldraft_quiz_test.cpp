// The quiz components that the review window declares.
#include <gtest/gtest.h>

#include "finaldraft/quiz.h"
#include "gui/app_test_support.h"

namespace penrook {
namespace {

TEST(FinalDraftQuiz, AnswerButtonTellsWhetherItsAnswerIsCorrect) {
  testing::CapturedMessages messages;
  AnswerButton button;
  EXPECT_EQ(button.size(), QSize(120, 36));
  EXPECT_EQ(button.QuizButton()->text(), "Button");
  EXPECT_EQ(button.QuizButton()->geometry(), QRect(0, 7, 120, 20));
  // A click while CorrectAnswer is still false gives "Wrong!", and the click after it is set gives
  // "Correct!". The captured messages must hold exactly these two, in this order.
  button.QuizButton()->click();
  button.setButtonCaption("Paris");
  // Each caption replaces the one before it, so the later "Rome" is what the button shows.
  button.setButtonCaption("Rome");
  EXPECT_EQ(button.QuizButton()->text(), "Rome");
  button.CorrectAnswer = true;
  button.QuizButton()->click();
  EXPECT_EQ(messages.texts, QStringList({"Wrong!", "Correct!"}));
}

TEST(FinalDraftQuiz, NewProblemIsEmpty) {
  const Problem problem;
  EXPECT_TRUE(problem.Question.isEmpty());
  // Type is cast to an integer so that its zero value can be checked without naming an enumerator.
  EXPECT_EQ(static_cast<std::int64_t>(problem.Type), 0);
  EXPECT_FALSE(problem.TrueFalseCorrectAnswer);
  EXPECT_EQ(problem.MultipleChoiceCorrectAnswer, 0);
  EXPECT_TRUE(problem.MultipleChoices.empty());
}

}  // namespace
}  // namespace penrook
