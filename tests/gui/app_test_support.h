// Helpers of the application-shell tests: handlers and hooks put in place for
// one test and restored afterwards, and a window brought to the front.
#pragma once

#include <QTest>
#include <QWidget>

#include <ostream>

#include "app/commands.h"
#include "app/hooks.h"
#include "app/messagebox.h"

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace penrook::testing {

// Registers a handler for the test's duration; restores what was there.
class ScopedHandler {
 public:
  ScopedHandler(CommandRegistry& registry, const QString& name, MenuHandler handler)
      : registry_(registry), name_(name), previous_(registry.handler(name)) {
    registry_.registerHandler(name_, std::move(handler));
  }
  ~ScopedHandler() {
    if (previous_) {
      registry_.registerHandler(name_, previous_);
    } else {
      registry_.unregisterHandler(name_);
    }
  }
  ScopedHandler(const ScopedHandler&) = delete;
  ScopedHandler& operator=(const ScopedHandler&) = delete;

 private:
  CommandRegistry& registry_;
  QString name_;
  MenuHandler previous_;
};

// Puts the hooks back as they were when the test ends.
class ScopedHooks {
 public:
  ScopedHooks() : saved_(Hooks()) {}
  ~ScopedHooks() { Hooks() = saved_; }
  ScopedHooks(const ScopedHooks&) = delete;
  ScopedHooks& operator=(const ScopedHooks&) = delete;

 private:
  AppHooks saved_;
};

// Collects message-box texts in place of the modal box.
class CapturedMessages {
 public:
  CapturedMessages() : previous_(SetMessagePresenter([this](const QString& text) { texts.append(text); })) {}
  ~CapturedMessages() { SetMessagePresenter(previous_); }
  CapturedMessages(const CapturedMessages&) = delete;
  CapturedMessages& operator=(const CapturedMessages&) = delete;

  QStringList texts;

 private:
  MessagePresenter previous_;
};

// Shows the window and waits until it is the active window.
inline bool BringToFront(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

}  // namespace penrook::testing
