// A review through the whole result list: the responses, the comment box,
// Submit stepping through the entries and the final report on the clipboard.
#include <QTest>

#include "gui/finaldraft_fixture.h"

namespace penrook {
namespace {

const QString kNoChange =
    "This issue doesn't need any changes because I think the identified issues are good as they are.";
const QString kUnsure = "This issue may need some changes, but I am unsure as to how to make those changes.";
const QString kNotRelevant = "This issue is not relevant to my paper.";

const std::vector<Text> kEntries = {
    U"~Penrook: Long Paragraph~\n\nParagraph 1 has 310 words.",
    U"~Penrook: Sentence Length~\n\n1. Dr..| Smith wrote a very long sentence.\n\n",
    U"~Penrook: Numbers~\n\nWrite \u201Cfive\u201D for 5.",
};

TEST_F(FinalDraftTest, ReviewOfThreeEntriesEndsInTheReportOnTheClipboard) {
  FinalDraftWindow* review = OpenReview(kEntries);
  w->marker()->setText("untouched");
  w->NextButton()->setEnabled(true);
  const QString entry0 = " Penrook: Long Paragraph \n\nParagraph 1 has 310 words.";
  ASSERT_EQ(Pane(), entry0);

  // Entry 0: a fixed response, then another one: the block is replaced.
  review->RadioButton1()->click();
  EXPECT_EQ(Content(), Block(entry0, kNoChange));
  EXPECT_TRUE(review->SubmitButton()->isEnabled());
  EXPECT_TRUE(review->OtherCommentResponse()->isHidden());
  review->RadioButton2()->click();
  EXPECT_FALSE(review->RadioButton1()->isChecked());
  EXPECT_EQ(Content(), Block(entry0, kUnsure));
  const QString answer0 = Content();
  review->SubmitButton()->click();

  // Entry 1 as the paper reads (the protected period turned back), header
  // bold, its name in the label.
  const QString entry1 = " Penrook: Sentence Length \n\n1. Dr. Smith wrote a very long sentence.\n\n";
  EXPECT_EQ(w->engine().resultsIndex, 1);
  EXPECT_EQ(Pane(), entry1);
  EXPECT_EQ(BoldCharacters(w->outputtext()), "Penrook: Sentence Length ");
  EXPECT_EQ(review->Label1()->text(), " Sentence Length");
  EXPECT_EQ(review->Label1()->font().pointSize(), 18);
  EXPECT_TRUE(review->Label1()->font().bold());
  EXPECT_EQ(Content(), entry1);
  ExpectNoResponse();
  EXPECT_EQ(Result(), Record(answer0));
  // The position label and the buttons of the main window stay as they were.
  EXPECT_EQ(w->marker()->text(), "untouched");
  EXPECT_TRUE(w->NextButton()->isEnabled());
  EXPECT_FALSE(w->PreviousBtn()->isEnabled());

  // Entry 1: a fixed response, then the writer adds to the content; Submit
  // records the content as it stands.
  review->RadioButton3()->click();
  EXPECT_EQ(Content(), Block(entry1, kNotRelevant));
  review->FinalDraftContent()->moveCursor(QTextCursor::End);
  QTest::keyClicks(review->FinalDraftContent(), "Mended.");
  const QString answer1 = Block(entry1, kNotRelevant) + "Mended.";
  EXPECT_EQ(Content(), answer1);
  // The writer's cursor stands in the pane's bold header: the next entry
  // takes none of its bold.
  QTextCursor inHeader = w->outputtext()->textCursor();
  inHeader.setPosition(3);
  w->outputtext()->setTextCursor(inHeader);
  review->SubmitButton()->click();
  EXPECT_EQ(w->engine().resultsIndex, 2);
  EXPECT_EQ(BoldCharacters(w->outputtext()), "Penrook: Numbers ");
  EXPECT_EQ(review->Label1()->text(), " Numbers");

  // Entry 2: "Other" with a comment holding a "~".
  const QString entry2 = Pane();
  review->RadioButton4()->click();
  EXPECT_TRUE(review->OtherCommentResponse()->isVisible());
  EXPECT_TRUE(review->OtherCommentResponse()->isEnabled());
  EXPECT_EQ(review->OtherCommentResponse()->toPlainText(), " ");
  EXPECT_EQ(Content(), entry2 + "\n\nStudent Response\n\n\n\n");
  QTest::keyClicks(review->OtherCommentResponse(), "5 is ~ fine");
  EXPECT_EQ(Content(), Block(entry2, " 5 is ~ fine"));
  const QString answer2 = Content();
  review->SubmitButton()->click();

  // The report: in the content area with "FINAL DRAFT " bold at 16 points, at
  // its top, on the clipboard without any "~", and the answers emptied.
  QString expected = Report({answer0, answer1, answer2});
  expected.replace('~', ' ');
  EXPECT_EQ(Clipboard(), expected);
  EXPECT_EQ(Content(), expected);
  EXPECT_FALSE(Clipboard().contains('~'));
  EXPECT_EQ(Clipboard().section('\n', 0, 0).size(), 198);
  QTextCursor cursor(review->FinalDraftContent()->document());
  cursor.setPosition(115);
  EXPECT_EQ(cursor.charFormat().fontPointSize(), 16);
  EXPECT_EQ(BoldCharacters(review->FinalDraftContent()), "FINAL DRAFT ");
  EXPECT_EQ(review->FinalDraftContent()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(Result().isEmpty());
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Note that the report has already been automatically saved to your clipboard.");
  ExpectNoResponse();
  // The main window still shows the last entry; the review stays open.
  EXPECT_EQ(w->engine().resultsIndex, 2);
  EXPECT_EQ(Pane(), entry2);
  EXPECT_EQ(review->Label1()->text(), " Numbers");
  EXPECT_TRUE(review->isVisible());

  // Answering the last entry again builds a report of that answer alone; a
  // cursor left in the report's header lends the response block none of its
  // bold or size.
  QTextCursor inTitle = review->FinalDraftContent()->textCursor();
  inTitle.setPosition(114);
  inTitle.setPosition(120, QTextCursor::KeepAnchor);
  review->FinalDraftContent()->setTextCursor(inTitle);
  review->RadioButton1()->click();
  EXPECT_TRUE(BoldCharacters(review->FinalDraftContent()).isEmpty());
  inTitle.setPosition(3);
  EXPECT_NE(inTitle.charFormat().fontPointSize(), 16);
  review->SubmitButton()->click();
  EXPECT_EQ(Clipboard(), Report({Block(entry2, kNoChange)}));
}

TEST_F(FinalDraftTest, ResponsesRebuildTheBlockFromTheResultsPane) {
  FinalDraftWindow* review = OpenReview({kEntries[0], kEntries[1]});
  QPlainTextEdit* comment = review->OtherCommentResponse();

  // The content follows the comment, also when the writer deletes it all.
  review->RadioButton4()->click();
  QTest::keyClicks(comment, "mine");
  EXPECT_EQ(Content(), Block(Pane(), " mine"));
  comment->setPlainText(QString());
  EXPECT_EQ(Content(), Block(Pane(), ""));

  // A fixed response hides the comment box and keeps its text; "Other" again
  // sets it back to one blank.
  review->RadioButton1()->click();
  EXPECT_TRUE(comment->isHidden());
  EXPECT_FALSE(comment->isEnabled());
  QTest::keyClicks(comment, "x");  // a hidden, disabled box takes nothing
  EXPECT_EQ(Content(), Block(Pane(), kNoChange));
  review->RadioButton4()->click();
  EXPECT_EQ(comment->toPlainText(), " ");

  // A fixed response brings the end of a long block into view; a change of
  // the comment leaves the scroll position where it is.
  QString longPane;
  for (int i = 1; i <= 80; ++i) longPane += QStringLiteral("%1. A sentence.\n\n").arg(i);
  w->outputtext()->setPlainText(longPane);
  review->RadioButton1()->click();
  QScrollBar* bar = review->FinalDraftContent()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());
  review->RadioButton4()->click();
  bar->setValue(3);
  QTest::keyClicks(comment, "z");
  EXPECT_EQ(Content(), Block(longPane, " z"));
  EXPECT_EQ(bar->value(), 3);

  // Whatever the results pane holds now opens the block.
  w->setResultsText(U"No issues identified.");
  review->RadioButton3()->click();
  EXPECT_EQ(Content(), Block("No issues identified.", kNotRelevant));
  // The caption as it reads at the moment of the choice.
  review->RadioButton2()->setText("Changed caption");
  review->RadioButton2()->click();
  EXPECT_EQ(Content(), Block("No issues identified.", "Changed caption"));
}

TEST_F(FinalDraftTest, ADeletedCommentIsNotRecorded) {
  FinalDraftWindow* review = OpenReview({kEntries[0], kEntries[1]});
  QPlainTextEdit* comment = review->OtherCommentResponse();
  review->RadioButton4()->click();
  ASSERT_TRUE(testing::BringToFront(review));
  comment->setFocus();
  QTest::keyClicks(comment, "I disagree");
  comment->selectAll();
  QTest::keyClick(comment, Qt::Key_Backspace);
  ASSERT_TRUE(comment->toPlainText().isEmpty());
  const QString pane = Pane();
  review->SubmitButton()->click();
  EXPECT_EQ(Result(), Record(Block(pane, "")));
  EXPECT_FALSE(Result().contains("disagree"));
}

TEST_F(FinalDraftTest, AnswersOfAnEmptyOrNoIssuesPaneAreNotRecorded) {
  for (const Text& pane : {Text(), Text(U"No issues identified")}) {
    FinalDraftWindow* review = OpenReview({kEntries[0], kEntries[1]});
    w->setResultsText(pane);
    review->RadioButton1()->click();
    review->SubmitButton()->click();
    EXPECT_TRUE(Result().isEmpty());
    // An empty pane sends the review back to the first entry.
    EXPECT_EQ(w->engine().resultsIndex, pane.empty() ? 0 : 1);
    CloseReview();
  }
}

}  // namespace
}  // namespace penrook
