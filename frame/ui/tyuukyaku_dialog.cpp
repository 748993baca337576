#include "frame/ui/tyuukyaku_dialog.h"

#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <optional>

#include "common/format/number_format.h"
#include "frame/analysis/column_base_spring.h"
#include "frame/document/frame_doc.h"
#include "frame/ui/control_helpers.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {

namespace {

constexpr const char* kOkCaptions[] = {"Ｘ・Ｙ軸回り両方に反映", "Ｘ軸回りのみ反映", "Ｙ軸回りのみ反映"};
constexpr const char* kSheetTitle = "計算条件エクセル出力";
constexpr const char* kPasteTitle = "エクセルへ貼り付け";

// Key modes of the input boxes: the bolt count takes digits only, the
// others digits and one decimal point.
std::int16_t KeyMode(int index) { return index == 1 ? 0 : 2; }

constexpr int kEnter = 13;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;

void SetTwips(QWidget* w, double left, double top, double width, double height) {
  using platform::TwipsToWholePixels;
  w->setGeometry(TwipsToWholePixels(left), TwipsToWholePixels(top), TwipsToWholePixels(width),
                 TwipsToWholePixels(height));
}

QLabel* MakeLabel(QWidget* parent, int index, const char* text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromStdString(IndexedName("LblKoumoku", index)));
  return label;
}

QImage ColumnBasePicture() {
  platform::QImageCanvas canvas(platform::TwipsToWholePixels(kColumnBasePictureWidth),
                                platform::TwipsToWholePixels(kColumnBasePictureHeight));
  DrawColumnBasePicture(canvas);
  return canvas.Image();
}

}  // namespace

TyuuKyaku::TyuuKyaku(FrameDoc& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setObjectName("TyuuKyaku");
  setWindowTitle("露出型柱脚の回転バネ定数の計算");

  FrameInput = new QGroupBox("入力データ", this);
  FrameInput->setObjectName("FrameInput");
  SetTwips(FrameInput, 120, 120, 3000, 3000);
  for (int i = 0; i < kInputs; ++i) {
    LblKoumoku[i] = MakeLabel(FrameInput, i, kKbInputLabels[i]);
    SetTwips(LblKoumoku[i], 120, 330 + i * 375, 1200, 300);
    TxtInputData[i] = new QLineEdit(kKbDefaultInputs[i], FrameInput);
    TxtInputData[i]->setObjectName(QString::fromStdString(IndexedName("TxtInputData", i)));
    TxtInputData[i]->setAlignment(Qt::AlignRight);
    SetTwips(TxtInputData[i], 1380, 300 + i * 375, 1440, 330);
    TxtInputData[i]->installEventFilter(this);
  }

  FrameKb = new QGroupBox("回転バネ定数", this);
  FrameKb->setObjectName("FrameKb");
  SetTwips(FrameKb, 120, 3240, 3000, 720);
  LblKoumoku[7] = MakeLabel(FrameKb, 7, kKbLabel);
  SetTwips(LblKoumoku[7], 120, 330, 300, 300);
  LblKb = new QLabel(FrameKb);
  LblKb->setObjectName("LblKb");
  LblKb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetTwips(LblKb, 420, 330, 1020, 300);
  LblKoumoku[9] = MakeLabel(FrameKb, 9, "× 10");
  SetTwips(LblKoumoku[9], 1500, 330, 420, 300);
  LblKoumoku[10] = MakeLabel(FrameKb, 10, "6");
  QFont small = LblKoumoku[10]->font();
  small.setPointSizeF(small.pointSizeF() * 0.7);
  LblKoumoku[10]->setFont(small);
  SetTwips(LblKoumoku[10], 1920, 240, 150, 210);
  LblKoumoku[8] = MakeLabel(FrameKb, 8, kKbUnitLabel);
  SetTwips(LblKoumoku[8], 2070, 330, 900, 300);

  for (int k = 0; k < 3; ++k) {
    BtnOK[k] = new QPushButton(kOkCaptions[k], this);
    BtnOK[k]->setObjectName(QString::fromStdString(IndexedName("BtnOK", k)));
    BtnOK[k]->setAutoDefault(false);
    SetTwips(BtnOK[k], 120 + k * 2280, 4080, 2160, 420);
    connect(BtnOK[k], &QPushButton::clicked, this, [this, k] { BtnOK_Click(k); });
  }
  BtnCancel = new QPushButton("ｷｬﾝｾﾙ", this);
  BtnCancel->setObjectName("BtnCancel");
  BtnCancel->setAutoDefault(false);
  SetTwips(BtnCancel, 5400, 4620, 1440, 420);
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Click(); });
  BtnExlOut = new QPushButton("計算条件EXL出力", this);
  BtnExlOut->setObjectName("BtnExlOut");
  BtnExlOut->setAutoDefault(false);
  SetTwips(BtnExlOut, 120, 4620, 2160, 420);
  connect(BtnExlOut, &QPushButton::clicked, this, [this] { BtnExlOut_Click(); });

  picture_ = ColumnBasePicture();
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setPixmap(QPixmap::fromImage(picture_));
  SetTwips(Picture1, 3240, 120, kColumnBasePictureWidth, kColumnBasePictureHeight);

  // Connected last: every change of an input recomputes, once all the
  // controls that show the result exist.
  for (QLineEdit* box : TxtInputData) connect(box, &QLineEdit::textChanged, this, [this] { CalcKb(); });

  setFixedSize(platform::TwipsToWholePixels(6960), platform::TwipsToWholePixels(5160));
  Form_Load();
}

