// The output templates on the started window: the chooser PreViewFileIO
// behind the template editor's read and save commands, and the preview's
// template list, which applies a template to the report it shows.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "common/ui/report/report_preview.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/report/out_template_choice.h"
#include "common/ui/report/template_file_dialog.h"
#include "frame/ui/report/template_file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Whether a text of the pages begins with `text`.
bool Shows(const report::ReportPages& pages, const std::string& text) {
  // Compares at position 0 only: "基本データ" is found in a text that starts with it, but not in one
  // that merely contains it. An empty text would match the first text operation of the pages.
  for (const report::ReportPage& page : pages.Pages) {
    for (const report::PageOp& op : page.Ops) {
      if (op.Kind == report::PageOpKind::Text && op.Text.rfind(text, 0) == 0) return true;
    }
  }
  return false;
}

// Shared by the editor and the preview tests. Templates are real files in the Template folder of
// the started window, and each helper reads or writes them there, so a test sees what the program
// itself would find on disk.
class OutTemplateWindowTest : public StartedWindowTest {
 protected:
  fs::path Template(const std::string& name) const { return root_ / "Template" / name; }
  std::vector<std::string> DefaultLines() const { return textfile::ReadLines(Template("Default.ZSS").string()); }
  // A template of this program: the default one with its own title and the
  // heading of the basic data.
  void WriteTemplate(const std::string& name, const std::string& title, const std::string& heading) {
    std::vector<std::string> lines = DefaultLines();
    // The fourth field names the program the template belongs to. The chooser goes by it, so a
    // file with another mark is listed but cannot be taken.
    lines[0] = "タイトル," + title + ",バージョン,ZENK3D11,コメント,,,,,";
    lines[1] = "基本データ:全て出力しない(1=しない）,0,項目名を出力(1=しない）,0,項目名=," + heading + ",,,,";
    textfile::WriteLines(Template(name).string(), lines);
  }
  std::string Cell(const std::string& name, int line, int field) const {
    const std::vector<std::string> lines = textfile::ReadLines(Template(name).string());
    return text::SplitToArray(lines.at(static_cast<std::size_t>(line - 1)), ",")[field];
  }
};

class OutTemplateEditorCommands : public OutTemplateWindowTest {
 protected:
  // The templates are written after the start. That is early enough, because the chooser reads the
  // folder when it opens. A failed start is fatal, so the test body is then not run.
  void SetUp() override {
    OutTemplateWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
    WriteTemplate("Mine.ZSS", "私の", "構造の基本");
    // A full copy of the default with just the program mark changed, so that its refusal can have
    // no other reason.
    std::vector<std::string> plane = DefaultLines();
    plane[0] = "タイトル,平面,バージョン,ZENK2D11,,,,,,";
    textfile::WriteLines(Template("Plane.ZSS").string(), plane);
  }
};

// Start-up applies the current template; the window's ApplyOutTemplate (run
// after the calculation conditions through the outputs) derives the settings from the cells again.
TEST_F(OutTemplateEditorCommands, StartUpAndTheWindowApplyTheTemplatesCells) {
  EXPECT_EQ(doc_->Session.OutTemplate.Title, "標準");
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本データ");
  EXPECT_EQ(doc_->Session.OutTemplate.ColW[41][9], 28);
  // Changes the derived settings and leaves the table of cells alone. Applying rebuilds them from
  // the table, so both edits must be gone: the width goes from 99 back to 30.
  doc_->Session.OutTemplate.Komoku[1] = "適用のみ";
  doc_->Session.OutTemplate.ColW[2][3] = 99;
  window_->Outputs().ApplyOutTemplate();
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本データ");
  EXPECT_EQ(doc_->Session.OutTemplate.ColW[2][3], 30);
}

