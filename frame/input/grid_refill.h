#pragma once
// The refill of the input grids (Dsp_Grid_All without the window): every
// grid rewritten from the model tables, so that the grids show the stored
// model. Numbers are formatted from copies: showing a value never changes
// it. The row writers are public so that a row editor rewrites the row it
// leaves exactly as the refill writes it.
//
// Rows list the entries in model order; the display group and the
// multi-selection leave entries out, so a grid row is not a record number:
// the key column (frame/input/grid_layouts.h) names the record.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "frame/document/frame_grids.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_settings.h"

namespace frame {

// What the grids show besides the model and the settings.
struct RefillView {
  // Column 0 of the distributed-load grid shows the members' material
  // numbers (the switch BtnLoadMassEtc(0) reads "材料").
  bool DistLoadByMaterial = false;
  // The area row of the material grid shows Ay and Az too (section dialog).
  bool ShearAreaShown = false;
  // The multi-selection filter of the node and member grids: when on, only
  // the nodes and members flagged 1 are listed.
  bool SelGridFilter = false;
  std::span<const std::int16_t> NodeSelFlag, ElemSelFlag;
};

// Which entries the grids list: the display group (nodes, members, and the
// entries that name nodes) and the multi-selection (nodes and members only).
class GridFilter {
 public:
  GridFilter(const ViewState& view, const RefillView& refill);
  bool NodeInGroup(int node) const;
  bool NodeListed(int node) const;
  bool ElemListed(int elem) const;

 private:
  const ViewState& view_;
  const RefillView& refill_;
};

// Texts the refill writes outside the grids.
struct RefillTexts {
  std::string NodeCount, ElemCount;                   // LblNodeCnt, LblElemCnt: every node and member of the model
  std::array<std::string, 3> RegionBase, RegionSize;  // TxtRyoikiKijun, TxtRyoikiLen
  std::string SnapPitch;                              // TxtSnapPit
  std::string PatternName;                            // TxtPLoadName: the current pattern's name
  bool operator==(const RefillTexts&) const = default;
};

// Rewrites every input grid's rows (headers stay) and the material grid's
// captions and properties. Throws std::out_of_range when a grid lacks a
// column the layout names.
RefillTexts RefillInputGrids(const FrameModel& model, const FrameSettings& settings, FrameGrids& grids,
                             MatRowCaptionTable& captions, const RefillView& view);

// The grids one at a time.
void FillNodeGrid(const FrameModel& model, const FrameSettings& settings, const GridFilter& filter,
                  platform::FlexGridModel& grid);
void FillSpringGrid(const SpringTable& springs, const GridFilter& filter, platform::FlexGridModel& grid);
void FillKyouseiGrid(const KyouseiTable& kyousei, const GridFilter& filter, platform::FlexGridModel& grid);
void FillJointGrid(const SetugouTable& joints, const GridFilter& filter, platform::FlexGridModel& grid);
void FillElemGrid(const ElemTable& elems, const GridFilter& filter, platform::FlexGridModel& grid);
void FillNodeLoadGrid(const NodeTable& nodes, const basic::BoundedTable<std::array<double, 3>, kMaxNodes>& loads,
                      const GridFilter& filter, platform::FlexGridModel& grid);
void FillDistLoadGrid(const ModelTables& model, bool byMaterial, const GridFilter& filter,
                      platform::FlexGridModel& grid);
void FillTrapezoidGrid(const PatternLoads& loads, const GridFilter& filter, platform::FlexGridModel& grid);
void FillMassGrid(const NodeTable& nodes, const GridFilter& filter, platform::FlexGridModel& grid);
void FillMaterialGrid(const FrameModel& model, const FrameSettings& settings, MatRowCaptionTable& captions,
                      platform::FlexGridModel& grid, bool shearAreaShown);

// One row of a grid, as the refill writes it.
void WriteNodeRow(const NodeTable& nodes, int node, bool showFlags, platform::FlexGridModel& grid, int row);
void WriteSpringRow(const SpringTable& springs, int entry, platform::FlexGridModel& grid, int row);
void WriteKyouseiRow(const KyouseiTable& kyousei, int entry, platform::FlexGridModel& grid, int row);
void WriteJointRow(const SetugouTable& joints, int joint, platform::FlexGridModel& grid, int row);
void WriteElemRow(const ElemTable& elems, int elem, platform::FlexGridModel& grid, int row);
void WriteNodeLoadRow(const basic::BoundedTable<std::array<double, 3>, kMaxNodes>& loads, int node,
                      platform::FlexGridModel& grid, int row);
void WriteDistLoadRow(const ModelTables& model, int elem, bool byMaterial, platform::FlexGridModel& grid, int row);
// The two lines of trapezoidal load `entry`, starting at grid row `row`.
void WriteTrapezoidRows(const PatternLoads& loads, int entry, platform::FlexGridModel& grid, int row);
void WriteMassRow(const NodeTable& nodes, int node, platform::FlexGridModel& grid, int row);

// The cell text of a forced displacement stored as text: empty when not
// prescribed, else the value in the grids' number form.
std::string KyouseiCellText(const std::string& stored);

}  // namespace frame
