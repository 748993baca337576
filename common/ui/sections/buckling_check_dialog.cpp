/*
 * Runs a modal calculator that turns an end condition, a material class and a column length into
 * three rows of buckling results. The input handlers lead to CalcBuckling, which reads the length
 * from its box, stores it in values and rewrites all the rows. The formulas and the picture come
 * from the engineering code; this side holds the inputs and the widgets. ShowCrush returns values
 * after the window closes, which is how the length reaches the caller.
 */
#include "common/ui/sections/buckling_check_dialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/basic/number_text.h"
#include "common/ui/number_boxes.h"
#include "common/engineering/column_buckling.h"
#include "platform/core/twips.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"

namespace sections {

namespace {

using engineering::BucklingLengthOfText;
using engineering::BucklingRows;
using engineering::CalcBucklingRows;
using engineering::DrawBucklingPicture;
using engineering::kBucklingEndCoefs;
using engineering::kBucklingPictureHeight;
using engineering::kBucklingPictureWidth;
using platform::ControlKind;
using platform::ControlRow;

// Digits, one decimal point and Backspace.
constexpr std::int16_t kLengthKeyMode = 2;

// Controls inside a frame are placed relative to that frame. The last number is the index within
// controls of the same name: for the option buttons it is the value passed to their click handler,
// and for lblFcr and LblTekiyo it is the result row they show, 0 for オイラー, 1 for ランキン and 2 for
// テトマイヤー.
constexpr ControlRow kCrushControls[] = {
    {"FrameTanmatu", ControlKind::Frame, "", {120, 120, 3000, 1560}, "柱の端末条件"},
    {"OptTanmatu", ControlKind::OptionButton, "FrameTanmatu", {120, 300, 2760, 270}, "１：一端固定、他端自由", 0},
    {"OptTanmatu", ControlKind::OptionButton, "FrameTanmatu", {120, 600, 2760, 270}, "２：両端支持（回転自由）", 1},
    {"OptTanmatu", ControlKind::OptionButton, "FrameTanmatu", {120, 900, 2760, 270}, "３：一端固定、他端支持", 2},
    {"OptTanmatu", ControlKind::OptionButton, "FrameTanmatu", {120, 1200, 2760, 270}, "４：両端固定", 3},
    {"FrameZai", ControlKind::Frame, "", {120, 1800, 3000, 660}, "材質区分"},
    {"OptZai", ControlKind::OptionButton, "FrameZai", {120, 300, 900, 270}, "軟鋼", 0},
    {"OptZai", ControlKind::OptionButton, "FrameZai", {1080, 300, 900, 270}, "錬鉄", 1},
    {"OptZai", ControlKind::OptionButton, "FrameZai", {2040, 300, 900, 270}, "硬鋼", 2},
    {"LblLen", ControlKind::Label, "", {120, 2640, 1320, 300}, "柱の長さ(mm)"},
    {"txtlen", ControlKind::TextBox, "", {1500, 2610, 1620, 330}},
    {"LblHead0", ControlKind::Label, "", {120, 3120, 1080, 300}, "公式"},
    {"LblHead1", ControlKind::Label, "", {1200, 3120, 1080, 300}, "座屈荷重(kgf)"},
    {"LblHead2", ControlKind::Label, "", {2280, 3120, 1080, 300}, "適用範囲"},
    {"LblFormula0", ControlKind::Label, "", {120, 3480, 1080, 300}, "オイラー"},
    {"lblFcr", ControlKind::Label, "", {1200, 3480, 1080, 300}, "", 0},
    {"LblTekiyo", ControlKind::Label, "", {2520, 3480, 600, 300}, "", 0},
    {"LblFormula1", ControlKind::Label, "", {120, 3840, 1080, 300}, "ランキン"},
    {"lblFcr", ControlKind::Label, "", {1200, 3840, 1080, 300}, "", 1},
    {"LblTekiyo", ControlKind::Label, "", {2520, 3840, 600, 300}, "", 1},
    {"LblFormula2", ControlKind::Label, "", {120, 4200, 1080, 300}, "テトマイヤー"},
    {"lblFcr", ControlKind::Label, "", {1200, 4200, 1080, 300}, "", 2},
    {"LblTekiyo", ControlKind::Label, "", {2520, 4200, 600, 300}, "", 2},
    {"Picture1", ControlKind::PictureBox, "", {3300, 120, kBucklingPictureWidth, kBucklingPictureHeight}},
    {"btnCancel", ControlKind::CommandButton, "", {4320, 4200, 1380, 420}, "戻る"},
};

// The drawing area is set in twips, so it is converted to whole pixels for the canvas. The pixmap
// holds its own copy of the image and outlives the canvas.
QPixmap BucklingPicture() {
  platform::QImageCanvas canvas(platform::TwipsToWholePixels(kBucklingPictureWidth),
                                platform::TwipsToWholePixels(kBucklingPictureHeight));
  DrawBucklingPicture(canvas);
  return QPixmap::fromImage(canvas.Image());
}

}  // namespace

BucklingCheckDialog::BucklingCheckDialog(const BucklingInputs& inputs, QWidget* parent) : QDialog(parent), values(inputs), kit_(this) {
  setObjectName("Crush");
  setWindowTitle("座屈チェック");
  kit_.Build(kCrushControls);
  FrameTanmatu = kit_.Get<QGroupBox>("FrameTanmatu");
  OptTanmatu = kit_.Array<QRadioButton, 4>("OptTanmatu");
  FrameZai = kit_.Get<QGroupBox>("FrameZai");
  OptZai = kit_.Array<QRadioButton, 3>("OptZai");
  LblLen = kit_.Get<QLabel>("LblLen");
  txtlen = kit_.Get<QLineEdit>("txtlen");
  lblFcr = kit_.Array<QLabel, 3>("lblFcr");
  LblTekiyo = kit_.Array<QLabel, 3>("LblTekiyo");
  Picture1 = kit_.Get<QLabel>("Picture1");
  btnCancel = kit_.Get<QPushButton>("btnCancel");

  txtlen->setAlignment(Qt::AlignRight);
  // Lets eventFilter see the box's keys and focus changes before the box handles them.
  txtlen->installEventFilter(this);
  for (QLabel* label : lblFcr) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* label : LblTekiyo) label->setAlignment(Qt::AlignCenter);

