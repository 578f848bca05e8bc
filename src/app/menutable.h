// The menu bar as data: every menu, submenu, item and separator in the order
// in which it is built and shown. The bar is built from this table alone.
#pragma once

#include <span>

namespace penrook {

enum class MenuKind {
  Menu,       // a top menu (no parent) or a submenu
  Item,       // a command, dispatched by its name
  Separator,  // a separator line
  Quit,       // the quit item: closes the main window, which ends the program
};

// Where an item's shortcut acts: while the window that shows the bar is in
// front, or whichever of the program's windows is in front.
enum class ShortcutScope { Window, AnyWindow };

// The Index of an item that belongs to no item array. Handlers receive it for
// plain items.
inline constexpr int kNoIndex = -1;

struct MenuRow {
  const char* parent;    // name of the menu the entry is appended to; nullptr: a top menu
  MenuKind kind;
  const char* name;      // the command's key (objectName); item arrays share it
  const char* caption;   // UTF-8; "&" marks the access key; "-" stands for a separator
  const char* shortcut;  // as stored ("Ctrl+Q", "Ctrl+d"); empty: none
  bool visible;
  int index;             // the member's Index in its item array, or kNoIndex
  ShortcutScope scope;
};

// The rows in creation order (parents before their children).
std::span<const MenuRow> MenuRows();

}  // namespace penrook
