/*
 * Builds the member-force page and runs its handlers, with the document holding the state and the
 * widgets showing it. Filled results reach the labels through ShowMaxima, while the grid widget is
 * made on the document's own GridForce. A click on a member number under a maximum goes through
 * SelGridForceRow to GridForce_Click, which records the member in doc_.ForceSelElemNo and may ask
 * the host for a redraw. The template handlers move column widths between that grid and numbered
 * files, and keep the titles and the read buttons in step.
 */
#include "frame/ui/results/force_result_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/column_widths/column_templates.h"
#include "common/ui/file_text_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/document/program_setup.h"
#include "frame/shell/column_width_templates.h"
#include "frame/results/result_text.h"
#include "frame/ui/results/result_page_controls.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/form_events.h"
#include "platform/qt/wrapping_controls.h"

namespace frame {

using platform::FlexGrid;
using platform::IndexedName;

ForceResultPage::ForceResultPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host)
    : ResultPage(page, kit, doc, host) {
  // The three arrays run in parallel over the six rows. A null in titles marks a safety factor,
  // rows 2 and 5, whose caption is fixed and comes from safetyTitles; the other titles stay empty
  // until ShowMaxima fills them.
  const std::array<const char*, 6> titleNames{"LblMMaxTan", "LblSMaxTan", "", "LblSFMaxTan", "LblSSFMaxTan", ""};
  QLabel** titles[] = {&LblMMaxTan, &LblSMaxTan, nullptr, &LblSFMaxTan, &LblSSFMaxTan, nullptr};
  const char* safetyTitles[] = {"", "", "最小曲げ応力安全率", "", "", "最小せん断応力安全率"};
  for (int i = 0; i < 6; ++i) {
    // Rows are 300 apart, so the last one starts at 480 + 5 * 300 = 1980 and ends at 2250, just
    // above the check boxes at 2280.
    const double top = 480.0 + i * 300;
    if (titles[i] != nullptr) {
      *titles[i] = kit_.Make<QLabel>(page, titleNames[static_cast<std::size_t>(i)], {120, top, 2160, 270}, "");
    } else {
      kit_.MakeLabel(page, safetyTitles[i], {120, top, 2160, 270});
    }
    LblMaxResult[i] = kit_.Make<QLabel>(page, IndexedName("LblMaxResult", i), {2340, top, 1080, 270}, "");
    LblMaxResultENo[i] = kit_.Make<QLabel>(page, IndexedName("LblMaxResultENo", i), {3480, top, 660, 270}, "");
    LblMaxResultENo[i]->setToolTip(kMemberNumberTip);
    // A QLabel has no click signal of its own, so a LabelClick supplies it; i is captured by value
    // because the loop variable is gone when the click comes.
    new LabelClick(LblMaxResultENo[i], [this, i] { LblMaxResultENo_Click(i); });
  }
  ChkForceImg = kit_.Make<platform::CheckBox>(page, "ChkForceImg", {120, 2280, 2700, 240}, kHighlightCaption);
  ChkShousai = kit_.Make<platform::CheckBox>(page, "ChkShousai", {2880, 2280, 1320, 240}, "詳細表示");
  MakeCopyButtons(page, 6, {4200, 480, 1095, 360});
  GridForce = kit_.Make<FlexGrid>(page, "GridForce", {120, 2520, 5175, 5880}, doc_.Grids.GridForce);
  MakeNotice(page, 1, GridForce);
  // The frame starts at 5400, right of the grid's edge at 120 + 5175 = 5295, so it needs a page
  // wider than the grid.
  Frame1[9] = kit_.Make<platform::Frame>(page, IndexedName("Frame1", 9), {5400, 480, 5535, 1920}, "カラム幅テンプレート");
  QWidget* templates = kit_.OptionGroup(Frame1[9], {0, 0, 5535, 1920});
  for (int i = 0; i < 10; ++i) {
    // Two columns of five, by integer division: i = 7 gives left = 2760 and top = 240 + 2 * 330 =
    // 900.
    const double left = (i / 5) * 2760.0, top = 240.0 + (i % 5) * 330;
    OptResColRead[i] = kit_.Make<QRadioButton>(templates, IndexedName("OptResColRead", i), {120 + left, top, 560, 300},
                                               QString::number(i + 1));
    OptResColRead[i]->setToolTip("数字ボタンを押すとテンプレートに保存されているカラム幅を読み込みます");
    TxtTplResColCom[i] =
        kit_.Make<QLineEdit>(templates, IndexedName("TxtTplResColCom", i), {700 + left, top, 1460, 300});
    ui::KeepFileText(TxtTplResColCom[i]);
    BtnTplResColSave[i] =
        kit_.Make<QPushButton>(templates, IndexedName("BtnTplResColSave", i), {2180 + left, top, 540, 300}, "保存");
    BtnTplResColSave[i]->setToolTip("現在のカラム幅をタイトルと共にテンプレートに保存します");
    // clicked comes from the user's press and not from setChecked, so code that checks a button
    // must call OptResColRead_Click itself, as BtnTplResColSave_Click does.
    connect(OptResColRead[i], &QRadioButton::clicked, this, [this, i] { OptResColRead_Click(i); });
    connect(BtnTplResColSave[i], &QPushButton::clicked, this, [this, i] { BtnTplResColSave_Click(i); });
  }

  platform::OnCheck(this, ChkForceImg, [this] { ChkForceImg_Click(); });
  platform::OnCheck(this, ChkShousai, [this] { ChkShousai_Click(); });
  connect(GridForce, &FlexGrid::Click, this, [this] { GridForce_Click(); });
  HighlightWithFocus(GridForce);
}

