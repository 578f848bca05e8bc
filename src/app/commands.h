// Menu commands reach their handlers by the menu item's name. The main window
// and the application each keep a registry; a chosen item goes to the
// window's handler for its name, else to the application's.
#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace penrook {

// A handler receives the chosen member's Index for an item array (-1 for a
// plain item) and answers true when it handled the command.
using MenuHandler = std::function<bool(int index)>;

class CommandRegistry {
 public:
  void registerHandler(const QString& itemName, MenuHandler handler) { handlers_.insert(itemName, std::move(handler)); }
  bool has(const QString& itemName) const { return handlers_.contains(itemName); }
  // Calls the handler; false when none is registered or it did not handle it.
  bool invoke(const QString& itemName, int index) const {
    const auto it = handlers_.constFind(itemName);
    return it != handlers_.constEnd() && (*it)(index);
  }

 private:
  QHash<QString, MenuHandler> handlers_;
};

}  // namespace penrook
