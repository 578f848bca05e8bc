// Explanations of the transition checks: doubled, fake and lonely
// transitionals.
#include "explanations/explanation.h"

namespace penrook {

namespace {

// Builds the explanation for a transitional that opens two sentences of one paragraph. Like its
// two siblings, it takes no input and returns a new value on each call. Its internal linkage means
// other files can reach it only through TransitionExplanations.
Explanation DoubledTransitionals() {
  // Designated initializers must follow the order in which Explanation declares its members, so
  // item, title, header and blocks keep this sequence. Members not named here take their default
  // member initializers or are value-initialized. The first block repeats the header text with a
  // count of 2. The last block carries 4, the largest count in this file.
  return {
      .item = "DoubledTranE",
      .title = U"Double Transitionals",
      .header = U"\u201CDOUBLED TRANSITIONALS\u201D",
      .blocks = {
          {U"\u201CDOUBLED TRANSITIONALS\u201D", 2},
          {U"Transitionals are cohesive words that serve to tell readers, in advance, the function of the sentence "
           U"they open.",
           1},
          {U"Examples include \u2018in addition,\u2019 \u2018by contrast\u2019 and \u2018for example.\u2019", 1},
          {U"In general, transitionals are strongly encouraged in academic writing.", 2},
          {U"However, in longer paragraphs, \u2018doubled transitionals\u2019 can occur.", 1},
          {U"A transitional is doubled when the same transitional opens two sentences of one paragraph.", 1},
          {U"Meeting the same signal twice in a paragraph distracts readers and makes the writing seem "
           U"repetitive.",
           2},
          {U"The paragraph can often be reworded, but simply swapping one of the two transitionals for a synonym is "
           U"not recommended.",
           1},
          {U"For example, changing the second 'for example' into 'for instance' hides the repetition without "
           U"solving it.",
           1},
          {U"Likewise, changing the second 'in addition' into 'furthermore' leaves the paragraph as crowded as "
           U"before.",
           2},
          {U"Needing the same transitional twice in one paragraph points to a problem with the structure of the "
           U"paragraph, which possibly should be divided into at least two paragraphs, each with its own topic.",
           4},
      },
  };
}

// Builds the explanation listing words that are often used as sentence openers but cause problems.
// Each group of words is followed by the lines that state its issue.
Explanation FakeTransitionals() {
  // Each entry is a head block ending in a colon, such as "Hence:", followed by its issue lines.
  // Within a group, every line carries 1 and the group's last line carries 2, so a group added or
  // split should end on 2 to match the others. Some heads keep a trailing space after the colon,
  // as in "Moreover: ", while others do not. No sub-headings or sub-heading list are given, so
  // these heads exist only as block text.
  return {
      .item = "FakeTE",
      .title = U"Fake Transitionals",
      .header = U"\u201CFAKE TRANSITIONALS\u201D",
      .blocks = {
          {U"\u201CFAKE TRANSITIONALS\u201D", 2},
          {U"\u2018Transitionals\u2019 are strongly encouraged in academic writing.", 1},
          {U"They usually open a sentence and signal to the reader the function of the information that follows.",
           1},
          {U"Common examples are \u2018in addition,\u2019 \u2018for instance\u2019 and \u2018more "
           U"specifically.\u2019",
           2},
          {U"Although transitionals are strongly encouraged, many words that are often used as transitionals are "
           U"problematic.",
           1},
          {U"The list below names these words, each with its issue.", 2},
          {U"Hence:", 1},
          {U"An old-fashioned word", 1},
          {U"It can sound sarcastic to a modern reader", 1},
          {U"Rarely found in published papers; use it once at most", 2},
          {U"Moreover: ", 1},
          {U"A word that is often misunderstood", 1},
          {U"It is not a synonym of \u2018in addition\u2019 or \u2018furthermore\u2019", 1},
          {U"It means \u2018more importantly\u2019: what follows matters more than what came before", 1},
          {U"Use it with care, and only with that meaning", 1},
          {U"Rarely found in published papers; use it once at most", 2},
          {U"Also:", 1},
          {U"A poor word at the start of a sentence, but a good word in its middle", 1},
          {U"Use it in the right place: \u2018The study also found that \u2026\u2019", 2},
          {U"For, And, Nor, But, Or, Yet, So: ", 1},
          {U"These words are connectives", 1},
          {U"They join sentences; they do not start them", 2},
          {U"On the contrary: ", 1},
          {U"A word that is often misunderstood", 1},
          {U"It is not a synonym of \u2018in contrast\u2019 or \u2018by contrast\u2019", 1},
          {U"It means that the exact opposite of the previous statement is true", 1},
          {U"Very unusual in academic writing", 1},
          {U"As a rule, it should be absent from your paper", 2},
          {U"Firstly, Secondly, Thirdly etc.: ", 1},
          {U"British usage; American usage prefers \u2018First,\u2019 \u2018Second\u2019 and \u2018Third\u2019", 2},
          {U"To begin with, In summary, In sum, To summarize, In conclusion, To conclude: ", 1},
          {U"Common in high school writing, but uncommon in advanced writing", 1},
          {U"As a rule unneeded: the header of the section already shows whether the text begins or concludes", 1},
          {U"Some fit paragraph ending strategies, but none fits the start of a paragraph", 2},
          {U"Especially, Including, Thereby, Besides, Beyond, Compared to, Otherwise, Together with, Particularly, "
           U"Coupled with:",
           1},
          {U"These words cannot open a sentence when a comma follows them", 2},
          {U"So then, By the way, In a nutshell: ", 1},
          {U"Too chatty and informal: 'so then,' 'by the way' and 'in a nutshell' belong to speech", 1},
          {U"Do not use them in a paper", 2},
      },
  };
}

// Builds the explanation for a transitional that stands alone at the start of a paragraph's topic
// sentence. It pairs each such word with a full-clause alternative.
Explanation LonelyTransitionals() {
  // The body gives the rule, then a weak and a strengthened example sentence, then a list of
  // words. Each listed word is followed by a model clause in straight double quotes, escaped
  // inside the U literals, and carries 2. The last two entries, for "Moreover" and "Second", have
  // no quotes and end on a count of 1.
  return {
      .item = "LonelyE",
      .title = U"Lonely Transitionals",
      .header = U"\u201CLONELY TRANSITIONALS\u201D",
      .blocks = {
          {U"\u201CLONELY TRANSITIONALS\u201D", 2},
          {U"A \u2018lonely transitional\u2019 is a transitional that stands alone at the start of a paragraph\u2019s "
           U"topic sentence, such as \u2018However\u2019 or \u2018In addition\u2019 followed by a comma.",
           2},
          {U"Because a topic sentence seeks to introduce a new topic, the reader takes the information of the "
           U"previous paragraph as complete. A topic sentence that refers back to that paragraph therefore cannot "
           U"rely on a simple transitional, which works well only between neighbouring sentences; it needs a full "
           U"transitional clause that names the earlier topic. Consider the following topic sentence:",
           2},
          {U"\u201CIn addition, deforestation is destroying the habitats of many endangered species.\u201D", 2},
          {U"For the sentence above, the writer has put the burden of recall on the reader: in addition to what? "
           U"Between two sentences of one paragraph, the answer stands in the sentence just before; at the start "
           U"of a paragraph, however, the burden lies with the writer, who must remind the reader of the earlier "
           U"topic. A full transitional clause does this, as in the next example:",
           2},
          {U"\u201CIn addition to the problem of waste management, deforestation is destroying the habitats of many "
           U"endangered species.\u201D",
           2},
          {U"In the list below, the lonely transitional is given with a full clause alternative that you can adapt "
           U"to your own topic.",
           2},
          {U"Accordingly:  \"Following the procedure described above, the samples were ....\"", 2},
          {U"Additionally: \"In addition to the problem of waste management, ... \"", 2},
          {U"Also:  \"Deforestation is also a problem in Africa, where ....\"", 2},
          {U"As a result: \"As a result of deforestation, ... \"", 2},
          {U"Besides:  \"In addition to the problem of waste management, ... \"", 2},
          {U"By contrast: \"In contrast to the problem of waste management, ... \"", 2},
          {U"Consequently: \"As a consequence of the problem of deforestation, ... \"", 2},
          {U"Conversely:  \"In contrast to the problem of waste management, ... \"", 2},
          {U"Especially:  \"A good example of effective solar energy production is ....\"", 2},
          {U"For example: \"An example of effective solar energy production is ....\"", 2},
          {U"For instance   \"An example of effective solar energy production is ....\"", 2},
          {U"Furthermore: \"In addition to the problem of waste management, ... \"", 2},
          {U"Hence:   \"As a result of this deforestation, ... \"", 2},
          {U"However:  \"In contrast to the problem of waste management, ... \"", 2},
          {U"In addition: \"In addition to the problem of waste management, ... \"", 2},
          {U"In contrast: \"In contrast to the problem of waste management, ... \"", 2},
          {U"In particular: \"A good example of effective solar energy production is ....\"", 2},
          {U"Particularly: \"A good example of effective solar energy production is ....\"", 2},
          {U"Likewise:  \"Similar to the problem of deforestation, ... \"", 2},
          {U"Namely:   \"A specific example of the issue of deforestation is ....\"", 2},
          {U"Otherwise:  \"If this problem with deforestation is not resolved, ... \"", 2},
          {U"Similarly:  \"Similar to the problem of deforestation, ... \"", 2},
          {U"Thereby:  \"Through this use of genetic engineering, ... \"", 2},
          {U"Therefore:  \"As a result of this deforestation, ... \"", 2},
          {U"Thus:   \"As a result of this deforestation, ... \"", 2},
          {U"Moreover: More importantly than deforestation, ...", 1},
          {U"Second: The first [issue/problem etc.] having been discussed, a second [issue/problem etc.] is ...", 1},
      },
  };
}

}  // namespace

// Collects the three transition explanations in a fixed order: doubled, then fake, then lonely.
// Each one is built afresh on every call, so any caller that picks an entry by its position in the
// vector depends on this order.
std::vector<Explanation> TransitionExplanations() {
  // The braced list creates a std::initializer_list whose elements are const, so the vector copies
  // the three temporaries rather than moving them.
  return {DoubledTransitionals(), FakeTransitionals(), LonelyTransitionals()};
}

}  // namespace penrook
