#pragma once
// The frame's options dialog (オプション設定): the suite's dialog
// (common/ui/picture_settings/option_set_dialog.h) on the frame's six pages,
// its five factors and its check boxes, with the note of the build in force
// on the first page.

#include <array>
#include <optional>

#include "common/ui/picture_settings/option_set_dialog.h"
#include "frame/shell/option_set_form.h"

class QCheckBox;

namespace frame {

class OptionSet : public picture_settings::OptionSetDialog {
  Q_OBJECT

 public:
  OptionSet(const OptionSetValues& current, bool planeBuild, QWidget* parent = nullptr);

  QCheckBox* ChkExcelSameBook = nullptr;
  QCheckBox* ChkExcelNotDsp = nullptr;
  QCheckBox* ChkNotRefTmp = nullptr;
  QCheckBox* ChkEnterMode = nullptr;
  QCheckBox* ChkExlImgPaste = nullptr;
  std::array<QCheckBox*, 3> ChkForceXSet{};
};

std::optional<OptionSetValues> ShowOptionSet(const OptionSetValues& current, bool planeBuild,
                                                   QWidget* parent = nullptr);

}  // namespace frame
