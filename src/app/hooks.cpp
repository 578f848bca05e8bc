/*
 * Holds the program-wide hook set, built on first use with only pressNext installed, which clicks
 * Window1's child button named NextButton when present.
 */
#include "hooks.h"

#include <QAbstractButton>

#include "mainwindow/window1.h"

namespace penrook {

namespace {

void PressWindowNextButton() {
  if (auto* button = Window1::instance()->findChild<QAbstractButton*>(QStringLiteral("NextButton"))) {
    button->click();
  }
}

}  // namespace

AppHooks& Hooks() {
  static AppHooks hooks = [] {
    AppHooks initial;
    initial.pressNext = PressWindowNextButton;
    return initial;
  }();
  return hooks;
}

}  // namespace penrook
