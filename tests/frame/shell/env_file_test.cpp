/*
 * Checks the start-up settings file: what is saved, how it is laid out, and how it reads back when
 * it is whole, damaged, missing or not writable. The usual path fills a document, saves it to the
 * temporary work folder and reads the file into a second document that already holds values, since
 * what the read does not take stays as it was. Damage is made by editing a saved file at fixed
 * line numbers, so the tests depend on the layout that one of them pins down. Marks split the file
 * into blocks, and a block out of step is dropped whole.
 */
#include "frame/shell/env_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {
namespace fs = std::filesystem;

constexpr double kEnvScreenW = 28800;
constexpr double kEnvScreenH = 16200;

// A value different from its default in every setting the file keeps. The
// values not kept (view angles, display group, DXF file name, the picture's
// value switches) and the section units derived from their code stay as the
// defaults left them, except that the units follow ComboVesTan = 2.
void FillNonDefault(FrameDoc& doc) {
  FrameSettings& s = doc.Session.Settings;
  s.MainWindow = {120, 240, 19000.5f, 12000};
  s.PreViewWindow = {30, 60, 9000, 7000};
  // A line holds one value and no quotes, so a text with a comma must come back whole and not be
  // cut there.
  doc.Session.Paths.DataDir = "/data/モデル, 2024";
  s.FileDXFIN.DxfDir = "/dxf/in";
  s.Folders = {"/out/bmp", "/out/pdf", "/out/csv, batch", "/out/html", "/out/dxf", "/out/log"};
  s.ZairyoDir = "/lib/形鋼";
  s.ZaisituFile = "/lib/材質, JIS.csv";

  s.FileDXFIN.OptDxfType = 1;
  s.FileDXFIN.OptDxfType2 = 2;
  s.FileDXFIN.TxtZahyo = -1250.5;
  s.FileDXFIN.ChkKijun = 1;
  s.FileDXFIN.ComboLayer = "柱,梁";
  doc.Model.Model.Units = {3, 3, 2, 1};
  s.ZaiSele = {2, 6, 1};
  doc.Model.ClcSet.ChkSendanVesnor = 1;
  s.OutTemplateName = "社内標準.ZSS";
  report::ReportSettings& p = s.PreView;
  p.OptGyoCol = 2;
  p.ComboImgScale = 75;
  p.OptImgColor = 1;
  p.ComboFontSize = 10.5f;
  p.MarginTop = 12.5f;
  p.MarginBottom = 13;
  p.MarginLeft = 20;
  p.MarginRight = 7.25f;
  p.ComboGyoukan = 0.3f;
  p.OptPrintMode = 3;
  ClcSettings& c = doc.Model.ClcSet;
  c.ComboSeido = 4;
  c.SeidoName = "任意";
  c.TxtBunkatu = 10;
  c.SelfWeightFactors = {"0.3", "-0.2", "-1.5"};
  doc.Session.Paths.SigDigits = 6;
  c.ChkCompStress = 0;
  c.StrengthRatios = {0.9, 0.8, 0.7, 0.6, 0.1 + 0.2};  // the last needs 17 digits
  s.View.ViewClickMode = 1;
  s.View.ViewClickAngle = 15;
  s.View.ViewFitOffset = -20;

  ImgSetSettings& i = s.ImgSet;
  // A switch that is on by default is turned off here and the other way round: ChkNodeNo goes from
  // 1 to 0 and ChkElemNo from 0 to 1. A value equal to its default would fail the line-by-line
  // comparison in the first test.
  i.ChkNodeNo = 0, i.ChkElemNo = 1, i.ChkZaiNo = 1, i.ChkLoad = 0, i.ChkDistLoad = 0, i.ChkLoadM = 0;
  i.OptAxisG = 4;
  i.ChkAxisB = 1, i.ChkDisp = 0, i.ChkElemCol = 1;
  i.ChkDMax = 0, i.ChkMoYFlg = 1, i.ChkMoZFlg = 1, i.ChkMoY = 1, i.ChkMoZ = 1;
  i.ChkMMax = 1, i.ChkSMax = 1, i.ChkSFY = 1, i.ChkSFZ = 1;
  i.ComboFontSize = -6;
  i.ChkAxisBS = 1, i.ChkSupInRev = 1, i.ChkAutoNodeNo = 0, i.ChkMomentFlg = 1;
  i.OptDspCol = 2;
  i.ChkLoadScale = 0, i.ChkMaxCellCol = 0;
  i.txtDMax = "6", i.txtMMax = "7", i.TxtSFMax = "8", i.TxtZMAng = "15", i.TxtZMoff = "-20";
  i.TxtAxisGMax = "9", i.TxtAxisBMax = "10", i.TxtLoadMax = "11", i.TxtSupMax = "12";
  i.TxtHiCol = {"1", "2", "3"};
  i.ChkNodePntDsp = 0, i.TxtNodePntDsp = "3.5";
  i.OptVesDsp = 2, i.TxtVesDspMax = "4";
  i.TxtVesDspCol = {"4", "5", "6"};
  i.TxtMaxCellCol = {"7", "8", "9"};
  s.View.ViewFitPreset = 11;
  s.OptionSet.ChkExcelNotDsp = 1;
  c.InclinedLengthOption = 1;
  s.Reserved.Line113 = 5;
  s.MainPage.ChkZaiImg0 = 1;
  s.Reserved.Line115 = 6;
  s.MainPage.ChkForceImg = 1, s.MainPage.ChkForce3Img = 1, s.MainPage.ChkNodeImg = 1;
  s.MainPage.ChkShousai = 1;
  c.TotalReactionZ = 1;
  i.OptLineWide = 3;
  i.ChkPloadName = 0, i.ChkPloadScroll = 0, i.ChkMass = 0;
  i.TxtMassMax = "13";
  i.TxtMassDspCol = {"10", "11", "12"};
  i.ChkFlag = 0, i.TxtFlagMax = "14";
  i.TxtFlagDspCol = {"13", "14", "15"};
  i.ChkAcce = 0, i.TxtAcceMax = "15";
  i.ChkDim = 0;
  i.TxtDimLineDspCol = {"16", "17", "18"};
  i.TxtDimValDspCol = {"19", "20", "21"};
  i.ChkReForce = 0, i.ChkReforceLine = 0;
  s.MainPage.PLoadCopyNo = 17;
  s.OptionSet.ChkExcelSameBook = 0;
  i.OptUserSet = 10;
  i.ChkDspPloadMax = 0;
  BmpSizeSettings& b = s.BmpSizeSet;
  b.OptBmpMode = 1, b.TxtW = 1920, b.TxtH = 1080, b.WidthMm = 297, b.HeightMm = 210.25;
  b.TemplateText = "A4横, 300dpi", b.OptUserSet = 3;
  i.TxtLoadFDspCol = {"22", "23", "24"};
  i.TxtLoadMDspCol = {"25", "26", "27"};
  i.TxtLoadDDspCol = {"28", "29", "30"};
  i.TxtLoadTDDspCol = {"31", "32", "33"};
  s.OptionSet.ChkExlImgPaste = 0;
  b.ResCell = "B5", s.OptionSet.ResCell = "C7", b.ImgCell = "J9";
  s.OptionSet.SSTab1 = 1;
  s.View.WheelZoomDir = 1, s.View.WheelRotDir = 1;
  s.MainPage.ChkZaiImg2 = 1;
  s.RecentDlgHide = 0, s.RecentSort = 1;
  s.MainPage.ComboDialogWide = 3;

  MainPageSettings& m = s.MainPage;
  m.OptShuukei = 0, m.ChkSumSoukei = 1, m.ComboSumLen = 2, m.ComboSumJuryo = 1, m.TxtSumYuko = 5;
  doc.Model.Ryoiki.Kijun = {-100, 0.1 + 0.2, 2500};
  doc.Model.Ryoiki.Len = {3000, 4000, 5000};
  doc.Model.Ryoiki.RegionShown = 0, doc.Model.Ryoiki.SnapPit = 250, doc.Model.Ryoiki.RegionPlane = "YZ";
  c.HistAutoSave = 0, c.HistAutoDelete = 0, c.HistKeepDays = 5, c.HistDateStyle = 1;
  p.ChkInsKoumoku = 1, p.ComboInsKoumokuID = 3, p.ChkInsKaragyo = 1, p.ChkInsPageHeader = 0;
  p.ChkPageOut = 0, p.PageStart = "5", p.ChkPageSum = 0, p.ChkPageInpSum = 1, p.PageSum = "40";
  p.OptPagePos = 2;
  s.NodeSet.TxtPit = {"3000", "4000", "3500"};
  s.NodeSet.TxtStep = {"2", "3", "4"};
  s.NodeSet.ChkSupType = 1;
  // Blanks at both ends must survive, so text lines like this one cannot be trimmed on reading.
  s.Reserved.Line216 = 7, s.Reserved.Line217 = "予約, A", s.Reserved.Line218 = "  blank  ";
  s.NodeSet.ChkElemZ = 1, s.NodeSet.ChkLoadSet = 1;
  ElemCopyInputs& cp = s.ElemCopy;
  cp.ComboCopyNode = 4, cp.OptCopySide = 2, cp.CopyDistance = "6000";
  cp.ChkSupCopy = 1, cp.ChkLoadCopy = 1, cp.ChkElemGen = 1;
  cp.ComboCopyZai = 5, cp.TxtCopyZaiRA = "90", cp.ChkMinZ = 1;
  s.ElemMove.ComboKijunNode = 6, s.ElemMove.OptTaishoSide = 1;
  s.ElemMove.MoveDistance = {"100", "-200", "300"};
  ElemAddInputs& a = s.ElemAdd;
  a.ChkSupType = 1, a.ChkLoadType = 1, a.ChkNodeMarge = 1, a.TxtRotZ = "45";
  a.ComboKijunNode = 7, a.ComboHaitiNode = 8, a.ComboZaiOffset = 9, a.OptAddType = 1;
  a.TxtZahyo = {"1", "2", "3"};
  s.BatchSet.ChkOutPut = {1, 1, 1, 1, 1, 1};
  s.OptionSet.ChkNotRefTmp = 1, s.OptionSet.ChkEnterMode = 1;
  i.TxtReForceDspCol = {"34", "35", "36"};
  i.TxtReMomentDspCol = {"37", "38", "39"};
  s.FileDXFIN.ChkDxfLayZaiNo = 1;
  s.OptionSet.ChkForceXSet = {1, 1, 1};

  for (std::size_t k = 0; k < s.GridNodeWidths.size(); ++k) s.GridNodeWidths[k] = 500 + static_cast<int>(k);
  for (std::size_t k = 0; k < s.GridForceWidths.size(); ++k) s.GridForceWidths[k] = 40000 + static_cast<int>(k);

  doc.Model.Model.Title = "事務所棟, 屋上架台";
  p.ChkFile = 0, p.Chkdate = 0;
  p.TxtDeli = {"【", "】, ", " - "};
  s.LaySet.TxtScale = 2.5;
  for (int k = 0; k < kLayerItems; ++k) {
    s.LaySet.TxtLayer[k] = "L" + std::to_string(k);
    s.LaySet.TxtCol[k] = std::to_string(k + 20);
  }
  // The comment is the last value in the file and takes one file line for each of its own. Two
  // texts with an empty line between them make 358 + 3 = 361 lines.
  doc.Model.Model.Comment = "一行目, 荷重条件\r\n\r\n三行目";

  s.SectionUnitScale = {1e-6, 1e-12, 1e-9, 1e-3};
  s.SectionUnitLabels = {"(m2)", "(m4)", "(m3)", "(m)"};
}

