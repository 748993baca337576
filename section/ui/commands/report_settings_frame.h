#pragma once
// The section's own settings in the report preview: the frame
// "形状最大倍率と出力文字幅" with the largest magnification of the redrawn
// shape (TxtMaxBai) and the widths of the item and value columns
// (TxtMojiPos(0), TxtMojiPos(1)), in the place of the output template the
// section has none of; and the tab "出力項目設定" with the JIS item names
// (ChkJis) in the place of the row insertions the section report has none
// of. An edit waits for the preview's refresh, which stores the three
// boxes; the JIS names are stored at their click, and offered only while
// the centroid is measured from the lower left corner.

#include <QGroupBox>
#include <array>

#include "section/document/section_settings.h"

class QCheckBox;
class QLineEdit;

namespace report {
class ReportPreview;
}

namespace section {

class ReportSettingsFrame : public QGroupBox {
 public:
  // Shows the settings in the preview's panel; fromCorner: the origin
  // option "図心原点を図形左下とする" of the main window.
  ReportSettingsFrame(SectionSettings& settings, bool fromCorner, report::ReportPreview& preview);

  // The refresh's part: the magnification (a box without a positive number
  // keeps the value before) and the widths (whole mm, 1 to 210) stored, and
  // the boxes show what was stored.
  void Store();

  QLineEdit* TxtMaxBai = nullptr;
  std::array<QLineEdit*, 2> TxtMojiPos{};
  QCheckBox* ChkJis = nullptr;

 private:
  void ShowValues();

  SectionSettings& s_;
  report::ReportPreview& preview_;
  bool loading_ = true;
};

}  // namespace section
