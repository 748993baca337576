#include "frame/shell/env_file.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "common/basic/string_functions.h"
#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/shell/default_settings.h"
#include "platform/core/system_error_text.h"

namespace frame {
namespace {

constexpr const char* kPathDataEnd = "PATH_DATA_END";
constexpr const char* kZoomDataEnd = "ZOOM_DATA_END";
constexpr const char* kImgDataEnd = "IMG_DATA_END";
constexpr const char* kSetDataEnd = "SET_DATA_END";
constexpr const char* kGridDataEnd = "GRID_DATA_END";
constexpr int kDiscardedLines = 7;  // seven zeros before SET_DATA_END
using basic::kCrLf;

// Whether a marker that does not match raises the warning. A wrong
// SET_DATA_END alone does not: the GRID_DATA_END check after it does.
enum class OnMismatch { Warn, Quiet };

template <class Colors, class V>
void Rgb(Colors& c, V& v) {
  for (auto& t : c) v(t);
}

// Every value of the file in file order. The writer and the reader walk this
// one list, so the two cannot disagree about what stands on which line.
template <class Model, class Session, class V>
void VisitLayout(Model& model, Session& session, V& v) {
  auto& s = session.Settings;

  // Lines 1-19: window rectangles and folders.
  v(s.MainWindow.Left), v(s.MainWindow.Top), v(s.MainWindow.Width), v(s.MainWindow.Height);
  v(s.PreViewWindow.Left), v(s.PreViewWindow.Top), v(s.PreViewWindow.Width), v(s.PreViewWindow.Height);
  v(session.Paths.DataDir);
  v(s.FileDXFIN.DxfDir);
  v(s.Folders.BmpDir), v(s.Folders.PdfDir), v(s.Folders.CsvDir), v(s.Folders.HtmlDir);
  v(s.Folders.DxfOutDir), v(s.Folders.BatchLogDir);
  v(s.ZairyoDir), v(s.ZaisituFile);
  v.Marker(kPathDataEnd, OnMismatch::Warn);

  // Lines 20-60: dialogs, units and calculation settings.
  auto& dxf = s.FileDXFIN;
  v(dxf.OptDxfType), v(dxf.OptDxfType2), v(dxf.TxtZahyo), v(dxf.ChkKijun), v(dxf.ComboLayer);
  auto& units = model.Model.Units;
  v(units.Deflection), v(units.Force), v(units.Length), v(units.Pascal);
  v(s.ZaiSele.ComboVesTan), v(s.ZaiSele.MatSigDigits), v(s.ZaiSele.MatExpForm);
  v(model.ClcSet.ChkSendanVesnor);
  v(s.OutTemplateName);
  auto& pre = s.PreView;
  v(pre.OptGyoCol), v(pre.ComboImgScale), v(pre.OptImgColor), v(pre.ComboFontSize);
  v(pre.MarginLeft), v(pre.MarginRight), v(pre.MarginTop), v(pre.MarginBottom);
  v(pre.ComboGyoukan), v(pre.OptPrintMode);
  auto& clc = model.ClcSet;
  v(clc.ComboSeido), v(clc.SeidoName), v(clc.TxtBunkatu);
  for (auto& g : clc.SelfWeightFactors) v(g);
  v(session.Paths.SigDigits);
  v(clc.ChkCompStress);
  for (auto& r : clc.StrengthRatios) v(r);
  v(s.View.ViewClickMode), v(s.View.ViewClickAngle), v(s.View.ViewFitOffset);
  v.Marker(kZoomDataEnd, OnMismatch::Warn);

  // Lines 61-180: image display and output settings.
  auto& img = s.ImgSet;
  v(img.ChkNodeNo), v(img.ChkElemNo), v(img.ChkZaiNo), v(img.ChkLoad), v(img.ChkDistLoad), v(img.ChkLoadM);
  v(img.OptAxisG);
  v(img.ChkAxisB), v(img.ChkDisp), v(img.ChkElemCol);
  v(img.ChkDMax), v(img.ChkMoYFlg), v(img.ChkMoZFlg), v(img.ChkMoY), v(img.ChkMoZ);
  v(img.ChkMMax), v(img.ChkSMax), v(img.ChkSFY), v(img.ChkSFZ);
  v(img.ComboFontSize);
  v(img.ChkAxisBS), v(img.ChkSupInRev), v(img.ChkAutoNodeNo), v(img.ChkMomentFlg);
  v(img.OptDspCol);
  v(img.ChkLoadScale), v(img.ChkMaxCellCol);
  v(img.txtDMax), v(img.txtMMax), v(img.TxtSFMax), v(img.TxtZMAng), v(img.TxtZMoff);
  v(img.TxtAxisGMax), v(img.TxtAxisBMax), v(img.TxtLoadMax), v(img.TxtSupMax);
  Rgb(img.TxtHiCol, v);
  v(img.ChkNodePntDsp), v(img.TxtNodePntDsp);
  v(img.OptVesDsp), v(img.TxtVesDspMax);
  Rgb(img.TxtVesDspCol, v);
  Rgb(img.TxtMaxCellCol, v);
  v(s.View.ViewFitPreset);
  v(s.OptionSet.ChkExcelNotDsp);
  v(clc.InclinedLengthOption);
  v(s.Reserved.Line113);
  v(s.MainPage.ChkZaiImg0);
  v(s.Reserved.Line115);
  v(s.MainPage.ChkForceImg), v(s.MainPage.ChkForce3Img), v(s.MainPage.ChkNodeImg);
  v(img.ChkPloadName);  // written again three lines below, where it is read for good
  v(s.MainPage.ChkShousai);
  v(clc.TotalReactionZ);
  v(img.OptLineWide);
  v(img.ChkPloadName), v(img.ChkPloadScroll), v(img.ChkMass);
  v(img.TxtMassMax);
  Rgb(img.TxtMassDspCol, v);
  v(img.ChkFlag), v(img.TxtFlagMax);
  Rgb(img.TxtFlagDspCol, v);
  v(img.ChkAcce), v(img.TxtAcceMax);
  v(img.ChkDim);
  Rgb(img.TxtDimLineDspCol, v);
  Rgb(img.TxtDimValDspCol, v);
  v(img.ChkReForce), v(img.ChkReforceLine);
  v(s.MainPage.PLoadCopyNo);
  v(s.OptionSet.ChkExcelSameBook);
  v(img.OptUserSet);
  v(img.ChkDspPloadMax);
  auto& bmp = s.BmpSizeSet;
  v(bmp.OptBmpMode), v(bmp.TxtW), v(bmp.TxtH), v(bmp.WidthMm), v(bmp.HeightMm);
  v(bmp.TemplateText), v(bmp.OptUserSet);
  Rgb(img.TxtLoadFDspCol, v);
  Rgb(img.TxtLoadMDspCol, v);
  Rgb(img.TxtLoadDDspCol, v);
  Rgb(img.TxtLoadTDDspCol, v);
  v(s.OptionSet.ChkExlImgPaste);
  v(bmp.ResCell), v(s.OptionSet.ResCell), v(bmp.ImgCell);
  v(s.OptionSet.SSTab1);
  v(s.View.WheelZoomDir), v(s.View.WheelRotDir);
  v(s.MainPage.ChkZaiImg2);
  v(s.RecentDlgHide), v(s.RecentSort);
  v(s.MainPage.ComboDialogWide);
  v.Marker(kImgDataEnd, OnMismatch::Warn);

  // Lines 181-271: main-window pages and dialog inputs.
  auto& page = s.MainPage;
  v(page.OptShuukei), v(page.ChkSumSoukei), v(page.ComboSumLen), v(page.ComboSumJuryo), v(page.TxtSumYuko);
  auto& ry = model.Ryoiki;
  for (auto& k : ry.Kijun) v(k);
  for (auto& l : ry.Len) v(l);
  v(ry.RegionShown), v(ry.SnapPit), v(ry.RegionPlane);
  v(clc.HistAutoSave), v(clc.HistAutoDelete), v(clc.HistKeepDays), v(clc.HistDateStyle);
  v(pre.ChkInsKoumoku), v(pre.ComboInsKoumokuID), v(pre.ChkInsKaragyo), v(pre.ChkInsPageHeader);
  v(pre.ChkPageOut), v(pre.PageStart), v(pre.ChkPageSum), v(pre.ChkPageInpSum), v(pre.PageSum);
  v(pre.OptPagePos);
  auto& ns = s.NodeSet;
  for (auto& t : ns.TxtPit) v(t);
  for (auto& t : ns.TxtStep) v(t);
  v(ns.ChkSupType);
  v(s.Reserved.Line216), v(s.Reserved.Line217), v(s.Reserved.Line218);
  v(ns.ChkElemZ), v(ns.ChkLoadSet);
  auto& cp = s.ElemCopy;
  v(cp.ComboCopyNode), v(cp.OptCopySide), v(cp.CopyDistance);
  v(cp.ChkSupCopy), v(cp.ChkLoadCopy), v(cp.ChkElemGen);
  v(cp.ComboCopyZai), v(cp.TxtCopyZaiRA), v(cp.ChkMinZ);
  auto& mv = s.ElemMove;
  v(mv.ComboKijunNode), v(mv.OptTaishoSide);
  for (auto& d : mv.MoveDistance) v(d);
  auto& add = s.ElemAdd;
  v(add.ChkSupType), v(add.ChkLoadType), v(add.ChkNodeMarge), v(add.TxtRotZ);
  v(add.ComboKijunNode), v(add.ComboHaitiNode), v(add.ComboZaiOffset), v(add.OptAddType);
  for (auto& z : add.TxtZahyo) v(z);
  for (auto& o : s.BatchSet.ChkOutPut) v(o);
  v(s.OptionSet.ChkNotRefTmp), v(s.OptionSet.ChkEnterMode);
  Rgb(img.TxtReForceDspCol, v);
  Rgb(img.TxtReMomentDspCol, v);
  v(dxf.ChkDxfLayZaiNo);
  for (auto& f : s.OptionSet.ChkForceXSet) v(f);
  v.Discarded(kDiscardedLines);
  v.Marker(kSetDataEnd, OnMismatch::Quiet);

  // Lines 272-327: result column widths.
  for (auto& w : s.GridNodeWidths) v(w);
  for (auto& w : s.GridForceWidths) v(w);
  v.Marker(kGridDataEnd, OnMismatch::Warn);

  // Line 328 to the end: report title, header, CAD layers, report comment.
  v(model.Model.Title);
  v(pre.ChkFile), v(pre.Chkdate);
  for (auto& d : pre.TxtDeli) v(d);
  v(s.LaySet.TxtScale);
  for (int i = 0; i < kLayerItems; ++i) v(s.LaySet.TxtLayer[i]), v(s.LaySet.TxtCol[i]);
  v.Comment(model.Model.Comment);
}

// ---------------------------------------------------------------------------
// Writing

// Str when it gives the value back exactly, else the shortest text that does
// (Str keeps 15 digits, a computed double may need 17).
std::string DoubleText(double value) {
  const std::string text = basic::Str(value);
  if (!std::isfinite(value) || basic::CDbl(text) == value) return text;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string shortest(buf, r.ptr);
  for (char& c : shortest) {
    if (c == 'e') c = 'E';
  }
  return shortest;
}

// A single as the few digits it was typed with ("0.4", not the 15 digits of
// its double).
std::string FloatText(float value) { return basic::Str(basic::SingleValue(value)); }

class LineWriter {
 public:
  void operator()(const std::string& text) { out_.PrintLine(text); }
  void operator()(std::int16_t n) { out_.PrintLine(basic::Str(static_cast<std::int32_t>(n))); }
  void operator()(std::int32_t n) { out_.PrintLine(basic::Str(n)); }
  void operator()(float x) { out_.PrintLine(FloatText(x)); }
  void operator()(double x) { out_.PrintLine(DoubleText(x)); }
  void Marker(const char* marker, OnMismatch) { out_.PrintLine(marker); }
  void Discarded(int count) {
    for (int i = 0; i < count; ++i) out_.PrintLine("0");
  }
  // One file line per line of the comment; an empty comment is one empty
  // line.
  void Comment(const std::string& comment) {
    const std::vector<std::string> lines = textfile::SplitLines(comment);
    if (lines.empty()) out_.PrintLine("");
    for (const std::string& line : lines) out_.PrintLine(line);
  }
  const basic::SeqWriter& Out() const { return out_; }