TEST_F(OutTemplateEditorCommands, ReadPicksAFileIntoTheEditorAndKeepsTheSettingsInForce) {
  platform::ScriptedModalDialogs dialogs;
  // The queued function runs while the dialog is open inside ReadTemplateForEditor, so it plays
  // the user. The cast to a reference throws if some other dialog comes up.
  dialogs.Queue([](QDialog& d) {
    auto& io = dynamic_cast<report::PreViewFileIO&>(d);
    EXPECT_EQ(io.windowTitle(), "テンプレートを開く");
    EXPECT_EQ(io.BtnOK->text(), "開く(&O)");
    EXPECT_FALSE(io.TxtFile->isEnabled());
    // Default, Mine and Plane: the plane template is listed too, and is turned down when it is
    // picked.
    ASSERT_EQ(io.File1->count(), 3);
    EXPECT_EQ(io.File1->currentRow(), 0) << "the current template is selected";
    EXPECT_EQ(io.TxtFile->text(), "Default.ZSS");
    EXPECT_EQ(io.TxtCom->text(), "標準");
    // The plane build's template empties the name.
    io.File1->setCurrentRow(2);
    // Moving the current row from code is not a click, so the click handler is called by hand to
    // refresh the name and the title.
    io.File1_Click();
    EXPECT_EQ(io.TxtFile->text(), "");
    io.File1->setCurrentRow(1);
    io.File1_Click();
    EXPECT_EQ(io.TxtFile->text(), "Mine.ZSS");
    EXPECT_EQ(io.TxtCom->text(), "私の");
    io.BtnOK->click();
  });
  const std::optional<OutTemplateEditorValues> shown = ReadTemplateForEditor(*doc_);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->Title, "私の");
  EXPECT_EQ(shown->Komoku[1], "構造の基本");
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS");
  // The read replaces the table of cells and the current name, but not the derived settings. The
  // two disagree until the editor applies its values.
  EXPECT_EQ(doc_->Session.OutTemplateTable.Cell(2, 6), "構造の基本");
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本データ") << "the settings in force are the editor's to change";
  EXPECT_EQ(doc_->Session.OutTemplate.Title, "標準");
}

TEST_F(OutTemplateEditorCommands, ACancelledOrFailedReadChangesNothing) {
  // A full copy, compared at the end, so that a change to any part of the settings would be
  // noticed and not just one to the title or a heading.
  const OutTemplate before = doc_->Session.OutTemplate;
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([](QDialog& d) { d.reject(); });
    EXPECT_FALSE(ReadTemplateForEditor(*doc_).has_value());
  }
  // A template cut short: the chooser takes it by its first line, the read
  // refuses it.
  std::vector<std::string> lines = DefaultLines();
  // Keeps the first 40 lines, including the one with the program mark, so the file passes the
  // chooser and fails in the reader.
  lines.resize(40);
  textfile::WriteLines(Template("Cut.ZSS").string(), lines);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue([](QDialog& d) {
    auto& io = dynamic_cast<report::PreViewFileIO&>(d);
    // Looked up by name, since the new file shifts the rows of the list.
    const auto found = io.File1->findItems("Cut.ZSS", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    io.File1->setCurrentItem(found.front());
    io.File1_Click();
    io.BtnOK->click();
  });
  platform::ScriptedMessageBoxes boxes;
  EXPECT_FALSE(ReadTemplateForEditor(*doc_).has_value());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "出力テンプレートファイル（Cut.ZSS）を読み込めません．\nファイルが途中までしかありません（40行）．");
  // The chooser had already accepted the file, so this shows that the name is taken over only once
  // the read has succeeded.
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Default.ZSS");
  EXPECT_EQ(doc_->Session.OutTemplateTable.Cell(2, 6), "基本データ");
  EXPECT_EQ(doc_->Session.OutTemplate, before);
}