class EnvFileTest : public ::testing::Test {
 protected:
  // Build and work folder come before the defaults, which use them. The folder is also where the
  // settings file is looked for, and the build decides its name.
  FrameDoc Fresh(const std::string& framePlane = "") const {
    FrameDoc doc;
    doc.Session.Build = MakeBuildConstants(framePlane);
    doc.Session.Paths.WorkDir = root_.string();
    ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, kEnvScreenW, kEnvScreenH);
    return doc;
  }
  std::string EnvPath() const { return (root_ / "ZENK3D12.MNU").string(); }
  std::vector<std::string> FileLines() const { return textfile::ReadLines(EnvPath()); }
  void WriteLines(const std::vector<std::string>& lines) const { textfile::WriteLines(EnvPath(), lines); }
  // The lines of a file written from the filled document.
  std::vector<std::string> FilledLines() const {
    // Leaves the saved file on disk as well as returning its lines, so a caller can change lines
    // and write them back to the same path.
    FrameDoc doc = Fresh();
    FillNonDefault(doc);
    // EXPECT is used because ASSERT returns without a value, which a function returning a vector
    // does not allow.
    EXPECT_TRUE(SaveEnvFile(doc.Model, doc.Session).Ok);
    return FileLines();
  }

  testsupport::TempFolder tmp_{"zenk_envfile"};
  fs::path root_ = tmp_.Path();
};

