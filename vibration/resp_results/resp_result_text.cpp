#include "vibration/resp_results/resp_result_text.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace vibration {
namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

using Cells = std::vector<std::string>;

std::array<std::string, 3> GCells(const std::array<std::string, 4>& a) {
  return {"GX=" + SignedNumText(BoxNumber(a[1])), "GY=" + SignedNumText(BoxNumber(a[2])),
          "GZ=" + SignedNumText(BoxNumber(a[3]))};
}

std::string WaveName(const RespConditions& c) { return kWaveNames[U(std::clamp(c.WaveKind, 0, 6))]; }

std::string ShownTimeText(const RespOutputValues& v) {
  return format::FormatSig(v.ShownTime, static_cast<std::int16_t>(v.SigDigits));
}

// The mass rows every output shares: none, one for every node, or a row a
// node with a positive mass.
std::vector<Cells> MassRows(const std::vector<double>& masses) {
  if (masses.empty()) return {{"集中質量", "なし"}};
  if (MassesUniform(masses)) return {{"全節点集中質量(kg)", SignedNumText(masses.front())}};
  std::vector<Cells> rows{{"節点No", "集中質量(kg)"}};
  for (std::size_t i = 0; i < masses.size(); ++i) {
    if (masses[i] > 0) rows.push_back({SignedNumText(static_cast<double>(i + 1)), SignedNumText(masses[i])});
  }
  return rows;
}

Cells MaxCaptionRow() { return {"発生事象", "最大値(N,mm単位系)", "発生時間(sec)"}; }

}  // namespace

std::string RespResultText(const RespOutputValues& v) {
  const RespConditions& c = v.Conditions;
  std::string text;
  auto row = [&text](const Cells& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "\t" : "") + cells[i];
    text += "\r\n";
  };
  row({"計算タイトル", v.Title, "ファイル名，作成日付", v.FileDateLine});
  row({"構造データファイル名", v.DataFileName});
  row({"構造解析荷重条件", kLoadKindNames[U(std::clamp(c.LoadKind, 0, 2))]});
  const auto s = GCells(c.StaticG);
  row({"静加速度条件", s[0], s[1], s[2]});
  if (c.Page != ForcePage::AccelTemplate) {
    const auto d = GCells(c.DynamicG);
    row({"動加速度条件", d[0], d[1], d[2]});
  }
  row({"計算精度", kAccuracyNames[U(std::clamp(c.AccuracyIndex, 0, 4))], "精度係数",
       std::to_string(basic::CInt(BoxNumber(c.Divisions)))});
  row({"質量比例減衰係数", SignedNumText(BoxNumber(c.DampMass)), "剛性比例減衰係数", SignedNumText(BoxNumber(c.DampStiff))});
  row({"解析時間(sec)", SignedNumText(v.TotalTime), "解析ステップ数", SignedNumText(v.StepCount), "解析ステップ時間(sec)",
       SignedNumText(v.TimeStep)});
  if (c.Page == ForcePage::Fixed) {
    row({"外力設定条件", "固定外力パターン", "外力作用時間割合", c.ForceRatio, "外力パターン", WaveName(c)});
  } else if (c.Page == ForcePage::LoadTemplate) {
    row({"外力設定条件", "外力テンプレート", "テンプレート名", c.LoadPatternName});
  } else {
    row({"外力設定条件", "加速度テンプレート", "テンプレート名", c.AccePatternName});
    row({"ＮＳ方向回転角(ﾟ)", SignedNumText(BoxNumber(c.NsAngle))});
  }
  for (const Cells& m : MassRows(v.Masses)) row(m);
  row({"最大値発生タイミングデータ"});
  row(MaxCaptionRow());
  for (std::size_t k = 0; k < kMaxKinds; ++k) row({kMaxKindCaptions[k], v.MaxValue[k], v.MaxTime[k]});
  if (v.WithDisp) {
    row({"変位応答データ"});
    row({"応答表示節点番号", v.Node});
    row({"最大変位(mm)", v.NodeMax, "発生時間(sec)", v.NodeMaxTime});
    row({kNodeGridCaptions.begin(), kNodeGridCaptions.end()});
    for (const auto& r : v.NodeRows) row({r.begin(), r.end()});
  }
  if (v.WithStress) {
    row({"応力データ"});
    row({"時間(sec)", ShownTimeText(v)});
    row({kForceGridCaptions.begin(), kForceGridCaptions.end()});
    for (const auto& r : v.ForceRows) row({r.begin(), r.end()});
  }
  // The comment as it stands: its own line breaks start further rows.
  text += "コメント\t" + v.Comment + "\r\n";
  return text;
}