 private:
  basic::SeqWriter out_;
};

platform::MsgShown SaveFailedMessage(const std::string& path) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kEnvSaveFailedTitle,
                           std::string(kEnvSaveFailedTextStart) + path + kEnvSaveFailedTextEnd);
}

// ---------------------------------------------------------------------------
// Reading

std::optional<std::int16_t> ParseValue(const std::string& line, std::int16_t*) {
  return basic::CInt(basic::CDbl(line));
}
std::optional<std::int32_t> ParseValue(const std::string& line, std::int32_t*) {
  return basic::CLng(basic::CDbl(line));
}
std::optional<double> ParseValue(const std::string& line, double*) { return basic::CDbl(line); }
std::optional<float> ParseValue(const std::string& line, float*) {
  const double x = basic::CDbl(line);
  if (std::fabs(x) > FLT_MAX) return std::nullopt;
  return static_cast<float>(x);
}

// A number is read from its whole line; a line that is not a number, or does
// not fit the value's type, keeps the value as it was.
template <class T>
std::optional<T> Parse(const std::string& line) {
  if constexpr (std::is_same_v<T, std::string>) {
    return line;
  } else {
    if (!basic::IsNumeric(line)) return std::nullopt;
    try {
      return ParseValue(line, static_cast<T*>(nullptr));
    } catch (const basic::RuntimeError&) {
      return std::nullopt;
    }
  }
}

