#include "section/ui/commands/report_settings_frame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "common/basic/number_text.h"
#include "common/report/report_panel.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_settings_panel.h"

namespace section {
namespace {

// The tab of the row insertions, which the section's report does not have.
constexpr int kInsertionsTab = 1;
constexpr double kLayoutMm = 210;

QLineEdit* Box(const char* name, int width, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setFixedWidth(width);
  box->setAlignment(Qt::AlignRight);
  return box;
}

// The box's leading number; none, or one beyond a Double, gives 0.
double LeadingNumber(const QLineEdit* box) {
  try {
    return basic::Val(report::LeadingNumberText(box->text().toStdString()));
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

ReportSettingsFrame::ReportSettingsFrame(SectionSettings& settings, bool fromCorner, report::ReportPreview& preview)
    : QGroupBox("形状最大倍率と出力文字幅"), s_(settings), preview_(preview) {
  setObjectName("Frame5");
  auto* row = new QHBoxLayout(this);
  row->addWidget(new QLabel("最大倍率", this));
  TxtMaxBai = Box("TxtMaxBai", 60, this);
  row->addWidget(TxtMaxBai);
  row->addSpacing(12);
  row->addWidget(new QLabel("項目幅", this));
  TxtMojiPos[0] = Box("TxtMojiPos(0)", 45, this);
  row->addWidget(TxtMojiPos[0]);
  row->addSpacing(12);
  row->addWidget(new QLabel("値幅", this));
  TxtMojiPos[1] = Box("TxtMojiPos(1)", 45, this);
  row->addWidget(TxtMojiPos[1]);
  row->addStretch(1);
  // Digits and the point for the magnification, digits for the widths; the
  // focus selects the whole text.
  auto* decimals = new ui::NumberBoxKeys(2, this);
  decimals->Watch(TxtMaxBai);
  auto* digits = new ui::NumberBoxKeys(0, this);
  for (QLineEdit* box : TxtMojiPos) digits->Watch(box);
  // Left, a width box shows the width Store keeps, within the layout.
  for (QLineEdit* box : TxtMojiPos) ui::HoldToBounds(box, 1, kLayoutMm);

  QTabWidget* tabs = preview.Panel()->SSTab1;
  auto* page = new QWidget;
  page->setObjectName("SSTab1PageJis");
  auto* column = new QVBoxLayout(page);
  ChkJis = new QCheckBox("項目名をＪＩＳに準拠したものとする", page);
  ChkJis->setObjectName("ChkJis");
  column->addWidget(ChkJis);
  column->addStretch(1);
  tabs->removeTab(kInsertionsTab);
  tabs->insertTab(kInsertionsTab, page, "出力項目設定");

  // The JIS names follow the centroid from the lower left corner; without
  // it the box is off and the setting keeps its value.
  ChkJis->setEnabled(fromCorner);
  ChkJis->setChecked(fromCorner && s_.ChkJis != 0);
  ShowValues();
  preview.AddProgramFrame(this);
  // The settings' OK (設定完了) and the runs that close the window keep the
  // boxes as a refresh does: what the window shows when it is confirmed is
  // what the next report is written with.
  connect(&preview, &QDialog::accepted, this, [this] { Store(); });

  for (QLineEdit* box : {TxtMaxBai, TxtMojiPos[0], TxtMojiPos[1]})
    connect(box, &QLineEdit::textEdited, this, [this] {
      if (!loading_) preview_.ProgramSettingChanged();
    });
  connect(ChkJis, &QCheckBox::clicked, this, [this](bool ticked) {
    s_.ChkJis = ticked ? 1 : 0;
    preview_.ProgramSettingChanged();
  });
  loading_ = false;
}

void ReportSettingsFrame::ShowValues() {
  TxtMaxBai->setText(QString::fromStdString(basic::PlainNumberText(s_.TxtMaxBai)));
  for (std::size_t i = 0; i < 2; ++i) TxtMojiPos[i]->setText(QString::number(s_.TxtMojiPos[i]));
}

void ReportSettingsFrame::Store() {
  const double scale = LeadingNumber(TxtMaxBai);
  if (scale > 0 && std::isfinite(scale)) s_.TxtMaxBai = scale;
  for (std::size_t i = 0; i < 2; ++i) {
    const double mm = std::nearbyint(LeadingNumber(TxtMojiPos[i]));
    // A column needs some width, and none reaches past the layout.
    s_.TxtMojiPos[i] = static_cast<std::int16_t>(std::clamp(mm, 1.0, kLayoutMm));
  }
  const bool was = loading_;
  loading_ = true;
  ShowValues();
  loading_ = was;
}

}  // namespace section
