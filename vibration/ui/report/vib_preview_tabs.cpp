#include "vibration/ui/report/vib_preview_tabs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/report/template_editor_boxes.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_settings_panel.h"
#include "platform/qt/form_kit.h"
#include "vibration/drawing/vib_report_layout.h"

namespace vibration::picture {

VibWidthTable BaseDataTable(std::int16_t* widths) {
  return {"基本ﾃﾞｰﾀ", {"項目１", "項目２", "項目３", "項目４"}, widths};
}

VibWidthTable MassTable(std::int16_t* widths) { return {"集中質量", {"節点No", "質量"}, widths}; }
namespace {

using platform::TwipsRect;

// The tab's rows, in twips from the tab control's top left corner.
constexpr double kCaptionLeft = 120, kCaptionWidth = 900, kFirstColumn = 1080, kColumnStep = 1080;
constexpr double kBoxWidth = 960, kHeadingTop = 400, kHeadingHeight = 420, kBoxTop = 840, kPositionTop = 1200;
constexpr double kSwitchTop = 1640;

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

VibPreviewTabs::VibPreviewTabs(report::ReportPreview& preview, std::vector<VibWidthTable> tables,
                               std::vector<VibOutputSwitch> switches, const std::string& pageNumberCaption)
    : QObject(&preview), preview_(preview), tables_(std::move(tables)), switches_(std::move(switches)) {
  report::ReportSettingsPanel& panel = *preview.Panel();
  platform::FormKit& kit = panel.Kit();
  QTabWidget* tab = panel.SSTab1;
  keys_ = new ui::NumberBoxKeys(0, this);
  // The vibration report has no row insertions and no output templates.
  tab->setTabText(0, QString::fromUtf8("ﾍﾟｰｼﾞ設定"));
  tab->removeTab(1);
  if (panel.FrmTemplate != nullptr) panel.FrmTemplate->hide();
  tab->setTabText(tab->count() - 1, QString::fromStdString(pageNumberCaption));
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    const VibWidthTable& table = tables_[t];
    auto* page = new QWidget;
    page->setObjectName(QString::fromStdString("SSTab1Table" + std::to_string(t + 1)));
    tab->insertTab(static_cast<int>(t) + 1, page, QString::fromStdString(table.Caption));
    kit.MakeLabel(page, QString::fromUtf8("カラム幅"), {kCaptionLeft, kBoxTop + 30, kCaptionWidth, 255});
    kit.MakeLabel(page, QString::fromUtf8("位置"), {kCaptionLeft, kPositionTop + 30, kCaptionWidth, 255});
    const std::string n = std::to_string(t + 1);
    std::vector<QLineEdit*> boxes;
    std::vector<QLabel*> positions;
    for (std::size_t c = 0; c < table.Headings.size(); ++c) {
      const double left = kFirstColumn + kColumnStep * static_cast<double>(c);
      QLabel* heading = kit.MakeLabel(page, QString::fromStdString(table.Headings[c]),
                                      {left, kHeadingTop, kBoxWidth, kHeadingHeight});
      heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
      heading->setWordWrap(true);
      auto* box = kit.Make<QLineEdit>(page, platform::IndexedName("TxtN" + n + "ColW", static_cast<int>(c)),
                                      TwipsRect{left, kBoxTop, kBoxWidth, 300});
      box->setAlignment(Qt::AlignRight);
      box->setText(QString::number(table.Widths[c]));
      keys_->Watch(box);
      ui::HoldToBounds(box, 0, report::kMaxColumnWidth);
      boxes.push_back(box);
      auto* position = kit.Make<QLabel>(page, platform::IndexedName("LblN" + n + "ColX", static_cast<int>(c)),
                                        TwipsRect{left, kPositionTop, kBoxWidth, 300});
      position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      positions.push_back(position);
    }
    boxes_.push_back(std::move(boxes));
    positions_.push_back(std::move(positions));
  }
  for (const VibOutputSwitch& s : switches_) {
    QWidget* page = tab->widget(static_cast<int>(s.Table) + 1);
    auto* check = kit.Make<QCheckBox>(page, s.Name, TwipsRect{kCaptionLeft, kSwitchTop, 4000, 300},
                                      QString::fromStdString(s.Caption));
    check->setChecked(*s.Value == 1);
    connect(check, &QCheckBox::toggled, this, [this] { Edited(); });
    checks_.push_back(check);
  }
  ShowPositions();
  // The settings' OK (設定完了) and the runs that close the window keep the
  // widths as a refresh does: what the window shows when it is confirmed is
  // what the next report is written with.
  connect(&preview, &QDialog::accepted, this, [this] { Store(); });
  // Filled: from here on an edit asks for a refresh.
  for (const std::vector<QLineEdit*>& row : boxes_) {
    for (QLineEdit* box : row) {
      connect(box, &QLineEdit::textChanged, this, [this] {
        ShowPositions();
        Edited();
      });
    }
  }
}

void VibPreviewTabs::ShowPositions() {
  for (std::size_t t = 0; t < boxes_.size(); ++t) {
    std::vector<std::string> texts;
    for (const QLineEdit* box : boxes_[t]) texts.push_back(Text(box));
    const std::vector<int> x = VibColumnPositions(texts);
    for (std::size_t c = 0; c < x.size(); ++c) positions_[t][c]->setText(QString::number(x[c]));
  }
}

void VibPreviewTabs::Edited() {
  report::ReportSettingsPanel& panel = *preview_.Panel();
  if (panel.Changed) panel.Changed(false);
}

void VibPreviewTabs::Store() const {
  for (std::size_t t = 0; t < tables_.size(); ++t) {
    for (std::size_t c = 0; c < boxes_[t].size(); ++c) {
      const double v = std::nearbyint(std::clamp(format::ValOrLargest(Text(boxes_[t][c])), 0.0, 32767.0));
      tables_[t].Widths[c] = static_cast<std::int16_t>(v);
    }
  }
  for (std::size_t k = 0; k < switches_.size(); ++k) *switches_[k].Value = checks_[k]->isChecked() ? 1 : 0;
}

}  // namespace vibration::picture