// Reads whole lines, so texts keep their commas and blanks. The values of a
// block are held back until the block's end marker is read: a block whose
// marker is not where it belongs came from another layout, and its values
// would land in the wrong settings. A block after a marker that does not
// match is not read at all; from then on each marker check takes one line.
class LineReader {
 public:
  LineReader(textfile::LineSource& in, std::string& lineBuf) : in_(in), lineBuf_(lineBuf) {}

  template <class T>
  void operator()(T& field) {
    if (!blockTaken_) return;
    const std::optional<std::string> line = Next();
    if (!line) return;
    if (std::optional<T> value = Parse<T>(*line)) {
      pending_.push_back([&field, v = std::move(*value)] { field = v; });
    }
  }

  void Marker(const char* marker, OnMismatch onMismatch) {
    const std::optional<std::string> line = Next();
    const bool matches = line && *line == marker;
    if (matches && blockTaken_) Commit();
    pending_.clear();
    if (!matches && onMismatch == OnMismatch::Warn) damaged_ = true;
    blockTaken_ = matches;
  }

  void Discarded(int count) {
    if (!blockTaken_) return;
    for (int i = 0; i < count; ++i) Next();
  }

  // Every line up to the end of the file, joined by CR LF.
  void Comment(std::string& comment) {
    if (!blockTaken_) return;
    std::string text;
    bool first = true;
    while (const std::optional<std::string> line = Next()) {
      if (!first) text += kCrLf;
      text += *line;
      first = false;
    }
    pending_.push_back([&comment, t = std::move(text)] { comment = t; });
  }

