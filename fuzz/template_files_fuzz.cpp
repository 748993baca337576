// Any bytes as one of the template files the frame program reads on a
// user's choice: the structure wizard's defaults file and its templates,
// a load-pattern name template, a material name and colour template, a
// material-grade file (read, then matched against materials), an HTML
// page template with its table file (read and expanded) and a column-width
// template of the member-force grid. The first byte
// chooses which. A reader either reads its file or refuses it with the one
// file error; any other exception, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/html/html_files.h"
#include "common/html/html_page.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "frame/files/grade_matching.h"
#include "frame/generate/wizard_files.h"
#include "frame/input/material_templates.h"
#include "frame/input/pattern_templates.h"
#include "frame/shell/column_width_templates.h"
#include "fuzz/fuzz_files.h"

namespace {

using fuzzfiles::FreshFolder;
using fuzzfiles::WriteBytes;

void WizardFiles(std::string_view bytes) {
  const std::string dir = FreshFolder("wizard");
  const std::string path = dir + "/" + frame::WizardTemplateName(false, 1);
  WriteBytes(path, bytes);
  frame::ReadWizardTemplateTitle(path);
  try {
    frame::ReadWizardDefaults(path);
  } catch (const textfile::FileError&) {
  }
  try {
    std::string title;
    frame::ReadWizardTemplate(path, title);
  } catch (const textfile::FileError&) {
  }
}

void PatternTemplate(std::string_view bytes) {
  const std::string dir = FreshFolder("tpl");
  WriteBytes(dir + "/" + frame::PatternTemplateFileName(1), bytes);
  frame::ListPatternTemplates(dir);
  try {
    frame::ReadPatternTemplate(dir + "/" + frame::PatternTemplateFileName(1));
  } catch (const textfile::FileError&) {
  }
}

void MaterialTemplate(std::string_view bytes) {
  const std::string dir = FreshFolder("tpl");
  WriteBytes(dir + "/" + frame::MaterialTemplateFileName(1), bytes);
  templates::ListMaterialTemplates(dir, frame::kMaterialTemplateStem);
  try {
    templates::ReadMaterialTemplate(dir + "/" + frame::MaterialTemplateFileName(1));
  } catch (const textfile::FileError&) {
  }
}

void GradeFile(std::string_view bytes, unsigned plan) {
  const std::string dir = FreshFolder("grades");
  WriteBytes(dir + "/ZNT_MAT12.CSV", bytes);
  std::vector<std::string> overfull;
  frame::GradeGroups grades;
  try {
    grades = frame::ReadGradeFile(dir + "/ZNT_MAT12.CSV", &overfull);
  } catch (const textfile::FileError&) {
    return;
  }
  if (grades.Groups.empty()) return;
  grades.Current = static_cast<int>(plan % grades.Groups.size());
  // Materials whose grades the group may or may not hold.
  static frame::MatTable materials;
  materials = frame::MatTable{};
  materials.Rec[1].Grade = "SS400";
  materials.Rec[2].Grade = grades.Groups[0].Grades.empty() ? "" : grades.Groups[0].Grades[0].Grade.substr(0, 3);
  materials.Rec[3].Grade = "見つからない材質";
  const textfile::LineSource in("ZNT_MAT12.CSV", {});
  try {
    frame::MatchGrades(materials, grades, frame::UnitCodes{}, in, 3);
  } catch (const textfile::FileError&) {
  }
}

void HtmlTemplate(std::string_view bytes, unsigned plan) {
  const std::string dir = FreshFolder("html");
  WriteBytes(dir + "/page.tpl", bytes);
  const std::optional<std::vector<std::string>> lines = html::ReadFirstTemplate({"", dir}, "page.tpl");
  if (!lines) __builtin_trap();  // the file is there
  const std::optional<html::HtmlTableParts> parts = html::ReadHtmlTableParts(*lines);
  html::HtmlPage page(parts.value_or(html::HtmlTableParts{}));
  const std::vector<html::HtmlMarker> markers{
      {"計算タイトル", [](html::HtmlPage& p) { p.Text("題<&>\""); }},
      {"TABLE_合成応力", [plan](html::HtmlPage& p) { p.Row({"1", std::string(plan % 7, 'x')}); }},
      {"画像ファイル名", nullptr},
  };
  html::ExpandHtmlTemplate(*lines, markers, page);
}

// Read leniently: never refused, whatever it holds.
void ColumnWidthTemplate(std::string_view bytes) {
  const std::string dir = FreshFolder("tpl");
  WriteBytes(frame::ColumnTemplatePath(dir, 1), bytes);
  frame::ReadColumnTemplate(frame::ColumnTemplatePath(dir, 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string_view bytes = fuzzfiles::Bytes(data + 1, size - 1);
  switch (plan % 6) {
    case 0: WizardFiles(bytes); break;
    case 1: PatternTemplate(bytes); break;
    case 2: MaterialTemplate(bytes); break;
    case 3: GradeFile(bytes, plan >> 3); break;
    case 4: HtmlTemplate(bytes, plan >> 3); break;
    default: ColumnWidthTemplate(bytes); break;
  }
  return 0;
}
