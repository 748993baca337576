/*
 * Computes the rotational spring constant of an exposed column base from seven text inputs and
 * hands it back for the X axis, the Y axis or both. Every change of a box runs CalcKb, which
 * refreshes Kb, the result label and the three OK buttons together. OK also stores the input texts
 * under the work folder, from where Form_Load fills the boxes. The export is a side path that
 * leaves the dialog open: it puts the conditions on the clipboard, then writes them with the
 * illustration into a new workbook and opens it.
 */
#include "frame/ui/tyuukyaku_dialog.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <ctime>
#include <exception>
#include <optional>

#include "common/ui/number_boxes.h"
#include "common/xlsx/sheet_book.h"
#include "frame/analysis/column_base_spring.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr const char* kSheetTitle = "計算条件エクセル出力";
constexpr const char* kPasteTitle = "エクセルへ貼り付け";
// Where the workbook takes the conditions' text and the illustration.
constexpr xlsx::SheetCellPos kTextCell{0, 0};  // A1
constexpr xlsx::SheetCellPos kPictureCell{1, 3};  // D2

// The index after the caption decides a control's place in its array, not the order of the rows.
// LblKoumoku 0 to 6 caption the inputs of the same index, while 7, 9, 10 and 8 make up the result
// line from left to right: name, "× 10", exponent and unit. The constructor fetches these arrays
// with fixed sizes, so adding or dropping a row means changing kLabels or kInputs too.
constexpr ControlRow kTyuuKyakuControls[] = {
    {"FrameInput", ControlKind::Frame, "", {120, 120, 3000, 3000}, "入力データ"},
    {"LblKoumoku", ControlKind::Label, "FrameInput", {120, 330, 1200, 300}, kKbInputLabels[0], 0},
    {"TxtInputData", ControlKind::TextBox, "FrameInput", {1380, 300, 1440, 330}, kKbDefaultInputs[0], 0},
    {"LblKoumoku", ControlKind::Label, "FrameInput", {120, 705, 1200, 300}, kKbInputLabels[1], 1},
    {"TxtInputData", ControlKind::TextBox, "FrameInput", {1380, 675, 1440, 330}, kKbDefaultInputs[1], 1},
    {"LblKoumoku", ControlKind::Label, "FrameInput", {120, 1080, 1200, 300}, kKbInputLabels[2], 2},
    {"TxtInputData", ControlKind::TextBox, "FrameInput", {1380, 1050, 1440, 330}, kKbDefaultInputs[2], 2},
    {"LblKoumoku", ControlKind::Label, "FrameInput", {120, 1455, 1200, 300}, kKbInputLabels[3], 3},
    {"TxtInputData", ControlKind::TextBox, "FrameInput", {1380, 1425, 1440, 330}, kKbDefaultInputs[3], 3},
    {"LblKoumoku", ControlKind::Label, "FrameInput", {120, 1830, 1200, 300}, kKbInputLabels[4], 4},
    {"TxtInputData", ControlKind::TextBox, "FrameInput", {1380, 1800, 1440, 330}, kKbDefaultInputs[4], 4},
    {"LblKoumoku", ControlKind::Label, "FrameInput", {120, 2205, 1200, 300}, kKbInputLabels[5], 5},
    {"TxtInputData", ControlKind::TextBox, "FrameInput", {1380, 2175, 1440, 330}, kKbDefaultInputs[5], 5},
    {"LblKoumoku", ControlKind::Label, "FrameInput", {120, 2580, 1200, 300}, kKbInputLabels[6], 6},
    {"TxtInputData", ControlKind::TextBox, "FrameInput", {1380, 2550, 1440, 330}, kKbDefaultInputs[6], 6},
    // The unit after the exponent needs more room than the inputs' frame
    // is wide; the frame reaches under the picture's column.
    {"FrameKb", ControlKind::Frame, "", {120, 3240, 3240, 720}, "回転バネ定数"},
    {"LblKoumoku", ControlKind::Label, "FrameKb", {120, 330, 300, 300}, kKbLabel, 7},
    {"LblKb", ControlKind::Label, "FrameKb", {420, 330, 1020, 300}},
    {"LblKoumoku", ControlKind::Label, "FrameKb", {1500, 330, 420, 300}, "× 10", 9},
    {"LblKoumoku", ControlKind::Label, "FrameKb", {1920, 240, 150, 210}, "6", 10},
    {"LblKoumoku", ControlKind::Label, "FrameKb", {2070, 330, 1080, 300}, kKbUnitLabel, 8},
    {"BtnOK", ControlKind::CommandButton, "", {120, 4080, 2160, 420}, "Ｘ・Ｙ軸回り両方に反映", 0},
    {"BtnOK", ControlKind::CommandButton, "", {2400, 4080, 2160, 420}, "Ｘ軸回りのみ反映", 1},
    {"BtnOK", ControlKind::CommandButton, "", {4680, 4080, 2160, 420}, "Ｙ軸回りのみ反映", 2},
    {"BtnCancel", ControlKind::CommandButton, "", {5400, 4620, 1440, 420}, "ｷｬﾝｾﾙ"},
    {"BtnExlOut", ControlKind::CommandButton, "", {120, 4620, 2160, 420}, "計算条件EXL出力"},
    {"Picture1", ControlKind::PictureBox, "", {3240, 120, kColumnBasePictureWidth, kColumnBasePictureHeight}},
};

