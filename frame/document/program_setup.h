#pragma once
// What start-up finds and the program keeps for the whole run: the
// constants of the build, the lists of the path files and the template
// titles, the standard colours, the sections of the report data file and
// the lines of the current output template. Start-up fills them (the
// readers are in frame/shell); the document holds them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/basic/bounded_table.h"
#include "common/picture_settings/std_color_set.h"
#include "common/program_files/path_files.h"
#include "common/report/out_template_file.h"

namespace frame {

// The constants that differ between the space-frame build and the
// plane-frame build; the build string `FramePlane` selects them.
struct BuildConstants {
  std::string WindowTitle;
  std::string ProgramTag;
  std::string OutTemplateExt;
  std::string OutTemplateName;
  std::string EnvFileName;
  std::string ProgramPrefix;
  std::string TempPrefix;
  std::string AviBaseName;
  std::string AviFileName;
  std::string ReportTitle;
  std::string ExecutableName;
  bool PlaneBuild = false;
};

// The entries of the path files: the material-grade files, the
// section-shape folders and the template folder (the suite's,
// common/program_files/path_files.h).
using ZaisituPathList = program_files::ZaisituPathList;
using ZairyoPathList = program_files::ZairyoPathList;
using TemplateFolder = program_files::TemplateFolder;

inline constexpr int kTemplateCount = 10;  // numbered templates of each kind

struct TemplateLists {
  // Titles of the result column-width and image templates 1 to 10 (index 0
  // unused); empty for a missing template or one of another tag.
  basic::BoundedTable<std::string, kTemplateCount> ResColTplTitles;
  basic::BoundedTable<std::string, kTemplateCount> ImgTplTitles;
  // Read option OptResColRead item n - 1: enabled only for a template with a title.
  std::array<bool, kTemplateCount> OptResColReadEnabled{};
  // The ten items of ComboImgTemplate: " 3 title", " 4", "10".
  std::array<std::string, kTemplateCount> ComboImgTemplateItems;
  int ComboImgTemplateIndex = -1;  // list position to select; -1 selects nothing
};

// The named standard colours offered by the colour boxes of the settings
// dialogs (the suite's, common/picture_settings/std_color_set.h).
using StdColorSet = picture_settings::StdColorSet;

// The sections of the report data file: the tag line that opens each
// section, its closing tag, the number of columns of its table and the
// number of heading rows after the tag line. Rows 1 to 41 are used.
struct SectionTagTable {
  static constexpr int kLastRow = 60;
  static constexpr int kUsedRows = 41;

  basic::BoundedTable<std::string, kLastRow> SectionTag;
  basic::BoundedTable<std::string, kLastRow> SectionEndTag;
  basic::BoundedTable<std::int16_t, kLastRow> SectionColumns;
  basic::BoundedTable<std::int16_t, kLastRow> SectionHeadRows;
};

// The cells of the output template file last read: fields 1 to 10 of
// lines 1 to 150 (the suite's template cells, common/report/
// out_template_file.h). Reading a file overwrites the lines it holds; the
// lines after its end keep what they held.
class OutTemplateTable : public report::TemplateCells {
 public:
  static constexpr int kLastLine = 150;
  static constexpr int kLastField = 10;

  OutTemplateTable() : TemplateCells(kLastLine, kLastField) {}
};
using OutTemplateRows = OutTemplateTable;

}  // namespace frame
