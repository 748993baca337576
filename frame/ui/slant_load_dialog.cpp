/*
 * Runs a modal dialog that turns a load P and an angle K, taken on one of three selectable planes,
 * into X, Y and Z components. Each edit goes from a control into form_, and ShowComponents then
 * brings the component labels and the OK button back in line with it. The event filter sits in
 * front of both boxes, so a typed character meets the operator key rule before the line edit sees
 * it. OK copies the entry and the captions into Answer, and ShowSlantLoadSet passes Answer on only
 * after an accepted run.
 */
#include "frame/ui/slant_load_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include "frame/ui/number_box_keys.h"
#include "platform/qt/form_events.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Sizes are in twips. Three options at 0, 1620 and 3240 fill the group exactly: 3240 + 1500 =
// 4740, the width of OptGroup, so a wider option needs new offsets and a wider group.
constexpr double kOptionWidth = 1500, kOptionHeight = 840;

// Rows that share a name form an array: the number after the caption is the index kit_.Array sorts
// them by, and -1 marks a single control. A child's position counts from its parent, here
// OptGroup.
constexpr ControlRow kSlantLoadControls[] = {
    {"", ControlKind::Label, "", {120, 120, 4500, 270}, "傾斜荷重の作用面を選択"},
    {"OptGroup", ControlKind::OptionGroup, "", {120, 420, 4740, kOptionHeight}},
    {"OptType", ControlKind::OptionButton, "OptGroup", {0, 0, kOptionWidth, kOptionHeight}, "", 0, 0},
    {"OptType", ControlKind::OptionButton, "OptGroup", {1620, 0, kOptionWidth, kOptionHeight}, "", 1, 1},
    {"OptType", ControlKind::OptionButton, "OptGroup", {3240, 0, kOptionWidth, kOptionHeight}, "", 2, 2},
    {"LblLoadP", ControlKind::Label, "", {120, 1440, 1980, 300}, "荷重値Ｐ"},
    {"TxtLoadP", ControlKind::TextBox, "", {2160, 1410, 1500, 330}, " 0", -1, 3},
    {"", ControlKind::Label, "", {120, 1890, 1980, 300}, "角度Ｋ（deg）"},
    {"TxtLoadK", ControlKind::TextBox, "", {2160, 1860, 1500, 330}, " 0", -1, 4},
    {"LblNote", ControlKind::Label, "", {120, 2340, 4740, 480}, "注）数値入力欄は一つだけ四則演算記号が入力可、       Enterで計算実行"},
    {"", ControlKind::Label, "", {120, 2940, 1500, 270}, "X方向分力"},
    {"", ControlKind::Label, "", {1740, 2940, 1500, 270}, "Y方向分力"},
    {"", ControlKind::Label, "", {3360, 2940, 1500, 270}, "Z方向分力"},
    {"LblLoad", ControlKind::Label, "", {120, 3240, 1500, 330}, "", 0},
    {"LblLoad", ControlKind::Label, "", {1740, 3240, 1500, 330}, "", 1},
    {"LblLoad", ControlKind::Label, "", {3360, 3240, 1500, 330}, "", 2},
    {"BtnOK", ControlKind::CommandButton, "", {1740, 3840, 1500, 420}, "確定", -1, 5},
    {"BtnCancel", ControlKind::CommandButton, "", {3360, 3840, 1500, 420}, "ｷｬﾝｾﾙ", -1, 6},
};
constexpr double kClientWidth = 4980, kClientHeight = 4440;

constexpr int kEsc = 27;

QPixmap PlanePicture(int option) {
  platform::QImageCanvas canvas(kSlantPictureWidth, kSlantPictureHeight);
  DrawSlantPlanePicture(canvas, option);
  return QPixmap::fromImage(canvas.Image());
}

}  // namespace

