// Every check of Penrook. Each is defined in its own file under src/checks/.
#pragma once

#include "engine.h"

namespace penrook {

// Sentence checks
void SentenceLength(Engine& e);
void PoorlyStructured(Engine& e);
void SentenceStarter(Engine& e);
void Contractions(Engine& e);
void SymbolsIssues(Engine& e);
void ChoppySentences(Engine& e);
void QuestionMarkIssues(Engine& e);

// Paragraph and transition checks
void ParagraphEndings(Engine& e);
void ParagraphLength(Engine& e);
void DoubleTransitionals(Engine& e);
void TopicSentence(Engine& e);
void FakeTransitionals(Engine& e);
void LonelyTransitionals(Engine& e);

// Argument, referencing and number checks
void Synthesis(Engine& e);
void ReferencingIssues1(Engine& e);
void ReferencingIssues2(Engine& e);
void CounterArgument(Engine& e);
void NumbersIssue(Engine& e);

// Word-choice checks
void WhichVsThat(Engine& e);
void ThisIssue(Engine& e);
void MayVsMightHave(Engine& e);
void FakeFriend(Engine& e);
void InclusiveTerms(Engine& e);

}  // namespace penrook