// The null stands where the node page passes a second box to exclude; this page has one highlight
// box.
void ForceResultPage::ChkForceImg_Click() {
  ApplyHighlightBox(ChkForceImg, nullptr, GridForce, doc_.Settings.MainPage.ChkForceImg, doc_.ForceSelElemNo);
  host_.Dsp_Pic();
}

// The setting is stored before the host refills the grid. Row positions differ between the two
// layouts, so the selection is restored last, by member number and not by row.
void ForceResultPage::ChkShousai_Click() {
  doc_.Settings.MainPage.ChkShousai = platform::BoxValue(ChkShousai);
  host_.DspResultGrid();
  host_.SelToriPlane();
  SelGridForceRow(doc_.ForceSelElemNo);
}

void ForceResultPage::GridForce_Click() {
  if (ClickMemberRow(GridForce, ChkForceImg, doc_.ForceSelElemNo)) host_.Dsp_Pic();
}

// The jump ends in the same handler as a user's click, so recording and redrawing stay in one
// place, and an override of GridForce_Click runs here too.
void ForceResultPage::SelGridForceRow(int elem) {
  if (JumpToMember(GridForce, ChkForceImg, doc_.ForceSelElemNo, elem)) GridForce_Click();
}

// The member is read back from the label's text, so it is whatever ShowMaxima showed last. An
// Index outside 0..5 makes at() throw.
void ForceResultPage::LblMaxResultENo_Click(int Index) {
  SelGridForceRow(ListNumberOfText(LblMaxResultENo.at(static_cast<std::size_t>(Index))->text().toStdString()));
}

void ForceResultPage::ShowMaxima() {
  const ResultView& v = doc_.ResultPages;
  for (std::size_t i = 0; i < LblMaxResult.size(); ++i) {
    SetCaption(LblMaxResult[i], v.LblMaxResult[i]);
    SetCaption(LblMaxResultENo[i], v.LblMaxResultENo[i]);
  }
  // MaxResultTitles counts just the four titles that change, not the six rows: LblSFMaxTan stands
  // on row 3 but takes title 2.
  const std::array<QLabel*, 4> titles{LblMMaxTan, LblSMaxTan, LblSFMaxTan, LblSSFMaxTan};
  for (std::size_t i = 0; i < titles.size(); ++i) SetCaption(titles[i], v.MaxResultTitles[i]);
}

