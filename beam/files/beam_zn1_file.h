#pragma once
// The oldest beam data files (".ZN1", version 5 and earlier), read only:
// three header lines, then a sequence of values separated by commas and
// line ends (a quoted value without its quotes) in four levels that each
// file may end after, then the title, comment and settings as whole lines
// in one of three variants. The loads become pattern 1 "Bolk5_Data".

#include <cstdint>
#include <optional>
#include <string>

#include "beam/document/beam_model.h"

namespace beam {

// The materials of the oldest layout.
constexpr int kZN1Materials = 18;

// What the file says of the calculation settings (the variants "V5" and
// "V5.1" only).
struct ZN1CalcSettings {
  std::int16_t AccuracyLevel = 1;
  std::string AccuracyName;
  std::int16_t PrecisionFactor = 4;
  bool operator==(const ZN1CalcSettings&) const = default;
};

struct ZN1Read {
  BeamModel Model;
  std::optional<ZN1CalcSettings> ClcSet;
  bool operator==(const ZN1Read&) const = default;
};

// The factors that turn a file's base strength F into the bending and the
// shear base strength (the option settings).
struct ZN1StrengthFactors {
  double Bending = 1;
  double Shear = 0.78;
};

// Reads the text of a file (UTF-8); label names the file in refusals.
// Units: mm, with N and radian for a unit flag 0, else kgf and degree,
// until the file's own unit codes (level 2) replace them. A node count
// beyond 100, a value that is not of its kind, a unit code outside its
// list, a file ending inside a level: refused with textfile::FileError.
ZN1Read ParseZN1Data(const std::string& label, const std::string& text, const ZN1StrengthFactors& factors);
ZN1Read ReadZN1Data(const std::string& path, const ZN1StrengthFactors& factors);

}  // namespace beam
