#include "frame/ui/generate/node_insert_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>
#include <string>
#include <utility>

#include "common/format/number_format.h"
#include "frame/generate/generate_numbers.h"
#include "frame/input/operator_entry.h"
#include "frame/ui/operator_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr int kEsc = 27;

constexpr ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, "", {120, 120, 5280, 1860}, "挿入要素情報"},
    {"", ControlKind::Label, "Frame1", {120, 300, 1200, 300}, "要素番号"},
    {"LblElemData", ControlKind::Label, "Frame1", {1320, 300, 1000, 300}, "", 0},
    {"", ControlKind::Label, "Frame1", {120, 660, 1200, 300}, "始点節点No"},
    {"LblElemData", ControlKind::Label, "Frame1", {1320, 660, 1000, 300}, "", 1},
    {"", ControlKind::Label, "Frame1", {120, 1020, 1200, 300}, "終点節点No"},
    {"LblElemData", ControlKind::Label, "Frame1", {1320, 1020, 1000, 300}, "", 2},
    {"", ControlKind::Label, "Frame1", {2520, 300, 1000, 300}, "要素実長"},
    {"LblElemData", ControlKind::Label, "Frame1", {3600, 300, 1500, 300}, "", 3},
    {"", ControlKind::Label, "Frame1", {2520, 660, 1000, 300}, "X寸法"},
    {"LblElemData", ControlKind::Label, "Frame1", {3600, 660, 1500, 300}, "", 4},
    {"", ControlKind::Label, "Frame1", {2520, 1020, 1000, 300}, "Y寸法"},
    {"LblElemData", ControlKind::Label, "Frame1", {3600, 1020, 1500, 300}, "", 5},
    {"", ControlKind::Label, "Frame1", {2520, 1380, 1000, 300}, "Z寸法"},
    {"LblElemData", ControlKind::Label, "Frame1", {3600, 1380, 1500, 300}, "", 6},
    {"Frame2", ControlKind::Frame, "", {120, 2100, 5280, 2640}, "挿入位置条件"},
    {"", ControlKind::Label, "Frame2", {120, 300, 1200, 300}, "基点節点"},
    {"FraBase", ControlKind::OptionGroup, "Frame2", {1320, 270, 3000, 330}},
    {"OptKijunNode", ControlKind::OptionButton, "FraBase", {0, 0, 1400, 330}, "", 0},
    {"OptKijunNode", ControlKind::OptionButton, "FraBase", {1500, 0, 1400, 330}, "", 1},
    {"FraType", ControlKind::OptionGroup, "Frame2", {120, 720, 1400, 1560}},
    {"OptLenType", ControlKind::OptionButton, "FraType", {0, 0, 1300, 330}, "距離", 0},
    {"OptLenType", ControlKind::OptionButton, "FraType", {0, 390, 1300, 330}, "X寸法", 1},
    {"OptLenType", ControlKind::OptionButton, "FraType", {0, 780, 1300, 330}, "Y寸法", 2},
    {"OptLenType", ControlKind::OptionButton, "FraType", {0, 1170, 1300, 330}, "Z寸法", 3},
    {"Label9", ControlKind::Label, "Frame2", {3240, 720, 1920, 1200},
     "注）入力欄は一つだけ四則演算記号が入力可、Enterで計算実行"},
    // Each value after its caption, clear of the caption's last character.
    {"Frame3", ControlKind::Frame, "", {120, 4860, 5280, 780}, "挿入節点座標"},
    {"", ControlKind::Label, "Frame3", {120, 330, 500, 300}, "X座標"},
    {"LblInsPos", ControlKind::Label, "Frame3", {630, 330, 1050, 300}, "", 0},
    {"", ControlKind::Label, "Frame3", {1800, 330, 500, 300}, "Y座標"},
    {"LblInsPos", ControlKind::Label, "Frame3", {2310, 330, 1050, 300}, "", 1},
    {"", ControlKind::Label, "Frame3", {3480, 330, 500, 300}, "Z座標"},
    {"LblInsPos", ControlKind::Label, "Frame3", {3990, 330, 1170, 300}, "", 2},
    {"BtnOK", ControlKind::CommandButton, "", {2520, 5760, 1380, 450}, "挿入実行"},
    {"BtnCancel", ControlKind::CommandButton, "", {4020, 5760, 1380, 450}, "ｷｬﾝｾﾙ"},
};

