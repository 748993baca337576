#pragma once
// The lattice merged into the model: lattice points at (within 0.001 mm of)
// existing nodes become those nodes, lattice bars that double existing
// members are dropped, the rest are appended as free, unloaded nodes and
// new members; the cell centres take equal shares of the panel's mass and
// load; the three flat-bar materials are written; every member with a node
// between its ends is cut there, and new members that join the same nodes
// as an existing one are removed. The lattice's lists are its own: nothing
// else (the structure to add, the section library) is touched.

#include <array>
#include <optional>
#include <string>

#include "frame/document/model_tables.h"
#include "frame/generate/lattice.h"

namespace frame {

// A steel grade's constants in the model's units.
struct LatticeGrade {
  std::string Name;
  double E = 0;
  std::array<double, 5> Strength{};
  double Density = 0, Poisson = 0;
};

struct LatticeBuild {
  std::array<int, 3> Material{};          // H bars, W bars, edges
  std::array<std::string, 3> Name;        // material names with their (格子..) suffix
  std::array<double, 3> WidthMm{};        // H-bar width, W-bar width, thickness
  double ThicknessMm = 0;
  LatticeGrade Grade;
  std::array<double, 3> TotalLoad{};      // the panel's load, model force units
  double TotalMassKg = 0;                 // the panel's mass in kg
};

// The serial of the next lattice: 1 + the largest two-digit number after
// "(格子" in a material name, 1 when there is none.
int NextLatticeSerial(const MatTable& materials);
// "(格子" + the serial's last two digits + "H)", "W)" or "E)".
std::string LatticeSuffix(int serial, int kind);

// The flat-bar row of material: section "平鋼", size, and the section
// properties of a solid b x t rectangle in mm units.
void WriteFlatBarMaterial(MaterialRecord& row, const std::string& name, double bMm, double tMm,
                          const LatticeGrade& grade, const std::string& sizeText);

// Merges grid into model. lengthFactor: model length units per mm. The
// refusal leaves the model unchanged.
std::optional<std::string> BuildLattice(ModelTables& model, const LatticeGrid& grid, const LatticeBuild& build,
                                        double lengthFactor);

}  // namespace frame