std::vector<std::string> RespHtmlLines(const RespOutputValues& v, const std::vector<std::string>& templateLines,
                                       const html::HtmlTableParts& parts, const std::string& imageName,
                                       const RespHtmlAsk& ask) {
  const RespConditions& c = v.Conditions;
  html::HtmlPage page(parts);
  auto table = [](html::HtmlPage& p, const std::vector<Cells>& rows) {
    p.OpenTable();
    for (const Cells& r : rows) p.Row(r);
    p.CloseTable();
  };
  std::vector<html::HtmlMarker> markers;
  markers.push_back({"ファイル名＋日付", [&](html::HtmlPage& p) {
                       if (!v.FileDateLine.empty()) p.Text(v.FileDateLine);
                     }});
  markers.push_back({"計算タイトル", [&](html::HtmlPage& p) {
                       if (!v.Title.empty()) p.Text(v.Title);
                     }});
  markers.push_back({"画像ファイル名", [&](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(imageName) + "\">"); }});
  markers.push_back({"TABLE_基本データ", [&](html::HtmlPage& p) {
                       std::vector<Cells> rows;
                       rows.push_back({"構造データファイル名", v.DataFileName});
                       rows.push_back({"構造解析荷重条件", kLoadKindNames[U(std::clamp(c.LoadKind, 0, 2))]});
                       const auto s = GCells(c.StaticG);
                       rows.push_back({"静加速度条件", s[0], s[1], s[2]});
                       if (c.Page != ForcePage::AccelTemplate) {
                         const auto d = GCells(c.DynamicG);
                         rows.push_back({"動加速度条件", d[0], d[1], d[2]});
                       }
                       rows.push_back({"計算精度", kAccuracyNames[U(std::clamp(c.AccuracyIndex, 0, 4))], "精度係数",
                                       SignedNumText(basic::CInt(BoxNumber(c.Divisions)))});
                       rows.push_back({"質量比例減衰係数", SignedNumText(BoxNumber(c.DampMass)), "剛性比例減衰係数",
                                       SignedNumText(BoxNumber(c.DampStiff))});
                       rows.push_back({"解析時間(sec)", SignedNumText(v.TotalTime), "解析ステップ数",
                                       SignedNumText(v.StepCount), "解析ステップ時間(sec)", SignedNumText(v.TimeStep)});
                       rows.push_back({"外力作用時間割合", c.ForceRatio, "外力パターン", WaveName(c)});
                       if (c.Page == ForcePage::Fixed) {
                         rows.push_back({"外力設定条件", "固定外力パターン", "外力作用時間割合", c.ForceRatio, "外力パターン",
                                         WaveName(c)});
                       } else if (c.Page == ForcePage::LoadTemplate) {
                         rows.push_back({"外力設定条件", "外力テンプレート", "テンプレート名", c.LoadPatternName});
                       } else {
                         rows.push_back({"外力設定条件", "加速度テンプレート", "テンプレート名", c.AccePatternName,
                                         "ＮＳ方向回転角(ﾟ)", SignedNumText(BoxNumber(c.NsAngle))});
                       }
                       table(p, rows);
                     }});
  markers.push_back({"TABLE_集中質量データ", [&](html::HtmlPage& p) { table(p, MassRows(v.Masses)); }});
  markers.push_back({"TABLE_最大値データ", [&](html::HtmlPage& p) {
                       std::vector<Cells> rows{MaxCaptionRow()};
                       for (std::size_t k = 0; k < kMaxKinds; ++k) rows.push_back({kMaxKindCaptions[k], v.MaxValue[k], v.MaxTime[k]});
                       table(p, rows);
                     }});
  // A block asked for at its marker: its head table and its grid, or a
  // table saying there is none.
  auto asked = [&](html::HtmlPage& p, bool disp, const std::vector<Cells>& head, const std::vector<Cells>& grid) {
    p.OpenTable();
    if (!ask(disp)) {
      p.Row({"出力なし"});
      p.CloseTable();
      return;
    }
    for (const Cells& r : head) p.Row(r);
    p.CloseTable();
    table(p, grid);
  };
  markers.push_back({"TABLE_変位応答データ", [&](html::HtmlPage& p) {
                       std::vector<Cells> grid{{kNodeGridCaptions.begin(), kNodeGridCaptions.end()}};
                       for (const auto& r : v.NodeRows) grid.push_back({r.begin(), r.end()});
                       asked(p, true, {{"応答表示節点番号", v.Node}, {"最大変位(mm)", v.NodeMax}, {"発生時間(sec)", v.NodeMaxTime}},
                             grid);
                     }});
  markers.push_back({"TABLE_応力データ", [&](html::HtmlPage& p) {
                       std::vector<Cells> grid{{kForceGridCaptions.begin(), kForceGridCaptions.end()}};
                       for (const auto& r : v.ForceRows) grid.push_back({r.begin(), r.end()});
                       asked(p, false, {{"時間(sec)", ShownTimeText(v)}}, grid);
                     }});
  markers.push_back({"TABLE_コメント", [&](html::HtmlPage& p) { html::CommentTable(p, v.Comment); }});
  html::ExpandHtmlTemplate(templateLines, markers, page);
  return page.TakeLines();
}

}  // namespace vibration