TEST_F(OutTemplateEditorCommands, SaveAsksBeforeReplacingAndWritesTheEditorsValues) {
  OutTemplateEditorValues values = EditorValuesFromRecord(doc_->Session.OutTemplate, doc_->Session.OutTemplateTable);
  values.Komoku[1] = "保存した見出し";
  // The editor's values are texts, as typed, while the settings hold this width as a number.
  values.ColW[41][9] = "31";
  values.Comment[0] = "メモ";
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  // Answers are used up in the order the boxes appear, so these three lines must follow the course
  // of the dialog below: the refusal, the declined question, the accepted question.
  boxes.QueueAnswer(platform::MsgAnswer::Ok);      // the default's name refused
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);  // not replaced: the dialog stays
  boxes.QueueAnswer(platform::MsgAnswer::Ok);      // replaced
  dialogs.Queue([](QDialog& d) {
    auto& io = dynamic_cast<report::PreViewFileIO&>(d);
    EXPECT_EQ(io.windowTitle(), "テンプレートを保存する");
    EXPECT_EQ(io.BtnOK->text(), "保存(&S)");
    EXPECT_EQ(io.TxtCom->text(), "標準");
    // Neither the capitals nor the ending are given, and it is still recognised as the default
    // template.
    io.TxtFile->setText("default");
    io.BtnOK->click();
    // QDialog::Accepted is 1, so 0 means the click did not accept the dialog, and the steps below
    // can go on in it.
    EXPECT_EQ(io.result(), 0);
    io.TxtFile->setText("Mine.ZSS");
    EXPECT_EQ(io.TxtCom->text(), "私の") << "an existing template shows its title";
    // Typed after the file name, because entering the name of an existing template overwrites this
    // field with that template's title.
    io.TxtCom->setText("新しい題");
    io.BtnOK->click();
    EXPECT_EQ(io.result(), 0) << "replacing was declined";
    EXPECT_EQ(io.TxtFile->text(), "Mine.ZSS");
    // Nothing is retyped: the second click asks the same question again, and this time the queued
    // answer is Ok.
    io.BtnOK->click();
  });
  const std::optional<std::string> title = SaveTemplateFromEditor(*doc_, values);
  ASSERT_EQ(title, "新しい題");
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, "このファイル名には上書き保存はできできません．");
  EXPECT_EQ(boxes.Shown()[1].text, "同名のファイルがあります．上書きしてもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[1].title, "テンプレートを保存する");
  EXPECT_EQ(Cell("Mine.ZSS", 1, 2), "新しい題");
  EXPECT_EQ(Cell("Mine.ZSS", 1, 4), "ZENK3D11");
  EXPECT_EQ(Cell("Mine.ZSS", 1, 6), "メモ");
  EXPECT_EQ(Cell("Mine.ZSS", 2, 6), "保存した見出し");
  EXPECT_EQ(Cell("Mine.ZSS", 128, 10), "31");
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS");
  EXPECT_EQ(doc_->Session.OutTemplate.Title, "新しい題");
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本データ") << "a save applies nothing but the title";
  EXPECT_EQ(textfile::ReadLines(Template("Default.ZSS").string()), DefaultLines());
}

TEST_F(OutTemplateEditorCommands, SaveRefusesTextsTheFileCannotHoldBeforeAsking) {
  OutTemplateEditorValues values = EditorValuesFromRecord(doc_->Session.OutTemplate, doc_->Session.OutTemplateTable);
  // A template line is split at its commas, so a comma inside a mark would move every field behind
  // it by one.
  values.MaxMark[2] = "◎,";
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  EXPECT_FALSE(SaveTemplateFromEditor(*doc_, values).has_value());
  // The texts are checked before the chooser opens, so the user is not asked for a name in vain.
  EXPECT_TRUE(dialogs.Shown().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "マークに「,」や改行があるため保存できません．");

  // Locked templates are never saved.
  values.MaxMark[2] = "◎";
  // The mark is valid again, which leaves the lock as the reason for the refusal.
  doc_->Session.Templates.TplReadOnly = 1;
  EXPECT_FALSE(SaveTemplateFromEditor(*doc_, values).has_value());
  EXPECT_TRUE(dialogs.Shown().empty());
}

class OutTemplatePreviewList : public OutTemplateWindowTest {
 protected:
  // Mine.ZSS is in place before the start, and the calculation is run so that there is a report to
  // preview. The scripted boxes catch any message of the calculation.
  void SetUp() override {
    OutTemplateWindowTest::SetUp();
    WriteTemplate("Mine.ZSS", "私の", "構造の基本");
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
  }
  // Opens the PDF settings of the report and runs `work` on its template list.
  void WithTemplateList(const std::function<void(report::ReportPreview&, OutTemplateChoice&)>& work) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) {
      auto& preview = dynamic_cast<report::ReportPreview&>(d);
      auto* choice = preview.findChild<OutTemplateChoice*>("FrmTemplate");
      ASSERT_NE(choice, nullptr);
      work(preview, *choice);
      d.reject();
    });
    window_->Outputs().OutPutPdf();
    // Without this, a preview that never opened would leave the work unrun, and its expectations
    // would pass unnoticed.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
  }
};

