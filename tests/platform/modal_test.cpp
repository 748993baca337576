/*
 * Lets a script take the place of the user at a modal dialog and checks what comes back. Actions
 * are queued on a ScriptedModalDialogs object before any dialog runs; each ExecModal call then
 * uses up one action, in queue order, and the action works the dialog's widgets or ends it
 * directly. The call returns the dialog's result code, and the script keeps a record of each
 * showing that can be read afterwards.
 */
#include "platform/qt/modal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {
namespace {

// A small dialog as the forms build them: an option and an OK button.
class OptionDialog : public QDialog {
 public:
  OptionDialog() {
    setObjectName("SelectElemMod");
    setWindowTitle("材料番号・部材回転角一括修正");
    auto* layout = new QVBoxLayout(this);
    option = new QCheckBox("トラス", this);
    ok = new QPushButton("OK", this);
    layout->addWidget(option);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
  void showEvent(QShowEvent* e) override {
    ++shows;
    QDialog::showEvent(e);
  }
  QCheckBox* option;
  QPushButton* ok;
  int shows = 0;
};

TEST(ScriptedModalDialogsTest, ActionsWorkTheDialogAndLeftoversAreRejected) {
  ScriptedModalDialogs script;
  script.Queue([](QDialog& d) {
    // The cast holds because OptionDialog is the only dialog type run while this script is in
    // force.
    auto& dialog = static_cast<OptionDialog&>(d);
    dialog.option->setChecked(true);
    dialog.ok->click();
  });
  script.Queue([](QDialog&) {});  // leaves the dialog open
  script.Queue([](QDialog& d) { d.done(7); });

  OptionDialog dialog;
  EXPECT_EQ(ExecModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(dialog.option->isChecked());
  EXPECT_EQ(dialog.shows, 1);  // shown (off screen), so show-time set-up ran
  EXPECT_FALSE(dialog.isVisible());

  EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(ExecModal(dialog), 7);
  EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);  // empty queue

  // Four calls give four records: the run that found the queue empty is recorded too.
  ASSERT_EQ(script.Shown().size(), 4u);
  EXPECT_EQ(script.Shown()[0].objectName, "SelectElemMod");
  EXPECT_EQ(script.Shown()[0].windowTitle, "材料番号・部材回転角一括修正");
  EXPECT_EQ(script.Shown()[0].result, QDialog::Accepted);
  EXPECT_EQ(script.Shown()[2].result, 7);
  EXPECT_EQ(script.PendingActions(), 0u);
}

}  // namespace
}  // namespace platform