// The first check covers the settings as a whole; the group checks show where a difference lies.
// Values kept in the model or the paths are outside the settings and are compared only in the
// lines below, so a new one of those needs its own check.
void ExpectSameKeptValues(const FrameDoc& read, const FrameDoc& written) {
  EXPECT_TRUE(read.Session.Settings == written.Session.Settings);
  // Narrow down a difference group by group.
  const FrameSettings& r = read.Session.Settings;
  const FrameSettings& w = written.Session.Settings;
  EXPECT_EQ(r.MainWindow, w.MainWindow);
  EXPECT_EQ(r.PreViewWindow, w.PreViewWindow);
  EXPECT_EQ(r.Folders, w.Folders);
  EXPECT_EQ(r.FileDXFIN, w.FileDXFIN);
  EXPECT_EQ(read.Model.ClcSet, written.Model.ClcSet);
  EXPECT_EQ(r.ZaiSele, w.ZaiSele);
  EXPECT_EQ(r.ImgSet, w.ImgSet);
  EXPECT_EQ(r.View, w.View);
  EXPECT_EQ(read.Model.Ryoiki, written.Model.Ryoiki);
  EXPECT_EQ(r.PreView, w.PreView);
  EXPECT_EQ(r.LaySet, w.LaySet);
  EXPECT_EQ(r.OptionSet, w.OptionSet);
  EXPECT_EQ(r.BmpSizeSet, w.BmpSizeSet);
  EXPECT_EQ(r.MainPage, w.MainPage);
  EXPECT_EQ(r.NodeSet, w.NodeSet);
  EXPECT_EQ(r.ElemCopy, w.ElemCopy);
  EXPECT_EQ(r.ElemMove, w.ElemMove);
  EXPECT_EQ(r.ElemAdd, w.ElemAdd);
  EXPECT_EQ(r.BatchSet, w.BatchSet);
  EXPECT_EQ(r.Reserved, w.Reserved);
  EXPECT_EQ(r.GridNodeWidths, w.GridNodeWidths);
  EXPECT_EQ(r.GridForceWidths, w.GridForceWidths);
  EXPECT_EQ(r.SectionUnitScale, w.SectionUnitScale);
  EXPECT_EQ(r.SectionUnitLabels, w.SectionUnitLabels);
  EXPECT_EQ(read.Session.Paths.DataDir, written.Session.Paths.DataDir);
  EXPECT_EQ(read.Session.Paths.SigDigits, written.Session.Paths.SigDigits);
  EXPECT_EQ(read.Model.Model.Units.Deflection, written.Model.Model.Units.Deflection);
  EXPECT_EQ(read.Model.Model.Units.Force, written.Model.Model.Units.Force);
  EXPECT_EQ(read.Model.Model.Units.Length, written.Model.Model.Units.Length);
  EXPECT_EQ(read.Model.Model.Units.Pascal, written.Model.Model.Units.Pascal);
  EXPECT_EQ(read.Model.Model.Title, written.Model.Model.Title);
  EXPECT_EQ(read.Model.Model.Comment, written.Model.Model.Comment);
}

