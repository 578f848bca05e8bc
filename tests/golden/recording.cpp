#include "golden/recording.h"

#include "checks/argument/PowerWords.h"
#include "checks/paragraph/ParagraphOverview.h"
#include "engine/checktable.h"
#include "engine/engine.h"
#include "engine/prepare.h"

namespace penrook::golden {

namespace {

// One section: a heading line with the length of the text in bytes, then the
// text itself, so that no text can be mistaken for a heading.
void Section(std::string& out, const std::string& heading, TextView text) {
  const std::string bytes = ToUtf8(text);
  out += "=== " + heading + " (" + std::to_string(bytes.size()) + " bytes)\n";
  out += bytes;
  out += "\n";
}

// What a check alone delivered, and what it left in workingtext when that
// differs from the prepared text it started from: later checks read it.
void RecordAlone(std::string& out, const std::string& when, const CheckInfo& check, Engine& e) {
  const Text before = e.workingtext.empty() ? cleanthetext(e.input) : e.workingtext;
  e.singleMethodCalled = true;
  check.fn(e);
  const std::string name = when + " " + std::string(check.name);
  if (e.delivery) {
    Section(out, name + " pane" + (e.delivery->displayForm ? " display" : " plain"), e.delivery->text);
  } else {
    Section(out, name + " no pane", U"");
  }
  for (const Text& entry : e.results()) Section(out, name + " entry", entry);
  if (e.workingtext != before) Section(out, name + " workingtext", e.workingtext);
}

// A run's checks in run order on a freshly prepared paper, without pauses.
Engine Run(TextView paper, RunKind kind) {
  Engine e;
  e.input = Text(paper);
  e.workingtext = e.cleanthetext();
  for (const RunStep& step : RunOrder(kind)) step.check->fn(e);
  return e;
}

void RecordRun(std::string& out, const std::string& name, const Engine& e) {
  const std::vector<Text> entries = e.results();
  for (std::size_t i = 0; i < entries.size(); ++i) Section(out, name + " entry " + std::to_string(i + 1), entries[i]);
  Section(out, name + " title", e.currentAlgortihm());
  Section(out, name + " workingtext", e.workingtext);
}

}  // namespace

std::string Record(TextView paper) {
  std::string out;
  Section(out, "prepared", cleanthetext(paper));

  for (const CheckInfo& check : CheckTable()) {
    if (check.fn == nullptr) continue;
    Engine e;
    e.input = Text(paper);
    RecordAlone(out, "alone", check, e);
  }

  const Engine full = Run(paper, RunKind::Full);
  RecordRun(out, "full run", full);
  RecordRun(out, "final-report run", Run(paper, RunKind::FinalReport));

  for (const CheckInfo& check : CheckTable()) {
    if (check.fn == nullptr) continue;
    Engine e;
    e.input = Text(paper);
    e.workingtext = full.workingtext;
    RecordAlone(out, "after a full run", check, e);
  }

  Section(out, "paragraph overview", ParagraphOverview(paper, true));
  const std::optional<Delivery> power = PowerWordsReport(paper, true);
  Section(out, power ? "power words" : "power words: none", power ? power->text : Text());
  return out;
}

}  // namespace penrook::golden
