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
  void unregisterHandler(const QString& itemName) { handlers_.remove(itemName); }
  bool has(const QString& itemName) const { return handlers_.contains(itemName); }
  // The handler registered under the name; empty when there is none.
  MenuHandler handler(const QString& itemName) const { return handlers_.value(itemName); }
  // Calls the handler; false when none is registered or it did not handle it.
  // The handler runs from a copy, so it may replace its own registration.
  bool invoke(const QString& itemName, int index) const {
    const MenuHandler handler = handlers_.value(itemName);
    return handler && handler(index);
  }

 private:
  QHash<QString, MenuHandler> handlers_;
};

}  // namespace penrook
