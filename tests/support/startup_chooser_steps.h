#pragma once
// A press of one of the start-up chooser's buttons (BtnStart(i)), queued
// for the scripted modal dialogs of a program's start.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QString>

#include "platform/qt/modal.h"

namespace testsupport {

inline platform::ScriptedModalDialogs::Action PressStartButton(int index) {
  return [index](QDialog& dialog) {
    auto* button = dialog.findChild<QPushButton*>(QString("BtnStart(%1)").arg(index));
    ASSERT_NE(button, nullptr);
    button->click();
  };
}

}  // namespace testsupport