  // The tail has no end marker: what it holds is taken as read.
  void Finish() {
    if (blockTaken_) Commit();
    pending_.clear();
  }

  bool Damaged() const { return damaged_; }

 private:
  std::optional<std::string> Next() {
    if (in_.Eof()) return std::nullopt;
    lineBuf_ = in_.Next();
    return lineBuf_;
  }
  void Commit() {
    for (const auto& assign : pending_) assign();
  }

  textfile::LineSource& in_;
  std::string& lineBuf_;
  std::vector<std::function<void()>> pending_;
  bool blockTaken_ = true;
  bool damaged_ = false;
};

// The lines of the settings file as the runtime read them: its end of file
// came before a last empty line, so a file that ends with an empty line (as
// one with an empty report comment does) reads without it. A file that
// cannot be opened reads as an empty one: nothing is taken and the user is
// warned.
textfile::LineSource SettingsLines(const std::string& path) {
  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(path);
  } catch (const std::exception&) {
    lines.clear();
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return textfile::LineSource(path, std::move(lines));
}

platform::MsgShown CheckWarning() {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kEnvCheckTitle, kEnvCheckText);
}

// Reaction colours whose values add up to zero are taken as never set and
// get their built-in colours; so is one with a value beyond the range of a
// number, which no picture could use.
bool NeverSet(const ColorTexts& c) {
  try {
    return basic::Val(c[0]) + basic::Val(c[1]) + basic::Val(c[2]) == 0;
  } catch (const basic::RuntimeError&) {
    return true;
  }
}

void RepairReactionColors(ImgSetSettings& img) {
  if (NeverSet(img.TxtReForceDspCol)) img.TxtReForceDspCol = kReForceDefaultColor;
  if (NeverSet(img.TxtReMomentDspCol)) img.TxtReMomentDspCol = kReMomentDefaultColor;
}

}  // namespace

std::string EnvFilePath(const FrameSession& session) { return session.Paths.WorkDir + "/" + session.Build.EnvFileName; }

EnvFileSaveResult SaveEnvFile(const FrameModel& model, const FrameSession& session) {
  EnvFileSaveResult result;
  const std::string path = EnvFilePath(session);
  try {
    LineWriter writer;
    VisitLayout(model, session, writer);
    writer.Out().SaveAs(path);
    result.Ok = true;
  } catch (const std::exception& e) {
    result.Error = platform::ErrorText(e);
    result.Message = SaveFailedMessage(path);
  }
  return result;
}

EnvFileReadResult ReadEnvFile(FrameModel& model, FrameSession& session) {
  EnvFileReadResult result;
  const std::string path = EnvFilePath(session);
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    result.FileFound = true;
    textfile::LineSource in = SettingsLines(path);
    LineReader reader(in, session.Paths.LineBuf);
    VisitLayout(model, session, reader);
    reader.Finish();
    if (reader.Damaged()) result.Warning = CheckWarning();
  }
  RepairReactionColors(session.Settings.ImgSet);
  SetSectionUnits(session.Settings);
  return result;
}

}  // namespace frame
