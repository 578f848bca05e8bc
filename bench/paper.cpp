#include "paper.h"

#include <array>

namespace penrook::bench {

Text GeneratePaper(std::size_t bytes) {
  static const std::array<const char32_t*, 12> sentences = {
      U"However, the results of the study suggest that students who write daily improve faster than those who do not. ",
      U"According to Smith et al. (2019), this effect is strongest in the first year (p. 14). ",
      U"Mr. Jones, who taught at the school for 12 years, argued that practice matters more than talent. ",
      U"This shows that the method works, but it also raises a question that the authors do not answer. ",
      U"Furthermore, the data which the team collected were incomplete, and the sample was small because funding ran out. ",
      U"Critics argue that the findings cannot be generalised to other schools (Brown, n.d.). ",
      U"It's clear that teachers can't ignore these results, since they affect 25 percent of students. ",
      U"The author states, \"Writing is thinking on paper.\" ",
      U"In addition, e.g. in the U.S. the same trend was observed in 2015 and 2016... ",
      U"Therefore, schools should invest in writing programmes that give every student regular feedback, "
      U"and they should measure the outcomes carefully so that the programmes can be improved over time and "
      U"so that the money is spent where it helps most, which is what parents and teachers both want. ",
      U"Students might have learned more if they had been given more time. ",
      U"Overall, the evidence supports the claim that feedback improves writing. ",
  };
  Text paper;
  paper.reserve(bytes + 1024);
  std::size_t i = 0;
  while (paper.size() < bytes) {
    for (int s = 0; s < 7; ++s) paper += sentences[(i++ * 5 + s) % sentences.size()];
    paper += U"\r\n\r\n";
  }
  return paper;
}

}  // namespace penrook::bench
