#pragma once
// "計算条件・単位設定" of the beam program: the suite's calculation-settings
// dialog (common/ui/calc_settings_dialog.h) in the beam's layout: the five
// unit codes, the accuracy with its divisions, the significant digits and
// the note on self weight.

#include <optional>

#include "beam/shell/clc_set_form.h"

class QWidget;

namespace beam {

// Shows the dialog modally (through platform::ExecModal); the values of OK,
// none after Cancel or the close box.
std::optional<ClcSetValues> ShowClcSet(const ClcSetValues& current, QWidget* parent = nullptr);

}  // namespace beam
