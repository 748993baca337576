#pragma once
// The settings of the beam program that the settings file Bolk12.MNU keeps
// from one run to the next and that no other part of the session holds:
// the window rectangles, the output folders, the picture's display
// settings, the report's settings, the options, the history copies' options
// and the widths of the result columns. The calculation settings, the
// section unit and the recent-files options are the session's own fields;
// the unit codes, the title and the comment are the model's. Every field
// starts at its built-in value except those that depend on the machine (the
// screen and the work folder) or belong to suite types that start empty,
// which start-up sets (beam/shell/mnu_file.h).

#include <array>
#include <cstdint>
#include <string>

#include "common/picture_settings/bitmap_size.h"
#include "common/picture_settings/layer_settings.h"
#include "common/report/report_settings.h"
#include "platform/core/window_rect.h"

namespace beam {

// A colour as its three boxes hold it: red, green, blue, each "0" to "255".
using ColorTexts = std::array<std::string, 3>;

// The display settings of the beam picture (ImgSet); check boxes are 0 or 1.
struct BeamImgSettings {
  std::int16_t OptUserSet = 0;  // image template last chosen, 1..10; 0 none
  std::int16_t ChkNodeNo = 1;
  std::int16_t ChkNodePos = 0;
  std::int16_t ChkNodePosTanDsp = 0;
  std::int16_t ChkAutoNodeNo = 0;
  std::int16_t ChkZaiNo = 0;
  std::int16_t ChkLoad = 1;
  std::int16_t ChkLoadScale = 1;
  std::int16_t ChkDistLoad = 1;
  std::string TxtLoadMax = "5";
  std::int16_t ChkLoadValDsp = 1;
  std::int16_t ChkLoadTanDsp = 0;
  std::int16_t ChkPloadName = 1;
  std::int16_t ChkPloadScroll = 1;  // the load-pattern selector beside the picture
  std::int16_t ChkReForceCol = 0;
  std::string TxtSupMax = "5";
  std::int16_t ChkReForceValDsp = 0;
  std::int16_t ChkReForceTanDsp = 0;
  std::int16_t ChkMass = 1;
  std::string TxtMassMax = "5";
  std::int16_t ChkMassLoad = 0;
  std::int16_t ChkMassValDsp = 0;
  std::int16_t ChkMassTanDsp = 0;
  std::int16_t ChkFlag = 1;
  std::string TxtFlagMax = "5";
  std::int16_t ChkDisp = 1;
  std::string txtDMax = "10";
  std::int16_t ChkDispMax = 1;
  std::int16_t ChkDispMaxPos = 1;
  std::int16_t ChkHenniValDsp = 0;
  std::int16_t ChkHenniTanDsp = 0;
  std::int16_t ChkMomentFlg = 0;  // "曲げモーメントの値の反転": the moment sign of the results
  std::int16_t ChkMomentImgFlg = 0;
  std::int16_t ChkMoment = 1;
  std::string TxtMMax = "10";
  std::int16_t ChkMomentMax = 1;
  std::int16_t ChkMomentMaxPos = 1;
  std::int16_t ChkMomentValDsp = 0;
  std::int16_t ChkMomentTanDsp = 0;
  std::int16_t ChkSForce = 1;
  std::string TxtFMax = "10";
  std::int16_t ChkSForceValDsp = 0;
  std::int16_t ChkSForceTanDsp = 0;
  std::int16_t ChkValLineCol = 1;
  std::int16_t ChkValMarkDsp = 0;
  std::int16_t TxtValDspValYuko = 4;  // significant digits of the values in the picture, at least 3
  std::int16_t ComboFontSize = 0;     // list index of the picture's text size
  std::int16_t OptVesDsp = 0;         // section outlines: 0 none, 1 scaled, 2 unscaled
  std::string TxtVesDspMax = "5";
  ColorTexts TxtHiCol{"250", "250", "0"};
  ColorTexts TxtMvSupCol{"180", "180", "180"};
  ColorTexts TxtMvLoadCol{"255", "180", "255"};
  ColorTexts TxtVesDspCol{"120", "120", "120"};
  ColorTexts TxtMassDspCol{"200", "0", "200"};
  ColorTexts TxtFlagDspCol{"255", "0", "0"};
  ColorTexts TxtMaxCellCol{"255", "200", "200"};  // the result table's maxima cells
  std::int16_t ChkMaxCellCol = 1;
  ColorTexts TxtLoadFDspCol{"255", "0", "255"};
  ColorTexts TxtLoadMDspCol{"0", "255", "255"};
  ColorTexts TxtLoadDDspCol{"0", "255", "0"};
  std::int16_t OptZoomMode = 0;     // the wheel turned towards the user: 0 zooms out, 1 in
  std::int16_t ChkDspPloadMax = 1;  // the deflection's scale from the largest of all results
  bool operator==(const BeamImgSettings&) const = default;
};

// The work-assist settings of the picture (SizeSet).
struct BeamSizeSettings {
  std::int16_t OptGrid = 1;  // 0 never, 1 with nodes and supports, 2 always
  double GridPitch = 100;
  std::int16_t OptSnap = 1;
  double SnapPitch = 50;
  bool operator==(const BeamSizeSettings&) const = default;
};

// The section dialog's display settings (ZaiSele); its unit is the
// session's SectionUnit.
struct BeamSectionDisplay {
  std::int16_t SigDigits = 4;  // at least 3
  std::int16_t ExpForm = 0;    // "指数表示"
  // "せん断応力算出にせん断有効断面積を使用する": the shear stresses use the
  // effective shear area (else the area).
  std::int16_t ShearArea = 0;
  bool operator==(const BeamSectionDisplay&) const = default;
};

// The options (OptionSet).
struct BeamOptions {
  // The factors that turn the single base strength of a material in the
  // oldest data files into its bending and its shear base strength.
  double BendingFactor = 1;
  double ShearFactor = 0.78;
  std::int16_t ChkExcelNotDsp = 0;    // the spreadsheet buttons and menu item hidden
  std::int16_t ChkExcelSameBook = 1;  // a paste adds a sheet to a running spreadsheet program
  std::int16_t ChkExlImgPaste = 1;    // the result output pastes the beam picture too
  std::string ResCell = "A1";         // top-left cell of the result output
  std::int16_t SSTab1 = 2;            // the page the dialog opens on
  bool operator==(const BeamOptions&) const = default;
};

// The options of the history copies (DataRestore).
struct BeamHistoryOptions {
  std::int16_t AutoSave = 1;    // a calculation of changed data leaves a history copy
  std::int16_t AutoDelete = 1;  // copies older than the days chosen are deleted
  std::int16_t ComboDay = 2;    // list index of " 1日" .. " 7日", "10日", "15日", "20日", "30日"
  std::int16_t OptTimeDsp = 0;  // 0 "年月日時分秒", 1 "/：区切り"
  bool operator==(const BeamHistoryOptions&) const = default;
};

// The folders the output commands start in; the data folder is the
// session's Paths.DataDir.
struct BeamOutputFolders {
  std::string BmpDir, PdfDir, CsvDir, HtmlDir;
  std::string DxfDir;
  bool operator==(const BeamOutputFolders&) const = default;
};

inline constexpr int kBeamLayerItems = 16;
inline constexpr int kResultColumns = 12;

struct BeamSettings {
  platform::WindowRect MainWindow;
  platform::WindowRect PreViewWindow;
  BeamOutputFolders Folders;
  std::string ZairyoDir;    // section-shape folder in use
  std::string ZaisituFile;  // material-grade file in use (full path)
  BeamSectionDisplay ZaiSele;
  report::ReportSettings PreView;
  BeamSizeSettings SizeSet;
  BeamImgSettings ImgSet;
  BeamOptions Options;
  picture_settings::BmpSizeSettings BmpSize;
  std::int16_t OptResFontSize = 0;  // the result table's font: 0 小, 1 中, 2 文字大
  std::int16_t ChkZaiCol = 0;       // " 部材別 色分表示" of the material page
  std::string TxtGV = "1";          // the gravity factor's box, in G
  BeamHistoryOptions History;
  std::array<std::int32_t, kResultColumns> GridResWidths{495, 555, 975, 975, 1250, 1450,
                                                         1550, 1500, 1180, 1600, 1700, 1350};
  picture_settings::LayerSettings<kBeamLayerItems> LaySet;
  bool operator==(const BeamSettings&) const = default;
};

}  // namespace beam
