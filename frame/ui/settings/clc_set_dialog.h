#pragma once
// "計算条件・単位設定" of the frame program: the suite's calculation-settings
// dialog (common/ui/calc_settings_dialog.h) in the frame's layout: the
// units, the accuracy with its divisions, the significant digits, the
// equivalent stresses and the total reaction's switch.

#include <optional>

#include "frame/shell/clc_set_form.h"

class QWidget;

namespace frame {

// Shows the dialog modally; none when it was cancelled.
std::optional<ClcSetValues> ShowClcSetDialog(const ClcSetValues& current, bool planeBuild, QWidget* parent = nullptr);

}  // namespace frame
