#pragma once
// The column-base spring calculator's answer put into the rotation-spring
// boxes: its constant, in kN·m/rad, converted into the unit the boxes show.

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// The unit of the boxes per kN·m/rad, by the boxes' unit label
// ("(N･mm/rad)" 1000000 ... "(t･m/rad)" 1 / 9.80665); none for a label the
// units do not give.
std::optional<double> ColumnBaseSpringFactor(std::string_view unitLabel);

// The text a box takes for a constant of kNmPerRad: the converted value at
// full precision (the stiffness is not cut to whole units); none for an
// unknown label.
std::optional<std::string> ColumnBaseSpringText(double kNmPerRad, std::string_view unitLabel);

}  // namespace frame
