/*
 * Routes a menu command to the front Window1 when it registers that name, and otherwise to the
 * application's registry when that has one.
 */
#include "dispatch.h"

#include "app/penrook.h"
#include "mainwindow/window1.h"

namespace penrook {

bool DispatchMenuCommand(const QString& itemName, int index, QWidget* front) {
  if (auto* window = qobject_cast<Window1*>(front); window && window->commands().has(itemName)) {
    return window->commands().invoke(itemName, index);
  }
  if (Penrook* app = Penrook::App(); app && app->commands().has(itemName)) {
    return app->commands().invoke(itemName, index);
  }
  return false;
}

}  // namespace penrook
