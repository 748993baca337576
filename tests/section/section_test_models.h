#pragma once
// Small sections the section tests share: a plate with a round hole and a
// filleted corner, its grid on internal coordinates that are no whole
// thousandth of a millimetre, a mesh of two elements, two dimension lines
// and a settings block whose texts hold commas and line breaks.

#include "section/files/section_data_file.h"

namespace section::test {

inline SectionFileContent FixtureSection() {
  SectionFileContent c;
  ShapeElemTable& s = c.Shape;
  s.AddLine(0, 0, 90, 0);
  s.AddLine(100, 10, 100, 50);
  s.AddLine(100, 50, 0, 50);
  s.AddLine(0, 50, 0, 0);
  s.AddLine(-0.25, 1e-7, 1234567.125, -3.5);  // a value in exponent form and a long one
  // The fillet from (90, 0) to (100, 10) about (90, 10): 270 to 360 degrees.
  s.AddArc(CompleteArc(90, 0, 90, 10, 100, 10));
  // An arc across 0 degrees: 300 to 370.
  s.AddArc(CompleteArc(50 + 5, 25 - 8.660254037844386, 50, 25, 50 + 9.84807753012208, 25 + 1.7364817766693033));
  s.AddCircle(30, 25, 7.5);
  s.AddCircle(70, 25, 0.001);

  SectionMesh& m = c.Mesh;
  m.GridNX = 2;
  m.GridNY = 1;
  m.GridX[0] = 0;
  m.GridX[1] = 123457;  // 2469.14 thousandths
  m.GridX[2] = 5000001;
  m.GridY[0] = -7;
  m.GridY[1] = 2500000;
  // Six nodes, four on the outline, and two elements.
  const std::int32_t xy[][2] = {{0, 0}, {123457, 0}, {123457, 2500000}, {0, 2500000}, {5000001, 0}, {5000001, 2500000}};
  for (int i = 1; i <= 6; ++i) m.Nodes[i] = MeshNode{xy[i - 1][0], xy[i - 1][1], i};
  m.Nodes[4].no = -4;
  m.NodeCnt = 6;
  m.BndNodeCnt = 4;
  m.ElemCnt = 2;
  m.Elems[1].node = {0, 1, 2, 3, 4};
  m.Elems[2].node = {0, 2, 5, 6, 0};
  m.SetElemCentre(1);
  m.SetElemCentre(2);

  c.Dims.Add(DimLine{0, 0, 100, 0, 0, -10, 100, -10, "L", "100"});
  c.Dims.Add(DimLine{90, 10, 90, 0, 100, 10, 96, 4, "A", "90"});

  SectionFileSettings& f = c.Settings;
  f.TanniSys = 1;
  f.SeidoText = "4";
  f.BunKText = "2";
  f.MaterialName = "任意";
  f.YoungText = "81000";
  f.TrqText = "2500.5";
  f.LenText = "1200";
  f.DspZusin = false;
  f.GentenMode = true;
  f.DanTanni = 1;
  f.DataReserve = "4";
  f.ExpDsp = true;
  f.ContourDivText = "15";
  f.DspMaxStress = true;
  f.DspNodeElem = false;
  f.DspMesh = true;
  f.DspElemNo = false;
  f.DspNodeNo = true;
  f.DataTitle = "H形鋼,フィレット付き";
  f.DataComment = "一行目, カンマ入り\r\n\r\n三行目";
  return c;
}

}  // namespace section::test
