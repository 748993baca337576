#pragma once
// The built-in section shapes (common/sections/builtin_shapes.h: the
// circular pipe, the solid round bar and the flat bar) in the order of the
// frame's section dialog's property boxes.

#include <array>
#include <optional>
#include <string>

#include "common/sections/builtin_shapes.h"

namespace frame {

// The ten section properties in the order of the dialog's property boxes.
// Every value is in millimetre units (mm2, mm4, mm3, mm).
enum SectionProp : int { kPropA, kPropIyB, kPropIzB, kPropIe, kPropZyB, kPropZzB, kPropIxB, kPropZxB, kPropAy, kPropAz };
inline constexpr int kSectionPropCount = 10;
using SectionProps = std::array<double, kSectionPropCount>;

// Which unit factor a property is shown with: 0 area, 1 second moment,
// 2 section modulus, 3 length.
int SectionPropUnitKind(int prop);

using sections::BuiltInDimensionCaptions;
using sections::BuiltInShape;
using sections::BuiltInShapeOf;
using sections::BuiltInSizeText;
using sections::DimensionTexts;
using sections::SplitBuiltInSize;

// The properties of a built-in shape (sections::BuiltInSectionOf) as the
// property boxes hold them: IyB and ZyB bend the second dimension, IzB and
// ZzB the first, IxB and ZxB twist; Ay and Az equal A. None when the
// dimensions make no section.
std::optional<SectionProps> BuiltInShapeProps(BuiltInShape shape, double first, double second);

}  // namespace frame
