/*
 * Builds the size dialog from a control table and keeps its controls in step with form_, which
 * holds the values and makes the decisions. Edits of the size and row boxes reach form_ at once
 * through their change handlers; the titles, the column lists and the check box are collected only
 * by TakeBoxes. A button handler therefore calls TakeBoxes, lets form_ act, and redraws with
 * ShowForm, whose signal blockers keep the redraw from coming back as edits. OK leaves its answer
 * in Result, which ShowBmpSizeSetDialog returns.
 */
#include "common/ui/picture_settings/bmp_size_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/picture_settings/sheet_cell.h"
#include "common/ui/file_text_boxes.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace picture_settings {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::TwipsRect;

// The rectangles are in twips, those with a frame's name counted within that frame. The last
// numbers run 0 to 3 and go on at 34: BuildTemplateRows fills 4 to 33 with its ten rows of three
// controls.
constexpr ControlRow kBmpSizeControls[] = {
    {"Frame1", ControlKind::Frame, "", {120, 120, 2400, 1620}, "画像サイズ"},
    {"OptBmpMode", ControlKind::OptionButton, "Frame1", {240, 300, 900, 300}, "ｍｍ", 0, 0},
    {"OptBmpMode", ControlKind::OptionButton, "Frame1", {1200, 300, 1080, 300}, "ﾋﾟｸｾﾙ", 1, 1},
    {"Label1", ControlKind::Label, "Frame1", {240, 780, 540, 300}, "幅", 0},
    {"TxtW", ControlKind::TextBox, "Frame1", {780, 720, 1400, 330}, "", -1, 2},
    {"Label1", ControlKind::Label, "Frame1", {240, 1200, 540, 300}, "高さ", 1},
    {"TxtH", ControlKind::TextBox, "Frame1", {780, 1140, 1400, 330}, "", -1, 3},
    {"Frame2", ControlKind::Frame, "", {2640, 120, 4650, 2220}, "テンプレート（数字ボタンを押すと読み込みます）"},
    {"BtnDefault", ControlKind::CommandButton, "", {120, 1860, 2400, 420}, "初期化", -1, 34},
    {"BtnOK", ControlKind::CommandButton, "", {2640, 2400, 2220, 420}, "確定", -1, 35},
    {"BtnCancel", ControlKind::CommandButton, "", {5070, 2400, 2220, 420}, "ｷｬﾝｾﾙ", -1, 36},
    {"Frame3", ControlKind::Frame, "", {120, 3000, 7170, 1800}, "エクセル貼り付け設定"},
    {"Label4", ControlKind::Label, "Frame3", {2400, 300, 2100, 300}, "カラム 　　行"},
    {"Label2", ControlKind::Label, "Frame3", {240, 660, 2100, 300}, "画像貼り付け位置"},
    {"ComboImgCol", ControlKind::ComboBox, "Frame3", {2400, 600, 900, 330}, "", -1, 37},
    {"TxtImgRow", ControlKind::TextBox, "Frame3", {3420, 600, 1080, 330}, "", -1, 38},
    {"Label3", ControlKind::Label, "Frame3", {240, 1080, 2100, 300}, "計算結果開始位置"},
    {"ComboResCol", ControlKind::ComboBox, "Frame3", {2400, 1020, 900, 330}, "", -1, 39},
    {"TxtResRow", ControlKind::TextBox, "Frame3", {3420, 1020, 1080, 330}, "", -1, 40},
    {"ChkNotExlPaste", ControlKind::CheckBox, "Frame3", {240, 1440, 6800, 300},
     "エクセルに画像は貼り付けない（オプション設定で戻せます）", -1, 41},
};

constexpr std::array<const char*, kBmpTemplateSlots> kSlotNumbers{"1", "2", "3", "4", "5",
                                                                  "6", "7", "8", "9", "10"};

// The client area shows the size and the templates; the spreadsheet form
// is taller and brings the paste cells into view.
constexpr double kClientWidth = 7410, kBitmapHeight = 2910, kExcelHeight = 4920;

