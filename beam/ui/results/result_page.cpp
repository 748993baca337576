/*
 * Runs the results page: the grid of results, its font sizes and the numbered templates of column
 * widths. DspGridRes takes the computed rows into gridModel_, which the GridRes widget displays.
 * The widths asked for are kept in widths_, and FitColumns derives the shown ones from them
 * whenever the text, the font or the widths change. Choosing a font size or a template runs
 * through the option buttons' handlers, so code that checks such a button has to reckon with its
 * handler running. The host supplies the settings, the template folder, the popup menu and the
 * focus.
 */
#include "beam/ui/results/result_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>
#include <cmath>

#include "beam/document/beam_doc.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// The grid's sizes follow the tab's height (the window's layout sets them);
// these are the designed ones.
constexpr ControlRow kResultControls[] = {
    {"BtnStepClc", ControlKind::CommandButton, "", {120, 450, 900, 360}, "－ｽﾃｯﾌﾟ", 0},
    {"BtnStepClc", ControlKind::CommandButton, "", {1050, 450, 900, 360}, "＋ｽﾃｯﾌﾟ", 1},
    {"BtnStepClc", ControlKind::CommandButton, "", {1980, 450, 1140, 360}, "最初に戻る", 2},
    {"", ControlKind::Label, "", {3360, 510, 1200, 255}, "最大曲げ応力"},
    {"LblMOMax", ControlKind::Label, "", {4560, 510, 1200, 255}},
    {"LblMOTan2", ControlKind::Label, "", {5760, 510, 1140, 255}, "(kgf/mm2)"},
    {"", ControlKind::Label, "", {6960, 510, 480, 255}, "位置"},
    {"LblMOMaxPos", ControlKind::Label, "", {7440, 510, 1200, 255}},
    {"", ControlKind::Label, "", {3360, 930, 1200, 255}, "最小安全率"},
    // As wide as 15 digits take where the row has room.
    {"LblMSafeMin", ControlKind::Label, "", {4560, 930, 2400, 255}},
    {"", ControlKind::Label, "", {6960, 930, 480, 255}, "位置"},
    {"LblMSafeMinPos", ControlKind::Label, "", {7440, 930, 1200, 255}},
    {"", ControlKind::Label, "", {8880, 930, 720, 255}, "総重量"},
    {"LblJuryo", ControlKind::Label, "", {9600, 930, 1800, 255}},
    {"", ControlKind::Label, "", {11400, 930, 480, 255}, "(kg)"},
    {"OptResFontSize", ControlKind::OptionButton, "", {120, 900, 600, 300}, "小", 0},
    {"OptResFontSize", ControlKind::OptionButton, "", {780, 900, 600, 300}, "中", 1},
    {"OptResFontSize", ControlKind::OptionButton, "", {1440, 900, 900, 300}, "文字大", 2},
    {"BtnMarge", ControlKind::CommandButton, "", {8880, 420, 2700, 360}, "可動節点条件統合"},
    {"BtnColWid", ControlKind::CommandButton, "", {11760, 450, 1740, 360}, "カラム幅リセット"},
    // Below the tab row, ending where the grid begins.
    {"FrmColWid", ControlKind::Frame, "", {13575, 390, 4200, 930}, "カラム幅テンプレート"},
};

constexpr const char* kResultFace = "ＭＳ ゴシック";

}  // namespace

