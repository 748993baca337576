#include "beam/document/img_size_ranges.h"

namespace beam {

namespace {

using S = BeamImgSettings;

// The beam's picture draws every size a 16-bit field holds (its pens are
// held to the widest a pen takes); a section figure of size 0 would draw
// nothing.
constexpr ImgSizeReference kSizes[] = {
    {"txtDMax", &S::txtDMax, {}},       {"TxtMMax", &S::TxtMMax, {}},       {"TxtFMax", &S::TxtFMax, {}},
    {"TxtLoadMax", &S::TxtLoadMax, {}}, {"TxtSupMax", &S::TxtSupMax, {}},   {"TxtMassMax", &S::TxtMassMax, {}},
    {"TxtFlagMax", &S::TxtFlagMax, {}}, {"TxtVesDspMax", &S::TxtVesDspMax, picture_settings::kFigureSizeRange},
};

}  // namespace

std::span<const ImgSizeReference> BeamSizeReferences() { return kSizes; }

}  // namespace beam
