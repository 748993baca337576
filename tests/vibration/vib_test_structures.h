#pragma once
// Small structures for the vibration programs' tests, built straight into
// the exchange tables in the frame program's units (here mm and N unless a
// test says otherwise; areas mm², second moments mm⁴, densities g/cm³).

#include <string>

#include "vibration/exchange/vib_struct_tables.h"

namespace vibtest {

inline vibration::VibStructTables Empty(int forceUnit = 2, int lengthUnit = 0) {
  vibration::VibStructTables t;
  t.ForceUnitCode = static_cast<std::int16_t>(forceUnit);
  t.LengthUnitCode = static_cast<std::int16_t>(lengthUnit);
  t.DispUnitCode = 2;  // mm, rad
  t.DispFactor = 1;
  t.RotFactor = 1;
  return t;
}

inline int AddNode(vibration::VibStructTables& t, double x, double y, double z, const std::string& support = "自由") {
  ++t.NodeCount;
  t.Nodes[t.NodeCount] = {x, y, z, support};
  return t.NodeCount;
}

inline int AddMember(vibration::VibStructTables& t, int n1, int n2, int mat, double angle = 0) {
  ++t.ElemCount;
  t.Elems[t.ElemCount] = {static_cast<std::int16_t>(n1), static_cast<std::int16_t>(n2), static_cast<std::int16_t>(mat), angle};
  return t.ElemCount;
}

// A steel section row (in mm units: E N/mm², A mm², I mm⁴).
inline int AddSteel(vibration::VibStructTables& t, double a = 5000, double iy = 8e7, double iz = 2e7, double ix = 5e5,
                    double density = 7.85, const std::string& name = "柱") {
  ++t.MatCount;
  vibration::VibMaterialRow& m = t.Mats[t.MatCount];
  m.Name = name;
  m.E = 205000;
  m.Nu = 0.3;
  m.Density = density;
  m.A = a;
  m.IyB = iy;
  m.IzB = iz;
  m.IxB = ix;
  return t.MatCount;
}

}  // namespace vibtest
