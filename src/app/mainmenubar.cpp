#include "mainmenubar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <functional>

#include "app/dispatch.h"
#include "app/editcommands.h"

namespace penrook {

namespace {

constexpr char kIndexProperty[] = "menuIndex";
const QString kEditMenu = QStringLiteral("EditMenu");

QPointer<MainMenuBar> gMenuBar;

// Shortcuts are stored as "Ctrl+" and a letter, some in lower case
// ("Ctrl+d"); the letter names the key whatever its case.
QKeySequence ShortcutOf(const char* stored) {
  QString text = QString::fromUtf8(stored);
  if (!text.isEmpty()) text.back() = text.back().toUpper();
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

void SetIndex(QAction* action, int index) {
  if (index != kNoIndex) action->setProperty(kIndexProperty, index);
}

// Edit-menu items (in the bar or a pop-up copy) are enabled while they would
// act on the focused text area; once the menu closes every item is enabled
// again, so that their shortcuts reach whichever editor has the focus by then.
void FollowFocusedEditor(QMenu* editMenu) {
  QObject::connect(editMenu, &QMenu::aboutToShow, editMenu, [editMenu] {
    for (QAction* action : editMenu->actions()) {
      if (!action->isSeparator()) action->setEnabled(EditCommandAvailable(action->objectName()));
    }
  });
  QObject::connect(editMenu, &QMenu::aboutToHide, editMenu, [editMenu] {
    for (QAction* action : editMenu->actions()) action->setEnabled(true);
  });
}

// An event filter that hands every event to a function.
class FilterFunction : public QObject {
 public:
  FilterFunction(std::function<bool(QObject*, QEvent*)> filter, QObject* parent)
      : QObject(parent), filter_(std::move(filter)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return filter_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> filter_;
};

}  // namespace

MainMenuBar* MainMenuBar::instance() {
  if (!gMenuBar) gMenuBar = new MainMenuBar();
  return gMenuBar;
}

MainMenuBar::MainMenuBar() {
  setObjectName(QStringLiteral("MainMenuBar"));
  for (const MenuRow& row : MenuRows()) addRow(row);
  if (QMenu* edit = menu(kEditMenu)) FollowFocusedEditor(edit);
  // Sees the shortcut overrides of every text area and the keys of its own
  // menus. A filter object of its own: the bar adds and removes itself as the
  // application's filter while it follows the Alt key.
  keyFilter_ = new FilterFunction([this](QObject* watched, QEvent* event) { return routeKey(watched, event); }, this);
  QCoreApplication::instance()->installEventFilter(keyFilter_);
}

// The filter goes first: the events that the bar's widgets send while they
// are taken down must not reach routeKey of a bar that is no longer whole.
MainMenuBar::~MainMenuBar() { delete keyFilter_; }

bool MainMenuBar::isItemShortcut(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* action : findChildren<QAction*>()) {
    if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed &&
        !IsEditCommand(action->objectName())) {
      return true;
    }
  }
  return false;
}

void MainMenuBar::addRow(const MenuRow& row) {
  const QString name = QString::fromUtf8(row.name);
  const QString caption = QString::fromUtf8(row.caption);
  QMenu* parent = row.parent ? menu(QString::fromUtf8(row.parent)) : nullptr;
  QWidget* owner = parent ? static_cast<QWidget*>(parent) : this;

  if (row.kind == MenuKind::Menu) {
    auto* submenu = new QMenu(caption, owner);
    submenu->setObjectName(name);
    QAction* action = submenu->menuAction();
    action->setObjectName(name);
    SetIndex(action, row.index);
    action->setVisible(row.visible);
    if (parent) {
      parent->addMenu(submenu);
    } else {
      addMenu(submenu);
    }
    return;
  }

  auto* action = new QAction(owner);
  action->setObjectName(name);
  SetIndex(action, row.index);
  action->setMenuRole(QAction::NoRole);
  if (row.kind == MenuKind::Separator) {
    action->setSeparator(true);  // drawn as a line; its caption "-" is not shown
  } else {
    action->setText(caption);
    action->setShortcut(ShortcutOf(row.shortcut));
    action->setShortcutContext(row.scope == ShortcutScope::AnyWindow ? Qt::ApplicationShortcut
                                                                      : Qt::WindowShortcut);
  }
  action->setVisible(row.visible);
  if (parent) parent->addAction(action);

  if (row.kind == MenuKind::Quit) {
    action->setMenuRole(QAction::QuitRole);
    connect(action, &QAction::triggered, this, [this] {
      // Closing the main window stops any run and ends the program.
      if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
        window->close();
      } else {
        QCoreApplication::quit();
      }
    });
  } else if (row.kind == MenuKind::Item) {
    if (IsEditCommand(name)) {
      connect(action, &QAction::triggered, this, [name] { RunEditCommand(name); });
    } else {
      connect(action, &QAction::triggered, this, [this, name, index = row.index] { chosen(name, index); });
    }
  }
}

void MainMenuBar::chosen(const QString& name, int index) {
  QWidget* front = QApplication::activeWindow();
  DispatchMenuCommand(name, index, front ? front : window());
}

bool MainMenuBar::routeKey(QObject* watched, QEvent* event) {
  // A text area claims the keys of its own bindings before any shortcut; on
  // X11 these include Ctrl+D (delete a character) and Ctrl+E (end of line).
  // The items' shortcuts come first: the override is left unclaimed, and
  // where no item takes the key it still reaches the text area.
  if (event->type() == QEvent::ShortcutOverride && isItemShortcut(static_cast<QKeyEvent*>(event))) return true;
  // Escape in one of the bar's menus closes it as the bar's own Escape does,
  // which also gives the keyboard back to the widget that had it. Left to the
  // menu, the bar would keep the keyboard to move between its titles: typing
  // would reach no text area, and the Edit items would find none to act on.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu != nullptr && key->matches(QKeySequence::Cancel) && menu->isVisible() &&
        actions().contains(menu->menuAction())) {
      QKeyEvent cancel(QEvent::KeyPress, key->key(), key->modifiers());
      keyPressEvent(&cancel);
      menu->hide();  // in case the bar no longer counted it as open
      return true;
    }
  }
  return false;
}

QAction* MainMenuBar::item(const QString& name, int index) const {
  for (QAction* action : findChildren<QAction*>(name)) {
    if (MenuIndex(action) == index) return action;
  }
  return nullptr;
}

QMenu* MainMenuBar::menu(const QString& name) const { return findChild<QMenu*>(name); }

QMenu* MainMenuBar::copyOf(const QString& name, QWidget* parent) const {
  QMenu* original = menu(name);
  if (!original) return nullptr;
  auto* copy = new QMenu(original->title(), parent);
  copy->addActions(original->actions());
  if (name == kEditMenu) FollowFocusedEditor(copy);
  return copy;
}

int MenuIndex(const QAction* item) {
  const QVariant index = item->property(kIndexProperty);
  return index.isValid() ? index.toInt() : kNoIndex;
}

void InstallMenuBar(QMainWindow* window) {
  MainMenuBar* bar = MainMenuBar::instance();
  if (window->menuWidget() != bar) window->setMenuBar(bar);
}

}  // namespace penrook