  platform::OnSelect(this, OptTanmatu, [this](int i) { OptTanmatu_Click(i); });
  platform::OnSelect(this, OptZai, [this](int i) { OptZai_Click(i); });
  platform::OnChange(this, txtlen, [this] { txtlen_Change(); });
  platform::OnClick(this, btnCancel, [this] { btnCancel_Click(); });

  platform::SetFixedTwipsSize(this, 5820, 4800);
  // Comes last because it works through the control pointers set above.
  Form_Load();
}

void BucklingCheckDialog::Form_Load() {
  Picture1->setPixmap(BucklingPicture());
  // The length must be in the box before anything recalculates. CalcBuckling reads it back from
  // there, so a run on the still empty box would replace the caller's length with the result of an
  // empty text.
  txtlen->setText(QString::fromStdString(basic::CStr(values.bucklingLength)));
  OptTanmatu[0]->setChecked(true);
  OptZai[0]->setChecked(true);
  // Fills the rows even if the settings above raised no change; setText, for one, signals nothing
  // when the text stays the same.
  CalcBuckling();
}

// Recomputes everything from the current state, so the handlers can call it in any order. Of
// values it changes just the length.
void BucklingCheckDialog::CalcBuckling() {
  values.bucklingLength = BucklingLengthOfText(txtlen->text().toStdString());
  const BucklingRows rows = CalcBucklingRows(endCoef, values, matClass);
  for (int r = 0; r < 3; ++r) {
    lblFcr[r]->setText(QString::fromStdString(rows[r].Load));
    LblTekiyo[r]->setText(QString::fromStdString(rows[r].Mark));
  }
}

void BucklingCheckDialog::OptTanmatu_Click(int Index) {
  // Index is used unchecked and must be 0 to 3, the order of the buttons: the third button, ３,
  // takes coefficient 2 of the table.
  endCoef = kBucklingEndCoefs[Index];
  CalcBuckling();
}

void BucklingCheckDialog::OptZai_Click(int Index) {
  // The button's index is the class itself: 硬鋼, the third button, gives 2.
  matClass = static_cast<std::int16_t>(Index);
  CalcBuckling();
}

void BucklingCheckDialog::txtlen_Change() { CalcBuckling(); }

// Rejecting does not discard the typed length, since ShowCrush does not look at the dialog's
// result.
void BucklingCheckDialog::btnCancel_Click() { reject(); }

// The length box takes digits, one decimal point and Backspace, and selects
// its whole text when it gets the focus.
bool BucklingCheckDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtlen && event->type() == QEvent::KeyPress) {
    const int ascii = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
    // Returning true swallows the key, so a refused character never reaches the box. A key for
    // which VbKeyAscii gives 0 skips the test and is handled as usual.
    if (ascii != 0 && ui::RefuseNumericKey(txtlen, ascii, kLengthKeyMode)) return true;
  } else if (watched == txtlen && event->type() == QEvent::FocusIn) {
    // Delayed until the event loop runs again, because the box's own focus and mouse handling
    // follows this filter and could undo the selection. With txtlen as the receiver, the call is
    // dropped if the box is gone by then.
    QTimer::singleShot(0, txtlen, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

BucklingInputs ShowCrush(const BucklingInputs& values, QWidget* parent, std::optional<QPoint> topLeft) {
  BucklingCheckDialog dialog(values, parent);
  // Without a given corner, the placement is left to Qt and the window system.
  if (topLeft) dialog.move(*topLeft);
  platform::ExecModal(dialog);
  return dialog.values;
}

}  // namespace sections
