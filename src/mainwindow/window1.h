// The main window: the paper, the results, and every command of the writer.
#pragma once

#include <QMainWindow>

#include "app/commands.h"
#include "engine/engine.h"

namespace penrook {

class Window1 : public QMainWindow {
  Q_OBJECT

 public:
  // The one main window, created when none exists.
  static Window1* instance();

  // Handlers of the menu items that the window handles, by item name.
  CommandRegistry& commands() { return commands_; }
  // The shared state of the analysis.
  Engine& engine() { return engine_; }

  ~Window1() override;

 private:
  Window1();

  CommandRegistry commands_;
  Engine engine_;
};

}  // namespace penrook
