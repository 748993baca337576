#pragma once
// The settings that the data files keep with the model: the calculation
// conditions and the drawing region. They start at zero or empty like the
// other settings; start-up gives them their built-in values, the last-run
// settings file keeps them between runs and a file read replaces them.

#include <array>
#include <cstdint>
#include <string>

namespace frame {

// Calculation settings (ClcSet) and the model-wide options kept with them.
// The unit codes are Model.Units.
struct ClcSettings {
  std::int16_t ComboSeido = 0;  // accuracy: 0 最低, 1 低, 2 標準, 3 高, 4 任意
  std::string SeidoName;        // the accuracy's name
  std::int16_t TxtBunkatu = 0;  // divisions per member
  std::int16_t ChkCompStress = 0;    // 1: equivalent bending and torsion stresses not used
  std::int16_t ChkSendanVesnor = 0;  // 1: shear stresses from the effective shear areas
  std::array<std::string, 3> SelfWeightFactors;  // GX, GY, GZ in G (TxtGX, TxtGY, TxtGZ)
  // Turn the single strength of an older data file into the tension,
  // compression, bending, shear and torsion reference strengths.
  std::array<double, 5> StrengthRatios{};
  std::int16_t InclinedLengthOption = 0;  // OptDistLoadMode: 0 projected, 1 true length
  std::int16_t TotalReactionZ = 0;        // 1: the total reaction includes Z
  // Calculation history (HistoryRestoreDialog).
  std::int16_t HistAutoSave = 0;    // ChkAutoSave(0)
  std::int16_t HistAutoDelete = 0;  // ChkAutoSave(1)
  std::int16_t HistKeepDays = 0;    // ComboDay index
  std::int16_t HistDateStyle = 0;   // OptTimeDsp
  bool operator==(const ClcSettings&) const = default;
};

// The drawing region of the picture.
struct RyoikiRecord {
  std::array<double, 3> Kijun{};  // base point X, Y, Z (TxtRyoikiKijun)
  std::array<double, 3> Len{};    // size X, Y, Z (TxtRyoikiLen)
  double SnapPit = 0;             // TxtSnapPit
  std::int16_t RegionShown = 0;   // OptRyoikiDsp: 0 非表示, 1 領域表示
  std::string RegionPlane;        // "XY", "XZ" or "YZ"
  bool operator==(const RyoikiRecord&) const = default;
};

}  // namespace frame