TEST_F(EnvFileTest, EveryKeptValueReadsBackUnchanged) {
  FrameDoc written = Fresh();
  FillNonDefault(written);
  const EnvFileSaveResult saved = SaveEnvFile(written.Model, written.Session);
  ASSERT_TRUE(saved.Ok) << saved.Error;

  FrameDoc read = Fresh();
  // Guards the test itself: if the two documents were equal before the read, the comparison after
  // it would prove nothing.
  ASSERT_FALSE(read.Session.Settings == written.Session.Settings);
  const EnvFileReadResult r = ReadEnvFile(read.Model, read.Session);
  EXPECT_TRUE(r.FileFound);
  EXPECT_FALSE(r.Warning.has_value());
  ExpectSameKeptValues(read, written);
  EXPECT_EQ(read.Session.Paths.LineBuf, "三行目");

  // Every value line differs from the file of the defaults, so the
  // comparison above covers every line.
  const std::vector<std::string> filled = FileLines();
  const FrameDoc defaultsDoc = Fresh();
  // Overwrites the file of the filled document, so its lines had to be taken before.
  ASSERT_TRUE(SaveEnvFile(defaultsDoc.Model, defaultsDoc.Session).Ok);
  const std::vector<std::string> defaults = FileLines();
  // Lines without a changed value: the marks on 19, 60, 180, 271 and 327, which end the blocks,
  // and 264 to 270, which hold the same text in both files.
  const std::set<int> sameOnBoth = {19, 60, 180, 264, 265, 266, 267, 268, 269, 270, 271, 327};
  // Stops at 359, the length of the file of the defaults: 358 fixed lines and a one-line comment.
  // A larger limit would index past its end.
  for (int line = 1; line <= 359; ++line) {
    if (sameOnBoth.count(line) == 0) {
      EXPECT_NE(filled[line - 1], defaults[line - 1]) << "line " << line;
    }
  }
}

// Empty texts and the defaults themselves read back too.
TEST_F(EnvFileTest, ThePrinterAndTheJobNameAreNotKept) {
  FrameDoc written = Fresh();
  report::ReportSettings& p = written.Session.Settings.PreView;
  p.PrinterName = "office-laser";
  p.PaperSize = 8;
  p.PaperBin = 4;
  p.PaperOrient = 2;
  p.PrintJobName = "frame1(節点データ)";
  p.MarginLeft = 12.5f;
  ASSERT_TRUE(SaveEnvFile(written.Model, written.Session).Ok);
  FrameDoc read = Fresh();
  ReadEnvFile(read.Model, read.Session);
  const report::ReportSettings& q = read.Session.Settings.PreView;
  // Values the file does not keep must come back as in a new document, not as written. The left
  // margin, which is kept, shows that the file was really read.
  const report::ReportSettings fresh = Fresh().Session.Settings.PreView;
  EXPECT_EQ(q.PrinterName, fresh.PrinterName);
  EXPECT_EQ(q.PaperSize, fresh.PaperSize);
  EXPECT_EQ(q.PaperBin, fresh.PaperBin);
  EXPECT_EQ(q.PaperOrient, fresh.PaperOrient);
  EXPECT_EQ(q.PrintJobName, "VORMINDゼンク12－立体");
  EXPECT_FLOAT_EQ(q.MarginLeft, 12.5f) << "the margins are kept as typed";
}

TEST_F(EnvFileTest, FileOfTheDefaultsReadsBackAsTheDefaults) {
  const FrameDoc written = Fresh();
  ASSERT_TRUE(SaveEnvFile(written.Model, written.Session).Ok);
  FrameDoc read = Fresh();
  // The reading document starts with other values, so a default found afterwards must have come
  // from the file. This includes the section units: their code has to turn the metre factors back
  // into 1.
  FillNonDefault(read);
  EXPECT_FALSE(ReadEnvFile(read.Model, read.Session).Warning.has_value());
  ExpectSameKeptValues(read, written);
}

// The file's layout, line by line, as the other programs of the suite and
// the earlier versions of this one read it.
TEST_F(EnvFileTest, ValuesStandOnTheirLines) {
  const std::vector<std::string> lines = FilledLines();
  ASSERT_EQ(lines.size(), 358u + 3u);
  struct Line {
    int number;
    std::string text;
  };
  const Line table[] = {
      {1, " 120"},          {3, " 19000.5"},         {5, " 30"},
      {9, "/data/モデル, 2024"}, {10, "/dxf/in"},    {13, "/out/csv, batch"},
      {16, "/out/log"},     {17, "/lib/形鋼"},       {18, "/lib/材質, JIS.csv"},
      {19, "PATH_DATA_END"}, {20, " 1"},             {22, "-1250.5"},
      {24, "柱,梁"},        {25, " 3"},              {28, " 1"},
      {29, " 2"},           {30, " 6"},              {33, "社内標準.ZSS"},
      {34, " 2"},           {35, " 75"},             {37, " 10.5"},
      {38, " 20"},          {39, " 7.25"},           {40, " 12.5"},
      {41, " 13"},          {42, " .3"},             {43, " 3"},
      {44, " 4"},           {45, "任意"},            {46, " 10"},
      {47, "0.3"},          {49, "-1.5"},            {50, " 6"},
      {51, " 0"},           {52, " .9"},             {56, "0.30000000000000004"},
      {57, " 1"},           {58, " 15"},             {59, "-20"},
      {60, "ZOOM_DATA_END"}, {61, " 0"},             {62, " 1"},
      {67, " 4"},           {80, "-6"},              {85, " 2"},
      {88, "6"},            {91, "15"},              {92, "-20"},
      {96, "12"},           {97, "1"},               {99, "3"},
      {101, "3.5"},         {102, " 2"},             {103, "4"},
      {104, "4"},           {109, "9"},              {110, " 11"},
      {112, " 1"},          {113, " 5"},             {115, " 6"},
      {119, " 0"},          {121, " 1"},             {122, " 3"},
      {123, " 0"},          {126, "13"},             {129, "12"},
      {131, "14"},          {136, "15"},             {138, "16"},
      {143, "21"},          {146, " 17"},            {148, " 10"},
      {151, " 1920"},       {154, " 210.25"},        {155, "A4横, 300dpi"},
      {156, " 3"},          {157, "22"},             {168, "33"},
      {170, "B5"},          {171, "C7"},             {172, "J9"},
      {173, " 1"},          {174, " 1"},             {176, " 1"},
      {177, " 0"},          {178, " 1"},             {179, " 3"},
      {180, "IMG_DATA_END"}, {181, " 0"},            {185, " 5"},
      {186, "-100"},        {187, "0.30000000000000004"}, {191, " 5000"},
      {192, " 0"},          {193, " 250"},           {194, "YZ"},
      {197, " 5"},          {200, " 3"},             {204, "5"},
      {207, "40"},          {208, " 2"},             {209, "3000"},
      {214, "4"},           {216, " 7"},             {217, "予約, A"},
      {218, "  blank  "},   {221, " 4"},             {223, "6000"},
      {228, "90"},          {232, "100"},            {238, "45"},
      {242, " 1"},          {245, "3"},              {251, " 1"},
      {253, " 1"},          {254, "34"},             {259, "39"},
      {260, " 1"},          {263, " 1"},             {264, "0"},
      {270, "0"},           {271, "SET_DATA_END"},   {272, " 500"},
      {286, " 514"},        {287, " 40000"},         {326, " 40039"},
      {327, "GRID_DATA_END"}, {328, "事務所棟, 屋上架台"}, {329, " 0"},
      {331, "【"},          {332, "】, "},           {333, " - "},
      {334, " 2.5"},        {335, "L0"},             {336, "20"},
      {357, "L11"},         {358, "31"},             {359, "一行目, 荷重条件"},
      {360, ""},            {361, "三行目"},
  };
  for (const Line& l : table) EXPECT_EQ(lines[l.number - 1], l.text) << "line " << l.number;
}