TEST_F(OutTemplatePreviewList, PickingATemplateAppliesItToTheReport) {
  WithTemplateList([&](report::ReportPreview& preview, OutTemplateChoice& choice) {
    ASSERT_EQ(choice.ComboTemplate->count(), 2);
    EXPECT_EQ(choice.ComboTemplate->itemText(0), "標準");
    EXPECT_EQ(choice.ComboTemplate->itemText(1), "私の");
    // The files run parallel to the entries of the list: entry 1 shows the title 私の and stands for
    // Mine.ZSS.
    EXPECT_EQ(choice.TemplateFiles, (std::vector<std::string>{"Default.ZSS", "Mine.ZSS"}));
    EXPECT_EQ(choice.ComboTemplate->currentIndex(), 0);
    EXPECT_EQ(choice.ComboTemplate->toolTip(), "フォルダコメント=テスト用");
    EXPECT_TRUE(Shows(preview.Pages(), "基本データ"));
    EXPECT_FALSE(Shows(preview.Pages(), "構造の基本"));

    choice.ComboTemplate->setCurrentIndex(1);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the signal is
    // raised by hand; without it nothing would be applied.
    choice.ComboTemplate->activated(1);
    EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS");
    EXPECT_EQ(doc_->Session.OutTemplate.Title, "私の");
    EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "構造の基本");
    EXPECT_TRUE(Shows(preview.Pages(), "構造の基本")) << "the report was laid out again";
    EXPECT_FALSE(Shows(preview.Pages(), "基本データ"));
  });
  // Closed without a PDF: the template in force when it opened is back.
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Default.ZSS");
  EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "基本データ");
  EXPECT_EQ(doc_->Session.OutTemplateTable.Cell(2, 6), "基本データ");
}

TEST_F(OutTemplatePreviewList, TheSettingsAloneShowTheListAndKeepAPickedTemplate) {
  // Without results the print settings open alone: their template list is
  // shown, a template picked there is applied and, once the settings are
  // accepted, stays the current one.
  doc_->Session.ResultShown = false;
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  // Starts false, so the check after the dialog also fails if the queued function never reached
  // the list.
  bool listed = false;
  dialogs.Queue([&](QDialog& d) {
    auto* choice = d.findChild<OutTemplateChoice*>("FrmTemplate");
    ASSERT_NE(choice, nullptr);
    // Asks whether the list would be visible once the dialog is, which does not depend on the
    // scripted dialog really being on screen.
    listed = choice->isVisibleTo(&d);
    choice->ComboTemplate->setCurrentIndex(1);
    choice->ComboTemplate->activated(1);
    EXPECT_EQ(doc_->Session.OutTemplate.Komoku[1], "構造の基本");
    // Accepting is what makes the picked template stay; the preview in the test above is rejected
    // and goes back to the old one.
    d.accept();
  });
  window_->Outputs().BtnPrintConfig_Click();
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(listed);
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Mine.ZSS");
}

TEST_F(OutTemplatePreviewList, TheCurrentTemplateIsSelectedAndAppliedWhenTheWindowOpens) {
  // Sets the name alone, without reading the file. The heading of Mine can therefore reach the
  // report only if opening the window loads and applies the template.
  doc_->Session.Settings.OutTemplateName = "Mine.ZSS";
  doc_->Session.OutTemplate.Komoku[1] = "書き換え中";  // an earlier commit without a file
  WithTemplateList([&](report::ReportPreview& preview, OutTemplateChoice& choice) {
    EXPECT_EQ(choice.ComboTemplate->currentIndex(), 1);
    EXPECT_TRUE(Shows(preview.Pages(), "構造の基本"));
  });
  // A current template no longer in the folder: the first entry is taken.
  doc_->Session.Settings.OutTemplateName = "Gone.ZSS";
  WithTemplateList([&](report::ReportPreview& preview, OutTemplateChoice& choice) {
    EXPECT_EQ(choice.ComboTemplate->currentIndex(), 0);
    // The name in the settings is corrected along with the selection, so the missing file is not
    // asked for again.
    EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Default.ZSS");
    EXPECT_TRUE(Shows(preview.Pages(), "基本データ"));
  });
}