// Key modes of the input boxes: the bolt count takes digits only, the
// others digits and one decimal point.
std::int16_t KeyMode(int index) { return index == 1 ? 0 : 2; }

// These are character codes, not key codes: Ctrl with a letter gives the letter's place in the
// alphabet, so C gives 3 and V gives 22.
constexpr int kEnter = 13;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;

// The size constants are twips, as in the control table, while the canvas takes whole pixels,
// hence the conversion.
QImage ColumnBasePicture() {
  platform::QImageCanvas canvas(platform::TwipsToWholePixels(kColumnBasePictureWidth),
                                platform::TwipsToWholePixels(kColumnBasePictureHeight));
  DrawColumnBasePicture(canvas);
  return canvas.Image();
}

}  // namespace

// inputs_ is filled before the body runs, since Form_Load at the end already needs its WorkDir.
ColumnBaseSpringDialog::ColumnBaseSpringDialog(const KbDialogInputs& inputs, QWidget* parent)
    : QDialog(parent), inputs_(inputs), kit_(this) {
  setObjectName("TyuuKyaku");
  setWindowTitle("露出型柱脚の回転バネ定数の計算");
  kit_.Build(kTyuuKyakuControls);
  FrameInput = kit_.Get<QGroupBox>("FrameInput");
  LblKoumoku = kit_.Array<QLabel, kLabels>("LblKoumoku");
  TxtInputData = kit_.Array<QLineEdit, kInputs>("TxtInputData");
  FrameKb = kit_.Get<QGroupBox>("FrameKb");
  LblKb = kit_.Get<QLabel>("LblKb");
  BtnOK = kit_.Array<QPushButton, 3>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  BtnExlOut = kit_.Get<QPushButton>("BtnExlOut");
  Picture1 = kit_.Get<QLabel>("Picture1");

  for (QLineEdit* box : TxtInputData) {
    box->setAlignment(Qt::AlignRight);
    box->installEventFilter(this);
  }
  LblKb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Label 10 is the exponent "6". It is set at 70 percent of the font size and stands 90 twips
  // higher than its neighbours (240 against 330), so the line reads as ten to the sixth power.
  QFont small = LblKoumoku[10]->font();
  small.setPointSizeF(small.pointSizeF() * 0.7);
  LblKoumoku[10]->setFont(small);
  // The image is kept as well as shown, because the export writes the same picture into the
  // workbook.
  picture_ = ColumnBasePicture();
  Picture1->setPixmap(QPixmap::fromImage(picture_));

  platform::OnClick(this, BtnOK, [this](int k) { BtnOK_Click(k); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnExlOut, [this] { BtnExlOut_Click(); });
  // Every change of an input recomputes, once all the controls that show
  // the result exist.
  for (QLineEdit* box : TxtInputData) platform::OnChange(this, box, [this] { CalcKb(); });

  platform::SetFixedTwipsSize(this, 6960, 5160);
  Form_Load();
}

// Each setText that changes a box already runs CalcKb, with the later boxes still holding their
// former texts. The closing call settles the result on the full set, and also covers the case
// where the stored texts equal those in the boxes and no change is signalled.
void ColumnBaseSpringDialog::Form_Load() {
  const KbInputTexts texts = ReadTyuuKyakuDef(inputs_.WorkDir);
  for (int i = 0; i < kInputs; ++i) TxtInputData[i]->setText(QString::fromStdString(texts[i]));
  Choice.reset();
  CalcKb();
}

namespace {

// Collects the raw texts in box order. The calculation, the settings file and the exported sheet
// all take their inputs from here, so they see the same strings.
KbInputTexts TextsOf(const std::array<QLineEdit*, ColumnBaseSpringDialog::kInputs>& boxes) {
  KbInputTexts texts;
  for (int i = 0; i < ColumnBaseSpringDialog::kInputs; ++i) texts[i] = boxes[i]->text().toStdString();
  return texts;
}

}  // namespace

// The label is emptied and the buttons are disabled before calculating, so inputs without a result
// leave no earlier value on show and nothing to confirm.
void ColumnBaseSpringDialog::CalcKb() {
  LblKb->clear();
  for (QPushButton* button : BtnOK) button->setEnabled(false);
  // The qualifier is needed: inside the class, plain CalcKb would name this method, which takes no
  // arguments.
  const std::optional<double> kb = frame::CalcKb(TextsOf(TxtInputData));
  // Kb is 0 when there is no result. The OK buttons are then disabled, so that 0 is not handed
  // back as a choice.
  Kb = kb.value_or(0);
  if (!kb) return;
  LblKb->setText(QString::fromStdString(KbLabelText(Kb)));
  for (QPushButton* button : BtnOK) button->setEnabled(true);
}

// The texts are saved on OK only; after Cancel or an export the stored inputs stay as they were.
void ColumnBaseSpringDialog::BtnOK_Click(int Index) {
  try {
    WriteTyuuKyakuDef(inputs_.WorkDir, TextsOf(TxtInputData));
  } catch (const std::exception&) {
    // A settings file that cannot be written is simply not written; the
    // value is still handed back.
  }
  // Buttons 0, 1 and 2 become the KbAxes values 1, 2 and 3, so the button for both axes gives 1.
  // The captions in the control table and the enum must keep the same order.
  Choice = KbChoice{static_cast<KbAxes>(Index + 1), Kb};
  accept();
}

// Choice needs no reset here: Form_Load cleared it, and BtnOK_Click, which sets it, closes the
// dialog at once.
void ColumnBaseSpringDialog::BtnCancel_Click() { reject(); }

void ColumnBaseSpringDialog::BtnExlOut_Click() {
  if (platform::MsgBox("柱脚の計算条件をエクセルに出力よろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, kSheetTitle) != platform::MsgAnswer::Ok) {
    return;
  }
  // The time is taken once, so the time printed in the text and the one the workbook's name is
  // made from agree.
  const QDateTime now = QDateTime::currentDateTime();
  const std::string dateTime = now.toString("yyyy/MM/dd H:mm:ss").toStdString();
  const std::string text =
      KbSheetText(inputs_.DataFileName, inputs_.Title, dateTime, TextsOf(TxtInputData), Kb);
  // The text stays on the clipboard for a spreadsheet of the user's own.
  platform::Clipboard::SetText(text);
  // One message serves every failure, as the function reports just true or false; the clipboard
  // already holds the text by then.
  if (!PasteIntoNewSpreadsheet(inputs_.WorkDir, now, text, picture_)) {
    platform::MsgBox("エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．",
                     platform::MsgButtons::Ok, platform::MsgIcon::Warning, kPasteTitle);
  }
}

// Enter moves to the next box (from the last to the first), Ctrl+C and
// Ctrl+V copy and replace a box's whole text, every other character goes
// through the numeric key filter. Returns true when the key is consumed.
bool ColumnBaseSpringDialog::TxtInputData_KeyPress(int Index, int keyAscii) {
  QLineEdit* box = TxtInputData[Index];
  switch (keyAscii) {
    // With seven boxes, index 6 goes on to (6 + 1) % 7 = 0. Consuming Enter also keeps it from the
    // dialog, where it would press the default button.
    case kEnter: TxtInputData[(Index + 1) % kInputs]->setFocus(); return true;
    case kCtrlC: platform::Clipboard::SetText(box->text().toStdString()); return true;
    // Pasted text skips the key filter, so it may hold characters that could not be typed. Setting
    // it counts as a change and runs CalcKb, which has to judge the text.
    case kCtrlV: box->setText(QString::fromStdString(platform::Clipboard::GetText())); return true;
    default: break;
  }
  // Index 1, the bolt count, is the one box whose mode is 0.
  return ui::RefuseNumericKey(box, keyAscii, KeyMode(Index));
}

bool ColumnBaseSpringDialog::eventFilter(QObject* watched, QEvent* event) {
  // The loop finds the index of the box, which the key handler needs for its mode and its
  // successor. Events of other objects fall through to the base class.
  for (int i = 0; i < kInputs; ++i) {
    if (watched != TxtInputData[i]) continue;
    if (event->type() == QEvent::KeyPress) {
      const int ascii = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
      // Ctrl+C and Ctrl+V arrive here as the codes 3 and 22. Returning true stops the line edit's
      // own copy and paste, which would work on the selection instead of the whole text.
      if (ascii != 0 && TxtInputData_KeyPress(i, ascii)) return true;
    } else if (event->type() == QEvent::FocusIn) {
      // Delayed until the event loop runs again, so that a mouse press giving the focus does not
      // undo the selection.
      QTimer::singleShot(0, TxtInputData[i], &QLineEdit::selectAll);
    }
    break;
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<KbChoice> ShowTyuuKyaku(const KbDialogInputs& inputs, QWidget* parent) {
  ColumnBaseSpringDialog dialog(inputs, parent);
  platform::ExecModal(dialog);
  // Empty unless one of the OK buttons closed the dialog, so the result code need not be looked
  // at.
  return dialog.Choice;
}

// Builds the workbook in memory, writes it to a path made from the folder and the time, and only
// then asks the desktop to open it. False stands for any failed step: encoding the picture, an
// exception while building or writing, or the desktop refusing the file. In that last case the
// written file stays in the folder.
bool PasteIntoNewSpreadsheet(const std::string& folder, const QDateTime& now, const std::string& text,
                             const QImage& picture) {
  try {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return false;
    xlsx::SheetBook book;
    book.PasteText(0, kTextCell, text);
    // The length is given explicitly, because PNG data contains zero bytes that would end a plain
    // C string early.
    book.PastePicture(0, kPictureCell, std::string(png.constData(), static_cast<std::size_t>(png.size())));
    const QDate d = now.date();
    const QTime t = now.time();
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 2024 becomes 124 and March becomes 2.
    // Fields not set here, such as the weekday, stay 0 from the initialisation.
    when.tm_year = d.year() - 1900;
    when.tm_mon = d.month() - 1;
    when.tm_mday = d.day();
    when.tm_hour = t.hour();
    when.tm_min = t.minute();
    when.tm_sec = t.second();
    const std::string path = xlsx::NewSheetBookPath(folder, when);
    book.Write(path);
    return platform::OpenWithDesktop(path);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace frame