// The controls must be built before the Get and Array calls that fetch them, and the model filled
// before the grid is made on it. The host must already be usable, because the last call here leads
// to FocusPicture.
ResultPage::ResultPage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, ResultPageHost& host)
    : doc_(doc), host_(host), gridModel_(std::make_unique<platform::FlexGridModel>("GridRes")) {
  kit.Build(kResultControls, page);
  // Lays the four templates out two by two inside FrmColWid. Index 3 gives left = 120 + 2040 =
  // 2160 and top = 270 + 330 = 600. One set is 420 + 1080 + 480 = 1980 wide, so 60 remain between
  // the columns.
  for (int i = 0; i < 4; ++i) {
    const double left = 120 + 2040.0 * (i % 2);
    const double top = 270 + 330.0 * (i / 2);
    const ControlRow rows[] = {
        {"OptResColRead", ControlKind::OptionButton, "FrmColWid", {left, top, 420, 300}, "", i},
        {"TxtTplResColCom", ControlKind::TextBox, "FrmColWid", {left + 420, top, 1080, 300}, "", i},
        {"BtnTplResColSave", ControlKind::CommandButton, "FrmColWid", {left + 1500, top, 480, 300}, "保存", i},
    };
    kit.Build(rows, page);
  }
  BtnStepClc = kit.Array<QPushButton, 3>("BtnStepClc");
  BtnMarge = kit.Get<QPushButton>("BtnMarge");
  BtnMarge->setToolTip("可動接点条件を節点・支持条件に統合します");
  BtnMarge->setEnabled(false);
  OptResFontSize = kit.Array<QRadioButton, 3>("OptResFontSize");
  LblMOMax = kit.Get<QLabel>("LblMOMax");
  LblMOTan2 = kit.Get<QLabel>("LblMOTan2");
  LblMOMaxPos = kit.Get<QLabel>("LblMOMaxPos");
  LblMSafeMin = kit.Get<QLabel>("LblMSafeMin");
  LblMSafeMinPos = kit.Get<QLabel>("LblMSafeMinPos");
  LblJuryo = kit.Get<QLabel>("LblJuryo");
  BtnColWid = kit.Get<QPushButton>("BtnColWid");
  FrmColWid = kit.Get<QGroupBox>("FrmColWid");
  OptResColRead = kit.Array<QRadioButton, 4>("OptResColRead");
  TxtTplResColCom = kit.Array<QLineEdit, 4>("TxtTplResColCom");
  BtnTplResColSave = kit.Array<QPushButton, 4>("BtnTplResColSave");
  for (int i = 0; i < 4; ++i) {
    // The buttons are numbered from 1, as the template files are, while the arrays count from 0.
    OptResColRead[static_cast<std::size_t>(i)]->setText(QString::number(i + 1));
    OptResColRead[static_cast<std::size_t>(i)]->setToolTip("数字ボタンを押すとテンプレートに保存されているカラム幅を読み込みます");
    BtnTplResColSave[static_cast<std::size_t>(i)]->setToolTip("現在のカラム幅をタイトルと共にテンプレートに保存します");
  }
  BtnStepClc[2]->setToolTip("ステップ計算開始前の状態に戻します");
  BtnColWid->setToolTip("カラム幅をデフォルトの幅に戻します");
  for (QPushButton* b : BtnStepClc) b->setEnabled(false);
  FrmColWid->hide();

  platform::FlexGridModel& m = *gridModel_;
  m.SetCols(kResultColumnCount);
  m.SetRows(1);
  m.SetFixedRows(1);
  m.SetFixedCols(0);
  // The headings go over two lines where their column is narrower than
  // they are (the safety factors' at the default widths).
  m.SetFixedRowsWrap(true);
  for (int c = 0; c < kResultColumnCount; ++c) {
    m.SetColAlignment(c, c < 2 ? platform::FlexAlignment::CenterTop : platform::FlexAlignment::LeftBottom);
  }
  const ResultGridRow headings = ResultHeadings(UnitCaptionsOf(doc_.Model.Units));
  for (int c = 0; c < kResultColumnCount; ++c) m.SetTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
  // GridRes does not exist yet, so FitColumns takes the default widths as they are. The fitting to
  // the text comes with ShowFontSize at the end.
  SetColumnWidths(ResultColumnLayout{}.Widths);
  GridRes = kit.Make<platform::FlexGrid>(page, "GridRes", {120, 1320, 13335, 3628}, m);
  QObject::connect(GridRes, &platform::FlexGrid::MouseDown, this,
                   [this](int button, int shift, double x, double y) { GridRes_MouseDown(button, shift, x, y); });
  platform::OnSelect(this, OptResFontSize, [this](int i) { OptResFontSize_Click(i); });
  // quietTemplate_ lets BtnTplResColSave_Click check a button without its template being read.
  platform::OnSelect(this, OptResColRead, [this](int i) {
    if (!quietTemplate_) OptResColRead_Click(i);
  });
  // Must come after OnSelect is attached, as the font is set by the handler that checking the
  // button runs.
  ShowFontSize(0);
}

// The grid works on gridModel_, so it is deleted here, before the members are destroyed and the
// model with them.
ResultPage::~ResultPage() { delete GridRes; }

