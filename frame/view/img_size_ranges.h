#pragma once
// The frame's size references and the range each takes: what the picture
// can draw at their largest. The image settings dialog holds its boxes to
// these ranges, and the readers of the image templates and of the settings
// file hold what they read to them.

#include <span>

#include "common/picture_settings/img_set_bounds.h"
#include "frame/document/frame_settings.h"

namespace frame {

using ImgSizeReference = picture_settings::SizeReference<ImgSetSettings>;

// Every size reference of the image settings, by its box's name.
std::span<const ImgSizeReference> FrameSizeReferences();

}  // namespace frame
