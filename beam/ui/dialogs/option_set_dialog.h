#pragma once
// The beam program's options dialog "オプション設定" (the design's form
// OptionSet): the suite's dialog (common/ui/picture_settings/
// option_set_dialog.h) on the beam's three pages: the factors that turn the
// single base strength of the oldest data files into the bending and shear
// base strengths, the spreadsheet buttons' switches, and where the result
// output starts in the spreadsheet. OK refuses a start row of 0 and stays
// open.

#include <optional>

#include "beam/shell/option_set_form.h"
#include "common/ui/picture_settings/option_set_dialog.h"

class QCheckBox;

namespace beam {

class OptionSet : public picture_settings::OptionSetDialog {
  Q_OBJECT

 public:
  explicit OptionSet(const BeamOptions& current, QWidget* parent = nullptr);

  QCheckBox* ChkExcelNotDsp = nullptr;
  QCheckBox* ChkExcelSameBook = nullptr;
  QCheckBox* ChkExlImgPaste = nullptr;
};

// The options of OK; none after Cancel or the close box, which counts as
// Cancel.
std::optional<BeamOptions> ShowOptionSet(const BeamOptions& current, QWidget* parent = nullptr);

}  // namespace beam
