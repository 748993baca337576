// Any bytes as a vibration program's report data file, read value by value
// for the response program's sections and the mode program's, and laid out
// as pages. A read must either succeed or raise basic::RuntimeError (a
// file that ends inside a record); any other exception, a hang or a
// sanitizer report is a fault. Every row holds its section's columns.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/textfile/text_file.h"
#include "vibration/drawing/vib_report_layout.h"

using namespace vibration::picture;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> lines = textfile::SplitLines(text);
  const VibReportKind kinds[] = {
      {"立体振動応答解析",
       {{"BASE_DATA", {60, 40, 40, 40}}, {"MASS_DATA", {60, 40}}, {"MAX_DATA", {60, 40, 40}},
        {"RES_DATA", {20, 20, 20, 20, 20}}, {"STRESS_DATA", {20, 20, 20, 60, 60}}}},
      {"立体振動モード解析", {{"BASE_DATA", {60, 40, 40, 40}}, {"MASS_DATA", {60, 40}}, {"RES_DATA", {60, 40, 40}}}},
  };
  for (const VibReportKind& kind : kinds) {
    try {
      const VibReportData d = ReadVibReportData(lines, kind);
      if (d.Rows.size() != kind.Sections.size()) std::abort();
      for (std::size_t s = 0; s < d.Rows.size(); ++s) {
        for (const auto& row : d.Rows[s]) {
          if (row.size() != kind.Sections[s].WidthsMm.size()) std::abort();
        }
      }
      LayoutVibReport(d, kind, {}, std::nullopt);
    } catch (const basic::RuntimeError&) {
    }
  }
  return 0;
}