void ResultPage::DspGridRes() {
  // The qualified name picks the free function; the plain name would find this method.
  shown_ = beam::DspGridRes(doc_.Model, host_.ResultSettings());
  platform::FlexGridModel& m = *gridModel_;
  const int rows = static_cast<int>(shown_.Cells.size());
  // The first row of Cells is the heading row. With no cells at all, one row is kept so that the
  // fixed heading row stays.
  m.SetRows(std::max(rows, 1));
  const platform::VbColor highlight = host_.MaxCellColor();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kResultColumnCount; ++c) {
      m.SetTextMatrix(r, c, shown_.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
      // Heading cells get their text but no background of their own.
      if (r == 0) continue;
      std::optional<platform::VbColor> back;
      const auto column = static_cast<ResultColumn>(c);
      if (column == ResultColumn::Reaction || column == ResultColumn::BendingStress ||
          column == ResultColumn::ShearStress) {
        // These three columns are set to white explicitly when not highlighted, while the other
        // columns are given no colour. Setting the cells on each run also removes the highlights
        // of the results shown before.
        back = shown_.Highlight[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] ? highlight
                                                                                          : platform::RGB(255, 255, 255);
      }
      m.SetCellBackColor(r, c, back);
    }
  }
  // The new texts may need more or less room than the last ones.
  FitColumns();
}

// Gives the heading row and then rows from to to, both included, with tabs between cells and CR LF
// after each row. A selection from 5 to 3 is swapped and gives rows 0, 3, 4 and 5.
std::string SelectedRowsText(const platform::FlexGridModel& grid, int from, int to) {
  const auto row = [&](int r) {
    std::string line;
    for (int c = 0; c < grid.Cols(); ++c) {
      if (c > 0) line += '\t';
      line += grid.TextMatrix(r, c);
    }
    return line + "\r\n";
  };
  // A selection dragged upwards copies the same rows as one dragged
  // downwards.
  if (from > to) std::swap(from, to);
  std::string text = row(0);
  for (int r = from; r <= to; ++r) text += row(r);
  return text;
}

// Row and Col are one corner of the selection and RowSel and ColSel the other, in the order of
// dragging; SelectedRowsText puts the rows in order.
void ResultPage::mnuResCopy_Click() {
  const platform::FlexGridModel& m = *gridModel_;
  // Rows are chosen: a selection of several rows within one column copies
  // them whole; only a single cell is no choice of rows.
  if (m.Row() == m.RowSel() && m.Col() == m.ColSel()) {
    platform::MsgBox("先にコピーしたい行を選択してください。", platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     "コピー");
    return;
  }
  platform::Clipboard::Clear();
  platform::Clipboard::SetText(SelectedRowsText(m, m.Row(), m.RowSel()));
}

// Also the path by which ShowFontSize applies a size, so it runs at start-up and after a template
// is read, not only on a click.
void ResultPage::OptResFontSize_Click(int Index) {
  fontSize_ = Index;
  QFont font;
  font.setFamilies(platform::DesignFontFamilies(kResultFace));
  font.setPixelSize(static_cast<int>(std::lround(platform::PointsToPixels(ResultFontPoints(Index)))));
  GridRes->setFont(font);
  // Leaves room for headings over two lines: a font 16 pixels high gives 2 * 16 + 4 = 36 pixels,
  // which are then turned into twips. It has to follow the font, as the row does not grow by
  // itself.
  gridModel_->SetRowHeight(0, static_cast<int>(platform::PixelsToTwips(2 * QFontMetrics(font).height() + 4)));
  // Comes after setFont, because the room a text needs is measured on the grid with its new font.
  FitColumns();
  GridRes->viewport()->update();
  host_.FocusPicture();
}

void ResultPage::ShowFontSize(int index) {
  // A size outside 0 to 2, as a template might hold, falls back to 0 and so cannot run past the
  // array.
  if (index < 0 || index > 2) index = 0;
  QRadioButton* option = OptResFontSize[static_cast<std::size_t>(index)];
  // Checking a button that is already checked emits nothing in Qt, so the handler is called
  // directly in that case. Otherwise setChecked runs it, and the size is applied once either way.
  if (option->isChecked()) {
    OptResFontSize_Click(index);
  } else {
    option->setChecked(true);
  }
}

void ResultPage::GridRes_MouseDown(int Button, int, double, double) {
  if (Button == 2) host_.PopupResultMenu();
}

