#pragma once
// What the section program keeps from one run to the next besides the
// values of its model and view: the windows' places, the folders of its
// dialogs, the print preview's settings and the registration dialog's
// options.

#include <array>
#include <cstdint>
#include <string>

#include "common/report/report_settings.h"
#include "platform/core/window_rect.h"

namespace section {

// A window's place in twips.
using WindowRect = platform::WindowRect;

struct SectionSettings {
  WindowRect MainWindow;
  WindowRect PreViewWindow;
  // The folders the dialogs start in (the data folder is the session's).
  std::string DxfDir, BmpDir, PdfDir, CsvDir, HtmlDir;
  std::string ZaiOutFolder;   // the section-library folder last chosen for registration
  std::string LastMaterial;   // the material last chosen (the data's own wins once read)
  std::int16_t ChkJis = 0;    // report headings after the JIS names
  std::int16_t KeptFlag = 0;  // read and written back, used by nothing
  double TxtMaxBai = 1;       // the print preview's largest scale
  std::int16_t ChkSizeImg = 0;  // the registration's picture name carries the size
  std::int16_t ChkRecDxf = 1;   // the registration also saves the outline's DXF
  std::int16_t OptSnapDsp = 0;  // 0 snap points shown, 1 hidden
  std::array<std::int16_t, 2> TxtMojiPos{50, 40};
  report::ReportSettings PreView;
  bool operator==(const SectionSettings&) const = default;
};

}  // namespace section
