/*
 * Runs a modal calculator in which each change of an input leads to one recalculation. The option
 * handlers store the end coefficient or material class and call CalcBuckling, which reads the
 * length from the box and rewrites the result labels. The typed length goes straight into the
 * caller's values, so it outlives the dialog and closing does not undo it. The constructor builds
 * and connects the controls before Form_Load sets their starting values, since those changes run
 * the same handlers.
 */
#include "frame/ui/crush_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "frame/analysis/column_buckling.h"
#include "frame/ui/control_helpers.h"
#include "platform/core/twips.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {

namespace {

// The position of a caption is the option's Index, which selects from kBucklingEndCoefs, so both
// tables must keep the same order.
constexpr const char* kEndCaptions[] = {"１：一端固定、他端自由", "２：両端支持（回転自由）", "３：一端固定、他端支持",
                                        "４：両端固定"};
// The position here becomes matClass.
constexpr const char* kZaiCaptions[] = {"軟鋼", "錬鉄", "硬鋼"};
// The rows of CalcBucklingRows are shown beside these captions by position, so the order must
// match the order it returns.
constexpr const char* kRowCaptions[] = {"オイラー", "ランキン", "テトマイヤー"};
constexpr const char* kHeadCaptions[] = {"公式", "座屈荷重(kgf)", "適用範囲"};
// Digits, one decimal point and Backspace.
constexpr std::int16_t kLengthKeyMode = 2;

void SetTwips(QWidget* w, double left, double top, double width, double height) {
  using platform::TwipsToWholePixels;
  w->setGeometry(TwipsToWholePixels(left), TwipsToWholePixels(top), TwipsToWholePixels(width),
                 TwipsToWholePixels(height));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const char* text, double left, double top, double width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  SetTwips(label, left, top, width, 300);
  return label;
}

QPixmap BucklingPicture() {
  platform::QImageCanvas canvas(platform::TwipsToWholePixels(kBucklingPictureWidth),
                                platform::TwipsToWholePixels(kBucklingPictureHeight));
  DrawBucklingPicture(canvas);
  return QPixmap::fromImage(canvas.Image());
}

}  // namespace

Crush::Crush(BucklingInputs& values, QWidget* parent) : QDialog(parent), values_(values) {
  setObjectName("Crush");
  setWindowTitle("座屈チェック");

  FrameTanmatu = new QGroupBox("柱の端末条件", this);
  FrameTanmatu->setObjectName("FrameTanmatu");
  SetTwips(FrameTanmatu, 120, 120, 3000, 1560);
  for (int i = 0; i < 4; ++i) {
    OptTanmatu[i] = new QRadioButton(kEndCaptions[i], FrameTanmatu);
    OptTanmatu[i]->setObjectName(QString::fromStdString(IndexedName("OptTanmatu", i)));
    SetTwips(OptTanmatu[i], 120, 300 + i * 300, 2760, 270);
    // toggled fires for the button switched off as well as for the one switched on; testing the
    // flag leaves one recalculation per choice.
    connect(OptTanmatu[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptTanmatu_Click(i);
    });
  }
  FrameZai = new QGroupBox("材質区分", this);
  FrameZai->setObjectName("FrameZai");
  SetTwips(FrameZai, 120, 1800, 3000, 660);
  for (int i = 0; i < 3; ++i) {
    OptZai[i] = new QRadioButton(kZaiCaptions[i], FrameZai);
    OptZai[i]->setObjectName(QString::fromStdString(IndexedName("OptZai", i)));
    SetTwips(OptZai[i], 120 + i * 960, 300, 900, 270);
    connect(OptZai[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) OptZai_Click(i);
    });
  }

  LblLen = MakeLabel(this, "LblLen", "柱の長さ(mm)", 120, 2640, 1320);
  txtlen = new QLineEdit(this);
  txtlen->setObjectName("txtlen");
  txtlen->setAlignment(Qt::AlignRight);
  SetTwips(txtlen, 1500, 2610, 1620, 330);
  // The filter sees the box's events before the box does, which lets eventFilter drop a refused
  // key.
  txtlen->installEventFilter(this);
  connect(txtlen, &QLineEdit::textChanged, this, [this] { txtlen_Change(); });

  for (int c = 0; c < 3; ++c) MakeLabel(this, QString("LblHead%1").arg(c), kHeadCaptions[c], 120 + c * 1080, 3120, 1080);
  for (int r = 0; r < 3; ++r) {
    const double top = 3480 + r * 360;
    MakeLabel(this, QString("LblFormula%1").arg(r), kRowCaptions[r], 120, top, 1080);
    lblFcr[r] = MakeLabel(this, QString::fromStdString(IndexedName("lblFcr", r)), "", 1200, top, 1080);
    lblFcr[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblTekiyo[r] = MakeLabel(this, QString::fromStdString(IndexedName("LblTekiyo", r)), "", 2520, top, 600);
    LblTekiyo[r]->setAlignment(Qt::AlignCenter);
  }

  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  SetTwips(Picture1, 3300, 120, kBucklingPictureWidth, kBucklingPictureHeight);

  btnCancel = new QPushButton("戻る", this);
  btnCancel->setObjectName("btnCancel");
  // Without this, Enter in the length box would press the button and close the dialog.
  btnCancel->setAutoDefault(false);
  SetTwips(btnCancel, 4320, 4200, 1380, 420);
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

  setFixedSize(platform::TwipsToWholePixels(5820), platform::TwipsToWholePixels(4800));
  Form_Load();
}

