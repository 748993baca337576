#include "frame/view/img_size_ranges.h"

namespace frame {

namespace {

using I = ImgSetSettings;
using picture_settings::SizeRange;

// The acceleration arrows stand at the axis triad and grow with both sizes:
// the longest is 0.003 × (triad size) × (arrow size) picture widths, and a
// picture draws only within 2^30 pixels. At 3000 each it is 27 000 widths,
// which a picture up to 32768 pixels wide still draws.
constexpr SizeRange kTriadRange{0, 3000};
// The node and mass dots are pens of the line factor (up to 3) times the
// size (plus 2 for a mass), and a pen's width is a 16-bit whole number.
constexpr SizeRange kDotRange{0, (32767 - 2) / 3};

constexpr ImgSizeReference kSizes[] = {
    {"txtDMax", &I::txtDMax, {}},          {"txtMMax", &I::txtMMax, {}},
    {"TxtSFMax", &I::TxtSFMax, {}},        {"TxtLoadMax", &I::TxtLoadMax, {}},
    {"TxtSupMax", &I::TxtSupMax, {}},      {"TxtMassMax", &I::TxtMassMax, kDotRange},
    {"TxtFlagMax", &I::TxtFlagMax, {}},    {"TxtAcceMax", &I::TxtAcceMax, kTriadRange},
    {"TxtAxisGMax", &I::TxtAxisGMax, kTriadRange}, {"TxtAxisBMax", &I::TxtAxisBMax, {}},
    {"TxtNodePntDsp", &I::TxtNodePntDsp, kDotRange}, {"TxtVesDspMax", &I::TxtVesDspMax, picture_settings::kFigureSizeRange},
};

}  // namespace

std::span<const ImgSizeReference> FrameSizeReferences() { return kSizes; }

}  // namespace frame
