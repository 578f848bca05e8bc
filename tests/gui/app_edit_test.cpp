/*
 * Tests that the shared Edit menu's undo, cut, copy, paste, clear and select-all act on whichever
 * text area has focus. Each case runs against QTextEdit, QPlainTextEdit and QLineEdit, reached
 * through the Area table of lambdas. enabledItems emits the menu's show and hide signals, because
 * the items' enabled state is only set while the menu is open. Once the menu closes, every item is
 * enabled again. A read-only area enables only Copy and Select All, and with no text area focused
 * every item leaves the clipboard untouched.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <ostream>

#include "app/mainmenubar.h"
#include "gui/app_test_support.h"

namespace penrook {
namespace {

using testing::BringToFront;

// Each kind of text area the program shows, behind one face for the test.
struct Area {
  const char* kind;
  // Creates the area as a child of parent, so the test window owns and deletes it.
  std::function<QWidget*(QWidget* parent)> make;
  // These casts rely on make having built the matching widget class.
  std::function<QString(QWidget*)> text;
  std::function<void(QWidget*, const QString&)> setText;
  std::function<void(QWidget*, bool)> setReadOnly;
};

// One entry per widget kind; the test suite is instantiated once for each.
const Area kAreas[] = {
    {"QTextEdit", [](QWidget* p) { return new QTextEdit(p); },
     [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); },
     [](QWidget* w, const QString& t) { static_cast<QTextEdit*>(w)->setPlainText(t); },
     [](QWidget* w, bool r) { static_cast<QTextEdit*>(w)->setReadOnly(r); }},
    {"QPlainTextEdit", [](QWidget* p) { return new QPlainTextEdit(p); },
     [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); },
     [](QWidget* w, const QString& t) { static_cast<QPlainTextEdit*>(w)->setPlainText(t); },
     [](QWidget* w, bool r) { static_cast<QPlainTextEdit*>(w)->setReadOnly(r); }},
    {"QLineEdit", [](QWidget* p) { return new QLineEdit(p); },
     [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
     [](QWidget* w, const QString& t) { static_cast<QLineEdit*>(w)->setText(t); },
     [](QWidget* w, bool r) { static_cast<QLineEdit*>(w)->setReadOnly(r); }},
};

// A text area is named by its kind in test names and messages.
void PrintTo(const Area& area, std::ostream* out) { *out << area.kind; }

class AppEditMenu : public ::testing::TestWithParam<Area> {
 protected:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    area_ = GetParam().make(window_.get());
    layout->addWidget(area_);
    // Focus is only checked after the window is in front, since an inactive window would not give
    // the area application focus.
    ASSERT_TRUE(BringToFront(window_.get()));
    area_->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), area_);
    // Cleared so Paste starts with nothing to insert until the test copies or sets text.
    QGuiApplication::clipboard()->clear();
  }

  void choose(const char* name) { MainMenuBar::instance()->item(QString::fromUtf8(name))->trigger(); }
  QString text() const { return GetParam().text(area_); }

  // The Edit items that are enabled while the menu (or a copy) is open.
  QStringList enabledItems(QMenu* edit = MainMenuBar::instance()->menu(QStringLiteral("EditMenu"))) {
    // Emitting the signals directly makes the menu compute and then reset its enabled state, just
    // as a user opening and closing it would.
    emit edit->aboutToShow();
    QStringList enabled;
    for (const QAction* action : edit->actions()) {
      if (!action->isSeparator() && action->isEnabled()) enabled << action->objectName();
    }
    emit edit->aboutToHide();
    return enabled;
  }

  std::unique_ptr<QWidget> window_;
  QWidget* area_ = nullptr;
};

TEST_P(AppEditMenu, ActsOnTheFocusedTextArea) {
  GetParam().setText(area_, QStringLiteral("A paper."));
  // With text but no selection, only Select All is enabled; after selecting, everything but Undo
  // is.
  EXPECT_EQ(enabledItems(), QStringList({"EditSelectAll"}));

  choose("EditSelectAll");
  choose("EditCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A paper."));
  EXPECT_EQ(enabledItems(), QStringList({"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}));

  // Clear empties the area and enables Undo, which restores the text.
  choose("EditClear");
  EXPECT_EQ(text(), QString());
  EXPECT_TRUE(enabledItems().contains(QStringLiteral("EditUndo")));
  choose("EditUndo");
  EXPECT_EQ(text(), QStringLiteral("A paper."));

  choose("EditSelectAll");
  choose("EditCut");
  EXPECT_EQ(text(), QString());
  // Cut leaves the area empty and the text on the clipboard, so two pastes append it twice.
  choose("EditPaste");
  choose("EditPaste");
  EXPECT_EQ(text(), QStringLiteral("A paper.A paper."));

  // Every item is enabled again once the menu has closed.
  for (const QAction* action : MainMenuBar::instance()->menu(QStringLiteral("EditMenu"))->actions()) {
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
  }
}

TEST_P(AppEditMenu, LeavesAReadOnlyAreaAsItIs) {
  GetParam().setText(area_, QStringLiteral("Results."));
  // The area is made read-only after its text is set, so the set still takes effect.
  GetParam().setReadOnly(area_, true);
  QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

  choose("EditSelectAll");
  EXPECT_EQ(enabledItems(), QStringList({"EditCopy", "EditSelectAll"}));
  // The contextual copy of the Edit menu holds the same items and follows the area the same way.
  std::unique_ptr<QMenu> copy(MainMenuBar::instance()->copyOf(QStringLiteral("EditMenu")));
  // The copy holds the very same QAction objects, so its enabled state follows the focused area
  // identically.
  EXPECT_EQ(copy->actions(), MainMenuBar::instance()->menu(QStringLiteral("EditMenu"))->actions());
  EXPECT_EQ(enabledItems(copy.get()), QStringList({"EditCopy", "EditSelectAll"}));
  // None of the editing items changes a read-only area, while Copy still fills the clipboard.
  choose("EditCut");
  choose("EditClear");
  choose("EditPaste");
  choose("EditUndo");
  EXPECT_EQ(text(), QStringLiteral("Results."));
  choose("EditCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Results."));
}

// Test names use the area's kind.
INSTANTIATE_TEST_SUITE_P(TextAreas, AppEditMenu, ::testing::ValuesIn(kAreas),
                         [](const ::testing::TestParamInfo<Area>& info) { return std::string(info.param.kind); });

TEST(AppEditMenuWithoutTextArea, DoesNothing) {
  QWidget window;
  ASSERT_TRUE(BringToFront(&window));
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  // With no text area focused, no item replaces the clipboard's text.
  for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
    MainMenuBar::instance()->item(QString::fromUtf8(name))->trigger();
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

}  // namespace
}  // namespace penrook
