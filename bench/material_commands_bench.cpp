// The material commands at the table bounds: the frame of the calculate
// benchmark (999 members) with all 200 materials graded and sectioned.
//   ReadGradeFile  a grade file of 10 groups of 101 grades, read and checked
//   GroupChange    another group of 101 grades made current: the undo
//                  snapshot of the model and the re-assignment of all 200
//                  materials
//   GradeChoice    one material given another grade, with its undo snapshot
//   MaterialList   the list of 200 materials written as an .xlsx file
// Each is a command the user waits on: it should stay under 100 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_frame.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/export/material_list_xlsx.h"
#include "frame/input/material_grades.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / "material_commands_bench";
  fs::create_directories(folder);
  return folder;
}

std::string GradeFile() {
  std::vector<std::string> lines;
  for (int g = 0; g < frame::kMaxGradeGroups; ++g) {
    lines.insert(lines.end(), {"グループ名,鉄骨" + std::to_string(g), "基準強さ,F値", "備考,", "説明,材質名,E"});
    for (int i = 0; i < frame::kMaxGradesPerGroup; ++i) {
      lines.push_back("説明" + std::to_string(i) + ",G" + std::to_string(g) + "-" + std::to_string(i) +
                      ",205000,0.3,7.85,235,235,235,135.677,135.677");
    }
  }
  const std::string path = (Folder() / "ZNT_MAT12.CSV").string();
  textfile::WriteLines(path, lines);
  return path;
}

std::unique_ptr<frame::FrameDoc> GradedFrame() {
  auto doc = benchframe::BuildFrame({2, 4, 27});
  doc->Session.Paths.WorkDir = Folder().string();
  doc->Session.Process.ProcessPrefix = "BENCH_";
  doc->Model.Grades = frame::ReadGradeFileChecked(GradeFile()).Groups;
  doc->Model.Grades.Current = 0;
  doc->Model.Model.Materials.GradeGroup = doc->Model.Grades.Groups[0].Name;
  for (int m = 1; m <= frame::kMaxMaterials; ++m) {
    frame::MaterialRecord& r = doc->Model.Model.Materials.Rec[m];
    benchframe::SetSection(r, 1.5e4, 4.0e8, 4.0e8, 6.0e8);
    r.SectionName = "H形鋼";
    r.Size = "H-" + std::to_string(m);
    r.Grade = doc->Model.Grades.Groups[0].Grades[static_cast<std::size_t>(m % frame::kMaxGradesPerGroup)].Grade;
  }
  return doc;
}

void ReadGradeFile(benchmark::State& state) {
  const std::string path = GradeFile();
  for (auto _ : state) benchmark::DoNotOptimize(frame::ReadGradeFileChecked(path));
}

void GroupChange(benchmark::State& state) {
  auto doc = GradedFrame();
  int next = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame::ChangeGradeGroup(doc->Model, doc->Session, next));
    next = next == 1 ? 0 : 1;
    state.PauseTiming();
    doc->Session.Undo.UndoPos = 0;  // keeps the log from growing over the runs
    state.ResumeTiming();
  }
}

void GradeChoice(benchmark::State& state) {
  auto doc = GradedFrame();
  const auto& grades = doc->Model.Grades.Groups[0].Grades;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame::ChooseMaterialGrade(doc->Model, doc->Session, 7, grades[i].Grade));
    i = (i + 1) % grades.size();
    doc->Session.Undo.UndoPos = 0;  // keeps the log within its bound over the runs
  }
}

void MaterialList(benchmark::State& state) {
  auto doc = GradedFrame();
  platform::FlexGridModel& grid = doc->View.Grids.GridZairyo;
  grid.SetRows(12);
  grid.SetCols(frame::kMaxMaterials + 1);
  for (int m = 1; m <= frame::kMaxMaterials; ++m) {
    grid.SetTextMatrix(0, m, std::to_string(m));
    grid.SetTextMatrix(1, m, "H形鋼");
    grid.SetTextMatrix(2, m, "H-" + std::to_string(m));
    for (int r = 3; r <= 10; ++r) grid.SetTextMatrix(r, m, " 12345.6");
    grid.SetTextMatrix(11, m, "適用はここをクリック");
  }
  const std::string path = (Folder() / "list.xlsx").string();
  for (auto _ : state) {
    frame::WriteMaterialListXlsx(path, frame::MaterialListHeader("a.ZS12", "架構", "2026/12/17 09:00:00"),
                                 frame::MaterialListEntries(doc->Model, doc->Session, doc->View.Grids.GridZairyo));
  }
}

}  // namespace

BENCHMARK(ReadGradeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupChange)->Unit(benchmark::kMillisecond);
BENCHMARK(GradeChoice)->Unit(benchmark::kMillisecond);
BENCHMARK(MaterialList)->Unit(benchmark::kMillisecond);