// A figure no double holds (a pasted length of 1E+308 scaled along the
// member) is shown as nothing; OK refuses such a position in words.
std::string Fat(double v) { return std::isfinite(v) ? format::FormatAutoTrim(v) : std::string(); }
double TextNumber(const QString& text) { return Number(text.toStdString()); }

}  // namespace

NodeInsertionDialog::NodeInsertionDialog(const ModelTables& model, int member, int snapUnit, GeneratorState& state,
                     std::function<void()> redraw, QWidget* parent)
    : QDialog(parent),
      model_(model),
      member_(InsertMemberOf(model, member)),
      snapUnit_(snapUnit),
      state_(state),
      redraw_(std::move(redraw)),
      kit_(this) {
  setObjectName("InsSetten");
  setWindowTitle("位置を指定して挿入");
  kit_.Build(kControls);
  QWidget* f2 = kit_.Get<QWidget>("Frame2");
  LblElemData = kit_.Array<QLabel, 7>("LblElemData");
  OptKijunNode = kit_.Array<QRadioButton, 2>("OptKijunNode");
  OptLenType = kit_.Array<QRadioButton, 4>("OptLenType");
  LblInsPos = kit_.Array<QLabel, 3>("LblInsPos");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  kit_.Get<QLabel>("Label9")->setWordWrap(true);
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double y = 720 + i * 390;
    TxtNodePos[u] = kit_.Make<QLineEdit>(f2, platform::IndexedName("TxtNodePos", i), {1560, y, 1500, 330});
    LblNodePos[u] = kit_.Make<QLabel>(f2, platform::IndexedName("LblNodePos", i), {1560, y, 1500, 330});
    LblNodePos[u]->setFrameShape(QFrame::Panel);
    LblNodePos[u]->setFrameShadow(QFrame::Sunken);
    TxtNodePos[u]->installEventFilter(this);
    platform::OnChange(this, TxtNodePos[u], [this, i] { TxtNodePos_Change(i); });
  }
  platform::OnSelect(this, OptKijunNode, [this](int) { OptKijunNode_Click(); });
  platform::OnSelect(this, OptLenType, [this](int i) { OptLenType_Click(i); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::SetFixedTwipsSize(this, 5520, 6330);

  state_.HighlightElem = static_cast<std::int16_t>(member_.Member);
  LblElemData[0]->setText(QString::number(member_.Member));
  LblElemData[1]->setText(QString::number(member_.Start));
  LblElemData[2]->setText(QString::number(member_.End));
  OptKijunNode[0]->setText(QString::number(member_.Start));
  OptKijunNode[1]->setText(QString::number(member_.End));
  const double values[] = {member_.L, member_.DX, member_.DY, member_.DZ};
  for (std::size_t i = 0; i < 4; ++i) LblElemData[i + 3]->setText(QString::fromStdString(Fat(values[i])));
  OptKijunNode[0]->setChecked(true);
  for (std::size_t i = 0; i < 4; ++i) {
    TxtNodePos[i]->setText(QString::fromStdString(Fat(values[i])));
    LblNodePos[i]->setText(QString::fromStdString(Fat(values[i])));
  }
  // A dimension the member does not have cannot be chosen: nothing divides
  // by it.
  for (std::size_t i = 1; i < 4; ++i) {
    if (values[i] == 0) {
      TxtNodePos[i]->setEnabled(false);
      OptLenType[i]->setEnabled(false);
    }
  }
  OptLenType[0]->setChecked(true);
  OptLenType_Click(0);
}

int NodeInsertionDialog::LengthType() const {
  for (int i = 0; i < 4; ++i) {
    if (OptLenType[static_cast<std::size_t>(i)]->isChecked()) return i;
  }
  return -1;
}

void NodeInsertionDialog::OptKijunNode_Click() { CalcInsPos(); }

void NodeInsertionDialog::OptLenType_Click(int Index) {
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (i == Index) {
      TxtNodePos[u]->setText(LblNodePos[u]->text());
      TxtNodePos[u]->show();
      LblNodePos[u]->hide();
    } else {
      TxtNodePos[u]->hide();
      LblNodePos[u]->show();
    }
  }
  if (isVisible()) TxtNodePos[static_cast<std::size_t>(Index)]->setFocus();
  CalcInsPos();
}

