// The beam window's output template editor: opened from the settings menu
// without its apply button, its boxes held to their bounds, and a save
// through the template chooser that puts the saved file and title in
// force and writes a template the program reads again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "beam/report/beam_template.h"
#include "beam/ui/report/template_editor_dialog.h"
#include "common/ui/report/template_file_dialog.h"
#include "tests/beam/ui/bolk_window_fixture.h"

namespace beam {
namespace {

class BolkTemplateEditorTest : public BolkWindowTest {};

TEST_F(BolkTemplateEditorTest, TheMenuOpensTheEditorWhoseSaveWritesATemplateInForce) {
  ASSERT_TRUE(StartOnSample());
  platform::ScriptedModalDialogs dialogs;
  bool checked = false;
  dialogs.Queue([&](QDialog& d) {
    auto* editor = dynamic_cast<BeamTemplateEditor*>(&d);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->BtnOK->isVisible()) << "opened from the menu";
    EXPECT_EQ(editor->windowTitle(), "出力テンプレート設定");
    // Typing beyond a box's bounds leaves the bound.
    QLineEdit* level = editor->Box("TxtOutPutLevel(0)");
    level->setEnabled(true);
    level->setText("150");
    emit level->textEdited("150");
    EXPECT_EQ(level->text(), "100");
    QLineEdit* red = editor->Box("TxtOutPutCol1(0)");
    red->setText("300");
    emit red->textEdited("300");
    EXPECT_EQ(red->text(), "255");
    // The safety factors left out, the section left out and taken back.
    editor->Check("ChkNotOutPut(7)")->click();
    editor->Check("ChkNotOutPut(6)")->click();
    EXPECT_FALSE(editor->Box("TxtN8ColW(0)")->isEnabled());
    editor->Check("ChkNotOutPut(6)")->click();
    EXPECT_TRUE(editor->Box("TxtN8ColW(0)")->isEnabled());
    EXPECT_FALSE(editor->Box("TxtN8ColW(8)")->isEnabled());
    EXPECT_FALSE(editor->Box("TxtN8ColW(11)")->isEnabled());
    QLineEdit* heading = editor->Box("TxtKomoku(0)");
    heading->setText("概要");
    emit heading->textEdited("概要");
    // The save's chooser: a new name and title.
    dialogs.Queue([&](QDialog& chooser) {
      auto* io = dynamic_cast<report::PreViewFileIO*>(&chooser);
      ASSERT_NE(io, nullptr);
      io->TxtFile->setText("Mine.ZSB");
      io->TxtFile_Change();
      io->TxtCom->setText("私の設定");
      io->BtnOK_Click();
    });
    editor->BtnSave->click();
    EXPECT_EQ(editor->DialogResult(), 1);
    checked = true;
  });
  window_->Menus().MnuTmpConfig->trigger();
  ASSERT_TRUE(checked);
  EXPECT_EQ(doc_->Session.OutTemplate.TemplateFile, "Mine.ZSB");
  EXPECT_EQ(doc_->Session.OutTemplate.Title, "私の設定");
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本データ") << "a save applies nothing else";

  BeamTemplateCells cells;
  ASSERT_FALSE(LoadBeamTemplate(BeamOutTemplateFolder(TemplateDir().string()), "Mine.ZSB", cells));
  BeamOutTemplate saved;
  ApplyBeamTemplate(cells, "Mine.ZSB", cells.Cell(1, 2), saved);
  EXPECT_EQ(saved.Title, "私の設定");
  EXPECT_EQ(saved.Komoku[1], "概要");
  EXPECT_EQ(saved.OutPutLevel[1], 100);
  EXPECT_EQ(saved.OutPutCol1[2], 255);
  EXPECT_EQ(saved.NotOutPut[8], 1);
  EXPECT_EQ(saved.NotOutPut[7], 0);
}

}  // namespace
}  // namespace beam
