// Any bytes as a frame data file (ZS12) or viewer file (ZV12), taken the
// whole way a user takes it: read as the open command reads it, calculated
// as the Calculate command runs (the data check, the questions answered
// Yes, the run with the accelerations of the settings) and shown on every
// result page: the result grids, the member view of each member, the
// frame-plane view through nodes in the three faces, the material page of
// each material in use and the take-off with its grid. The first byte
// chooses the file kind, the divisions and the take-off's choices.
//
// A read may refuse its file (textfile::FileError). Nothing after it may
// throw: the run ends in a state and every page fill says why it shows
// nothing. A run that ends in success with a result that is not finite, or
// a pattern marked solved by a run that did not succeed, is a fault.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/basic/number_text.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "frame/analysis/calc_command.h"
#include "frame/analysis/calc_driver.h"
#include "frame/analysis/member_results.h"
#include "frame/document/frame_doc.h"
#include "frame/files/data_file_lists.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"
#include "frame/files/viewer_block.h"
#include "frame/results/detail_grids.h"
#include "frame/results/material_result_grid.h"
#include "frame/results/quantity_takeoff.h"
#include "frame/results/result_grid_fill.h"
#include "frame/shell/grid_setup.h"

namespace {

// Every page is filled for at most this many members, nodes and
// materials, and a run of more segments than this is not started, so that
// an input runs in milliseconds.
constexpr int kPageItems = 12;
constexpr int kMaxSegments = 240;

frame::FrameDoc& Doc() {
  static frame::FrameDoc doc;
  static bool made = false;
  if (!made) {
    frame::SetupGrids(doc.View.Grids, doc.Session.Settings.GridNodeWidths, doc.Session.Settings.GridForceWidths, doc.View.MatRowCaptions);
    doc.Session.Paths.SigDigits = 4;
    doc.Model.ClcSet.SelfWeightFactors = {"0", "0", "-1"};
    made = true;
  }
  return doc;
}

// Reads the file into the document; false when the reader refused it.
bool Read(frame::FrameDoc& doc, const std::string& name, std::string_view bytes) {
  static const frame::LoadedModel pristine = frame::StartRead(Doc().Model);
  static frame::LoadedModel loaded;
  loaded = pristine;
  frame::LineSource in(name, textfile::SplitLines(textfile::FromCp932(bytes)));
  try {
    frame::ReadDataFileInto(in, name, loaded);
    if (name.ends_with(".ZV12")) frame::ReadViewerData(in, loaded);
  } catch (const textfile::FileError&) {
    return false;
  }
  // As the open command: the results of an earlier model go with it.
  doc.Model.Analysis = frame::AnalysisModel{};
  doc.Model.Results = frame::ResultTables{};
  doc.Model.MemberLengths.clear();
  frame::AdoptRead(doc.Model, std::move(loaded));
  return true;
}

void Calculate(frame::FrameDoc& doc, int divisions) {
  frame::ModelTables& m = doc.Model.Model;
  const frame::CalcDataCheck check = frame::CheckCalcData(m, doc.Model.ClcSet);
  if (!check.Passed) return;
  if (static_cast<long long>(divisions) * m.Elems.Count > kMaxSegments) return;
  frame::AnalysisRunState run;
  run.runDispLimit = frame::DisplacementLimit(m.Units.Length);
  run.runGX = basic::Val(doc.Model.ClcSet.SelfWeightFactors[0]);
  run.runGY = basic::Val(doc.Model.ClcSet.SelfWeightFactors[1]);
  run.runGZ = basic::Val(doc.Model.ClcSet.SelfWeightFactors[2]);
  frame::CalcInputs in = frame::MakeCalcInputs(m, check, divisions);
  frame::CalcRun state;
  frame::Calc_Zenk_Model(doc.Model, run, in, state, {});
  const int p = in.curPattern;
  const bool solved = m.Patterns.Rec[p].Solved == 1;
  if (solved != (run.runState == frame::RunStateCode::Success)) __builtin_trap();
  if (solved) {
    if (!frame::FirstNonFiniteResult(m, in, state, doc.Model.Analysis, p, doc.Model.Results).empty()) __builtin_trap();
    doc.Model.MemberLengths = in.memberLengths;
  }
  frame::RunStateMessage(run.runState, state.error, doc.Model.Fault);
}

void FillPages(frame::FrameDoc& doc, unsigned plan) {
  const frame::ModelTables& m = doc.Model.Model;
  frame::FillResultGrids(doc.Model, doc.Session, doc.View);
  for (int e = 1; e <= std::min<int>(m.Elems.Count, kPageItems); ++e) {
    frame::FillMemberDetail(doc.Model, doc.Session, doc.View, std::to_string(e));
  }
  for (int n = 1; n <= std::min<int>(m.Nodes.Count, kPageItems / 3); ++n) {
    for (int face = 0; face < 3; ++face) frame::SelectFramePlane(doc.Model, doc.Session.Settings, doc.View, std::to_string(n), face);
  }
  const std::vector<int> materials = frame::MaterialsInUse(m);
  for (std::size_t i = 0; i < materials.size() && i < static_cast<std::size_t>(kPageItems); ++i) {
    frame::FillMaterialResultGrid(doc.Model, doc.Session, doc.View, materials[i]);
    frame::FillMaterialCaptions(doc.Model, doc.View.ResultPages, materials[i]);
  }
  frame::CheckTakeOffData(doc.Model, doc.Session.Settings.MainPage, doc.View,
                          [](const platform::MsgShown&) { return platform::MsgAnswer::Yes; });
  frame::TakeOffChoices choices;
  choices.Grouping = static_cast<int>(plan % 3);
  choices.GrandTotal = (plan & 4u) != 0;
  choices.LengthUnit = static_cast<int>((plan >> 3) % 3);
  choices.MassUnit = static_cast<int>((plan >> 5) & 1u);
  frame::FillTakeOffGrid(doc.Model, doc.Session.Settings.MainPage, doc.View, choices);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const bool viewer = (plan & 1u) != 0;
  frame::FrameDoc& doc = Doc();
  if (!Read(doc, viewer ? "a.ZV12" : "a.ZS12", std::string_view(reinterpret_cast<const char*>(data + 1), size - 1))) {
    return 0;
  }
  if (viewer) {
    doc.Model.MemberLengths = frame::MemberLengths(doc.Model.Model);
  } else {
    Calculate(doc, 1 + static_cast<int>((plan >> 1) % 4));
  }
  FillPages(doc, plan >> 3);
  return 0;
}