void TyuuKyaku::Form_Load() {
  const KbInputTexts texts = ReadTyuuKyakuDef(doc_.Paths.WorkDir);
  for (int i = 0; i < kInputs; ++i) TxtInputData[i]->setText(QString::fromStdString(texts[i]));
  doc_.Dlg.DialogResult = -1;
  CalcKb();
}

namespace {

KbInputTexts TextsOf(const std::array<QLineEdit*, TyuuKyaku::kInputs>& boxes) {
  KbInputTexts texts;
  for (int i = 0; i < TyuuKyaku::kInputs; ++i) texts[i] = boxes[i]->text().toStdString();
  return texts;
}

}  // namespace

void TyuuKyaku::CalcKb() {
  LblKb->clear();
  for (QPushButton* button : BtnOK) button->setEnabled(false);
  const std::optional<double> kb = frame::CalcKb(TextsOf(TxtInputData));
  Kb = kb.value_or(0);
  if (!kb) return;
  LblKb->setText(QString::fromStdString(KbLabelText(Kb)));
  for (QPushButton* button : BtnOK) button->setEnabled(true);
}

void TyuuKyaku::BtnOK_Click(int Index) {
  try {
    WriteTyuuKyakuDef(doc_.Paths.WorkDir, TextsOf(TxtInputData));
  } catch (const std::exception&) {
    // A settings file that cannot be written is simply not written; the
    // value is still handed back.
  }
  doc_.Dlg.DialogResult = static_cast<std::int16_t>(Index + 1);
  doc_.Dlg.DlgRealArgs[0] = Kb;
  accept();
}

void TyuuKyaku::BtnCancel_Click() { reject(); }

void TyuuKyaku::BtnExlOut_Click() {
  if (platform::MsgBox("柱脚の計算条件をエクセルに出力よろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, kSheetTitle) != platform::MsgAnswer::Ok) {
    return;
  }
  const std::string dateTime = QDateTime::currentDateTime().toString("yyyy/MM/dd H:mm:ss").toStdString();
  const std::string text =
      KbSheetText(doc_.Paths.DataFileName, doc_.Model.Title, dateTime, TextsOf(TxtInputData), Kb);
  if (!PasteIntoNewSpreadsheet(text, picture_)) {
    platform::MsgBox("エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．",
                     platform::MsgButtons::Ok, platform::MsgIcon::Warning, kPasteTitle);
  }
}

// Enter moves to the next box (from the last to the first), Ctrl+C and
// Ctrl+V copy and replace a box's whole text, every other character goes
// through the numeric key filter. Returns true when the key is consumed.
bool TyuuKyaku::TxtInputData_KeyPress(int Index, int keyAscii) {
  QLineEdit* box = TxtInputData[Index];
  switch (keyAscii) {
    case kEnter: TxtInputData[(Index + 1) % kInputs]->setFocus(); return true;
    case kCtrlC: platform::Clipboard::SetText(box->text().toStdString()); return true;
    case kCtrlV: box->setText(QString::fromStdString(platform::Clipboard::GetText())); return true;
    default: break;
  }
  return RefuseNumericKey(box, keyAscii, KeyMode(Index));
}

bool TyuuKyaku::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < kInputs; ++i) {
    if (watched != TxtInputData[i]) continue;
    if (event->type() == QEvent::KeyPress) {
      const int ascii = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
      if (ascii != 0 && TxtInputData_KeyPress(i, ascii)) return true;
    } else if (event->type() == QEvent::FocusIn) {
      QTimer::singleShot(0, TxtInputData[i], &QLineEdit::selectAll);
    }
    break;
  }
  return QDialog::eventFilter(watched, event);
}

int ShowTyuuKyaku(FrameDoc& doc, QWidget* parent) {
  TyuuKyaku dialog(doc, parent);
  platform::ExecModal(dialog);
  return doc.Dlg.DialogResult;
}

bool PasteIntoNewSpreadsheet(const std::string&, const QImage&) { return false; }

}  // namespace frame
