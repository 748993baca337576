#pragma once
// The frame's bitmap size templates: its file names, the heading and tag of
// their first line and the titles of the slots without a file.

#include "common/picture_settings/bmp_size_form.h"

namespace frame {

// "Tpl3dBmpSet00.csv" to "Tpl3dBmpSet10.csv", tagged "ZENK3D12"; the
// tags of the two builds before are read as well.
const picture_settings::BmpTemplateFormat& FrameBmpTemplates();

}  // namespace frame
