// The application object: the program's start-up and the menu handlers that
// belong to the application rather than to the main window.
#pragma once

#include <QApplication>

#include "app/commands.h"

namespace penrook {

class Penrook : public QApplication {
  Q_OBJECT

 public:
  Penrook(int& argc, char** argv);

  // The application object; nullptr while the running application is no
  // Penrook (or none exists).
  static Penrook* App();

  // The application's menu handlers, by item name.
  CommandRegistry& commands() { return commands_; }

  // Registers the application's menu handlers (see penrook.cpp); registering
  // again replaces them with the same.
  void addMenuHandlers();

  // The start-up: builds the menu bar, registers the application's handlers,
  // then opens the one main window showing the bar. Closing that window ends
  // the event loop with exit code 0.
  void startUp();

 private:
  CommandRegistry commands_;
};

}  // namespace penrook