void ResultPage::BtnColWid_Click() {
  const ResultColumnLayout defaults;
  SetColumnWidths(defaults.Widths);
  // No template is chosen after the reset.
  for (QRadioButton* option : OptResColRead) platform::SetOptionValue(option, false);
  // Applying the default size also fits the columns again, now in that font.
  ShowFontSize(defaults.FontSize);
  host_.FocusPicture();
}

// Runs in three steps that can each end it: a refusal of the title, the user's confirmation, and
// the writing itself. The buttons count from 0 and the templates from 1, so Index 2 saves template
// 3.
void ResultPage::BtnTplResColSave_Click(int Index) {
  const std::size_t i = static_cast<std::size_t>(Index);
  const int n = Index + 1;
  const std::string title = TxtTplResColCom[i]->text().toStdString();
  const ResultColumnSave plan = PlanResultColumnSave(n, title);
  if (plan.Refusal) {
    platform::MsgBox(*plan.Refusal);
    TxtTplResColCom[i]->setFocus();
    return;
  }
  if (platform::MsgBox(plan.Question) != platform::MsgAnswer::Ok) {
    host_.FocusPicture();
    return;
  }
  // ColumnWidths gives the widths as kept, without what FitColumns adds for the present texts and
  // font, so the widening does not get into the template.
  if (const std::optional<platform::MsgShown> failed =
          SaveResultColumnTemplate(host_.TemplateFolder(), n, title, {ColumnWidths(), fontSize_})) {
    platform::MsgBox(*failed);
    return;
  }
  // ShowTemplateTitles disables the button of a template without a title; now that this one is
  // saved, it can be read.
  OptResColRead[i]->setEnabled(true);
  // Checking the button would otherwise read back the template just written, resetting the widths
  // and the font. The signal is handled within setChecked, so the flag is needed only around that
  // call.
  quietTemplate_ = true;
  OptResColRead[i]->setChecked(true);
  quietTemplate_ = false;
  TxtTplResColCom[i]->setFocus();
}

// An exception is reported and leaves read empty, the same as a template that gives nothing. The
// title, widths and font are then left as they are, and only the focus moves.
void ResultPage::OptResColRead_Click(int Index) {
  const std::size_t i = static_cast<std::size_t>(Index);
  std::optional<ResultColumnTemplate> read;
  try {
    read = ReadResultColumnTemplate(host_.TemplateFolder(), Index + 1);
  } catch (const std::exception& e) {
    platform::MsgBox("テンプレートの読込に失敗しました．\r\n" + platform::MessageText(e), platform::MsgButtons::Ok,
                     platform::MsgIcon::Error, "カラム幅テンプレート読込");
  }
  if (read) {
    TxtTplResColCom[i]->setText(QString::fromStdString(read->Title));
    // The widths go in first; ShowFontSize then fits them again in the template's own font.
    SetColumnWidths(read->Layout.Widths);
    ShowFontSize(read->Layout.FontSize);
  }
  host_.FocusPicture();
}

// Slot 0 of titles is not used: titles[3] goes to the controls at index 2. An empty title disables
// the read button but leaves the text box and the save button alone.
void ResultPage::ShowTemplateTitles(const std::array<std::string, kResultColumnTemplates + 1>& titles) {
  for (int n = 1; n <= kResultColumnTemplates; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    TxtTplResColCom[i]->setText(QString::fromStdString(titles[static_cast<std::size_t>(n)]));
    OptResColRead[i]->setEnabled(!titles[static_cast<std::size_t>(n)].empty());
  }
}

ResultColumnWidths ResultPage::ColumnWidths() const { return widths_; }

// Keeps the widths apart from those the grid shows. Fitting starts from widths_ each time, so
// columns widened for a large font become narrow again with a small one.
void ResultPage::SetColumnWidths(const ResultColumnWidths& widths) {
  widths_ = widths;
  FitColumns();
}

// A column gets the larger of its kept width and the room its text needs: kept 900 and needed 1100
// gives 1100, while kept 0 gives 0. Needs no grid, as the constructor calls it before there is
// one.
void ResultPage::FitColumns() {
  for (int c = 0; c < kResultColumnCount; ++c) {
    const int kept = widths_[static_cast<std::size_t>(c)];
    // A column of no width is hidden, and stays so.
    const int needed = GridRes != nullptr && kept > 0 ? GridRes->TextColWidth(c, gridModel_->FixedRows()) : 0;
    gridModel_->SetColWidth(c, std::max(kept, needed));
  }
}

}  // namespace beam