void ForceResultPage::ShowColumnTemplates(const TemplateLists& t) {
  // Titles are indexed from 1 like the template files, widgets and enabled flags from 0: template
  // 3 uses ResColTplTitles[3] and OptResColReadEnabled[2].
  for (int n = 1; n <= kTemplateCount; ++n) {
    TxtTplResColCom[n - 1]->setText(QString::fromStdString(t.ResColTplTitles[n]));
    OptResColRead[n - 1]->setEnabled(t.OptResColReadEnabled[n - 1]);
  }
}

// Checks the title, asks, writes the file, and then updates the document and the buttons. Each
// early return comes before the document is touched, so a refused, cancelled or failed save leaves
// its titles and flags as they were.
void ForceResultPage::BtnTplResColSave_Click(int Index) {
  if (Index < 0 || Index >= kTemplateCount) return;
  const auto i = static_cast<std::size_t>(Index);
  const int n = Index + 1;
  const std::string title = TxtTplResColCom[i]->text().toStdString();
  if (title.empty()) {
    platform::MsgBox(column_widths::NoTitleMessage());
    TxtTplResColCom[i]->setFocus();
    return;
  }
  // The file has no quoting: a comma or a line break would cut the title.
  if (!ColumnTemplateTitleFits(title)) {
    platform::MsgBox(column_widths::TitleRefusedMessage());
    TxtTplResColCom[i]->setFocus();
    return;
  }
  // Any answer but Ok counts as a cancel; the focus then goes to the picture and not back to the
  // title.
  if (platform::MsgBox(column_widths::SaveQuestion(n, title)) != platform::MsgAnswer::Ok) {
    host_.FocusPicture();
    return;
  }
  TemplateColumnWidths widths{};
  for (int c = 0; c < kColumnTemplateColumns; ++c) widths[static_cast<std::size_t>(c)] = doc_.Grids.GridForce.ColWidth(c);
  try {
    WriteColumnTemplate(ColumnTemplatePath(doc_.Templates.TemplateDir, n), title, widths);
  } catch (const std::exception&) {
    platform::MsgBox(column_widths::SaveFailedMessage());
    return;
  }
  // Reached once the file is written, so a button is enabled here for a template that exists on
  // disk.
  doc_.TemplateTitles.ResColTplTitles[n] = title;
  doc_.TemplateTitles.OptResColReadEnabled[i] = true;
  OptResColRead[i]->setEnabled(true);
  // Checking the button by code sends no clicked signal, hence the direct call, which reads the
  // new file back. A button already checked needs no reload, since the grid has the widths just
  // saved.
  if (!OptResColRead[i]->isChecked()) {
    OptResColRead[i]->setChecked(true);
    OptResColRead_Click(Index);
  }
  // Comes last because OptResColRead_Click may have moved the focus to the picture.
  TxtTplResColCom[i]->setFocus();
}

// A read can end in four ways: an exception shows a message, Read false returns silently, Read
// without a Template just moves the focus, and a Template sets the title box and the widths.
void ForceResultPage::OptResColRead_Click(int Index) {
  if (Index < 0 || Index >= kTemplateCount) return;
  ColumnTemplateRead read;
  try {
    read = ReadColumnTemplate(ColumnTemplatePath(doc_.Templates.TemplateDir, Index + 1));
  } catch (const std::exception& e) {
    // A file that is there but cannot be read changes nothing.
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "カラム幅テンプレート",
                                       "テンプレートを読み込めません．\n" + platform::ErrorText(e)));
    return;
  }
  if (!read.Read) return;
  if (read.Template) {
    TxtTplResColCom[static_cast<std::size_t>(Index)]->setText(QString::fromStdString(read.Template->Title));
    for (int c = 0; c < kColumnTemplateColumns; ++c) {
      // Widths go into the document's grid model, the same one BtnTplResColSave_Click reads them
      // from.
      doc_.Grids.GridForce.SetColWidth(c, read.Template->Widths[static_cast<std::size_t>(c)]);
    }
  }
  host_.FocusPicture();
}

void ForceResultPage::ShowStoredSwitches() {
  const MainPageSettings& page = doc_.Settings.MainPage;
  // The settings are stored as integers; any value but 0 ticks the box.
  ChkShousai->setChecked(page.ChkShousai != 0);
  ChkForceImg->setChecked(page.ChkForceImg != 0);
}

}  // namespace frame
