// Explanations of the word-choice checks: unclear "this", which versus that,
// may versus might have, inclusive terms and fake friends.
#include "explanations/explanation.h"

namespace penrook {

namespace {

// Builds the explanation for "this" used without a following noun. It is one of five builders in
// this file; each has internal linkage and is reached only through WordChoiceExplanations.
Explanation UnclearThis() {
  // Unlike the transition texts, this one sets headerOneMore and gives its single sub-heading as a
  // structured entry with its own oneMore flag. The heading string "Further Information" also
  // appears word for word as a later block, so changing one without the other leaves them out of
  // step. Example sentences come in numbered pairs: the form without a noun carries 1 and the
  // noun-bearing form carries 2. Asterisks inside the text mark the added noun.
  return {
      .item = "ThisE",
      .title = U"This",
      .header = U"\u201CUNCLEAR THIS\u201D",
      .headerOneMore = true,
      .subHeadings = {{.heading = U"Further Information", .oneMore = true}},
      .blocks = {
          {U"\u201CUNCLEAR THIS\u201D", 2},
          {U"The use of \u2018this + noun\u2019 is critical to the cohesion of a paragraph: it ties a new sentence "
           U"to an idea that came before it.",
           1},
          {U"\u2018This + noun\u2019 informs the reader exactly which earlier idea the writer is now talking "
           U"about.",
           1},
          {U"If the noun is missing from \u2018this,\u2019 readers must work out for themselves what it refers "
           U"to, and they may well guess wrongly.",
           2},
          {U"Consider the sentences below:", 2},
          {U"1/ \u201CThis caused serious damage to the local economy.\u201D", 1},
          {U"2/ \u201CThis *drought* caused serious damage to the local economy.\u201D ", 2},
          {U"3/ \u201CThis shows that the policy has failed.\u201D", 1},
          {U"4/ \u201CThis *rise in unemployment* shows that the policy has failed.\u201D ", 2},
          {U"5/ \u201CThis is why many researchers reject the model.\u201D", 1},
          {U"6/ \u201CThis *weakness* is why many researchers reject the model.\u201D", 2},
          {U"Sentences 2, 4, and 6 are far clearer because a noun follows \u2018this\u2019 and names exactly what "
           U"the writer means.",
           2},
          {U"Further Information", 2},
          {U"The word \u2018this\u2019 can be used as a pronoun or as a determiner. ", 1},
          {U"In \u201CThis caused serious damage to the local economy,\u201D \u2018this\u2019 is a pronoun: it "
           U"stands alone, in place of a noun. ",
           1},
          {U"In \u201CThis \u2018drought\u2019 caused serious damage to the local economy,\u201D \u2018this\u2019 "
           U"is a determiner: it stands before the noun and points to it. ",
           1},
          {U"When \u2018this\u2019 is a pronoun, the reader has to look back through the text and work out what "
           U"it stands for. ",
           1},
          {U"We do not want readers \u2018working things out\u2019 because ", 1},
          {U"a/ they may work out a meaning that the writer did not intend, and ", 1},
          {U"b/ the effort takes their attention away from the writer\u2019s argument.", 2},
          {U"As such, writers need to tell readers exactly what they are referring to. ", 1},
          {U"Putting a noun after the word \u2018this\u2019 names the thing and keeps the paragraph clear.", 2},
      },
  };
}

// Builds the explanation contrasting restrictive "that" with a comma-led "which", organised under
// six section heads.
Explanation WhichVersusThat() {
  // Here the heads are given as one comma-separated subHeadingList rather than structured
  // subHeadings. None of the six heads contains a comma of its own, and each appears verbatim in a
  // later block. With the in-order search described above FakeFriends, the earlier blocks
  // "Restrictive Clause: The car ..." and "Non-Restrictive Clause: The car, ..." do not match the
  // heads that end in a quoted That or Comma Which. The search therefore reaches the later heading
  // blocks. The block "The Importance of the Distinction " keeps a trailing space that the list
  // entry lacks, which still leaves the head contained in it.
  return {
      .item = "WhichThatE",
      .title = U"USING \u2018THAT\u2019 AND \u2018COMMA-WHICH\u2019",
      .header = U"\u201CUSING \u2018THAT\u2019 AND \u2018COMMA-WHICH\u2019\u201D",
      .subHeadingList = U"Use of \u2018That\u2019,Use of \u2018Comma-which\u2019,Restrictive Clause: \u2018That\u2019,"
                        U"Non-Restrictive Clause: \u2018Comma Which\u2019,The Importance of the Distinction,"
                        U"Further Considerations",
      .blocks = {
          {U"\u201CUSING \u2018THAT\u2019 AND \u2018COMMA-WHICH\u2019\u201D", 2},
          {U"In speech, and even in most writing, the words \u2018that\u2019 and \u2018which\u2019 are often used "
           U"as if they were interchangeable. ",
           1},
          {U"However, in formal writing, there are occasions when the two words must be kept apart, because they "
           U"do different jobs.",
           2},
          {U"Use of \u2018That\u2019", 1},
          {U"Restrictive Clause: The car that was parked outside the library was stolen.", 2},
          {U"Use of \u2018Comma-which\u2019", 1},
          {U"Non-Restrictive Clause: The car, which was parked outside the library, was stolen.", 1},
          {U"Parenthetical Clause: The report, which was published in 2019, changed the hospital\u2019s policy.", 2},
          {U"Restrictive Clause: \u2018That\u2019", 1},
          {U"A restrictive clause carries information essential to the meaning of the sentence: if the clause is "
           U"removed, the meaning changes. Consider this example:",
           2},
          {U"\u201CThe library books that are overdue must be returned this week.\u201D", 2},
          {U"Without its clause, the sentence reads \u201CThe library books must be returned this week.\u201D", 1},
          {U"The meaning has changed: now every borrowed book must be returned, not only the overdue ones.", 2},
          {U"Below are some further examples where \u2018that\u2019 introduces a restrictive clause:", 2},
          {U"1/ The farms that use drip irrigation lose far less water.", 1},
          {U"2/ The studies that were funded by the industry found no risk.", 1},
          {U"3/ The bridge that crosses the river at Stanton will be replaced.", 2},
          {U"Non-Restrictive Clause: \u2018Comma Which\u2019", 1},
          {U"A non-restrictive clause begins with \u2018which\u2019 after a comma, hence the name "
           U"\u2018comma-which.\u2019 ",
           2},
          {U"When a sentence has a clause that can be left out without changing the meaning, the clause is set "
           U"off by commas, as if it stood in parentheses. Consider this example:",
           2},
          {U"\u201CThe new library, which opened in March, will stay open until midnight.\u201D", 2},
          {U"If we take out the \u2018which-clause,\u2019 the sentence reads \u201CThe new library will stay open "
           U"until midnight.\u201D The meaning stays the same: the clause only adds a detail about the library.",
           2},
          {U"Below are some further examples where \u2018which\u2019 introduces a non-restrictive clause: ", 2},
          {U"1/ The farms, which use drip irrigation, lose far less water.", 1},
          {U"2/ The studies, which were funded by the industry, found no risk.", 1},
          {U"3/ The bridge, which crosses the river at Stanton, will be replaced.", 2},
          {U"The Importance of the Distinction ", 1},
          {U"Sometimes, a sentence can be possible with both \u2018that\u2019 and \u2018comma-which,\u2019 but the "
           U"two versions say different things. Consider these examples:",
           2},
          {U"A1/ The trees that had been planted by volunteers survived the drought.", 1},
          {U"A2/ The trees, which had been planted by volunteers, survived the drought.", 2},
          {U"B1/ The vaccines that were stored in the old freezers were destroyed.", 1},
          {U"B2/ The vaccines, which were stored in the old freezers, were destroyed.", 2},
          {U"Sentence A1 uses \u2018that.\u2019 It implies that only some of the trees were planted by volunteers, "
           U"and that only those trees survived. Sentence A2 tells us that all the trees were planted by "
           U"volunteers and that all of them survived.",
           2},
          {U"Sentence B1 also uses \u2018that.\u2019 Only the vaccines kept in the old freezers were destroyed; the "
           U"others may be safe. In B2, every vaccine was stored in the old freezers, so every vaccine was "
           U"destroyed. A reader who misreads the clause misreads the whole finding.",
           2},
          {U"Further Considerations", 1},
          {U"\u2018That\u2019 never replaces a required comma-which, so the two sentences below are wrong:", 2},
          {U"1/ The Amazon, that is the largest rainforest on Earth, is shrinking.", 1},
          {U"2/ Dr. Patel\u2019s study, that was published in 2020, has been widely cited.", 2},
          {U"There is another form of \u2018which,\u2019 one without a comma, that \u2018that\u2019 cannot "
           U"replace. Consider these examples:",
           2},
          {U"1/ The committee could not decide which plan to fund.", 1},
          {U"2/ Researchers still disagree about which species arrived first.", 1},
          {U"3/ The survey asked students which courses they found most useful.", 2},
          {U"In these cases, the word \u2018which\u2019 forms an underlying question, as the restatements below "
           U"show:",
           2},
          {U"1/ Which plan should the committee fund? It could not decide!", 1},
          {U"2/ Which species arrived first? Researchers still disagree!", 1},
          {U"3/ Which courses were most useful? The survey asked the students!", 2},
      },
  };
}

// Builds the short explanation of "may" for present or future possibility against "might have" for
// the past.
Explanation MayVersusMightHave() {
  // The first block differs from the header by a trailing space inside its literal. The counts
  // here are larger than anywhere else in the document: 3 after the rule and after the third
  // example, and 7 after the closing advice. Only item, title, header and blocks are named, so
  // every other member keeps its default.
  return {
      .item = "MayVsMightE",
      .title = U"May vs Might Have",
      .header = U"\u201CMAY VS MIGHT HAVE\u201D",
      .blocks = {
          {U"\u201CMAY VS MIGHT HAVE\u201D ", 2},
          {U"In everyday speech, \u2018may\u2019 and \u2018might\u2019 are used as if they meant the same thing. "
           U"In formal writing, however, \u2018may\u2019 expresses a possibility in the present or the future, "
           U"and \u2018might have\u2019 a possibility in the past. ",
           3},
          {U"For example, we would generally write \u201CThe new policy may reduce costs.\u201D", 1},
          {U"However, for the past, we write \u201CThe old policy might have reduced costs.\u201D", 1},
          {U"Accordingly, we cannot write \u201CThe new policy might reduce costs.\u201D", 3},
          {U"A great many instructors expect this distinction in a paper, so check every \u2018might\u2019 that is "
           U"not followed by \u2018have\u2019 in your paper.",
           7},
      },
  };
}

// Builds the inclusive-language explanation: a short introduction followed by a table of original
// terms and their replacements.
Explanation InclusiveTerms() {
  // This is the only builder in the document that sets shown to false; its effect depends on
  // whatever code reads the Explanation. The three introductory paragraphs each carry 3, and the
  // sub-heading text appears verbatim as the block just before the table. Each table row carries 1
  // and is written as the original term, three spaces, "-->", two spaces and the replacement. New
  // rows should keep that spacing to line up with the rest.
  return {
      .item = "ExInclTrms",
      .title = U"Inclusive Terms",
      .header = U"INCLUSIVE TERMS",
      .headerOneMore = true,
      .subHeadings = {{.heading = U"Inclusive Language Table: Original terms and Inclusive terms", .oneMore = true}},
      .shown = false,
      .blocks = {
          {U"INCLUSIVE TERMS", 2},
          {U"There is a large number of words that exclude or offend groups of people, often without the writer "
           U"meaning to.",
           3},
          {U"Many of these words are still commonly used in speech and in the media, but academic writing now "
           U"expects terms that include people and respect them.",
           3},
          {U"Please review the Inclusive Language Table below and use the inclusive terms in place of the "
           U"original ones.",
           3},
          {U"Inclusive Language Table: Original terms and Inclusive terms", 2},
          {U"Manpower   -->  Workforce", 1},
          {U"Mankind   -->  People, human beings, humanity", 1},
          {U"Freshman   -->  First-year student", 1},
          {U"Man-made, manmade   -->  Machine-made, synthetic, artificial", 1},
          {U"Layman, laymen   -->  Layperson", 1},
          {U"The common man   -->  The average person", 1},
          {U"Salesman, salesmen   -->  Salesperson/ Sales representative", 1},
          {U"Weatherman, weathermen   -->  Weather reporter/ forecaster", 1},
          {U"Chairman, chairmen   -->  Chair, chairperson, coordinator, head", 1},
          {U"Businessman, businessmen   -->  Businessperson", 1},
          {U"Mailman, mailmen   -->  Mail carrier, letter carrier, postal worker", 1},
          {U"Spokesman, spokesmen   -->  Spokesperson", 1},
          {U"Policeman, policewoman, policemen, policewomen   -->  Police officer", 1},
          {U"Stewardess, stewardesses   -->  Flight attendant", 1},
          {U"Actress, actresses   -->  Actor", 1},
          {U"Congressman, congresswoman   -->  Legislator, congressional representative", 1},
          {U"Office girls   -->  Office Staff", 1},
          {U"Transgendered   -->  Transgender person", 1},
          {U"S/he, he or she, she or he   -->  Use \"they\" and pluralize preceding noun", 1},
          {U"Maiden name   -->  Family name", 1},
          {U"Foreigners   -->  Immigrant, visitors, travelers", 1},
          {U"Addict   -->  Someone struggling with addiction", 1},
          {U"Substance abuse   -->  Substance use disorder, people living with substance use disorder", 1},
          {U"Alcoholic   -->  Someone with alcoholism, someone with an alcohol problem", 1},
          {U"Recovering drug addict   -->  In recovery", 1},
          {U"Drug lord   -->  Person who was arrested for selling drugs", 1},
          {U"The elderly   -->  Older adults", 1},
          {U"Disabled person, handicapped, cripple   -->  Person with a disability", 1},
          {U"Wheelchair-bound   -->  Person who uses a wheelchair", 1},
          {U"Sex-change, sex-change operation   -->  Sex reassignment (SRS) or gender affirming surgery", 1},
          {U"Diabetic   -->  Person with diabetes", 1},
          {U"Mentally ill   -->  Person with DSM diagnosis", 1},
          {U"Bipolar person   -->  Someone with bipolar disorder", 1},
          {U"Down's syndrome person   -->  Person with Down syndrome", 1},
          {U"Inner city   -->  Urban areas, Under-resourced", 1},
          {U"Distressed neighborhood   -->  Neighborhoods with access to fewer opportunities", 1},
          {U"Homeless people, the homeless   -->  People experiencing homelessness", 1},
          {U"Retarded   -->  Mentally disabled", 1},
      },
  };
}

// The heads of the sections are searched in list order, each from one
// character after the previous hit: "Prove:" stands before "Several: " and is
// therefore not found, and "Says" then lands on the first "says" of the text.
Explanation FakeFriends() {
  // The list of section heads covers only some of the block heads. "Different:", "Different
  // than:", "Disprove:", "Mentions:", "Opinion:", "Showcases:", "States:" and "Think:" appear as
  // blocks with no list entry. Several list entries, such as "Done:" and "Due to:", match blocks
  // that carry a trailing space after the colon. Lines such as "See 'mentions'" point to another
  // entry by its word, so renaming an entry means updating those lines too.
  return {
      .item = "FakeE",
      .title = U"Fake Friends",
      .header = U"\u201CFAKE FRIENDS\u201D",
      .subHeadingList = U"A lot:,Believe:,Done:,Due to:,Huge:,Several:,Prove:,Says,Talks about:,Utilize:,Very:,You:",
      .blocks = {
          {U"\u201CFAKE FRIENDS\u201D", 2},
          {U"A great many words that we use every day in speech are perfectly acceptable in conversation.", 1},
          {U"Other words can tend to sound vague, weak or informal when they appear in a formal paper.", 1},
          {U"These \u2018fake friends\u2019 feel natural to the writer, but they weaken the writing in the eyes "
           U"of a reader.",
           2},
          {U"Below is a list of problematic words, each with an explanation and suggested alternatives.", 2},
          {U"A lot:", 1},
          {U"Typically does not appear in a formal text; use \u2018many,\u2019 \u2018much\u2019 or a figure.", 2},
          {U"Believe: ", 1},
          {U"A writer presenting an argument does not ask readers to share a belief but shows them the evidence.", 1},
          {U"Instead of \u2018I believe,\u2019 state the claim and support it with a reference.", 2},
          {U"Different: ", 1},
          {U"Student-writers very commonly use \u2018different\u2019 where it adds nothing to the sentence.", 1},
          {U"\u201CThree different studies found\u201D means no more than \u201CThree studies found.\u201D", 1},
          {U"Keep the word only where the difference itself matters to your point.", 1},
          {U"Otherwise, delete it or choose a more precise word, such as \u2018various\u2019 or \u2018distinct.\u2019", 2},
          {U"Different than: ", 1},
          {U"Most people say \u2018different than,\u2019 but formal writing prefers \u2018different from.\u2019", 2},
          {U"Disprove: ", 1},
          {U"See \u2018prove\u2019", 2},
          {U"Done: ", 1},
          {U"\u2018Done\u2019 is considered a dull and vague word in a paper.", 1},
          {U"Name the action instead: \u2018conducted,\u2019 \u2018completed,\u2019 \u2018carried out.\u2019", 2},
          {U"Due to: ", 1},
          {U"In modern English, \u2018due to\u2019 means \u2018caused by\u2019 and follows a form of \u2018be.\u2019", 1},
          {U"Correct: \u201CThe delay was due to the storm.\u201D", 1},
          {U"Many writers use it to open a sentence in place of \u2018because of.\u2019", 1},
          {U"Weak: \u201CDue to the storm, the flight was delayed.\u201D", 1},
          {U"Better: \u201CBecause of the storm, the flight was delayed.\u201D", 1},
          {U"Penrook does not report \u2018is due to,\u2019 \u2018was due to\u2019 and similar uses.", 2},
          {U"Huge: ", 1},
          {U"A much over-used word by student writers.", 1},
          {U"It is informal and tells the reader little.", 1},
          {U"Give the size instead: \u201Ca 40% rise\u201D rather than \u201Ca huge rise.\u201D", 1},
          {U"Where no figure is known, use \u2018substantial\u2019 or \u2018considerable.\u2019", 2},
          {U"Mentions: ", 1},
          {U"If you are referring to another research paper, avoid \u2018mentions,\u2019 \u2018says,\u2019 "
           U"\u2018talks about,\u2019 \u2018showcases,\u2019 and \u2018states.\u2019",
           1},
          {U"These verbs describe speech or display, not research.", 1},
          {U"Choose a verb that shows what the author did: \u2018argues,\u2019 \u2018reports,\u2019 "
           U"\u2018found,\u2019 \u2018suggests.\u2019",
           1},
          {U"For example: \u201CLee (2019) found that ...\u201D", 2},
          {U"Opinion: ", 1},
          {U"Avoid expressions like \u2018in my opinion\u2019; the paper itself is the writer\u2019s position.", 2},
          {U"Prove:", 1},
          {U"'Researchers' collect evidence that supports or weakens a claim.", 1},
          {U"A single study rarely proves anything beyond doubt.", 1},
          {U"Use \u2018shows,\u2019 \u2018suggests\u2019 or \u2018supports\u2019 instead.", 1},
          {U"Penrook does not report \u2018prove to be\u2019 and its forms.", 2},
          {U"Says:", 1},
          {U"See \u2018mentions\u2019", 2},
          {U"Several: ", 1},
          {U"An often misunderstood word by student writers.", 1},
          {U"\u2018Several\u2019 means more than two but not many.", 1},
          {U"Where you know the number, give it.", 2},
          {U"Showcases:", 1},
          {U"See \u2018mentions\u2019", 2},
          {U"States:", 1},
          {U"See \u2018mentions\u2019", 2},
          {U"Talks about:", 1},
          {U"See \u2018mentions\u2019", 2},
          {U"Think:", 1},
          {U"Avoid phrases like \u2018I think\u2019 in a paper.", 1},
          {U"Present the claim and its evidence; the reader knows whose paper it is.", 2},
          {U"Utilize: ", 1},
          {U"\u2018Utilize\u2019 is a much over-used word that rarely means more than \u2018use.\u2019", 1},
          {U"It makes writing sound inflated rather than precise.", 1},
          {U"Write \u2018use\u2019 unless you mean a use that was not intended.", 2},
          {U"Very:", 1},
          {U"Probably an over-used word; it rarely adds meaning.", 1},
          {U"Choose a stronger word: \u2018essential\u2019 rather than \u2018very important.\u2019", 2},
          {U"You: ", 1},
          {U"This word is not used in formal writing.", 1},
          {U"Write about \u2018people,\u2019 \u2018students\u2019 or \u2018readers\u2019 instead.", 2},
      },
  };
}

}  // namespace

// Gathers the five word-choice explanations in the order they are defined in this file: unclear
// this, which versus that, may versus might have, inclusive terms, fake friends. Each is built
// anew on every call.
std::vector<Explanation> WordChoiceExplanations() {
  // The InclusiveTerms entry is placed in the vector even though its shown flag is false, so any
  // filtering on that flag is left to the caller. As with the transition list, the
  // initializer_list makes the vector copy each temporary.
  return {UnclearThis(), WhichVersusThat(), MayVersusMightHave(), InclusiveTerms(), FakeFriends()};
}

}  // namespace penrook