// The controls are built first, then fetched, then filled, and the handlers are connected last, so
// filling the boxes does not run them.
InclinedLoadWizard::InclinedLoadWizard(const std::string& unitCaption, const SlantLoadEntry& entry, QWidget* parent)
    : QDialog(parent), form_(entry), kit_(this) {
  setObjectName("SlantLoadSet");
  setWindowTitle("傾斜荷重ウィザード");
  platform::SetFixedTwipsSize(this, kClientWidth, kClientHeight);
  kit_.Build(kSlantLoadControls);
  OptType = kit_.Array<QRadioButton, 3>("OptType");
  LblLoad = kit_.Array<QLabel, 3>("LblLoad");
  LblLoadP = kit_.Get<QLabel>("LblLoadP");
  TxtLoadP = kit_.Get<QLineEdit>("TxtLoadP");
  TxtLoadK = kit_.Get<QLineEdit>("TxtLoadK");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");

  for (int i = 0; i < 3; ++i) {
    QRadioButton* option = OptType[static_cast<std::size_t>(i)];
    option->setIcon(PlanePicture(i));
    option->setIconSize(QSize(kSlantPictureWidth, kSlantPictureHeight));
  }
  kit_.Get<QLabel>("LblNote")->setWordWrap(true);
  for (QLabel* label : LblLoad) {
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
  }
  for (QLineEdit* box : {TxtLoadP, TxtLoadK}) {
    box->setAlignment(Qt::AlignRight);
    box->installEventFilter(this);
  }

  // Form_Load: the boxes take the entry, the plane option is selected and
  // the components of the values passed in are shown.
  const SlantLoadEntry start = form_.Entry();
  LblLoadP->setText(QString::fromStdString("荷重値Ｐ" + unitCaption));
  {
    const QSignalBlocker quietP(TxtLoadP), quietK(TxtLoadK);
    TxtLoadP->setText(QString::fromStdString(start.P));
    TxtLoadK->setText(QString::fromStdString(start.K));
  }
  {
    // Option indexes OptType directly, so the entry passed in must hold 0, 1 or 2.
    const QSignalBlocker quiet(OptType[static_cast<std::size_t>(start.Option)]);
    OptType[static_cast<std::size_t>(start.Option)]->setChecked(true);
  }
  BtnOK->setEnabled(false);
  ShowComponents();

  // The index handed to OptType_Click is the plane number that SetOption and DrawSlantPlanePicture
  // also use.
  platform::OnSelect(this, OptType, [this](int i) { OptType_Click(i); });
  platform::OnChange(this, TxtLoadP, [this] { TxtLoadP_Change(); });
  platform::OnChange(this, TxtLoadK, [this] { TxtLoadK_Change(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
}

// Copies the form's results outward only; the boxes are left alone, so an expression being typed
// keeps its text and cursor. The form must be updated before this is called, or the labels and the
// OK button show the state before the edit.
void InclinedLoadWizard::ShowComponents() {
  const std::array<std::string, 3> captions = form_.Captions();
  for (std::size_t i = 0; i < 3; ++i) LblLoad[i]->setText(QString::fromStdString(captions[i]));
  BtnOK->setEnabled(form_.OkEnabled());
}

void InclinedLoadWizard::OptType_Click(int Index) {
  form_.SetOption(Index);
  ShowComponents();
}

// The text goes to the form unparsed, on every change and not just on Enter, so the components
// follow each keystroke.
void InclinedLoadWizard::TxtLoadP_Change() {
  form_.SetP(TxtLoadP->text().toStdString());
  ShowComponents();
}

void InclinedLoadWizard::TxtLoadK_Change() {
  form_.SetK(TxtLoadK->text().toStdString());
  ShowComponents();
}

// Both boxes share one rule, the signed variant of the operator entry. True tells eventFilter to
// swallow the key.
bool InclinedLoadWizard::TxtLoad_KeyPress(QLineEdit* box, int KeyAscii) {
  return OperatorBoxKeyPress(box, KeyAscii, OperatorBox::Signed);
}

void InclinedLoadWizard::BtnOK_Click() {
  // A pending expression is not settled first: the components came from
  // its left operand, and the box's text goes back as it stands.
  Answer = SlantLoadAnswer{form_.Entry(), form_.Captions()};
  accept();
}

// The close box does not come through here; it is covered by Answer being set in BtnOK_Click alone
// and by the result code ShowSlantLoadSet checks.
void InclinedLoadWizard::BtnCancel_Click() {
  Answer.reset();
  reject();
}

bool InclinedLoadWizard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtLoadP || watched == TxtLoadK) {
    auto* box = static_cast<QLineEdit*>(watched);
    // Selecting is put off until the event loop runs again, since a mouse press that gives the
    // focus would otherwise place the cursor afterwards and drop the selection. With the box as
    // receiver, the call lapses if the box is gone by then.
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // The clipboard keys are the box's own; Esc stays the dialog's Cancel.
      const int typed = platform::VbKeyAscii(*key);
      // A key for which VbKeyAscii gives 0 carries no character to judge and goes straight to the
      // box. Returning true keeps a dropped key from both the line edit and the dialog.
      if (!key->modifiers().testFlag(Qt::ControlModifier) && typed != 0 && typed != kEsc &&
          TxtLoad_KeyPress(box, typed)) {
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<SlantLoadAnswer> ShowSlantLoadSet(const std::string& unitCaption, const SlantLoadEntry& entry,
                                                QWidget* parent) {
  InclinedLoadWizard dialog(unitCaption, entry, parent);
  // Only OK accepts: the close box is Cancel, whatever was typed before.
  if (platform::ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  // Answer is returned by value, as the dialog ends with this function.
  return dialog.Answer;
}

}  // namespace frame
