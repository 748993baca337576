#pragma once
// The vibration programs' print preview is the suite's preview with the
// vibration report's own tabs on its settings panel: "ﾍﾟｰｼﾞ設定", one tab
// per report table with a row of width boxes ("カラム幅") under the
// columns' headings and a row of their positions ("位置"), and the page
// number tab. The response program's displacement and stress tabs also
// hold its two output switches. A width box takes digits only; any edit
// asks for a refresh, and the refresh stores the widths and switches into
// the program's settings (Store) before the report is written again.

#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace report {
class ReportPreview;
}
namespace ui {
class NumberBoxKeys;
}

namespace vibration::picture {

// One report table's tab: its caption, the headings of its columns and the
// program's widths of them in millimetres (as many as headings).
struct VibWidthTable {
  std::string Caption;
  std::vector<std::string> Headings;
  std::int16_t* Widths = nullptr;
};

// The two tables both programs' reports begin with: the base data and the
// lumped masses.
VibWidthTable BaseDataTable(std::int16_t* widths);
VibWidthTable MassTable(std::int16_t* widths);

// An output switch on a table's tab ("変位応答は出力しない"): the control's
// name, its caption and the program's value (1 ticked).
struct VibOutputSwitch {
  std::size_t Table = 0;
  std::string Name, Caption;
  std::int16_t* Value = nullptr;
};

class VibPreviewTabs : public QObject {
 public:
  // Lays the tabs onto the preview's panel, filled from the settings;
  // pageNumberCaption names the page number tab.
  VibPreviewTabs(report::ReportPreview& preview, std::vector<VibWidthTable> tables,
                 std::vector<VibOutputSwitch> switches, const std::string& pageNumberCaption);

  // The widths (the whole numbers of the boxes, 0 for a box without a
  // number) and the switches into the program's settings.
  void Store() const;

  // "TxtN1ColW" .. of table t (0-based) and column c; its position label.
  QLineEdit* WidthBox(std::size_t t, std::size_t c) const { return boxes_.at(t).at(c); }
  QLabel* PositionLabel(std::size_t t, std::size_t c) const { return positions_.at(t).at(c); }
  QCheckBox* Switch(std::size_t k) const { return checks_.at(k); }

 private:
  void ShowPositions();
  void Edited();

  report::ReportPreview& preview_;
  std::vector<VibWidthTable> tables_;
  std::vector<VibOutputSwitch> switches_;
  std::vector<std::vector<QLineEdit*>> boxes_;
  std::vector<std::vector<QLabel*>> positions_;
  std::vector<QCheckBox*> checks_;
  ui::NumberBoxKeys* keys_ = nullptr;
};

}  // namespace vibration::picture
