#pragma once
// The section model: what the data file stores and the engine reads. The
// outline and its dimensions, the grid and mesh, the settings block that
// travels with the file, the calculation settings, what the topology pass
// derives from the outline, and the result of the last calculation.

#include <cstdint>
#include <string>

#include "section/document/section_mesh.h"
#include "section/document/section_result.h"
#include "section/document/shape_tables.h"
#include "section/document/torsion_tables.h"

namespace section {

// The settings block at the end of a data file, one value a line. The
// defaults are the reader's values for a file that ends before a line.
struct SectionFileSettings {
  std::int16_t TanniSys = 0;           // unit system: 0 SI, 1 kgf
  std::string SeidoText = "3";         // grid pitch accuracy (LblSeido), 1..5
  std::string BunKText = "3";          // circle and arc division factor (LblBunK), 1..5
  std::string MaterialName;            // ComboZai
  std::string YoungText;               // TxtYoung: shear modulus G
  std::string TrqText = "1000";        // TxtTrq: torsional moment
  std::string LenText = "1000";        // TxtLen: length for the twist angle
  bool DspZusin = true;                // show the centroid
  bool GentenMode = true;              // centroid measured from the lower-left corner
  std::int16_t DanTanni = 0;           // result length unit: 0 mm, 1 cm, 2 m
  std::string DataReserve;             // kept as read (a file without it: "4"), written back unchanged
  bool ExpDsp = false;                 // results in exponent form
  std::string ContourDivText = "20";   // TxtBai: contour divisions
  bool DspMaxStress = false;
  bool DspNodeElem = false;
  bool DspMesh = false;
  bool DspElemNo = false;
  bool DspNodeNo = false;
  std::string DataTitle;               // title of the section in reports
  std::string DataComment;             // may span lines (CR LF inside)

  bool operator==(const SectionFileSettings&) const = default;
};

// The settings the topology pass, grid placement and meshing read.
struct SectionCalcSettings {
  // The coincident-point tolerance in mm exactly as typed (SameTolText).
  std::string SameTolText = "0.001";
  std::int16_t YukoKeta = 4;       // significant digits of the results
  std::int16_t GrType = 0;         // the grid's singular-point type: 0 A, 1 B, 2 standard
  double ShearStripRatio = 0.8;    // set once at start-up
  bool operator==(const SectionCalcSettings&) const = default;
};

// What the topology pass finds besides the extent: the shape check and the
// scan estimates.
struct ShapeScan {
  std::int16_t ShapeCheckErr = 0;  // 1: a scan pass met more than 50 bad scan lines
  double KeijoArea = 0;            // scan estimate of the area, mm2
  double KeijoMeanH = 0;           // equivalent-rectangle depth, mm
  double KeijoMeanB = 0;           // equivalent-rectangle width, mm
  double ShearSumY = 0;            // horizontal shear strip sum, mm2
  double ShearSumZ = 0;            // vertical shear strip sum, mm2
  bool operator==(const ShapeScan&) const = default;
};

struct SectionModel {
  ShapeElemTable Shape;
  DimTable Dims;
  SectionMesh Mesh;
  SectionFileSettings FileSettings;
  SectionCalcSettings CalcSettings;
  ShapeScan Scan;
  SectionResult Result;
  // The method of the last calculation (ClcMethod): 0 finite elements, 1
  // line integral; and the solver mesh and stresses of the last
  // finite-element run (empty after a line-integral run).
  std::int16_t ClcMethod = 0;
  TorsionTables Tors;

  // After any change of the outline: no mesh, no outline polyline and no
  // results shown (the values stay until the next calculation).
  void OutlineChanged();
  // A new section: empty outline, no dimensions, no grid or mesh, no
  // results; the settings block and the calculation settings stay.
  void NewSection();

  bool operator==(const SectionModel&) const = default;
};

}  // namespace section
