// Every window program's commands, declared through its table function
// without a window: each table is the suite's one registry of commands; a
// command several programs have, recognised by its button, its menu
// caption or its name in the key table, carries the suite's identifier in
// each of them; no identifier is spelled in one of the ways the programs
// once drifted into; and every identifier has the form "area.name".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "beam/ui/commands/beam_command_table.h"
#include "common/commands/command_ids.h"
#include "common/commands/command_registry.h"
#include "frame/ui/commands/frame_command_table.h"
#include "launcher/ui/launcher_command_table.h"
#include "section/ui/commands/section_command_table.h"
#include "tests/support/test_paths.h"
#include "vibration/ui/mode/mode_command_table.h"
#include "vibration/ui/resp/resp_command_table.h"

namespace {

namespace id = commands::id;

// Each program's table function hands back the one registry type.
static_assert(std::is_same_v<decltype(frame::FrameCommands(nullptr)), commands::Registry>);
static_assert(std::is_same_v<decltype(beam::BeamCommands(nullptr)), commands::Registry>);
static_assert(std::is_same_v<decltype(section::SectionCommands(nullptr)), commands::Registry>);
static_assert(std::is_same_v<decltype(vibration::mode::ModeCommandTable(nullptr)), commands::Registry>);
static_assert(std::is_same_v<decltype(vibration::RespCommands(nullptr)), commands::Registry>);
static_assert(std::is_same_v<decltype(launcher::LauncherCommands(nullptr)), commands::Registry>);

struct ProgramTable {
  const char* program;  // the frame's source serves both of its builds
  commands::Registry registry;
  const char* source;   // the table's file
};

std::vector<ProgramTable> Tables() {
  std::vector<ProgramTable> tables;
  tables.push_back({"Zenk3D12/Zenk2D12", frame::FrameCommands(nullptr), "frame/ui/commands/frame_command_table.cpp"});
  tables.push_back({"Bolk12", beam::BeamCommands(nullptr), "beam/ui/commands/beam_command_table.cpp"});
  tables.push_back({"Vesnor12", section::SectionCommands(nullptr), "section/ui/commands/section_command_table.cpp"});
  tables.push_back({"QxMode12", vibration::mode::ModeCommandTable(nullptr), "vibration/ui/mode/mode_command_table.cpp"});
  tables.push_back({"QxResp12", vibration::RespCommands(nullptr), "vibration/ui/resp/resp_command_table.cpp"});
  tables.push_back({"ZenkMenu12", launcher::LauncherCommands(nullptr), "launcher/ui/launcher_command_table.cpp"});
  return tables;
}

// A shared command as the programs show it: the buttons that run it, its
// menu captions and its names in the key tables (the colon in either
// width).
struct Shared {
  const char* id;
  std::vector<std::string> buttons, captions, keyNames;
};

const std::vector<Shared>& SharedCommands() {
  static const std::vector<Shared> shared = {
      {id::FileNew, {"BtnNew"}, {"新規（現データの削除）(&N)"}, {"新規（現データの削除）"}},
      {id::FileOpen, {"BtnRead"}, {"既存データを開く(&O)", "既存計算結果を開く(&O)"}, {"既存データを開く"}},
      {id::FileSave, {"BtnSave"}, {"現データを保存(&S)", "現計算結果を保存(&S)"}, {"現データを保存"}},
      {id::FileDxfImport, {"BtnDXFIN", "BtnDxfIn"}, {}, {"DXFデータの取込"}},
      {id::FileClone, {}, {"クローン起動(&C)"}, {}},
      {id::FileExit, {}, {"終了(&X)"}, {}},
      {id::EditUndo, {"BtnUndoRedo(0)"}, {"元に戻す(&U)"}, {"UNDO"}},
      {id::EditRedo, {"BtnUndoRedo(1)"}, {}, {"REDO"}},
      {id::CalcRun, {"BtnClc"}, {"計算実行(&C)"}, {"計算実行"}},
      {id::CalcBatch, {}, {"連続計算(&B)"}, {"連続計算"}},
      {id::CalcHistory, {}, {"計算履歴(&R)"}, {"計算履歴"}},
      {id::OutputPrint, {"BtnOutPut(0)", "BtnPrintOut"}, {"計算書印刷(&P)", "印刷(&P)"}, {"出力:ダイレクト印刷"}},
      {id::OutputPreview, {"BtnPreView"}, {}, {"プレビュー"}},
      {id::OutputPrintSettings, {"BtnPrintConfig"}, {"印刷設定(&P)"}, {"印刷設定"}},
      {id::OutputPdf, {"BtnOutPut(1)", "BtnPdfOut"}, {"PDF形式(&P)"}, {"出力:PDF形式"}},
      {id::OutputBmp, {"BtnOutPut(2)", "BtnBmpOut"}, {"BMP形式(&B)"}, {"出力:BMP形式"}},
      {id::OutputCsv, {"BtnOutPut(3)", "BtnCsvOut"}, {"CSV形式(&V)"}, {"出力:CSV形式"}},
      {id::OutputHtml, {"BtnOutPut(4)", "BtnHtmlOut"}, {"HTML形式(&H)"}, {"出力:HTML形式"}},
      {id::OutputDxf, {"BtnOutPut(5)", "BtnDxfOut"}, {"DXF形式(&D)"}, {"出力:DXF形式"}},
      {id::OutputCad, {"BtnOutPut(6)", "BtnCadOut"}, {"CAD作図(&C)"}, {"出力:CAD作図"}},
      {id::OutputExcel, {"BtnOutPut(8)", "BtnExcelOut"}, {"エクセル貼り付け(&X)"}, {"出力:エクセル貼り付け"}},
      {id::OutputClipCopy, {"BtnOutPut(7)", "BtnClipOut", "BtnClipCopy"}, {}, {"出力:クリップコピー"}},
      {id::SettingsCalculation, {}, {"計算条件・単位設定(&T)"}, {}},
      {id::SettingsImage, {}, {"イメージ表示条件設定(&M)", "イメージ表示設定(&I)"}, {}},
      {id::SettingsLayers, {}, {"CAD・DXF出力設定(&L)"}, {}},
      {id::SettingsOptions, {}, {"オプション設定(&S)"}, {}},
      {id::SettingsShortCutKeys, {}, {"ショートカットキー設定(&C)", "ショートカットキー設定(&K)"}, {}},
      {id::SettingsOutputTemplate, {}, {"出力テンプレート設定(&O)"}, {}},
      {id::SettingsRecentDialog, {}, {"最近使った．．．表示切替え(&R)"}, {}},
      {id::SettingsReloadGrades, {}, {"材質データ更新(&Z)"}, {}},
      {id::SettingsReloadSections, {}, {"断面データ更新(&D)"}, {}},
      {id::PictureCalculationSettings, {"BtnClcSet"}, {}, {}},
      {id::PictureImageSettings, {"BtnDspSet"}, {}, {}},
      {id::PictureCopyImage, {}, {"イメージをコピー(&C)"}, {}},
      {id::ViewFit, {"BtnZMClr", "BtnZMCmd(2)"}, {}, {"画面操作:全表示"}},
      {id::ViewBack, {"BtnZMBak", "BtnZMCmd(0)"}, {}, {"画面操作:前画面"}},
      {id::ViewZoomMode, {"BtnZMMode", "BtnZMCmd(1)"}, {}, {"画面操作:拡縮モード"}},
      {id::ViewMove, {}, {}, {"画面操作:移動"}},
      {id::ViewZoom, {}, {}, {"画面操作:拡縮"}},
      {id::ViewMenuNodeNumbers, {}, {"節点番号(&N)", "節点番号を表示(&N)"}, {}},
      {id::ViewMenuElementNumbers, {}, {"要素番号(&E)", "要素番号を表示(&E)"}, {}},
      {id::ViewMenuMaterialNumbers, {}, {"材料番号(&Z)"}, {}},
      {id::ViewMenuPointLoads, {}, {"集中荷重イメージ(&L)", "集中荷重・ﾓｰﾒﾝﾄ荷重ｲﾒｰｼﾞ(&L)"}, {}},
      {id::ViewMenuDistributedLoads, {}, {"分布荷重イメージ(&D)"}, {}},
      {id::ViewMenuMomentLoads, {}, {"モーメント荷重イメージ(&M)"}, {}},
      {id::ViewMenuMassPoints, {}, {"質量点(&S)"}, {}},
      {id::ViewMenuFlags, {}, {"注目フラグ(&F)"}, {}},
      {id::ViewMenuMemberAxes, {}, {"部材座標(&B)"}, {}},
      {id::ViewMenuGlobalAxes[1], {}, {"右下(&R)"}, {}},
      {id::ViewMenuGlobalAxes[2], {}, {"左下(&L)"}, {}},
      {id::ViewMenuGlobalAxes[3], {}, {"左上(&M)"}, {}},
      {id::ViewMenuGlobalAxes[4], {}, {"右上(&N)"}, {}},
      {id::ViewMenuSectionShape[1], {}, {"自動縮尺(&A)"}, {}},
      {id::ViewMenuSectionShape[2], {}, {"縮尺なし(&N)"}, {}},
      {id::AnimationNextKind, {}, {}, {"アニメーション切替"}},
      {id::AnimationRunStop, {"BtnAnimation"}, {}, {"アニメーション実行／停止"}},
      {id::AnimationAviFile, {"BtnGenAVI"}, {}, {}},
      {id::BatchResultNext, {"BtnScrollPLoad(7)"}, {}, {"連続計算結果切替［>］"}},
      {id::BatchResultPrevious, {"BtnScrollPLoad(6)"}, {}, {"連続計算結果切替［<］"}},
      {id::ResultCopy, {}, {"コピー(&C)", "選択行をコピー(&C)"}, {}},
      {id::ResultResetWidths, {"BtnColWid"}, {}, {}},
  };
  return shared;
}

// The key tables write the colon after "出力" and "画面操作" in either width.
std::string NarrowColon(std::string name) {
  for (std::size_t at; (at = name.find("：")) != std::string::npos;) name.replace(at, std::string("：").size(), ":");
  return name;
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return !text.empty() && std::find(list.begin(), list.end(), text) != list.end();
}

TEST(CommandTables, SharedCommandsCarryTheSuitesIdentifierInEveryProgram) {
  std::set<std::string> recognised;
  for (const ProgramTable& t : Tables()) {
    SCOPED_TRACE(t.program);
    EXPECT_FALSE(t.registry.All().empty());
    for (const commands::Command& c : t.registry.All()) {
      for (const Shared& s : SharedCommands()) {
        if (!Contains(s.buttons, c.Button) && !Contains(s.captions, c.Caption) &&
            !Contains(s.keyNames, NarrowColon(c.ShortCutName))) {
          continue;
        }
        EXPECT_EQ(c.Id, s.id) << "button " << c.Button << ", caption " << c.Caption << ", key " << c.ShortCutName;
        recognised.insert(std::string(t.program) + " " + s.id);
      }
    }
  }
  // The check has reached every program that has the commands.
  for (const char* program : {"Zenk3D12/Zenk2D12", "Bolk12", "Vesnor12", "QxMode12", "QxResp12"}) {
    for (const char* shared : {id::FileOpen, id::FileSave, id::FileExit, id::OutputPrint, id::OutputPdf,
                               id::OutputCsv, id::OutputHtml, id::OutputBmp, id::OutputExcel, id::OutputClipCopy}) {
      EXPECT_EQ(recognised.count(std::string(program) + " " + shared), 1u) << program << " " << shared;
    }
  }
}

// The commands two programs both start by a key of the same name are one
// command, named alike; but for the two settings keys, which press the
// picture's buttons in the frame (the animation ends, the picture is drawn,
// then the dialog opens) and open the settings menu's dialogs in the beam.
TEST(CommandTables, KeysOfOneNameRunCommandsOfOneIdentifier) {
  const std::set<std::string> ownWork = {"環境設定:計算条件・単位設定", "環境設定:イメージ表示条件設定"};
  const std::vector<ProgramTable> tables = Tables();
  std::map<std::string, std::string> idOfKey;
  std::size_t shared = 0;
  for (const ProgramTable& t : tables) {
    for (const commands::Command& c : t.registry.All()) {
      if (c.ShortCutNo == 0 || ownWork.count(NarrowColon(c.ShortCutName)) != 0) continue;
      const auto [it, first] = idOfKey.emplace(NarrowColon(c.ShortCutName), c.Id);
      if (first) continue;
      ++shared;
      EXPECT_EQ(c.Id, it->second) << t.program << ": " << c.ShortCutName;
    }
  }
  EXPECT_GT(shared, 30u) << "the frame and the beam share most of their keys";
}

TEST(CommandTables, NoIdentifierIsSpelledTheWayTheProgramsDrifted) {
  // Whole identifiers and beginnings that once named a shared command.
  const std::set<std::string> drifted = {"file.read",         "file.end",           "file.dxf_in",
                                         "output.direct_print", "output.copy",      "settings.calc",
                                         "settings.calculation_button", "view.display_settings",
                                         "view.drag_style",   "animation.avi",      "result.copy_rows",
                                         "view.node_numbers", "view.elem_numbers",  "view.mat_numbers",
                                         "view.member_axes",  "view.point_loads",   "view.dist_loads",
                                         "view.moment_loads"};
  const std::vector<std::string> driftedStarts = {"out.",          "report.",           "config.",
                                                  "results.",      "view.switch.",      "view.sections.",
                                                  "view.global_axes.", "view_menu.switch(", "view_menu.sections(",
                                                  "picture.popup("};
  const std::regex form(R"([a-z][a-z0-9_]*(\.[a-z0-9_]+(\([0-9]+\))?)+)");
  for (const ProgramTable& t : Tables()) {
    SCOPED_TRACE(t.program);
    for (const commands::Command& c : t.registry.All()) {
      EXPECT_EQ(drifted.count(c.Id), 0u) << c.Id;
      for (const std::string& start : driftedStarts) EXPECT_NE(c.Id.rfind(start, 0), 0u) << c.Id;
      EXPECT_TRUE(std::regex_match(c.Id, form)) << c.Id;
    }
  }
}

// A table is a list of the suite's rows: its file declares no row type of
// its own beside them.
TEST(CommandTables, NoTableDeclaresARowTypeOfItsOwn) {
  const std::regex ownType(R"(\b(struct|class)\s+\w+\s*\{)");
  for (const ProgramTable& t : Tables()) {
    SCOPED_TRACE(t.source);
    std::ifstream in(std::filesystem::path(testsupport::SourceDir()) / t.source);
    ASSERT_TRUE(in.good());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(std::regex_search(text, ownType));
  }
}

// Every row names its fields where it is declared: no table hands its rows'
// values to a helper of its own that fills a row by their order (a
// caption and a button swapped there would pass the compiler).
TEST(CommandTables, EveryRowNamesItsFieldsWhereItIsDeclared) {
  const std::regex builtElsewhere(R"(return\s+(commands::)?Command\s*\{)");
  const std::regex row(R"(\bCommand\s*\{\s*\.Id\s*=)");
  for (const ProgramTable& t : Tables()) {
    SCOPED_TRACE(t.source);
    std::ifstream in(std::filesystem::path(testsupport::SourceDir()) / t.source);
    ASSERT_TRUE(in.good());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(std::regex_search(text, builtElsewhere));
    EXPECT_TRUE(std::regex_search(text, row)) << "the check reads the table's rows";
  }
}

std::string SourceText(const std::string& path) {
  std::ifstream in(std::filesystem::path(testsupport::SourceDir()) / path);
  EXPECT_TRUE(in.good()) << path;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sources that say which command stands where: every program's table
// and menu layout.
const std::vector<std::string>& MenuSources() {
  static const std::vector<std::string> sources = {
      "frame/ui/commands/frame_command_table.cpp", "frame/ui/bar/menu_bar.cpp",
      "beam/ui/commands/beam_command_table.cpp",   "beam/ui/bar/menu_bar.cpp",
      "section/ui/commands/section_command_table.cpp", "vibration/ui/mode/mode_command_table.cpp",
      "vibration/ui/resp/resp_command_table.cpp",  "launcher/ui/launcher_command_table.cpp"};
  return sources;
}

// A command several programs have is named by the suite's identifier
// wherever a table or a menu layout names it, never by its text again.
TEST(CommandTables, TheSharedIdentifiersAreNamedNotSpelledAgain) {
  // The identifiers as the header defines them, not as its comments cite
  // a program's own.
  std::string ids;
  {
    std::istringstream lines(SourceText("common/commands/command_ids.h"));
    for (std::string line; std::getline(lines, line);) {
      if (line.find("//") == std::string::npos) ids += line + "\n";
    }
  }
  const std::regex defined(R"re("([a-z_]+\.[a-z_.]+)")re");
  std::set<std::string> shared;
  for (auto it = std::sregex_iterator(ids.begin(), ids.end(), defined); it != std::sregex_iterator(); ++it) {
    shared.insert((*it)[1]);
  }
  const std::regex literal(R"re("([a-z_]+\.[a-z_.]+)")re");
  ASSERT_GT(shared.size(), 60u);
  for (const std::string& source : MenuSources()) {
    SCOPED_TRACE(source);
    const std::string text = SourceText(source);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
      EXPECT_EQ(shared.count((*it)[1]), 0u) << (*it)[1] << " is commands::id's";
    }
  }
}

// Every program's menus are built from its layout by the suite's one
// builder: no program makes a menu or a command entry of its own.
TEST(CommandTables, EveryMenuBarIsBuiltFromItsLayout) {
  const std::vector<std::string> ownMenu = {"addMenu(", "addSeparator(", "AddCommandEntry(", "new QMenu("};
  for (const char* program : {"frame", "beam", "section", "vibration", "launcher"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(testsupport::SourceDir()) / program)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (const std::string& call : ownMenu) EXPECT_EQ(text.find(call), std::string::npos) << entry.path().string();
    }
  }
}

}  // namespace
