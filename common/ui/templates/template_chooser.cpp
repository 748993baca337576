#include "common/ui/templates/template_chooser.h"

#include <QLabel>
#include <QPushButton>
#include <string>

#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"

namespace templates {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr double kRowTop = 120, kRowPitch = 390, kRowHeight = 330;
constexpr double kCancelTop = kRowTop + kRowPitch * kChooserSlots + 120;
constexpr double kClientWidth = 6360, kClientHeight = kCancelTop + 540;

}  // namespace

TemplateChooserDialog::TemplateChooserDialog(bool templatesLocked, QWidget* parent) : QDialog(parent), locked_(templatesLocked), kit_(this) {
  setObjectName("TplRead");
  setWindowTitle("テンプレート読込");
  platform::SetFixedTwipsSize(this, kClientWidth, kClientHeight);
  for (int i = 0; i < kChooserSlots; ++i) {
    const double top = kRowTop + kRowPitch * i;
    const std::string number = std::to_string(i + 1);
    kit_.Build(ControlRow{"Label2", ControlKind::Label, "", {120, top + 30, 360, kRowHeight - 30}, number, i});
    kit_.Build(ControlRow{"LblTplCom", ControlKind::Label, "", {540, top, 3900, kRowHeight}, "", i});
    kit_.Build(ControlRow{"BtnTplRead", ControlKind::CommandButton, "", {4500, top, 840, kRowHeight}, "読込", i, 2 * i});
    kit_.Build(
        ControlRow{"BtnTplOpen", ControlKind::CommandButton, "", {5400, top, 840, kRowHeight}, "開く", i, 2 * i + 1});
  }
  kit_.Build(ControlRow{"BtnCansel", ControlKind::CommandButton, "", {4500, kCancelTop, 1740, 375}, "キャンセル", -1,
                        2 * kChooserSlots});
  Label2 = kit_.Array<QLabel, kChooserSlots>("Label2");
  LblTplCom = kit_.Array<QLabel, kChooserSlots>("LblTplCom");
  BtnTplRead = kit_.Array<QPushButton, kChooserSlots>("BtnTplRead");
  BtnTplOpen = kit_.Array<QPushButton, kChooserSlots>("BtnTplOpen");
  BtnCansel = kit_.Get<QPushButton>("BtnCansel");
  for (QLabel* title : LblTplCom) {
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Sunken);
  }
  for (QLabel* number : Label2) number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  platform::OnClick(this, BtnTplRead, [this](int i) { BtnTplRead_Click(i); });
  platform::OnClick(this, BtnTplOpen, [this](int i) { BtnTplOpen_Click(i); });
  platform::OnClick(this, BtnCansel, [this] { BtnCansel_Click(); });
  // Form_Load: no choice yet; a locked template folder opens nothing.
  Choice.reset();
  if (locked_) {
    for (QPushButton* open : BtnTplOpen) open->setEnabled(false);
  }
}

void TemplateChooserDialog::SetRows(const TemplateChooserRows& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    LblTplCom[i]->setText(QString::fromStdString(rows[i].Title));
    BtnTplRead[i]->setEnabled(rows[i].CanRead);
    BtnTplOpen[i]->setEnabled(rows[i].CanOpen && !locked_);
  }
}

void TemplateChooserDialog::BtnTplRead_Click(int Index) {
  Choice = TemplateChoice{Index + 1, false};
  accept();
}

void TemplateChooserDialog::BtnTplOpen_Click(int Index) {
  Choice = TemplateChoice{Index + 1, true};
  accept();
}

void TemplateChooserDialog::BtnCansel_Click() {
  Choice.reset();
  reject();
}

std::optional<TemplateChoice> ShowTemplateChooser(const std::string& caption, const TemplateChooserRows& rows,
                                                  bool templatesLocked, QWidget* parent) {
  TemplateChooserDialog chooser(templatesLocked, parent);
  chooser.setWindowTitle(QString::fromStdString(caption));
  chooser.SetRows(rows);
  if (platform::ExecModal(chooser) != QDialog::Accepted) return std::nullopt;
  return chooser.Choice;
}

}  // namespace templates