TEST_F(EnvFileTest, FileIsShiftJisWithCrLf) {
  const FrameDoc defaultsDoc = Fresh();
  ASSERT_TRUE(SaveEnvFile(defaultsDoc.Model, defaultsDoc.Session).Ok);
  std::string bytes;
  {
    // Opened in binary so that the bytes are compared as stored, with line ends and encoding
    // untouched.
    std::ifstream in(EnvPath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(bytes.find("\r\nPATH_DATA_END\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(textfile::ToCp932("\r\nここに出力タイトルを入力して下さい\r\n")), std::string::npos);
  const std::string tail = textfile::ToCp932("\r\nここに出力コメントを入力して下さい\r\n");
  // Without this stop a file shorter than the tail would make the unsigned subtraction below wrap
  // round to a huge offset.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

TEST_F(EnvFileTest, MissingFileLeavesTheDefaultsWithoutAMessage) {
  FrameDoc doc = Fresh();
  const FrameDoc defaults = Fresh();
  const EnvFileReadResult r = ReadEnvFile(doc.Model, doc.Session);
  // A missing file is reported by FileFound alone. The unreadable file of the next test is found
  // and does warn, so a caller can tell the two apart.
  EXPECT_FALSE(r.FileFound);
  EXPECT_FALSE(r.Warning.has_value());
  EXPECT_TRUE(doc.Session.Settings == defaults.Session.Settings);
  EXPECT_EQ(doc.Session.Settings.MainWindow, (platform::WindowRect{0, 0, 28700, 15600}));
  EXPECT_EQ(doc.Session.Settings.SectionUnitLabels, (std::array<std::string, 4>{"(mm2)", "(mm4)", "(mm3)", "(mm)"}));
  EXPECT_EQ(doc.Session.Settings.ImgSet.TxtReForceDspCol, (ColorTexts{"255", "120", "255"}));
  EXPECT_EQ(doc.Session.Settings.ImgSet.TxtReMomentDspCol, (ColorTexts{"120", "120", "255"}));
}

// A file that cannot be read (/proc/self/mem opens but does not read) is
// taken as an empty one: nothing is taken and the user is warned.
TEST_F(EnvFileTest, UnreadableFileKeepsTheDefaultsAndWarns) {
  fs::create_symlink("/proc/self/mem", EnvPath());
  FrameDoc doc = Fresh();
  const FrameDoc defaults = Fresh();
  const EnvFileReadResult r = ReadEnvFile(doc.Model, doc.Session);
  EXPECT_TRUE(r.FileFound);
  ASSERT_TRUE(r.Warning.has_value());
  EXPECT_EQ(r.Warning->title, kEnvCheckTitle);
  EXPECT_TRUE(doc.Session.Settings == defaults.Session.Settings);
}

// A file from another layout: one line too few or too many somewhere. The
// block with the difference and every block after it keep their defaults,
// the blocks before it are taken, and the user is warned once.
TEST_F(EnvFileTest, BlockOutOfStepKeepsItsDefaultsAndWarnsOnce) {
  const std::vector<std::string> filled = FilledLines();
  struct Case {
    const char* name;
    int removeLine;   // 1-based line to remove, 0 for none
    int insertLine;   // 1-based position of an extra "1" line, 0 for none
    int firstLostBlock;  // 1 to 6 (6: the tail), 7 for none
  };
  const Case cases[] = {
      {"first block one value short", 12, 0, 1},
      {"second block one value short", 30, 0, 2},
      {"second block one value more", 0, 45, 2},
      {"third block one value short", 100, 0, 3},
      {"fourth block one value short", 200, 0, 4},
      {"width block one value short", 280, 0, 5},
      {"file ends inside the third block", -150, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = filled;
    if (c.removeLine > 0) lines.erase(lines.begin() + (c.removeLine - 1));
    if (c.removeLine < 0) lines.resize(static_cast<std::size_t>(-c.removeLine));
    if (c.insertLine > 0) lines.insert(lines.begin() + (c.insertLine - 1), "1");
    WriteLines(lines);

    FrameDoc doc = Fresh();
    const FrameDoc defaults = Fresh();
    const EnvFileReadResult r = ReadEnvFile(doc.Model, doc.Session);
    ASSERT_TRUE(r.Warning.has_value());
    EXPECT_EQ(r.Warning->title, "起動時デフォルトデータチェック");
    EXPECT_EQ(r.Warning->text,
              "起動時デフォルトデータに不正がありました。前回終了時の設定が再現されないことがありますので確認してください．");
    EXPECT_EQ(r.Warning->icon, platform::MsgIcon::Warning);

    const FrameSettings& s = doc.Session.Settings;
    const FrameSettings& d = defaults.Session.Settings;
    // One value of each block.
    const bool taken[6] = {
        doc.Session.Paths.DataDir != defaults.Session.Paths.DataDir,
        doc.Model.ClcSet.TxtBunkatu != defaults.Model.ClcSet.TxtBunkatu,
        s.ImgSet.ChkElemNo != d.ImgSet.ChkElemNo,
        doc.Model.Ryoiki.SnapPit != defaults.Model.Ryoiki.SnapPit,
        s.GridNodeWidths[0] != d.GridNodeWidths[0],
        doc.Model.Model.Title != defaults.Model.Model.Title,
    };
    // Blocks before the first lost one are taken, that one and the later ones are not. With
    // firstLostBlock 3, b = 0 and 1 give true and b = 2 to 5 false. The later blocks may be whole
    // in themselves, but their lines have shifted or are gone.
    for (int b = 0; b < 6; ++b) EXPECT_EQ(taken[b], b + 1 < c.firstLostBlock) << "block " << b + 1;
    // ImgSet and MainPage have lines in the third block and in the fourth, so they can be compared
    // whole only when both blocks are lost. If the fourth is the first lost, part of them has been
    // taken.
    if (c.firstLostBlock <= 3) {
      EXPECT_EQ(s.ImgSet, d.ImgSet);
      EXPECT_EQ(s.MainPage, d.MainPage);
    }
    if (c.firstLostBlock <= 2) {
      EXPECT_EQ(doc.Model.Model.Units.Force, defaults.Model.Model.Units.Force);
      EXPECT_EQ(s.ZaiSele, d.ZaiSele);
    }
  }
}

TEST_F(EnvFileTest, ValueThatIsNotANumberKeepsItsDefault) {
  // Starts from the filled file, whose values differ from the defaults, so a default found after
  // the read shows that the bad text was not taken.
  std::vector<std::string> lines = FilledLines();
  lines[46 - 1] = "abc";     // divisions
  lines[50 - 1] = "99999";   // significant digits: beyond a 16-bit integer
  lines[37 - 1] = "1E+39";   // report font size: beyond a single
  lines[35 - 1] = "";        // picture scale
  lines[22 - 1] = " 1.5e3 "; // blanks around a number are fine
  // The default here is 2, so the 0 checked below can only have come from this line.
  lines[44 - 1] = "0.5";     // rounds half to even
  WriteLines(lines);
  FrameDoc doc = Fresh();
  // A single bad value does not raise the warning, since the number of lines and the marks still
  // fit.
  EXPECT_FALSE(ReadEnvFile(doc.Model, doc.Session).Warning.has_value());
  EXPECT_EQ(doc.Model.ClcSet.TxtBunkatu, 4);
  EXPECT_EQ(doc.Session.Paths.SigDigits, 4);
  EXPECT_EQ(doc.Session.Settings.PreView.ComboFontSize, 8.0f);
  EXPECT_EQ(doc.Session.Settings.PreView.ComboImgScale, 100);
  EXPECT_EQ(doc.Session.Settings.FileDXFIN.TxtZahyo, 1500);
  EXPECT_EQ(doc.Model.ClcSet.ComboSeido, 0);
  // The rest of the block is taken.
  EXPECT_EQ(doc.Model.ClcSet.SeidoName, "任意");
  EXPECT_EQ(doc.Model.Model.Units.Force, 3);
}

// A number of its type beyond what its box, list or spinner offers is held
// where it is read: a size or a count at the nearest value the program
// offers, a list entry or a template number at its default.
TEST_F(EnvFileTest, NumberBeyondItsRangeIsHeldWhereRead) {
  struct Case {
    int line;
    const char* text;
    double expected;
    std::function<double(const FrameDoc&)> value;
  };
  // The return type is spelled out because a lambda without one would copy the whole settings on
  // each call.
  const auto settings = [](const FrameDoc& d) -> const FrameSettings& { return d.Session.Settings; };
  // The texts are valid for their type, unlike those in the test above: 99999 significant digits
  // are not taken and leave 4, while 32767 is taken and held at 15. Sizes go to the nearest limit,
  // so a report font of 72 becomes 10.5 and one of 1 becomes 6; a list entry goes back to its
  // default, so ComboSeido 7 becomes 2.
  const std::vector<Case> cases = {
      {30, "2", 3, [&](const FrameDoc& d) { return settings(d).ZaiSele.MatSigDigits; }},
      {35, "5", 10, [&](const FrameDoc& d) { return settings(d).PreView.ComboImgScale; }},
      {35, "32767", 100, [&](const FrameDoc& d) { return settings(d).PreView.ComboImgScale; }},
      {37, "72", 10.5, [&](const FrameDoc& d) { return settings(d).PreView.ComboFontSize; }},
      {37, "1", 6, [&](const FrameDoc& d) { return settings(d).PreView.ComboFontSize; }},
      {38, "-5", 0, [&](const FrameDoc& d) { return settings(d).PreView.MarginLeft; }},
      {41, "250", 100, [&](const FrameDoc& d) { return settings(d).PreView.MarginBottom; }},
      {42, "9", 5, [&](const FrameDoc& d) { return settings(d).PreView.ComboGyoukan; }},
      {44, "7", 2, [](const FrameDoc& d) { return d.Model.ClcSet.ComboSeido; }},
      {46, "0", 1, [](const FrameDoc& d) { return d.Model.ClcSet.TxtBunkatu; }},
      {50, "32767", 15, [](const FrameDoc& d) { return d.Session.Paths.SigDigits; }},
      {58, "720", 360, [&](const FrameDoc& d) { return settings(d).View.ViewClickAngle; }},
      {59, "-32768", -360, [&](const FrameDoc& d) { return settings(d).View.ViewFitOffset; }},
      {80, "6", 0, [&](const FrameDoc& d) { return settings(d).ImgSet.ComboFontSize; }},
      {148, "11", 1, [&](const FrameDoc& d) { return settings(d).ImgSet.OptUserSet; }},
      {151, "20000", 10000, [&](const FrameDoc& d) { return settings(d).BmpSizeSet.TxtW; }},
      {185, "1", 3, [&](const FrameDoc& d) { return settings(d).MainPage.TxtSumYuko; }},
      {197, "11", 2, [](const FrameDoc& d) { return d.Model.ClcSet.HistKeepDays; }},
  };
  const FrameDoc defaults = Fresh();
  ASSERT_TRUE(SaveEnvFile(defaults.Model, defaults.Session).Ok);
  const std::vector<std::string> lines = FileLines();
  for (const Case& c : cases) {
    std::vector<std::string> file = lines;
    file[static_cast<std::size_t>(c.line - 1)] = c.text;
    WriteLines(file);
    FrameDoc doc = Fresh();
    EXPECT_FALSE(ReadEnvFile(doc.Model, doc.Session).Warning.has_value()) << "line " << c.line;
    EXPECT_DOUBLE_EQ(c.value(doc), c.expected) << "line " << c.line << " read as " << c.text;
  }
}

TEST_F(EnvFileTest, ReactionColoursThatAddUpToZeroAreRepaired) {
  struct Case {
    ColorTexts force, moment;
    ColorTexts expectedForce, expectedMoment;
  };
  // A single part of 1 is enough to keep the colour 0,0,1. An empty text and abc count as 0 in the
  // sum, so the third force colour is replaced, while its moment colour 10,20,30 stays: the two
  // are judged apart.
  const Case cases[] = {
      {{"0", "0", "0"}, {"0", "0", "0"}, {"255", "120", "255"}, {"120", "120", "255"}},
      {{"0", "0", "1"}, {"0", "1", "0"}, {"0", "0", "1"}, {"0", "1", "0"}},
      {{"", "abc", "0"}, {"10", "20", "30"}, {"255", "120", "255"}, {"10", "20", "30"}},
  };
  for (const Case& c : cases) {
    FrameDoc written = Fresh();
    written.Session.Settings.ImgSet.TxtReForceDspCol = c.force;
    written.Session.Settings.ImgSet.TxtReMomentDspCol = c.moment;
    ASSERT_TRUE(SaveEnvFile(written.Model, written.Session).Ok);
    FrameDoc read = Fresh();
    ReadEnvFile(read.Model, read.Session);
    EXPECT_EQ(read.Session.Settings.ImgSet.TxtReForceDspCol, c.expectedForce) << c.force[2];
    EXPECT_EQ(read.Session.Settings.ImgSet.TxtReMomentDspCol, c.expectedMoment) << c.force[2];
  }
}

// A value too large for a number no longer stops the read (and with it the
// start of the program): that colour is taken as never set.
TEST_F(EnvFileTest, ReactionColourBeyondTheRangeOfANumberGetsItsBuiltInColour) {
  FrameDoc written = Fresh();
  // One part out of range is enough to replace the whole colour: the moment colour loses its 10
  // and 30 as well. -1e400 is out of range on the negative side.
  written.Session.Settings.ImgSet.TxtReForceDspCol = {"1e999", "0", "0"};
  written.Session.Settings.ImgSet.TxtReMomentDspCol = {"10", "-1e400", "30"};
  ASSERT_TRUE(SaveEnvFile(written.Model, written.Session).Ok);
  FrameDoc read = Fresh();
  ASSERT_NO_THROW(ReadEnvFile(read.Model, read.Session));
  EXPECT_EQ(read.Session.Settings.ImgSet.TxtReForceDspCol, (ColorTexts{"255", "120", "255"}));
  EXPECT_EQ(read.Session.Settings.ImgSet.TxtReMomentDspCol, (ColorTexts{"120", "120", "255"}));
}

TEST_F(EnvFileTest, SectionUnitsFollowTheirCode) {
  struct Case {
    std::string code;
    std::array<double, 4> scale;  // area, second moment, modulus, length
    std::array<std::string, 4> labels;
  };
  // The scales turn millimetres into the unit of the code: 1 mm2 is 0.01 cm2, 1 mm4 is 1e-4 cm4, 1
  // mm3 is 1e-3 cm3 and 1 mm is 0.1 cm. Code 7 leaves what the document had, which after Fresh is
  // millimetres.
  const Case cases[] = {
      {"0", {1, 1, 1, 1}, {"(mm2)", "(mm4)", "(mm3)", "(mm)"}},
      {"1", {0.01, 1e-4, 1e-3, 0.1}, {"(cm2)", "(cm4)", "(cm3)", "(cm)"}},
      {"2", {1e-6, 1e-12, 1e-9, 1e-3}, {"(m2)", "(m4)", "(m3)", "(m)"}},
      {"7", {1, 1, 1, 1}, {"(mm2)", "(mm4)", "(mm3)", "(mm)"}},  // unknown: left as they were
  };
  const FrameDoc defaultsDoc = Fresh();
  ASSERT_TRUE(SaveEnvFile(defaultsDoc.Model, defaultsDoc.Session).Ok);
  const std::vector<std::string> original = FileLines();
  for (const Case& c : cases) {
    std::vector<std::string> lines = original;
    lines[29 - 1] = c.code;
    WriteLines(lines);
    FrameDoc doc = Fresh();
    ReadEnvFile(doc.Model, doc.Session);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(doc.Session.Settings.SectionUnitScale[k], c.scale[k]) << c.code << " " << k;
    EXPECT_EQ(doc.Session.Settings.SectionUnitLabels, c.labels) << c.code;
  }
}

TEST_F(EnvFileTest, ReportCommentKeepsItsLines) {
  std::string longComment;
  for (int k = 1; k <= 350; ++k) longComment += (k > 1 ? "\r\n" : "") + std::string("行") + std::to_string(k);
  struct Case {
    std::string comment;
    std::size_t fileLines;
    std::string readBack;
  };
  // The file has 358 fixed lines before the comment. An empty comment still takes one, hence 359,
  // and 350 lines give 708.
  const Case cases[] = {
      {"", 359, ""},
      {"一行", 359, "一行"},
      {"a\r\nb, c\r\nd", 361, "a\r\nb, c\r\nd"},
      {"a\nb", 360, "a\r\nb"},  // line ends are CR LF once read
      {"a\r\n\r\n", 360, "a"},  // the end of the file comes before a last empty line
      {longComment, 358 + 350, longComment},
  };
  for (const Case& c : cases) {
    FrameDoc written = Fresh();
    written.Model.Model.Comment = c.comment;
    ASSERT_TRUE(SaveEnvFile(written.Model, written.Session).Ok);
    EXPECT_EQ(FileLines().size(), c.fileLines) << c.comment.substr(0, 20);
    FrameDoc read = Fresh();
    EXPECT_FALSE(ReadEnvFile(read.Model, read.Session).Warning.has_value());
    EXPECT_EQ(read.Model.Model.Comment, c.readBack) << c.comment.substr(0, 20);
  }
}

TEST_F(EnvFileTest, SpaceAndPlaneBuildsKeepSeparateFiles) {
  FrameDoc space = Fresh("");
  FillNonDefault(space);
  ASSERT_TRUE(SaveEnvFile(space.Model, space.Session).Ok);
  EXPECT_TRUE(fs::exists(root_ / "ZENK3D12.MNU"));

  FrameDoc plane = Fresh("2D");
  const FrameDoc planeDefaults = Fresh("2D");
  // The space build's file is already in the same folder, so not finding one shows that the plane
  // build looks for its own name.
  const EnvFileReadResult r = ReadEnvFile(plane.Model, plane.Session);
  EXPECT_FALSE(r.FileFound);
  EXPECT_TRUE(plane.Session.Settings == planeDefaults.Session.Settings);

  // Saved after the space file: if both builds used one name, this would overwrite it and the
  // template read back below would no longer be 社内標準.ZSS.
  ASSERT_TRUE(SaveEnvFile(plane.Model, plane.Session).Ok);
  EXPECT_TRUE(fs::exists(root_ / "ZENK2D12.MNU"));
  FrameDoc spaceAgain = Fresh("");
  ReadEnvFile(spaceAgain.Model, spaceAgain.Session);
  EXPECT_EQ(spaceAgain.Session.Settings.OutTemplateName, "社内標準.ZSS");
  FrameDoc planeAgain = Fresh("2D");
  ReadEnvFile(planeAgain.Model, planeAgain.Session);
  EXPECT_EQ(planeAgain.Session.Settings.OutTemplateName, "Default.ZSP");
}

TEST_F(EnvFileTest, FailedWriteIsReportedAndLosesNothing) {
  // A work folder that is a regular file.
  fs::path notAFolder = root_ / "work";
  textfile::WriteTextFile(notAFolder.string(), "x");
  FrameDoc doc = Fresh();
  // Set after Fresh, so the defaults are the usual ones and only the save is affected. No file can
  // be created below a path that is a regular file, whatever the permissions are.
  doc.Session.Paths.WorkDir = notAFolder.string();
  EnvFileSaveResult r = SaveEnvFile(doc.Model, doc.Session);
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Error.empty());
  EXPECT_EQ(r.Message.icon, platform::MsgIcon::Warning);
  EXPECT_EQ(r.Message.title, "起動時デフォルトデータ保存");
  EXPECT_EQ(r.Message.text, "起動時デフォルトデータ（" + notAFolder.string() +
                                "/ZENK3D12.MNU）を保存できませんでした。作業フォルダの書き込み権限を確認してください．");
  EXPECT_EQ(textfile::ReadTextFile(notAFolder.string()), "x");

  // A settings file that may not be replaced keeps what it held.
  FrameDoc previous = Fresh();
  ASSERT_TRUE(SaveEnvFile(previous.Model, previous.Session).Ok);
  const std::string before = textfile::ReadTextFile(EnvPath());
  // Only the file becomes read-only; the folder stays as it was. On POSIX a rename over a file
  // looks at the folder's permission, so the save has to respect the mode of the file itself.
  fs::permissions(EnvPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  FrameDoc changed = Fresh();
  FillNonDefault(changed);
  r = SaveEnvFile(changed.Model, changed.Session);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(textfile::ReadTextFile(EnvPath()), before);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(root_)) ++entries;
  EXPECT_EQ(entries, 2u);  // the settings file and "work": no temporary file left
}

}  // namespace
}  // namespace frame
