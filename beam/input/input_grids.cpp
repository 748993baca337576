/*
 * These functions turn the model into the texts of the input grids. DspGridNode refills every grid
 * it is given and collects the largest loads and the text widths on the way, while the row writers
 * it calls also serve to rewrite a single row after an edit. Their refill argument chooses between
 * automatic trimming and rounding to the significant digits. The settings are gathered beforehand
 * by RefillSettingsOf, so that the writers need no session. NormaliseSpanMaterials alone changes
 * the model.
 */
#include "beam/input/input_grids.h"

#include <algorithm>
#include <cmath>

#include "beam/document/beam_units.h"
#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/engineering/section_units.h"
#include "common/engineering/unit_texts.h"
#include "common/format/number_format.h"

namespace beam {

namespace {

std::string Num(int value) { return std::to_string(value); }

// A value whose rounding to the digits would leave the range of doubles
// (a coordinate of 1E+308 taken to 4 decimals) is shown as it is stored.
std::string Sig(double value, const RefillSettings& s) {
  try {
    return format::FormatSig(value, s.SigDigits);
  } catch (const basic::RuntimeError& e) {
    // Only an overflow on a finite value has the fallback; an infinity, a NaN or another error
    // goes on to the caller.
    if (e.code() != basic::ErrorCode::Overflow || !std::isfinite(value)) throw;
    return basic::Str(value);
  }
}

bool IsSpring(const std::string& kind) { return kind == kSupportSpring; }

// Fixed rows and columns are removed first, because row r has to show record r + 1. Columns only
// grow, while the row count is set exactly, so that rows of deleted records disappear; 0 rows is a
// valid request.
void EnsureSize(platform::FlexGridModel& grid, int rows, int cols) {
  if (grid.FixedRows() != 0 || grid.FixedCols() != 0) {
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
  }
  if (grid.Cols() < cols) grid.SetCols(cols);
  grid.SetRows(rows);
}

// The weight of a node mass in the force unit.
double MassWeight(const BeamModel& model, double mass, double gv, double forceFactor) {
  // A mass not held in kg is divided by kGravity to get kg first. The sign of the product is
  // dropped: 200 kg with gv -10 and a factor of 0.001 gives 2.
  const double kg = model.Nodes.Mass == MassUnit::Kg ? mass : mass / engineering::kGravity;
  return std::abs(kg * gv) * forceFactor;
}

// Keeps the largest magnitude, so -7 raises a maximum of 5 to 7. A NaN fails the comparison and
// leaves the maximum as it was.
void Raise(double& max, double value) {
  if (std::abs(value) > max) max = std::abs(value);
}

}  // namespace

// The result is a copy of the settings at the time of the call, so it has to be made anew after a
// setting or the units change. Flags are shown only for a check value of exactly 1, the shear area
// for anything but 0.
RefillSettings RefillSettingsOf(const BeamModel& model, const BeamSession& session) {
  RefillSettings s;
  s.SigDigits = session.ClcSet.SigDigits;
  s.ShowFlags = session.Settings.ImgSet.ChkFlag == 1;
  s.ForceFactor = UnitFactorsOf(model.Units).Force;
  s.SectionUnit = session.SectionUnit;
  s.SectionSigDigits = session.Settings.ZaiSele.SigDigits;
  s.SectionExpForm = session.Settings.ZaiSele.ExpForm;
  s.ShowShearArea = session.Settings.ZaiSele.ShearArea != 0;
  return s;
}

// Flag and number are joined without a blank: flag A on node 3 gives "A3", or "3" when flags are
// hidden.
std::string NodeLabel(const BeamNode& node, int number, bool showFlags) {
  return (showFlags ? node.Flag : std::string()) + Num(number);
}

std::string MoveLabel(int condition) { return "m" + Num(condition); }

void WriteNodeRow(const BeamModel& model, int node, const RefillSettings& s, bool refill, platform::FlexGridModel& grid,
                  int row) {
  const BeamNode& n = model.Nodes.Rec[node];
  grid.SetTextMatrix(row, 0, NodeLabel(n, node, s.ShowFlags));
  grid.SetTextMatrix(row, 1, Sig(n.X, s));
  grid.SetTextMatrix(row, 2, n.SupportKind);
  // The cell stays empty for any other support, even though the record may still hold a constant.
  std::string spring;
  if (IsSpring(n.SupportKind)) spring = refill ? format::FormatAutoTrim(n.SpringK) : Sig(n.SpringK, s);
  grid.SetTextMatrix(row, 3, spring);
  grid.SetTextMatrix(row, 4, refill ? format::FormatAutoTrim(n.Mass) : Sig(n.Mass, s));
  // The blank in front belongs to the cell only; the record keeps the flag without it.
  grid.SetTextMatrix(row, 5, " " + n.Flag);
}

void WritePointLoadRow(const BeamModel& model, int node, const RefillSettings& s, bool refill,
                       platform::FlexGridModel& grid, int row) {
  grid.SetTextMatrix(row, 0, NodeLabel(model.Nodes.Rec[node], node, s.ShowFlags));
  // The loads come from the working copy, so an edit has to be in LoadWork before its row is
  // written again.
  const double p = model.LoadWork.P[node], m = model.LoadWork.M[node];
  grid.SetTextMatrix(row, 1, refill ? format::FormatAutoTrim(p) : Sig(p, s));
  grid.SetTextMatrix(row, 2, refill ? format::FormatAutoTrim(m) : Sig(m, s));
}

// Takes a load set instead of the model, so it can write any set and does not depend on which
// pattern is current.
void WriteTrapRow(const BeamLoadSet& loads, int entry, const RefillSettings& s, bool refill,
                  platform::FlexGridModel& grid, int row) {
  const BeamTrapLoad& t = loads.Trap[entry];
  // The entry number in column 0 is what identifies the row's record, so it has to be written with
  // the values.
  grid.SetTextMatrix(row, 0, Num(entry));
  grid.SetTextMatrix(row, 1, Num(t.StartNode));
  grid.SetTextMatrix(row, 2, Num(t.EndNode));
  grid.SetTextMatrix(row, 3, refill ? format::FormatAutoTrim(t.StartValue) : Sig(t.StartValue, s));
  grid.SetTextMatrix(row, 4, refill ? format::FormatAutoTrim(t.EndValue) : Sig(t.EndValue, s));
}

// Span i runs from node i to node i + 1, and its material is kept at the start node: span 3 shows
// 3, 4 and the MaterialNo of node 3. A material of 0 shows as 1.
void WriteElemRow(const BeamModel& model, int span, platform::FlexGridModel& grid, int row) {
  const int material = model.Nodes.Rec[span].MaterialNo;
  grid.SetTextMatrix(row, 0, Num(span));
  grid.SetTextMatrix(row, 1, Num(span + 1));
  grid.SetTextMatrix(row, 2, Num(material == 0 ? 1 : material));
}

void WriteMoveRow(const BeamModel& model, int condition, const RefillSettings& s, bool refill,
                  platform::FlexGridModel& grid, int row) {
  const MoveNode& c = model.MoveNodes.Rec[condition];
  // The clamped number serves only as the index into BaseX; column 1 shows the number as stored.
  const int base = std::clamp<int>(c.BaseNo, 1, kBasePoints);
  const auto number = [&](double v) { return refill ? format::FormatAutoTrim(v) : Sig(v, s); };
  grid.SetTextMatrix(row, 0, MoveLabel(condition));
  grid.SetTextMatrix(row, 1, Num(c.BaseNo));
  grid.SetTextMatrix(row, 2, number(c.Distance));
  // The position from the base point: a sum beyond a double's range (a
  // base and a distance near the largest double) shows as nothing.
  const double at = model.MoveNodes.BaseX[static_cast<std::size_t>(base)] + c.Distance;
  // The position is derived and has no field of its own: a base at 10 with a distance of 2.5 shows
  // 12.5. It has to be written again whenever the base or the distance changes.
  grid.SetTextMatrix(row, 3, std::isfinite(at) ? format::FormatAutoTrim(at) : std::string());
  grid.SetTextMatrix(row, 4, c.SupportKind);
  grid.SetTextMatrix(row, 5, IsSpring(c.SupportKind) ? number(c.SpringK) : std::string());
  grid.SetTextMatrix(row, 6, number(c.P));
  grid.SetTextMatrix(row, 7, number(c.M));
  grid.SetTextMatrix(row, 8, format::FormatAutoTrim(c.Mass));
}

void WriteMaterialCaptions(const RefillSettings& s, platform::FlexGridModel& grid) {
  // An unknown section unit falls back to unit 0. That entry is dereferenced on every call, even
  // when the chosen unit exists, so unit 0 must stay defined.
  const engineering::SectionUnits units =
      engineering::SectionUnitsOf(s.SectionUnit).value_or(*engineering::SectionUnitsOf(0));
  // This grid lies on its side: properties run down the rows and materials across the columns. The
  // order here has to match the row numbers used in WriteMaterialColumn.
  const std::array<std::string, kMaterialGridRows> captions = {
      "材料No", "断面形状", "サイズ", "向き", "断面積" + units.Labels[0], "断面２次ﾓｰﾒﾝﾄ" + units.Labels[1],
      "断面係数Z" + units.Labels[2]};
  for (int r = 0; r < kMaterialGridRows; ++r) grid.SetTextMatrix(r, 0, captions[static_cast<std::size_t>(r)]);
}

void WriteMaterialColumn(const BeamModel& model, int j, const RefillSettings& s, platform::FlexGridModel& grid) {
  const BeamMaterial& m = model.Materials.Rec[j];
  const engineering::SectionUnits units =
      engineering::SectionUnitsOf(s.SectionUnit).value_or(*engineering::SectionUnitsOf(0));
  // The index picks the scale that goes with the unit label of the same index in the captions: 0
  // for area, 1 for moment of inertia, 2 for section modulus.
  const auto text = [&](double v, int unit) {
    return format::FormatSigDigits(v * units.Scale[static_cast<std::size_t>(unit)], s.SectionSigDigits,
                                   s.SectionExpForm);
  };
  grid.SetTextMatrix(0, j, Num(j));
  grid.SetTextMatrix(1, j, m.SectionName);
  // A material with A of 0 counts as having no section. Its rows from 2 down are emptied, or the
  // texts of a section held there earlier would remain; number and name are still shown.
  if (m.A == 0) {
    for (int r = 2; r < kMaterialGridRows; ++r) grid.SetTextMatrix(r, j, "");
    return;
  }
  grid.SetTextMatrix(2, j, m.Size);
  grid.SetTextMatrix(3, j, m.Orientation);
  std::string area = text(m.A, 0);
  // As is scaled with index 0, like A, and trimmed so that padding from the formatting does not
  // end up inside the parentheses.
  if (s.ShowShearArea) area += "(As=" + basic::Trim(text(m.As, 0)) + ")";
  grid.SetTextMatrix(4, j, area);
  grid.SetTextMatrix(5, j, text(m.I, 1));
  grid.SetTextMatrix(6, j, text(m.Z, 2));
}

// A grid given as null is skipped, but the maxima, the node count, the base texts and the pattern
// name are worked out regardless of which grids are there.
RefillTexts DspGridNode(const BeamModel& model, const RefillSettings& s, const InputGridModels& grids) {
  RefillTexts out;
  const int n = model.Nodes.Count;
  const double gv = model.Patterns.Rec[std::clamp<int>(model.Patterns.Current, 1, kMaxLoadPatterns)].GV;
  out.NodeCount = Num(n);
  // The largest loads, the weights of the node masses among them.
  for (int i = 1; i <= n; ++i) {
    Raise(out.PointLoadMax, model.LoadWork.P[i]);
    Raise(out.MomentLoadMax, model.LoadWork.M[i]);
    // A node's mass counts as a point load for the maximum, so a model with masses and no forces
    // still gets a PointLoadMax above 0.
    Raise(out.PointLoadMax, MassWeight(model, model.Nodes.Rec[i].Mass, gv, s.ForceFactor));
  }
  if (platform::FlexGridModel* g = grids.Node) {
    EnsureSize(*g, n, kNodeGridCols);
    for (int i = 1; i <= n; ++i) {
      WriteNodeRow(model, i, s, true, *g, i - 1);
      // The width is taken from the cell text just written, so the row has to be filled first.
      TrackIntWidth(out.Widths, g->TextMatrix(i - 1, 1), kClassNodeX);
      TrackIntWidth(out.Widths, g->TextMatrix(i - 1, 3), kClassNodeSpring);
    }
  }
  if (platform::FlexGridModel* g = grids.Load) {
    EnsureSize(*g, n, kLoadGridCols);
    for (int i = 1; i <= n; ++i) {
      WritePointLoadRow(model, i, s, true, *g, i - 1);
      TrackIntWidth(out.Widths, g->TextMatrix(i - 1, 1), kClassPointLoad);
      TrackIntWidth(out.Widths, g->TextMatrix(i - 1, 2), kClassMoment);
    }
  }
  const BeamLoadSet& work = model.LoadWork;
  const int traps = std::clamp<int>(work.TrapCount, 0, kMaxTrapezoids);
  // Runs apart from the grid loop below, so that DistLoadMax is found without a grid too. Both end
  // values count, as either may be the larger.
  for (int k = 1; k <= traps; ++k) {
    Raise(out.DistLoadMax, work.Trap[k].StartValue);
    Raise(out.DistLoadMax, work.Trap[k].EndValue);
  }
  if (platform::FlexGridModel* g = grids.Trap) {
    EnsureSize(*g, traps, kTrapGridCols);
    for (int k = 1; k <= traps; ++k) {
      WriteTrapRow(work, k, s, true, *g, k - 1);
      TrackIntWidth(out.Widths, g->TextMatrix(k - 1, 3), kClassTrapStart);
      TrackIntWidth(out.Widths, g->TextMatrix(k - 1, 4), kClassTrapEnd);
    }
  }
  if (platform::FlexGridModel* g = grids.Material) {
    // Sized here and not by EnsureSize, which would remove fixed rows and columns. Column 0 holds
    // the captions, hence one column more than there are materials, and all of them are written,
    // used or not.
    if (g->Cols() < kMaxMaterials + 1) g->SetCols(kMaxMaterials + 1);
    if (g->Rows() != kMaterialGridRows) g->SetRows(kMaterialGridRows);
    WriteMaterialCaptions(s, *g);
    for (int j = 1; j <= kMaxMaterials; ++j) WriteMaterialColumn(model, j, s, *g);
  }
  if (platform::FlexGridModel* g = grids.Elem) {
    EnsureSize(*g, std::max(0, n - 1), kElemGridCols);
    for (int i = 1; i < n; ++i) WriteElemRow(model, i, *g, i - 1);
  }
  for (int b = 1; b <= kBasePoints; ++b) {
    // The texts count from 0 and the base points from 1, so base 1 goes into element 0.
    std::string& text = out.BaseX[static_cast<std::size_t>(b - 1)];
    text = basic::CStr(model.MoveNodes.BaseX[static_cast<std::size_t>(b)]);
    TrackIntWidth(out.Widths, text, kClassBaseX);
  }
  const int conditions = model.MoveNodes.Count;
  // Loads of the moving conditions raise the same maxima as the node loads, so both are measured
  // against one largest value.
  for (int c = 1; c <= conditions; ++c) {
    Raise(out.PointLoadMax, model.MoveNodes.Rec[c].P);
    Raise(out.MomentLoadMax, model.MoveNodes.Rec[c].M);
  }
  if (platform::FlexGridModel* g = grids.Move) {
    EnsureSize(*g, conditions, kMoveGridCols);
    for (int c = 1; c <= conditions; ++c) {
      WriteMoveRow(model, c, s, true, *g, c - 1);
      // Pairs of grid column and width class: the base number, the support kind and the mass are
      // not measured.
      const std::array<std::pair<int, int>, 5> columns = {
          {{2, kClassMoveDistance}, {3, kClassMoveX}, {5, kClassMoveSpring}, {6, kClassMovePointLoad}, {7, kClassMoveMoment}}};
      for (const auto& [col, cls] : columns) TrackIntWidth(out.Widths, g->TextMatrix(c - 1, col), cls);
    }
  }
  out.PatternName = model.Patterns.Rec[std::clamp<int>(model.Patterns.Current, 1, kMaxLoadPatterns)].Name;
  return out;
}

// Writes into the model the 1 that the span grid already shows for a material of 0. The result
// tells the caller whether anything was changed; a second call returns false.
bool NormaliseSpanMaterials(BeamModel& model) {
  bool changed = false;
  // Stops before the last node, which starts no span: with 4 nodes, nodes 1 to 3 are visited and
  // the number at node 4 stays as it is.
  for (int i = 1; i < model.Nodes.Count; ++i) {
    std::int16_t& m = model.Nodes.Rec[i].MaterialNo;
    if (m == 0) {
      m = 1;
      changed = true;
    }
  }
  return changed;
}

}  // namespace beam
