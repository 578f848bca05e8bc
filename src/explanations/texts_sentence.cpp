// Explanations of the sentence checks: sentence starters, overly complex
// sentences, sentence length, choppy sentences, symbols, contractions, and
// the quotation-mark text that no menu item reaches.
#include "explanations/explanation.h"

namespace penrook {

namespace {

Explanation SentenceStarters() {
  // Nine starters are listed, each in its own block carrying 2: Also, And, Because, But, Or, Nor,
  // So, Yet and Well. Only the entry for Well has no example sentence.
  return {
      .item = "SentenceStartE",
      .title = U"Sentence Starter Issues",
      .header = U"\u201CSENTENCE STARTER ISSUES\u201D",
      .headerFind = HeaderFind::Exact,
      .blocks = {
          {U"\u201CSENTENCE STARTER ISSUES\u201D", 2},
          {U"A \u2018Sentence Starter Issue\u2019 refers to a sentence that opens with a word that joins ideas.", 2},
          {U"The clauses of a sentence are joined by conjunctions: coordinating conjunctions such as \u2018and\u2019 "
           U"and \u2018but\u2019, and subordinating conjunctions such as \u2018because\u2019 and \u2018although\u2019.",
           1},
          {U"Although these words do sometimes open a sentence in speech, they never need to start a sentence in a "
           U"paper, and most instructors discourage it: their place is between the ideas they join.",
           2},
          {U"There are many other examples of questionable starters, such as the word \u2018well\u2019, which is "
           U"common in speech but not in writing.",
           2},
          {U"In the list below, each starter is given with a short piece of advice and an example.", 2},
          {U"Also: Move 'also' away from the start of the sentence. (e.g., \"Drought is also a problem ... \")", 2},
          {U"And: 'And' joins sentences; it does not start them. (e.g., \"Farmers cleared the forest, and the soil "
           U"soon washed away.\")",
           2},
          {U"Because: 'Because' usually joins sentences. (e.g., \"Crop yields fell because the soil had lost its "
           U"nutrients.\")",
           2},
          {U"But:  'But' joins sentences; it does not start them. (e.g., \"The policy reduced waste, but it raised "
           U"costs for small farms.\")",
           2},
          {U"Or: 'Or' joins sentences; it does not start them. (e.g., \"Towns can recycle their waste, or they can "
           U"pay to bury it in landfill.\")",
           2},
          {U"Nor:  'Nor' joins sentences; it does not start them. (e.g., \"The plan did not cut costs, nor did it "
           U"reduce waste.\")",
           2},
          {U"So:   'So' joins sentences; it does not start them. (e.g., \"The river flooded twice, so the town "
           U"built a new levee.\")",
           2},
          {U"Yet: 'Yet' joins sentences; it does not start them. (e.g., \"Solar panels are cheaper than ever, yet "
           U"few homes use them.\")",
           2},
          {U"Well: 'Well' belongs to speech; in writing, no word is needed in its place.", 2},
      },
  };
}

// Builds the explanation for PoorlyE, which is matched with HeaderFind::Exact. The three long
// examples mark each joining word in capitals. The first has 7 (THAT, BECAUSE, AND, BUT, THAT,
// AND, BECAUSE), the second has 4 (all AND) and the third has 5 (THAT, WHICH, BECAUSE, THAT, BUT).
Explanation OverlyComplexSentences() {
  // The rewrites follow the examples in the same 1/ to 3/ order, so adding an example means adding
  // its rewrite at the same position. The last example and the line introducing the rewrites both
  // carry 3, and the final rewrite carries 4.
  return {
      .item = "PoorlyE",
      .title = U"Overly-Complex Sentences",
      .header = U"\u201COVERLY-COMPLEX SENTENCES\u201D",
      .headerFind = HeaderFind::Exact,
      .blocks = {
          {U"\u201COVERLY-COMPLEX SENTENCES\u201D", 2},
          {U"A sentence is a single coherent thought, expressed in words.", 1},
          {U"It is vital that sentences are coherent, so that readers can process them easily.", 1},
          {U"Complex sentences are not easy to follow and distract readers from your ideas.", 2},
          {U"Sentences are commonly around 15 words long, although many are longer. When a sentence is much "
           U"longer than this, check it to see whether it has become overly complex and hard to follow.",
           2},
          {U"Words like \u2018and,\u2019 \u2018but,\u2019 \u2018because,\u2019 \u2018that\u2019 and "
           U"\u2018which\u2019 join ideas within a sentence. They are useful words: they show how one idea relates "
           U"to the next. However, when a sentence uses the same joining word again and again, or uses many "
           U"different ones, the ideas pile up and the reader loses track of the main point.",
           2},
          {U"Sometimes, sentences need to be split up into shorter ones. ", 1},
          {U"Trying to keep most of your sentences at a similar length also makes your writing easier to read.", 2},
          {U"Some examples of overly-complex Sentences are given below; each of them overuses joining words.", 2},
          {U"1/ The council said THAT the new bridge was needed BECAUSE traffic had doubled AND the old bridge "
           U"was unsafe, BUT the funding THAT was promised never arrived, AND the plan was delayed BECAUSE of "
           U"the cost.",
           2},
          {U"2/ Farmers cleared the forest AND planted maize AND beans, AND the soil soon lost its nutrients AND "
           U"washed away in the rains.",
           2},
          {U"3/ The report shows THAT the program worked, WHICH surprised the critics BECAUSE they had argued "
           U"THAT students would not attend, BUT attendance rose.",
           3},
          {U"The sentences above can be broken down into shorter sentences:", 3},
          {U"1/ The council said the new bridge was needed. Traffic had doubled and the old bridge was unsafe. "
           U"However, the promised funding never arrived, so the plan was delayed.",
           2},
          {U"2/ Farmers cleared the forest to plant maize and beans. The soil soon lost its nutrients and washed "
           U"away in the rains.",
           2},
          {U"3/ The report shows the program worked. This result surprised the critics. They had argued that "
           U"students would not attend, but attendance rose.",
           4},
      },
  };
}

// Builds the explanation for SentenceLengthE, with headerOneMore set and no sub-headings. The
// figures 15 and 51 are plain wording inside a block, so editing them changes only the text shown.
Explanation SentenceLength() {
  // The last block carries 0, the only zero in this explanation; every other block carries 1 or 2.
  return {
      .item = "SentenceLengthE",
      .title = U"Sentence Length",
      .header = U"\u201CSENTENCE LENGTH\u201D",
      .headerOneMore = true,
      .blocks = {
          {U"\u201CSENTENCE LENGTH\u201D ", 2},
          {U"A sentence is a single coherent thought, expressed in words. ", 2},
          {U"Sentences are commonly around 15 words long, and Penrook lists every sentence of more than 51 words. "
           U"Check your paper for sentences that are too long or too short. ",
           1},
          {U"When sentences are too long, readers find them hard to process. ", 1},
          {U"When sentences are too short, they sound choppy and can seem to start a new topic. ", 2},
          {U"Words like \u2018and,\u2019 \u2018but,\u2019 \u2018because,\u2019 \u2018which\u2019 and "
           U"\u2018that\u2019 join ideas within a sentence, and Penrook counts them as possible wandering points. "
           U"They are useful words: they show how one idea relates to the next. However, a long sentence with "
           U"many of them tends to wander from idea to idea, and the reader loses track of the main point.",
           2},
          {U"Sometimes, sentences need to be split up, and sometimes short sentences are better joined together. "
           U"Either way, trying to keep most of your sentences at a similar length makes your writing easier to "
           U"read.",
           0},
      },
  };
}

// Builds the explanation for ExplanationsChoppySentences, with no headerFind and no sub-headings.
// The "three or more" threshold in the blocks is wording only.
Explanation ChoppySentences() {
  // The five repair questions are numbered 1/ to 5/. The first four carry 1 and the fifth carries
  // 2, which closes the list before the final note.
  return {
      .item = "ExplanationsChoppySentences",
      .title = U"Choppy Sentences",
      .header = U"\u201CCHOPPY SENTENCES\u201D",
      .blocks = {
          {U"\u201CCHOPPY SENTENCES\u201D", 2},
          {U"A choppy sentence sounds a lot like a topic sentence: it is short and seems to introduce a new idea. "
           U"However, it stands in the middle of a paragraph. So why would a paragraph need a second topic "
           U"sentence? ",
           2},
          {U"Choppy sentences are short sentences. They show no obvious sign of cohesion (such as a transitional, "
           U"a joining word or a comma) or of referencing.",
           2},
          {U"If you have several examples of choppy sentences in your paper, at least one of them probably needs "
           U"reconsidering. Penrook lists them only when your paper has three or more.",
           2},
          {U"To repair choppy sentences, you can consider these five questions:", 2},
          {U"1/ Does the sentence need a transitional (e.g., In addition, However, For example, etc.)? ", 1},
          {U"2/ Would the sentence be better joined to the sentence before it or the sentence after it? ", 1},
          {U"3/ Does the sentence need development? ", 1},
          {U"4/ Is the sentence a new topic that should start a new paragraph of its own?", 1},
          {U"5/ Could the sentences around it take in its information instead?", 2},
          {U"Note that some short sentences work well: a short sentence can give emphasis or a moment of pause "
           U"after a long one. The writer decides whether each short sentence earns its place.",
           2},
      },
  };
}

// Builds the explanation for SymbolE, with headerOneMore and four sub-headings, each of which also
// begins a block below. "Colons:" also occurs inside "Semi-Colons:", which comes earlier in the
// text. "Colons:" is the only sub-heading set with lineEndAnchored instead of oneMore.
Explanation Symbols() {
  // The colon examples give each version a curly-quoted label and a ">" before the sentence. The
  // first two example blocks carry 1, and the "Best" one carries 2 to close the colon passage.
  return {
      .item = "SymbolE",
      .title = U"Symbol Issues",
      .header = U"\u201CSYMBOLS\u201D",
      .headerOneMore = true,
      .subHeadings = {{.heading = U"Semi-Colons:", .oneMore = true},
                      {.heading = U"Colons:", .lineEndAnchored = true},
                      {.heading = U"Ampersand (&):", .oneMore = true},
                      {.heading = U"Percent Sign (%):", .oneMore = true}},
      .blocks = {
          {U"\u201CSYMBOLS\u201D", 2},
          {U"Semi-Colons:", 1},
          {U"This piece of punctuation is very often used wrongly.", 1},
          {U"In almost every case, a full stop is a better choice than a semicolon.", 2},
          {U"The APA style guide gives one firm rule: several references inside one pair of parentheses are "
           U"separated by semicolons, for example (Brown, 2015; Ngata & Ross, 2018; Okafor et al., 2021).",
           2},
          {U"A semicolon may also stand before some transitionals, such as \u2018however\u2019 or "
           U"\u2018therefore\u2019, which then take a comma after them. Even so, a full stop is still the best "
           U"choice in a paper.",
           1},
          {U"The general rule, then, is to avoid semicolons.", 2},
          {U"Colons:", 1},
          {U"A colon can be used at times, but it is never required: a sentence can always do without one.", 1},
          {U"A colon may introduce a list of three or more items, but the words before it must form a complete "
           U"sentence.",
           1},
          {U"\u2018Bad\u2019 example > \u201CWe visited: Paris, Rome and Madrid.\u201D", 1},
          {U"\u2018Correct\u2019 example > \u201CWe visited three cities: Paris, Rome and Madrid.\u201D", 1},
          {U"\u2018Best\u2019 example > \u201CWe visited Paris, Rome and Madrid.\u201D", 2},
          {U"Ampersand (&):", 1},
          {U"The ampersand is used only in citations in parentheses and in the reference list; elsewhere, "
           U"write \u2018and\u2019.",
           2},
          {U"Percent Sign (%): ", 1},
          {U"Use the sign only with figures of 10 or more: 25%, but five percent.", 1},
          {U"Leave no space before the sign: 25%, not 25 %.", 1},
          {U"The sign follows the figure and never precedes it.", 1},
      },
  };
}

Explanation Contractions() {
  // The explanation has four blocks, each carrying 2, and sets neither headerFind nor
  // sub-headings.
  return {
      .item = "AbbreviationsE",
      .title = U"Contractions",
      .header = U"\u201CCONTRACTIONS\u201D",
      .blocks = {
          {U"\u201CCONTRACTIONS\u201D", 2},
          {U"Contractions are words such as \u2018don\u2019t,\u2019 \u2018it\u2019s,\u2019 \u2018couldn\u2019t\u2019 "
           U"and \u2018we\u2019ve.\u2019",
           2},
          {U"Contractions belong to speech and informal writing; in a formal paper, write the words out in full.", 2},
          {U"Contractions within quoted works are not changed.", 2},
      },
  };
}

// Builds the explanation for QuestionME with HeaderFind::NoBold. Unlike every other explanation in
// these two files, it sets no header field. Its first block is plain text rather than a
// curly-quoted, capitalised header.
Explanation QuotationMarks() {
  // The middle block carries 0 and the last carries 4.
  return {
      .item = "QuestionME",
      .title = U"Question Mark Issues",
      .headerFind = HeaderFind::NoBold,
      .blocks = {
          {U"Penrook: 'Quotation Mark' Issue ", 2},
          {U"The following sentence (or sentences) contain POSSIBLE problems with the positioning of punctuation "
           U"and quotation marks. ",
           0},
          {U"These sentences may well be correct. However, under a style guide from the United States, the order "
           U"of punctuation is an issue. ",
           4},
      },
  };
}

}  // namespace

// Builds fresh copies of all seven sentence explanations on each call and returns them in a fixed
// order. QuotationMarks is built and returned here like the others.
std::vector<Explanation> SentenceExplanations() {
  return {SentenceStarters(), OverlyComplexSentences(), SentenceLength(), ChoppySentences(),
          Symbols(),          Contractions(),           QuotationMarks()};
}

}  // namespace penrook