void Crush::Form_Load() {
  Picture1->setPixmap(BucklingPicture());
  txtlen->setText(QString::fromStdString(basic::CStr(values_.bucklingLength)));
  OptTanmatu[0]->setChecked(true);
  OptZai[0]->setChecked(true);
  // Setting the text and checking the options normally trigger calculations themselves, the first
  // while endCoef is still 0. This closing call covers the cases where no signal comes, such as an
  // unchanged text or an option already checked.
  CalcBuckling();
}

void Crush::CalcBuckling() {
  // The length is stored before the calculation because CalcBucklingRows receives it through
  // values_.
  values_.bucklingLength = BucklingLengthOfText(txtlen->text().toStdString());
  const BucklingRows rows = CalcBucklingRows(endCoef, values_, matClass);
  for (int r = 0; r < 3; ++r) {
    lblFcr[r]->setText(QString::fromStdString(rows[r].Load));
    LblTekiyo[r]->setText(QString::fromStdString(rows[r].Mark));
  }
}

void Crush::OptTanmatu_Click(int Index) {
  endCoef = kBucklingEndCoefs[Index];
  CalcBuckling();
}

void Crush::OptZai_Click(int Index) {
  matClass = static_cast<std::int16_t>(Index);
  CalcBuckling();
}

void Crush::txtlen_Change() { CalcBuckling(); }

void Crush::btnCancel_Click() { reject(); }

// The length box takes digits, one decimal point and Backspace, and selects
// its whole text when it gets the focus.
bool Crush::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtlen && event->type() == QEvent::KeyPress) {
    const int ascii = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
    // A key for which VbKeyAscii gives 0 skips the filter and goes on to the box; returning true
    // drops a refused one.
    if (ascii != 0 && RefuseNumericKey(txtlen, ascii, kLengthKeyMode)) return true;
  } else if (watched == txtlen && event->type() == QEvent::FocusIn) {
    // Deferred to the event loop, because the mouse press that gave the focus would otherwise
    // place the cursor afterwards and clear the selection.
    QTimer::singleShot(0, txtlen, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

void ShowCrush(BucklingInputs& values, QWidget* parent) {
  Crush dialog(values, parent);
  platform::ExecModal(dialog);
}

}  // namespace frame