TEST_F(OutTemplatePreviewList, ADamagedTemplateInTheListChangesNothingAndSaysWhy) {
  std::vector<std::string> lines = DefaultLines();
  lines.resize(100);
  // Carries this program's mark, so that the file gets into the list although its body is too
  // short.
  lines[0] = "タイトル,壊れた,バージョン,ZENK3D11,,,,,,";
  textfile::WriteLines(Template("Broken.ZSS").string(), lines);
  platform::ScriptedMessageBoxes boxes;
  WithTemplateList([&](report::ReportPreview& preview, OutTemplateChoice& choice) {
    // Broken sorts before Default, which moves the template in force to entry 1.
    ASSERT_EQ(choice.TemplateFiles.at(0), "Broken.ZSS");
    EXPECT_EQ(choice.ComboTemplate->currentIndex(), 1);
    // Taken after the window has opened and applied its template, so the comparison covers the
    // failed pick alone.
    const OutTemplate before = doc_->Session.OutTemplate;
    choice.ComboTemplate->setCurrentIndex(0);
    choice.ComboTemplate->activated(0);
    EXPECT_EQ(choice.ComboTemplate->currentIndex(), 1) << "the list goes back to the template in force";
    EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Default.ZSS");
    EXPECT_EQ(doc_->Session.OutTemplate, before);
    EXPECT_TRUE(Shows(preview.Pages(), "基本データ"));
  });
  ASSERT_FALSE(boxes.Shown().empty());
  // Looks at the last box, since the check does not fix how many were shown.
  EXPECT_EQ(boxes.Shown().back().text,
            "出力テンプレートファイル（Broken.ZSS）を読み込めません．\nファイルが途中までしかありません（100行）．");
}

TEST_F(OutTemplatePreviewList, TheEditorsOutcomeDecidesWhatTheListShows) {
  WithTemplateList([&](report::ReportPreview& preview, OutTemplateChoice& choice) {
    // Saved as a new file: listed, selected and applied.
    choice.OpenEditor = [&] {
      WriteTemplate("Saved.ZSS", "保存済み", "保存した見出し");
      doc_->Session.Settings.OutTemplateName = "Saved.ZSS";
      return TemplateEditorOutcome::Saved;
    };
    choice.BtnARSet->click();
    // Default, Mine and the new Saved: the folder is read again after the editor closes.
    ASSERT_EQ(choice.ComboTemplate->count(), 3);
    EXPECT_EQ(choice.ComboTemplate->currentText(), "保存済み");
    EXPECT_TRUE(Shows(preview.Pages(), "保存した見出し"));

    // Applied without a file: no entry, the report shows the editor's settings.
    choice.OpenEditor = [&] {
      // Changes the settings in force and no file. If the list loaded a template again after this
      // outcome, the edit would be lost from the report.
      doc_->Session.OutTemplate.Komoku[1] = "適用のみ";
      return TemplateEditorOutcome::Applied;
    };
    choice.BtnARSet->click();
    // Qt's index for no selection: no file corresponds to these settings, so no entry may claim to
    // be the one in force.
    EXPECT_EQ(choice.ComboTemplate->currentIndex(), -1);
    EXPECT_TRUE(Shows(preview.Pages(), "適用のみ"));

    // Cancelled: nothing moves.
    choice.OpenEditor = [] { return TemplateEditorOutcome::Cancelled; };
    choice.BtnARSet->click();
    EXPECT_EQ(choice.ComboTemplate->currentIndex(), -1);
    EXPECT_TRUE(Shows(preview.Pages(), "適用のみ"));
  });
}

}  // namespace
}  // namespace frame
