// The program's one menu bar: seven menus, built once from the menu table.
// Choosing an item sends its command by item name (see dispatch.h); the Edit
// items act on the focused text area and Quit closes the main window.
#pragma once

#include <QMenuBar>
#include <QString>

#include "app/menutable.h"

class QAction;
class QKeyEvent;
class QMainWindow;
class QMenu;

namespace penrook {

class MainMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  // The one menu bar, built with all its menus and items on the first call.
  // A window that shows the bar owns it; should that window be destroyed, the
  // next call builds the bar afresh.
  static MainMenuBar* instance();
  ~MainMenuBar() override;

  // The item of that name carrying that Index (kNoIndex: the item outside any
  // item array); nullptr when there is none. A menu's item is its menuAction.
  QAction* item(const QString& name, int index = kNoIndex) const;
  // The menu or submenu of that name; nullptr when there is none.
  QMenu* menu(const QString& name) const;
  // A pop-up copy of that menu (for a contextual click), holding the menu's
  // own items, so that they act as they do in the bar. The caller owns it.
  QMenu* copyOf(const QString& name, QWidget* parent = nullptr) const;

 private:
  MainMenuBar();
  void addRow(const MenuRow& row);
  void chosen(const QString& name, int index);
  // Whether the key is the shortcut of an enabled item other than the Edit
  // items (which act as the text areas' own keys do).
  bool isItemShortcut(const QKeyEvent* key) const;
  // Looks at every event of the application first; true when it took the
  // event.
  bool routeKey(QObject* watched, QEvent* event);

  // The application's event filter that calls routeKey.
  QObject* keyFilter_ = nullptr;
};

// The Index of a menu item, kNoIndex when it belongs to no item array.
int MenuIndex(const QAction* item);

// Shows the one menu bar in the window (nothing happens when it already does).
void InstallMenuBar(QMainWindow* window);

}  // namespace penrook
