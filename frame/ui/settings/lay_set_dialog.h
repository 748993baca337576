#pragma once
// The CAD and DXF output dialog (CAD・DXF出力設定) of the frame: the
// suite's dialog with the frame's twelve drawing items.

#include <optional>

#include "common/ui/picture_settings/lay_set_dialog.h"
#include "frame/shell/lay_set_items.h"

class QWidget;

namespace frame {

using picture_settings::LaySet;

std::optional<LaySetValues> ShowLaySetDialog(const LaySetValues& current, QWidget* parent = nullptr);

}  // namespace frame
