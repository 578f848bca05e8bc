// Loaded into an installed penrook (LD_PRELOAD) by check-install.sh. Once the
// program's event loop runs, it reports the visible windows and where the word
// lists resolve from for this executable, with their lengths, then closes the
// windows as a user would, so that the program ends by its own path.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "engine/wordlists.h"

namespace {

void Report() {
  QTimer::singleShot(0, [] {
    std::printf("resources: %s\n", penrook::ResourcesDir().c_str());
    const struct {
      const char* name;
      penrook::Text (*load)();
    } lists[] = {{"CA words.txt", penrook::CAwords},
                 {"this exceptions.txt", penrook::thisexceptions},
                 {"inclusiveTxt.txt", penrook::inclusiveTxt}};
    for (const auto& list : lists) std::printf("list: %s: %zu\n", list.name, list.load().size());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
      if (w->isVisible()) std::printf("window: %s\n", w->metaObject()->className());
    }
    std::fflush(stdout);
    for (QWidget* w : windows) w->close();
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Report)
