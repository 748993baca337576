#pragma once
// The beam's size references and the range each takes. The image settings
// dialog holds its boxes to these ranges, and the readers of the image
// templates and of the settings file hold what they read to them.

#include <span>

#include "beam/document/beam_last_run_settings.h"
#include "common/picture_settings/img_set_bounds.h"

namespace beam {

using ImgSizeReference = picture_settings::SizeReference<BeamImgSettings>;

// Every size reference of the image settings, by its box's name.
std::span<const ImgSizeReference> BeamSizeReferences();

}  // namespace beam
