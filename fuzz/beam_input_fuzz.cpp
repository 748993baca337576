// Any bytes as one of the texts the beam program's input reads: a
// material-grade file read whole or refused, a shape's library file of
// the section dialog read whole or refused, or the clipboard's text pasted
// into one of the input tables. A refusal is a textfile::FileError (the
// files) or a refusal message (the paste); a paste that is taken leaves a
// model within the table bounds, and a refused one changes nothing.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "beam/document/beam_model_ops.h"
#include "beam/input/clip_texts.h"
#include "beam/input/material_commands.h"
#include "common/clip_paste/clip_rows.h"
#include "common/grades/grade_file.h"
#include "common/sections/section_sizes.h"
#include "common/textfile/file_error.h"
#include "fuzz/fuzz_files.h"

namespace {

using fuzzfiles::FreshFolder;
using fuzzfiles::WriteBytes;

void GradeFile(std::string_view bytes) {
  const std::string path = FreshFolder("grades") + "/ZNT_MAT12.CSV";
  WriteBytes(path, bytes);
  try {
    const beam::MatGradeTable table = beam::ReadBeamGradeFile(path);
    if (static_cast<int>(table.Groups.size()) > grades::kMaxGradeGroups) std::abort();
    for (const beam::MatGradeGroup& g : table.Groups) {
      if (static_cast<int>(g.Grades.size()) > grades::kMaxGradesPerGroup) std::abort();
    }
  } catch (const textfile::FileError&) {
  }
}

void LibraryFile(std::string_view bytes) {
  const std::string path = FreshFolder("sections") + "/PIPE.CSV";
  WriteBytes(path, bytes);
  try {
    if (sections::ReadSectionSizes(path, 2000, sections::SectionSizeRules::Checked).size() > 2000) std::abort();
  } catch (const textfile::FileError&) {
  }
}

// A beam of three nodes and one moving condition to paste into.
beam::BeamModel SmallBeam() {
  beam::BeamModel m;
  m.Nodes.Count = 3;
  for (int i = 1; i <= 3; ++i) {
    m.Nodes.Rec[i].X = 1000.0 * (i - 1);
    m.Nodes.Rec[i].SupportKind = beam::kSupportPinned;
  }
  m.MoveNodes.Count = 1;
  m.Patterns.Current = 1;
  beam::LoadLoadWork(m);
  return m;
}

void Paste(beam::ClipLayout layout, std::string_view bytes) {
  const beam::BeamModel before = SmallBeam();
  beam::BeamModel m = before;
  beam::BeamPastePlan plan = beam::PlanBeamPaste(m, layout, clip::ClipboardTextAsUtf8(bytes));
  if (!(m == before)) std::abort();  // planning changes nothing
  if (plan.Refusal) return;
  beam::ApplyBeamPaste(m, layout, std::move(plan));
  if (m.Nodes.Count < 0 || m.Nodes.Count > beam::kMaxNodes) std::abort();
  if (m.MoveNodes.Count < 0 || m.MoveNodes.Count > beam::kMaxMoveNodes) std::abort();
  for (int p = 1; p <= beam::kMaxLoadPatterns; ++p) {
    const beam::BeamLoadSet& l = m.Patterns.Rec[p].Loads;
    if (l.TrapCount < 0 || l.TrapCount > beam::kMaxTrapezoids) std::abort();
    for (int k = 1; k <= l.TrapCount; ++k) {
      // Every distributed load names two nodes of the beam, start first.
      if (l.Trap[k].StartNode < 1 || l.Trap[k].EndNode > m.Nodes.Count || l.Trap[k].StartNode >= l.Trap[k].EndNode) {
        std::abort();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes = fuzzfiles::Bytes(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0: GradeFile(bytes); break;
    case 1: LibraryFile(bytes); break;
    case 2: Paste(beam::ClipLayout::Nodes, bytes); break;
    case 3: Paste(beam::ClipLayout::MoveNodes, bytes); break;
    case 4: Paste(beam::ClipLayout::MaterialNames, bytes); break;
    default: Paste(beam::ClipLayout::Patterns, bytes); break;
  }
  return 0;
}