// Key filter modes: digits only, and digits with a minus sign.
constexpr std::int16_t kDigitsOnly = 0, kSigned = 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

BmpSizeSet::BmpSizeSet(const BmpTemplateFormat& format, const BmpSizeSettings& current, bool excelMode,
                       const std::string& templateDir, bool saveLocked, QWidget* parent)
    : QDialog(parent), form_(format, current, excelMode, templateDir, saveLocked), kit_(this) {
  setObjectName("BmpSizeSet");
  setWindowTitle(Q(form_.Caption()));
  kit_.Build(kBmpSizeControls);
  // The pointers are looked up by the names in the table, so Build has to come first, and a
  // control renamed there must be renamed here too.
  OptBmpMode = kit_.Array<QRadioButton, 2>("OptBmpMode");
  TxtW = kit_.Get<QLineEdit>("TxtW");
  TxtH = kit_.Get<QLineEdit>("TxtH");
  ComboImgCol = kit_.Get<QComboBox>("ComboImgCol");
  TxtImgRow = kit_.Get<QLineEdit>("TxtImgRow");
  ComboResCol = kit_.Get<QComboBox>("ComboResCol");
  TxtResRow = kit_.Get<QLineEdit>("TxtResRow");
  ChkNotExlPaste = kit_.Get<QCheckBox>("ChkNotExlPaste");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  BtnDefault = kit_.Get<QPushButton>("BtnDefault");
  BuildTemplateRows();
  // Both lists get the same items in the same order, because form_ keeps a column as its index in
  // the list and not as its text.
  for (const std::string& item : SheetColumnItems()) {
    ComboImgCol->addItem(Q(item));
    ComboResCol->addItem(Q(item));
  }
  for (QLineEdit* box : {TxtW, TxtH, TxtImgRow, TxtResRow}) box->setAlignment(Qt::AlignRight);
  // Both filters exist before the first ShowForm, which chooses between them for TxtW and TxtH by
  // the unit. The row boxes take digits in either unit and are watched once, here.
  digitKeys_ = new ui::NumberBoxKeys(kDigitsOnly, this);
  signedKeys_ = new ui::NumberBoxKeys(kSigned, this);
  digitKeys_->Watch(TxtImgRow);
  digitKeys_->Watch(TxtResRow);
  // A row of 0 is left for OK to refuse in its own words.
  for (QLineEdit* row : {TxtImgRow, TxtResRow}) ui::HoldToBounds(row, 0, kMaxSheetRow);
  // Asked once: ShowForm does not refresh these buttons.
  for (QPushButton* save : BtnTplSave) save->setEnabled(form_.SaveEnabled());
  ShowForm();

  platform::OnClick(this, OptBmpMode, [this](int i) { OptBmpMode_Click(i); });
  platform::OnClick(this, OptUserSet, [this](int i) { OptUserSet_Click(i); });
  platform::OnClick(this, BtnTplSave, [this](int i) { BtnTplSave_Click(i); });
  platform::OnChange(this, TxtW, [this] {
    // form_ takes the new width first, since HeightText may change with it.
    form_.EditWidth(TxtW->text().toStdString());
    // A height that follows the width is shown at once.
    if (TxtH->text().toStdString() != form_.HeightText()) {
      // Without the blocker the height set here would run TxtH's own handler and reach EditHeight
      // as if the user had typed it.
      const QSignalBlocker quiet(TxtH);
      TxtH->setText(Q(form_.HeightText()));
    }
    // An edited size may no longer be that of the chosen template, so the number buttons are
    // matched with form_ again after each edit.
    ShowSelection();
  });
  platform::OnChange(this, TxtH, [this] {
    form_.EditHeight(TxtH->text().toStdString());
    ShowSelection();
  });
  platform::OnChange(this, TxtImgRow, [this] {
    form_.EditImgRow(TxtImgRow->text().toStdString());
    ShowSelection();
  });
  platform::OnChange(this, TxtResRow, [this] {
    form_.EditResRow(TxtResRow->text().toStdString());
    ShowSelection();
  });
  platform::OnClick(this, BtnDefault, [this] { BtnDefault_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  // The bitmap height of 2910 ends below the OK button (2400 + 420 = 2820) and above Frame3, which
  // starts at 3000; the spreadsheet height of 4920 takes in Frame3 down to 4800.
  platform::SetFixedTwipsSize(this, kClientWidth, form_.ExcelMode() ? kExcelHeight : kBitmapHeight);
  // The spreadsheet's settings lie below the bitmap form's edge: hidden
  // there, so that no key reaches a box the user cannot see.
  kit_.Control("Frame3")->setVisible(form_.ExcelMode());
}

// Runs after the table's build, since its controls name Frame2 as their parent. A slot's place in
// the arrays counts from 0, while its caption and its number in form_ count from 1.
void BmpSizeSet::BuildTemplateRows() {
  // Two columns of five slots; the second column's buttons end inside the
  // frame's border.
  for (int i = 0; i < kBmpTemplateSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const double left = 120 + (i / 5) * 2280, top = 300 + (i % 5) * 375;
    OptUserSet[s] = static_cast<QRadioButton*>(kit_.Build(ControlRow{
        "OptUserSet", ControlKind::OptionButton, "Frame2", TwipsRect{left, top, 540, 330}, kSlotNumbers[s], i,
        4 + 3 * i}));
    TxtTplCom[s] = static_cast<QLineEdit*>(kit_.Build(ControlRow{
        "TxtTplCom", ControlKind::TextBox, "Frame2", TwipsRect{left + 540, top, 1110, 330}, "", i, 5 + 3 * i}));
    ui::KeepFileText(TxtTplCom[s]);
    BtnTplSave[s] = static_cast<QPushButton*>(kit_.Build(ControlRow{
        "BtnTplSave", ControlKind::CommandButton, "Frame2", TwipsRect{left + 1680, top, 510, 330}, "保存", i,
        6 + 3 * i}));
    // No number is selected while the boxes show values of no template.
    OptUserSet[s]->setAutoExclusive(false);
  }
}

// Overwrites the boxes with what form_ holds, so a handler must have called TakeBoxes before it,
// or titles and columns not yet collected are lost.
void BmpSizeSet::ShowForm() {
  const int mode = form_.Mode();
  for (std::size_t i = 0; i < OptBmpMode.size(); ++i) {
    const QSignalBlocker quiet(OptBmpMode[i]);
    OptBmpMode[i]->setChecked(static_cast<int>(i) == mode);
  }
  for (QLineEdit* box : {TxtW, TxtH}) {
    // Both filters come off before one goes on, as the unit may have changed: left with both, a
    // box in millimetres would still have its minus sign refused by the digits filter. Removing a
    // filter that is not installed does nothing.
    box->removeEventFilter(digitKeys_);
    box->removeEventFilter(signedKeys_);
    (mode == 1 ? digitKeys_ : signedKeys_)->Watch(box);
  }
  // Text that is already right is left alone, because setText would move the cursor to the end and
  // drop the selection and the undo history.
  const auto set = [](QLineEdit* box, const std::string& text) {
    const QSignalBlocker quiet(box);
    if (box->text().toStdString() != text) box->setText(Q(text));
  };
  set(TxtW, form_.WidthText());
  set(TxtH, form_.HeightText());
  set(TxtImgRow, form_.ImgRowText());
  set(TxtResRow, form_.ResRowText());
  for (std::size_t i = 0; i < TxtTplCom.size(); ++i) set(TxtTplCom[i], form_.Titles[i]);
  // The sizes are held to the bounds of the unit shown.
  const SideBounds bounds = BitmapSideBounds(mode, platform::kTwipsPerPixel);
  // Comes after the new texts are set: HoldToBounds also records the box's present text as the one
  // a refused entry gives back, and that must be the text in the new unit.
  for (QLineEdit* box : {TxtW, TxtH}) ui::HoldToBounds(box, bounds.Low, bounds.High);
  {
    const QSignalBlocker quietImg(ComboImgCol), quietRes(ComboResCol);
    ComboImgCol->setCurrentIndex(form_.ImgColumn);
    ComboResCol->setCurrentIndex(form_.ResColumn);
  }
  ShowSelection();
}

// Selected() counts from 1, so 3 checks the button at index 2, and a number outside 1 to 10 clears
// them all. As the buttons are not exclusive, a click toggles just the one clicked; this loop
// clears the former choice, and checks a chosen button again when a second click has unchecked it.
void BmpSizeSet::ShowSelection() {
  for (std::size_t i = 0; i < OptUserSet.size(); ++i) {
    const QSignalBlocker quiet(OptUserSet[i]);
    OptUserSet[i]->setChecked(static_cast<int>(i) + 1 == form_.Selected());
  }
}

// Sizes and rows are not read here, as their change handlers have already given them to form_.
void BmpSizeSet::TakeBoxes() {
  for (std::size_t i = 0; i < TxtTplCom.size(); ++i) form_.Titles[i] = TxtTplCom[i]->text().toStdString();
  form_.ImgColumn = ComboImgCol->currentIndex();
  form_.ResColumn = ComboResCol->currentIndex();
  form_.NotPaste = ChkNotExlPaste->isChecked();
}

void BmpSizeSet::OptBmpMode_Click(int Index) {
  TakeBoxes();
  form_.ChooseUnit(Index);
  ShowForm();
}

// ShowForm runs before the focus moves to OK, so that a box losing the focus is settled by its new
// text and bounds.
void BmpSizeSet::OptUserSet_Click(int Index) {
  TakeBoxes();
  form_.ChooseSlot(Index + 1);
  ShowForm();
  BtnOK->setFocus();
}

// Each way out before the last line leaves the controls as they are, so a refused title can be
// corrected and a failed save tried again.
void BmpSizeSet::BtnTplSave_Click(int Index) {
  TakeBoxes();
  const int slot = Index + 1;
  const std::string refused = form_.TitleRefusal(slot);
  if (!refused.empty()) {
    platform::MsgBox(refused, MsgButtons::Ok, MsgIcon::Warning, "BMP画像サイズ設定テンプレート保存");
    return;
  }
  if (platform::MsgBox(form_.SaveQuestion(slot), MsgButtons::OkCancel, MsgIcon::Warning,
                       "BMP画像サイズ設定テンプレート保存") != MsgAnswer::Ok) {
    return;
  }
  if (!form_.Save(slot)) {
    platform::MsgBox("テンプレートの保存に失敗しました．", MsgButtons::Ok, MsgIcon::Error, "現設定テンプレート保存");
    return;
  }
  ShowForm();
}

void BmpSizeSet::BtnDefault_Click() {
  TakeBoxes();
  form_.Initialise();
  ShowForm();
  BtnOK->setFocus();
}

// A refusal shows form_'s own text and title and keeps the dialog open with Result still empty.
void BmpSizeSet::BtnOK_Click() {
  TakeBoxes();
  const BmpSizeForm::OkResult ok = form_.Ok();
  if (!ok.Answer) {
    platform::MsgBox(ok.Refused.Text, MsgButtons::Ok, MsgIcon::Warning, ok.Refused.Title);
    return;
  }
  Result = ok.Answer;
  accept();
}

void BmpSizeSet::BtnCancel_Click() { reject(); }

std::optional<BmpSizeAnswer> ShowBmpSizeSetDialog(const BmpTemplateFormat& format, const BmpSizeSettings& current,
                                                   bool excelMode, const std::string& templateDir, bool saveLocked,
                                                   QWidget* parent) {
  BmpSizeSet dialog(format, current, excelMode, templateDir, saveLocked, parent);
  platform::ExecModal(dialog);
  // The close box rejects the dialog; only OK sets a result.
  return dialog.result() == QDialog::Accepted ? dialog.Result : std::nullopt;
}

}  // namespace picture_settings
