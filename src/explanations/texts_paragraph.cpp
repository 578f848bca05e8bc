// Explanations of the paragraph checks: paragraph length, topic sentences and
// paragraph endings.
#include "explanations/explanation.h"

namespace penrook {

namespace {

// Builds the explanation for the item ParagraphLengthE as one aggregate value. Its only
// sub-heading, "Paragraph Structure", is set with oneMore and is also the exact text of a block
// further down, so the two strings should be edited together. Long passages are split across
// blocks in the middle of sentences. Each block that breaks off mid-sentence ends with a space and
// carries 1, the block that closes a passage carries 2, and the final block carries 3. Keep that
// trailing space when re-splitting a passage. The figure 15 appears only as wording in two blocks,
// so editing it changes only the text shown.
Explanation ParagraphLength() {
  // Designated initializers must name the members of Explanation in their declaration order, so a
  // newly used field has to go in at the position its declaration holds. Members left out, such as
  // headerFind here, take their default member initializer, or are value-initialized if they have
  // none. Each entry in blocks is a braced pair of a string and an integer.
  return {
      .item = "ParagraphLengthE",
      .title = U"Paragraph Length",
      .header = U"\u201CPARAGRAPH LENGTH\u201D",
      .subHeadings = {{.heading = U"Paragraph Structure", .oneMore = true}},
      .blocks = {
          {U"\u201CPARAGRAPH LENGTH\u201D ", 2},
          {U"A \u2018paragraph\u2019 is a single discussion of one topic: it introduces the topic, develops it and "
           U"closes it. ",
           1},
          {U"A very long paragraph usually discusses more than one topic, or one topic in too much detail, so ", 1},
          {U"Penrook lists every paragraph of 15 sentences or more. Such a paragraph calls for restructuring.", 2},
          {U"Paragraph Structure", 2},
          {U"Typically, a well-formed paragraph begins with a topic sentence: a short, clear sentence that tells ", 1},
          {U"the reader what the paragraph is about. The topic sentence is short because its only job is to ", 1},
          {U"introduce the topic; the details come later. A reader who meets a long, complicated first sentence ", 1},
          {U"struggles to see where the paragraph is going.", 2},
          {U"Some paragraphs have a \u2018clarification sentence\u2019 in second place. It often opens with a "
           U"transitional ",
           1},
          {U"such as \u2018That is,\u2019 \u2018More specifically,\u2019 or \u2018In particular,\u2019 and it "
           U"explains the topic sentence more ",
           1},
          {U"fully. For this reason, the clarification sentence is usually longer than the topic sentence that ", 1},
          {U"comes before it.", 2},
          {U"The body sentences of a paragraph are its support sentences.", 1},
          {U"They provide evidence for the topic: facts, figures, examples and the findings of other writers.", 1},
          {U"Support sentences that use the work of other writers need references.", 1},
          {U"Transitionals such as \u2018For example,\u2019 \u2018In addition\u2019 and \u2018However\u2019 show how "
           U"each support sentence relates to the one before it.",
           1},
          {U"No transitional should be used twice in the same paragraph.", 2},
          {U"Using similar transitionals (for example, \u2018In addition\u2019 and then \u2018Furthermore\u2019) is "
           U"often a sign that ",
           1},
          {U"the paragraph is trying to cover too much. When a paragraph needs two transitionals of the same ", 1},
          {U"kind, it is probably too detailed for one topic and can be split into two paragraphs.", 2},
          {U"A paragraph often ends with a paragraph ending sentence (PES). The PES closes the discussion of ", 1},
          {U"the topic, for example by concluding, summarizing, predicting, speculating or recommending. See ", 1},
          {U"\u2018Paragraph Endings\u2019 in the Explanations menu for more information.", 2},
          {U"Paragraphs are typically three to five sentences long, and rarely more than eight or nine. A ", 1},
          {U"paragraph of more than 15 sentences is very likely to hold more than one topic. In such a ", 1},
          {U"paragraph, the reader can lose sight of the topic sentence, and the point of the paragraph ", 1},
          {U"becomes unclear. Long paragraphs also make a page look dense and difficult, so readers approach ", 1},
          {U"them with less confidence.", 2},
          {U"Writers should check the first and last sentence of each long paragraph. Both should be about ", 1},
          {U"one and the same topic, and the last sentence should not simply repeat the first. If the first ", 1},
          {U"and last sentences discuss different topics, the paragraph has probably drifted from one topic ", 1},
          {U"to another, and the place where it drifted is a good place to start a new paragraph.", 2},
          {U"Shorter paragraphs (three to five sentences) are easier to read, to organize and to follow, so ", 1},
          {U"when in doubt, prefer two shorter paragraphs to one long one.", 3},
      },
  };
}

// The worked example: three first sentences of a paragraph and the counts of
// their words, which the text states.
const Text kExample1 =
    U"Solar energy has become far cheaper over the last decade, and many governments now offer generous subsidies "
    U"to households that install rooftop panels.";
// The example has seven words when counted as space-separated tokens with punctuation attached, so
// "However," is one word. It is the short second sentence of the example. Unlike the other two
// constants, it is used only once, in the numbered list. The first rewrite in TopicSentences
// retypes its words instead of reusing the constant.
const Text kExample2 = U"However, few homes actually use solar power.";
// This sentence has thirty words by the same count. It is reused unchanged as Sentence 3 in the
// first two rewrites. The third rewrite retypes its words, with changes, inside a new Sentence 2.
// Editing this constant therefore updates neither that rewrite nor the stated count of 30.
const Text kExample3 =
    U"A national survey in 2021 found that only one household in twenty had installed panels, mainly because the "
    U"upfront cost remained high and many tenants could not change their homes.";

// Builds the explanation for TopicSentE, which is matched with HeaderFind::Exact. The blocks
// define a Shorter/Longer Violation as a first sentence more than one and a half times as long as
// the second. With the example's counts, the limit is 1.5 × 7 = 10.5, and the first sentence's 23
// words exceed it, so the worked example is a violation. The three counts are typed into blocks
// rather than computed from kExample1 to kExample3, so changing an example means recounting it by
// hand and keeping the ratio above 1.5.
Explanation TopicSentences() {
  // Unlike ParagraphLength, every block here holds whole sentences. A block followed by more of
  // the same passage carries 1, and the block that ends a passage carries 2. The closing sentence
  // of each of the first two rewrites carries 3, ahead of the next "Ask yourself" line. Rewrite 3
  // keeps kExample1 as Sentence 1 and folds the survey from kExample3 into a new Sentence 2, which
  // is why no Sentence 3 follows it.
  return {
      .item = "TopicSentE",
      .title = U"Topic Sentences",
      .header = U"\u201CTOPIC SENTENCE ISSUES\u201D",
      .headerFind = HeaderFind::Exact,
      .blocks = {
          {U"\u201CTOPIC SENTENCE ISSUES\u201D", 2},
          {U"A paragraph is more easily processed when it begins with a clear topic sentence (also called a topic "
           U"opener) that tells the reader what the paragraph will discuss.",
           1},
          {U"Because its only job is to introduce the topic, the topic sentence is usually short and general.", 1},
          {U"The details, evidence and examples belong in the sentences that follow it.", 1},
          {U"A first sentence becomes a problem when it holds too much: several clauses, many joining words such "
           U"as \u2018and,\u2019 \u2018because\u2019 or \u2018which,\u2019 or detailed figures and references.",
           2},
          {U"Some paragraphs feature a \u2018clarification sentence\u2019 in second place, often opening with a "
           U"transitional such as \u2018That is,\u2019 \u2018More specifically,\u2019 or \u2018In particular.\u2019",
           1},
          {U"The clarification sentence explains the topic sentence more fully, so it is usually longer than the "
           U"topic sentence.",
           1},
          {U"In most paragraphs, then, the first sentence is shorter than the second.", 2},
          {U"If the clarification sentence (or second sentence) is much shorter than the first sentence, the "
           U"paragraph probably begins in the wrong place.",
           1},
          {U"Penrook calls this issue a 'Shorter/Longer Violation': the first sentence is more than one and a half "
           U"times as long as the second.",
           1},
          {U"Often, the long first sentence holds information that belongs in second place, and the short second "
           U"sentence is the real topic sentence.",
           1},
          {U"Penrook checks paragraphs of three or more sentences and shows their first three sentences with the "
           U"number of words in each.",
           2},
          {U"There is one very important exception: the bridging topic sentence.", 1},
          {U"A bridging topic sentence opens with a clause that sums up the previous paragraph, and then it "
           U"introduces the new topic.",
           1},
          {U"Such a sentence is naturally longer, because it does two jobs: it links the two paragraphs and it "
           U"introduces the topic.",
           1},
          {U"Below are some examples of first sentences that open with a bridging clause:", 2},
          {U"1/ Although solar power has become cheaper, its use in homes remains rare.", 1},
          {U"2/ While deforestation threatens wildlife, it also damages the livelihoods of local farmers.", 1},
          {U"3/ In addition to the problem of waste management, cities face a growing shortage of clean water.", 1},
          {U"4/ Despite these benefits of online learning, many students report feeling isolated.", 1},
          {U"5/ As well as reducing costs, the new policy has improved the quality of care.", 2},
          {U"If your first sentence is a bridge, it may well be longer than the second sentence; even so, take a "
           U"look at the second sentence to be sure that it develops the topic rather than starting a new one.",
           2},
          {U"Writers can usually correct shorter/longer violations in one of three ways. Consider the first three "
           U"sentences of this paragraph:",
           2},
          {U"1. " + kExample1, 2},
          {U"2. " + kExample2, 2},
          {U"3. " + kExample3, 2},
          {U"Number of words in Sentence 1 = 23", 1},
          {U"Number of words in Sentence 2 = 7", 1},
          {U"Number of words in Sentence 3 = 30", 2},
          {U"The above example \u2013 and most examples \u2013 can be changed in one of three ways:", 2},
          {U"1/ Ask yourself, does the second sentence make a better topic sentence than the first\u2026", 2},
          {U"Sentence 1: Few homes actually use solar power.", 2},
          {U"Sentence 2: This gap is surprising, since solar energy has become far cheaper over the last decade and "
           U"many governments now offer generous subsidies to households that install rooftop panels.",
           2},
          {U"Sentence 3: " + kExample3, 3},
          {U"2/ Ask yourself, can part of the first sentence be joined to the second sentence\u2026", 2},
          {U"Sentence 1: Solar energy has become far cheaper over the last decade.", 2},
          {U"Sentence 2: However, although many governments now offer generous subsidies to households that "
           U"install rooftop panels, few homes actually use solar power.",
           2},
          {U"Sentence 3: " + kExample3, 3},
          {U"3/ Ask yourself, can part of the second sentence be joined to the third sentence\u2026", 2},
          {U"Sentence 1: " + kExample1, 2},
          {U"Sentence 2: However, a national survey in 2021 found that only one household in twenty actually used "
           U"solar power, mainly because the upfront cost remained high and many tenants could not change their "
           U"homes.",
           2},
      },
  };
}

// The headings of the strategies are searched from the start of the text, so
// none of them, nor "Paragraph Ending Strategies", may stand before its own
// heading.
Explanation ParagraphEndings() {
  // The sub-heading list is a single string whose entries are separated by commas. It opens with
  // the section heading, then lists entries 2) to 5), then 1), then 6) to 8). Entries 1) to 5) end
  // with a colon and match the start of blocks that go on with the description. Entries 6) to 8)
  // have no colon and equal whole blocks. The numbered forms matter because the plain names occur
  // earlier: the block naming the seven major strategies says "concluding, summarizing,
  // predicting", but no number stands before those words there.
  return {
      .item = "ParagraphEE",
      .title = U"Paragraph Endings",
      .header = U"\u201CPARAGRAPH ENDING SENTENCES\u201D",
      .subHeadingList = U"Paragraph Ending Strategies,2) Summarizing:,3) Prediction:,4) Speculation:,5) Supporting:,"
                        U"1) Concluding:,6) Supplemental,7) Recommendation,8) Elaboration",
      .listStart = SearchStart::Restart,
      .blocks = {
          {U"\u201CPARAGRAPH ENDING SENTENCES\u201D", 2},
          {U"A \u2018paragraph ending sentence\u2019 refers to the last sentence of a paragraph: the sentence that "
           U"closes the discussion of the paragraph\u2019s topic before the next paragraph begins.",
           2},
          {U"A paragraph discusses a single topic. ", 1},
          {U"The topic sentence opens the paragraph and introduces that topic. ", 1},
          {U"An optional clarification sentence comes second; it often opens with \u2018That is,\u2019 \u2018More "
           U"specifically,\u2019 or \u2018In particular,\u2019 and explains the topic more fully.",
           1},
          {U"The body sentences of the paragraph are its support sentences.", 1},
          {U"Support sentences provide the evidence, examples, explanations and references that develop the "
           U"topic.",
           1},
          {U"The last sentence is the paragraph ending sentence, which we abbreviate as PES.", 1},
          {U"A PES commonly concludes, summarizes, predicts, speculates or supports.", 2},
          {U"Writers should always check the first and last sentence of each paragraph together. The topic "
           U"sentence raises the topic and the PES closes it, so the two should be about the same topic; however, "
           U"the PES should move the discussion forward rather than repeat the topic sentence in other words.",
           2},
          {U"Paragraph Ending Strategies", 1},
          {U"Not all \u2018paragraph ending sentences\u2019 are strategies. Many paragraphs simply end with their "
           U"last piece of support, and that is often acceptable. However, a paragraph that ends with a clear "
           U"strategy tells the reader what the paragraph has achieved, and paragraph ending strategies are one of "
           U"the most effective ways of giving a paper a sense of direction. Penrook lists the last sentence of "
           U"every paragraph of a long paper, so that you can see your paragraph ending strategies side by side.",
           2},
          {U"There are seven major and one minor strategy for ending a paragraph. The seven major strategies are "
           U"concluding, summarizing, predicting, speculating, supporting, supplementing and recommending; the "
           U"minor strategy is elaborating. Each is described below:",
           2},
          // 1) Concluding
          {U"1) Concluding: A concluding sentence states what the evidence of the paragraph means: the writer\u2019s "
           U"judgement on the topic. Unlike a summary, it does not restate the points of the paragraph; it draws a "
           U"conclusion from them. Concluding sentences often open with a conclusion word such as "
           U"\u2018Therefore\u2019 or \u2018Thus,\u2019 with a this-phrase such as \u2018This evidence shows "
           U"that,\u2019 or they are built on a conclusion verb such as \u2018shows,\u2019 \u2018demonstrates\u2019 "
           U"or \u2018indicates.\u2019",
           2},
          {U"For example:", 2},
          {U"a. Therefore, rooftop solar panels are now a sound investment for most households.", 1},
          {U"b. This evidence shows that the decline of bee populations is driven mainly by pesticide use.", 1},
          {U"c. The findings of these studies indicate that smaller classes improve reading scores.", 2},
          // 2) Summarizing
          {U"2) Summarizing: A summarizing sentence brings the main points of the paragraph together in one "
           U"sentence, so that the reader leaves the paragraph with its key information in mind. Unlike a "
           U"conclusion, it adds no judgement; it restates the points briefly and in new words. Summarizing "
           U"sentences often open with phrases such as \u2018In short,\u2019 \u2018Overall\u2019 or \u2018Taken "
           U"together,\u2019 and they are especially useful at the end of long paragraphs that hold a great deal "
           U"of evidence. Avoid a summary at the end of a short paragraph: the reader has just read the points and "
           U"does not need them again.",
           2},
          {U"Examples", 2},
          {U"a. In short, rising costs, falling demand and new competition all weakened the company\u2019s "
           U"position.",
           2},
          {U"b. Overall, the three studies agree that regular exercise improves both memory and mood.", 2},
          {U"c. Cheaper panels, government subsidies and higher electricity prices have together made solar power "
           U"attractive to households.",
           2},
          // 3) Prediction
          {U"3) Prediction: A predicting sentence tells the reader what will happen if the situation described in "
           U"the paragraph continues or changes. It differs from speculation in its certainty: a prediction is "
           U"confident and is usually built on the verb \u2018will.\u2019 Use it only when the evidence of the "
           U"paragraph is strong enough to support a confident claim.",
           2},
          {U"Examples", 2},
          {U"a. This new irrigation technique will increase crop yields across the region.", 2},
          {U"b. If the problem is not resolved within ten years, the river will no longer support fish.", 2},
          {U"c. The new legislation will reduce the amount of plastic waste sent to landfill.", 2},
          // 4) Speculation
          {U"4) Speculation: A speculating sentence suggests what may happen, without the certainty of a "
           U"prediction. It is built on the verbs \u2018may,\u2019 \u2018could\u2019 or \u2018would,\u2019 and it "
           U"suits paragraphs whose evidence points in a direction without settling the question.",
           2},
          {U"Examples", 2},
          {U"a. This new irrigation technique may increase crop yields across the region. ", 2},
          {U"b. If the problem is not resolved within ten years, the river could no longer support fish.", 2},
          {U"c. The new legislation would reduce the amount of plastic waste sent to landfill.", 2},
          // 5) Supporting
          {U"5) Supporting: A supporting sentence ends the paragraph with one more piece of evidence from the "
           U"literature, usually a finding that confirms the topic of the paragraph. It differs from the other "
           U"support sentences only in its place: as the last sentence, it leaves the reader with the strongest "
           U"evidence. Because it reports the work of other writers, a supporting sentence always needs a "
           U"citation, either in parentheses at the end of the sentence or as a narrative citation that opens it.",
           2},
          {U"Examples", 2},
          {U"a. Indeed, households with solar panels reduced their electricity bills by 40% on average (Morgan, "
           U"2019).",
           2},
          {U"b. A similar decline in bee populations was recorded across northern Europe (Lindqvist & Haas, "
           U"2020).",
           2},
          {U"c. Okafor et al. (2021) found the same effect in schools with fewer than twenty students per class.", 2},
          // 6) Supplemental
          {U"6) Supplemental", 1},
          {U"A supplemental sentence adds a new but related piece of information at the end of the paragraph: a "
           U"fact, a limitation or an exception that the reader should know before moving on. It differs from a "
           U"supporting sentence because it does not confirm the topic; it widens it or qualifies it. Supplemental "
           U"sentences often open with \u2018In addition,\u2019 \u2018Also notable is\u2019 or \u2018It should "
           U"also be noted that.\u2019 Use this strategy sparingly: if the new information needs discussion, it "
           U"probably belongs in a paragraph of its own.",
           2},
          // 7) Recommendation
          {U"7) Recommendation", 2},
          {U"A recommending sentence tells the reader what should be done, and it is built on the verbs "
           U"\u2018should,\u2019 \u2018needs to\u2019 or \u2018must.\u2019 ",
           2},
          {U"Examples", 2},
          {U"a. Farmers should adopt this new irrigation technique to increase crop yields. ", 2},
          {U"b. The problem needs to be resolved within ten years, or the river will no longer support fish.", 2},
          {U"c. Governments must pass this legislation to reduce the amount of plastic waste sent to landfill.", 2},
          // 8) Elaboration
          {U"8) Elaboration", 1},
          {U"An elaborating sentence adds detail to the sentence before it rather than closing the topic of the "
           U"whole paragraph. ",
           1},
          {U"Elaboration is the minor strategy: use it when the last point needs one more step of explanation. If "
           U"the elaboration introduces a new idea, it needs a transitional such as \u2018That is\u2019 or \u2018In "
           U"other words\u2019; if it grows into a discussion of its own, it belongs in a new paragraph; and if it "
           U"reports the work of other writers, it needs a reference.",
           2},
          {U"a. Therefore, rooftop solar panels are now a sound investment, since they repay their cost within "
           U"eight years.",
           1},
          {U"b. This evidence shows that bee populations decline mainly because of pesticides, which weaken the "
           U"bees\u2019 sense of direction.",
           1},
          {U"c. Smaller classes improve reading scores; that is, each student receives more time with the "
           U"teacher.",
           2},
          // The closing checklist
          {U"A writer\u2019s task is to read all of the paragraph ending sentences of the paper together and judge "
           U"whether ",
           2},
          {U"a)    the paper uses a variety of paragraph ending strategies;", 1},
          {U"b)    each chosen strategy is clear, and not a mix of two strategies;", 1},
          {U"c)    no strategy is repeated regularly over several paragraphs in a row.", 2},
      },
  };
}

}  // namespace

// Builds a fresh copy of each of the three paragraph explanations on every call. They are returned
// in a fixed order: paragraph length, topic sentences, paragraph endings. Nothing is cached, so
// each call also rebuilds the TopicSentences strings that concatenate the example constants.
std::vector<Explanation> ParagraphExplanations() { return {ParagraphLength(), TopicSentences(), ParagraphEndings()}; }

}  // namespace penrook
