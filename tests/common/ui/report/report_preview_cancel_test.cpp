// What the print preview keeps when it is cancelled after a refresh: the
// copies it saved at opening come back (the printer, the print layout and
// the report title); what a refresh applied to the layout stays.

#include "common/ui/report/report_preview.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>

#include "common/ui/report/report_settings_panel.h"
#include "platform/core/message_box.h"

namespace report {
namespace {

class PreviewCancelTest : public ::testing::Test {
 protected:
  PreviewCancelTest() {
    settings_.PrinterName = "机上のプリンタ";
    settings_.PaperOrient = 1;
    settings_.OptPrintMode = 0;
  }

  // The preview of a report of one empty page, its refresh counted.
  std::unique_ptr<ReportPreview> Open() {
    ReportPages pages;
    pages.Pages.emplace_back();
    PreviewSettings edit{&settings_, &title_, &comment_, "job",
                         [this]() -> std::optional<ReportPages> {
                           ++reruns_;
                           ReportPages again;
                           again.Pages.emplace_back();
                           return again;
                         },
                         nullptr};
    return std::make_unique<ReportPreview>(std::move(pages), PreviewMode::Print,
                                           PdfTarget{&pdfFolder_, &outputName_, ""}, panel_,
                                           std::move(edit), nullptr);
  }

  platform::ScriptedMessageBoxes boxes_;
  ReportSettings settings_;
  std::string title_ = "元の表題";
  std::string comment_ = "元のコメント";
  std::string pdfFolder_, outputName_ = "model.ZS12";
  PdfPanelState panel_;
  int reruns_ = 0;
};

TEST_F(PreviewCancelTest, CancelAfterARefreshPutsBackTheTitleAndThePrinter) {
  std::unique_ptr<ReportPreview> preview = Open();
  ReportSettingsPanel& p = *preview->Panel();
  p.TxtTitle->setText("変えた表題");
  p.TxtSheetSet[4]->setText("30");
  p.OptPrintMode[2]->setChecked(true);
  settings_.PrinterName = "別のプリンタ";  // as the printer dialog stores its choice
  p.BtnArvRefresh->click();
  ASSERT_EQ(reruns_, 1);
  EXPECT_EQ(title_, "変えた表題") << "the refresh lays the report out with the new title";
  p.BtnCancel[1]->click();
  EXPECT_EQ(title_, "元の表題");
  EXPECT_EQ(settings_.PrinterName, "机上のプリンタ");
  EXPECT_EQ(settings_.OptPrintMode, 0);
  EXPECT_FLOAT_EQ(settings_.MarginLeft, 30) << "what the refresh applied to the layout stays";
}

TEST_F(PreviewCancelTest, AcceptanceKeepsTheTitle) {
  std::unique_ptr<ReportPreview> preview = Open();
  ReportSettingsPanel& p = *preview->Panel();
  p.TxtTitle->setText("変えた表題");
  p.BtnArvRefresh->click();
  p.BtnSetOK->click();
  EXPECT_EQ(title_, "変えた表題");
}

}  // namespace
}  // namespace report
