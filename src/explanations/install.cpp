/*
 * Fills the explanation window from Explanation data and registers one hook per explanation plus
 * the two window openers. ShowExplanation runs preparation, title, text, bold and Show in that
 * order: bold must come after setText, which clears all bold, and is set over the same text it was
 * searched in.
 */
#include "install.h"

#include "app/hooks.h"
#include "explanations/explanationwindow.h"
#include "app/qtext.h"

namespace penrook {

void ShowExplanation(const Explanation& e) {
  switch (e.preparation) {
    case Preparation::WindowPlacement: WindowPlacementEx(); break;
    case Preparation::ClearWithoutPlacement:
      ExplanationWindow::instance()->TextArea1()->setText(QString());
      ExplanationWindow::instance()->TextArea1()->setBold(false);
      break;
    case Preparation::None: break;
  }
  ExplanationWindow::instance()->setWindowTitle(ToQString(e.title));
  ExplanationWindow::instance()->TextArea1()->setText(ToQString(ExplanationText(e)));
  // The searches read the text back as the area holds it.
  const Text shown = FromQString(ExplanationWindow::instance()->TextArea1()->text());
  for (const BoldRange& range : ExplanationBold(e, shown)) {
    ExplanationWindow::instance()->TextArea1()->setStyledBold(range.start, range.length, true);
  }
  if (e.shown) ExplanationWindow::instance()->Show();
}

void InstallExplanations() {
  AppHooks& hooks = Hooks();
  for (const Explanation& e : Explanations()) {
    // The lambda keeps a reference to e, which stays valid because Explanations() returns a span
    // over a static list that lives for the program's life.
    hooks.explanations.insert(QString::fromLatin1(e.item), [&e] { ShowExplanation(e); });
  }
  hooks.showExplanationWindow = ShowExplanationWindow;
  hooks.showExplanationBoxAt = ShowExplanationBoxAt;
}

}  // namespace penrook