void NodeInsertionDialog::TxtNodePos_Change(int Index) {
  const auto t = static_cast<std::size_t>(Index);
  const double v = TextNumber(TxtNodePos[t]->text());
  const double d[] = {member_.L, member_.DX, member_.DY, member_.DZ};
  if (d[t] > 0) {
    LblNodePos[t]->setText(TxtNodePos[t]->text());
    for (std::size_t i = 0; i < 4; ++i) {
      if (i != t && !(Index != 0 && i == 0)) LblNodePos[i]->setText(QString::fromStdString(Fat(v * d[i] / d[t])));
    }
    if (Index != 0) {
      // The distance from the dimensions as shown.
      const double a = TextNumber(LblNodePos[1]->text()), b = TextNumber(LblNodePos[2]->text()),
                   c = TextNumber(LblNodePos[3]->text());
      LblNodePos[0]->setText(QString::fromStdString(Fat(std::sqrt(a * a + b * b + c * c))));
    }
  }
  CalcInsPos();
}

void NodeInsertionDialog::CalcInsPos() {
  const int type = LengthType();
  if (type < 0 || member_.Member == 0) return;
  const double v = TextNumber(TxtNodePos[static_cast<std::size_t>(type)]->text());
  pos_ = InsertPosition(model_, member_, OptKijunNode[1]->isChecked(), type, v, snapUnit_);
  for (std::size_t i = 0; i < 3; ++i) LblInsPos[i]->setText(QString::fromStdString(Fat(pos_[i])));
  state_.InsertPreviewPos = pos_;
  if (redraw_) redraw_();
}

bool NodeInsertionDialog::TxtNodePos_KeyPress(int Index, int KeyAscii) {
  return OperatorBoxKeys::KeyPress(TxtNodePos[static_cast<std::size_t>(Index)], OperatorBox::NonNegative, KeyAscii);
}

void NodeInsertionDialog::BtnOK_Click() {
  const int type = LengthType();
  const double v = type < 0 ? 0 : TextNumber(TxtNodePos[static_cast<std::size_t>(type)]->text());
  if (const std::optional<std::string> refusal = CheckInsertValue(member_, std::max(type, 0), v)) {
    platform::MsgBox(*refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "節点挿入");
    return;
  }
  CalcInsPos();
  Position = pos_;
  state_.HighlightElem = 0;
  accept();
}

void NodeInsertionDialog::BtnCancel_Click() {
  state_.HighlightElem = 0;
  reject();
}

void NodeInsertionDialog::closeEvent(QCloseEvent* event) {
  state_.HighlightElem = 0;
  QDialog::closeEvent(event);
}

bool NodeInsertionDialog::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 4; ++i) {
    QLineEdit* box = TxtNodePos[static_cast<std::size_t>(i)];
    if (watched != box) continue;
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    if (event->type() == QEvent::KeyPress) {
      const int typed = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
      if (typed != 0 && typed != kEsc && TxtNodePos_KeyPress(i, typed)) return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<std::array<double, 3>> ShowNodeInsertDialog(const ModelTables& model, int member, int snapUnit,
                                                          GeneratorState& state, std::function<void()> redraw,
                                                          QWidget* parent, const QPoint* at) {
  NodeInsertionDialog dialog(model, member, snapUnit, state, std::move(redraw), parent);
  if (at) dialog.move(*at);
  platform::ExecModal(dialog);
  state.HighlightElem = 0;
  return dialog.Position;
}

}  // namespace frame
