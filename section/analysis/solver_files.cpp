/*
 * Writes the torsion solver's input and report as text records and reads them back. The line
 * builders compose the records, and the two Write functions print those finished lines to a file.
 * Both readers go by position: labels and headings are skipped without a check, so a record added,
 * dropped or moved in a builder needs the same change in its reader. Nodes and elements count from
 * 1 in the written files and from 0 in the mesh.
 */
#include "section/analysis/solver_files.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <unordered_map>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/textfile/file_error.h"
#include "section/document/section_mesh.h"

namespace section {
namespace {

using basic::WriteField;
using std::size_t;

const char* const kElemHeading = "要素データ (要素番号､8節点番号)";
const char* const kNodeHeading = "節点データ（節点番号、Ｘ座標、Ｙ座標）";

// A value as single precision keeps it: seven significant digits.
WriteField Single(double v) {
  const double f = static_cast<double>(static_cast<float>(v));
  // Zero has no logarithm, and infinity or NaN no last digit to round to, so they skip the scaling
  // below.
  if (f == 0 || !std::isfinite(f)) return WriteField::Number(f);
  // The unit is the place of the seventh digit: 1234.56789 has its first digit at 10^3, so the
  // unit is 0.001 and the result 1234.568.
  const double unit = std::pow(10.0, std::floor(std::log10(std::abs(f))) - 6);
  return WriteField::Number(std::round(f / unit) * unit);
}
WriteField Label(const char* text) { return WriteField::Text(text); }

// Reads a whole input or report, turning the runtime's refusals of a field
// into a refusal at its line.
template <typename F>
auto Reading(const std::string& path, basic::SeqReader& in, F&& body) {
  try {
    return body();
  } catch (const basic::RuntimeError& e) {
    throw textfile::FileError(path, in.LineNo() > 0 ? in.LineNo() : 1, e.what());
  }
}

}  // namespace

std::vector<std::string> SolverInputLines(const TorsionMesh& mesh, double shearModulus, double moment) {
  basic::SeqWriter w;
  w.Write({WriteField::Text(kSolverTitle)});
  w.Write({Label("節点数"), WriteField::Integer(static_cast<std::int32_t>(mesh.nodes.size()))});
  w.Write({Label("要素数"), WriteField::Integer(static_cast<std::int32_t>(mesh.elements.size()))});
  w.Write({Label("剪断弾性係数"), WriteField::Number(shearModulus)});
  w.Write({Label("捩りモーメント"), WriteField::Number(moment)});
  w.Write({Label("ガウス積分点数"), WriteField::Integer(3)});
  w.Write({Label("１節点当りの変数の数"), WriteField::Integer(1)});
  w.Write({Label(kElemHeading)});
  for (size_t e = 0; e < mesh.elements.size(); ++e) {
    // Numbers follow list order from 1, so node 0 of the mesh is written as 1 both here and in the
    // node records, which keeps the references matching.
    std::vector<WriteField> f = {WriteField::Integer(static_cast<std::int32_t>(e) + 1)};
    for (std::int32_t id : mesh.elements[e]) f.push_back(WriteField::Integer(id + 1));
    w.Write(f);
  }
  w.Write({Label(kNodeHeading)});
  for (size_t n = 0; n < mesh.nodes.size(); ++n)
    w.Write({WriteField::Integer(static_cast<std::int32_t>(n) + 1), WriteField::Number(mesh.nodes[n].x),
             WriteField::Number(mesh.nodes[n].y)});
  return w.Lines();
}

void WriteSolverInput(const std::string& path, const TorsionMesh& mesh, double shearModulus, double moment) {
  basic::SeqWriter w;
  for (const std::string& l : SolverInputLines(mesh, shearModulus, moment)) w.PrintLine(l);
  w.SaveAs(path);
}

SolverInput ReadSolverInput(const std::string& path) {
  basic::SeqReader in = basic::SeqReader::Open(path);
  return Reading(path, in, [&] {
    SolverInput s;
    auto refuse = [&](const std::string& why) { throw textfile::FileError(path, in.LineNo(), why); };
    s.title = in.InputText();
    auto labelled = [&]() {
      in.InputText();
      return in.InputNumber();
    };
    const double n = labelled();
    // Refused before the cast and before the count sizes a table; the negated form also refuses
    // NaN.
    if (!(n >= 1 && n <= kMaxMeshNodes)) refuse("節点数が不正です。");
    const double m = labelled();
    if (!(m >= 1 && m <= kMaxMeshElems)) refuse("要素数が不正です。");
    s.shearModulus = labelled();
    s.moment = labelled();
    labelled();  // Gauss points: always 3
    labelled();  // variables per node: always 1
    const auto nodes = static_cast<size_t>(n), elems = static_cast<size_t>(m);
    in.LineInput();  // the element heading
    // Elements stand before the nodes in the file, so their node numbers are held here as read and
    // resolved once the nodes are known.
    std::vector<std::array<std::int32_t, 8>> numbers(elems);
    for (size_t e = 0; e < elems; ++e) {
      in.InputNumber();
      for (auto& k : numbers[e]) k = in.InputLong();
    }
    in.LineInput();  // the node heading
    // From a node's number in the file to its place in the list: nodes listed as 10, 20, 30 turn
    // an element's 20 into 1.
    std::unordered_map<std::int32_t, std::int32_t> position;
    for (size_t j = 0; j < nodes; ++j) {
      const std::int32_t no = in.InputLong();
      const double x = in.InputNumber(), y = in.InputNumber();
      if (!position.emplace(no, static_cast<std::int32_t>(j)).second) refuse("節点番号が重複しています。");
      s.nodeNumbers.push_back(no);
      s.mesh.nodes.push_back({x, y});
    }
    for (const auto& e : numbers) {
      TorsionElement te{};
      for (size_t p = 0; p < 8; ++p) {
        const auto it = position.find(e[p]);
        if (it == position.end()) refuse("要素が節点データにない節点番号(" + basic::CStr(e[p]) + ")を参照しています。");
        te[p] = it->second;
      }
      s.mesh.elements.push_back(te);
    }
    return s;
  });
}

std::vector<std::string> SolverReportLines(const std::string& inputPath, const TorsionMesh& mesh, const TorsionResult& r) {
  basic::SeqWriter w;
  w.Write({Label("＜＜２次元捩り解析の計算結果＞＞")});
  w.Write({WriteField::Text(kSolverTitle)});
  w.Write({Label("［入力データファイル］"), WriteField::Text(""), WriteField::Text(inputPath)});
  w.Write({Label("-----------------------------------------------")});
  w.Write({Label("＊＊＊ 計算結果 ＊＊＊")});
  w.Write({Label("バンド幅"), WriteField::Integer(r.halfBand)});
  w.Write({Label("----------------------------------------------")});
  // The line after the seven heading lines decides how the report is read: ERR for a failed run,
  // the heading of the section constants otherwise. ERR is printed as a bare line because the
  // reader compares the whole line.
  if (r.status != TorsionStatus::Solved) {
    w.PrintLine("ERR");
    return w.Lines();
  }
  // An index outside the mesh, such as -1, gives a default node instead of reading past the list.
  auto at = [&](std::int32_t node) {
    return node >= 0 && static_cast<size_t>(node) < mesh.nodes.size() ? mesh.nodes[static_cast<size_t>(node)] : TorsionNode{};
  };
  w.Write({Label("＊＊ 断面定数 ＊＊")});
  w.Write({Label("重心位置のX,Y座標"), Single(r.cx), Single(r.cy)});
  w.Write({Label("断面積"), WriteField::Number(r.area)});
  w.Write({Label("重心原点X軸回り2次モーメント"), Single(r.ix)});
  w.Write({Label("重心原点Y軸回り2次モーメント"), Single(r.iy)});
  // Adds two records, the modulus and the coordinates of its node; a moment of 1000 at distance 50
  // gives 20. The reader takes the first and skips the second.
  auto modulus = [&](const char* label, double moment, const ExtremeNode& ext) {
    // A zero distance has no modulus: written as 0, never divided by.
    w.Write({Label(label), Single(ext.distance > 0 ? moment / ext.distance : 0)});
    w.Write({Label("上記対象点のX,Y座標"), Single(at(ext.node).x), Single(at(ext.node).y)});
  };
  modulus("X軸回り曲げ断面係数(Y負側）", r.ix, r.lowest);
  modulus("X軸回り曲げ断面係数(Y正側）", r.ix, r.highest);
  modulus("Y軸回り曲げ断面係数(X負側）", r.iy, r.leftmost);
  modulus("Y軸回り曲げ断面係数(X正側）", r.iy, r.rightmost);
  w.Write({Label("回転半径"), Single(r.polarRadius)});
  w.Write({Label("サンブナンの捩り定数"), Single(r.torsionConstant)});
  w.Write({Label("捩り断面係数"), Single(r.torsionModulusAtMax)});
  w.Write({Label("上記対象点のX,Y座標"), Single(at(r.tauUnitMaxNode).x), Single(at(r.tauUnitMaxNode).y)});
  w.Write({Label("----------------------------------------------")});
  w.Write({Label("軸の単位長さ当たりの捩れ角（°）"), Single(r.twistPerLength)});
  w.Write({Label("＊＊ 剪断応力 ＊＊")});
  w.Write({Label("＜節点番号、τx、τy、τmax＞")});
  // tauX and tauY must be at least as long as tau, whose size sets the number of records.
  for (size_t i = 0; i < r.tau.size(); ++i)
    w.Write({WriteField::Integer(static_cast<std::int32_t>(i) + 1), Single(r.tauX[i]), Single(r.tauY[i]), Single(r.tau[i])});
  w.PrintLine("END");
  return w.Lines();
}

void WriteSolverReport(const std::string& path, const std::string& inputPath, const TorsionMesh& mesh,
                       const TorsionResult& result) {
  basic::SeqWriter w;
  for (const std::string& l : SolverReportLines(inputPath, mesh, result)) w.PrintLine(l);
  w.SaveAs(path);
}

// The report holds no node count, so the caller's must match the mesh it was written for: with too
// few the next line is not END, with too many the loop runs into END.
SolverReport ReadSolverReport(const std::string& path, std::int32_t nodes) {
  basic::SeqReader in = basic::SeqReader::Open(path);
  return Reading(path, in, [&] {
    SolverReport s;
    for (int k = 1; k <= 5; ++k) in.LineInput();
    in.InputText();
    s.halfBand = in.InputLong();
    in.LineInput();
    if (in.Eof()) throw textfile::FileError(path, 8, "計算結果がありません。");
    const std::string eighth = in.LineInput();
    if (eighth == "ERR") {
      s.failed = true;
      return s;
    }
    auto value = [&]() {
      in.InputText();
      return in.InputNumber();
    };
    in.InputText();
    s.cx = in.InputNumber();
    s.cy = in.InputNumber();
    s.area = value();
    s.ix = value();
    s.iy = value();
    s.zxNegative = value();
    // Skips the coordinates of the extreme node, as after each of the next three moduli.
    in.LineInput();
    s.zxPositive = value();
    in.LineInput();
    s.zyNegative = value();
    in.LineInput();
    s.zyPositive = value();
    in.LineInput();
    s.polarRadius = value();
    s.torsionConstant = value();
    s.torsionModulus = value();
    // Two lines to skip: the coordinates belonging to the torsion modulus and a rule. The two
    // after the twist are headings.
    in.LineInput();
    in.LineInput();
    s.twistPerLength = value();
    in.LineInput();
    in.LineInput();
    for (std::int32_t j = 0; j < nodes; ++j) {
      // The node number is dropped; the stresses go by the order of the records.
      in.InputText();
      s.tauX.push_back(in.InputNumber());
      s.tauY.push_back(in.InputNumber());
      s.tau.push_back(in.InputNumber());
    }
    if (in.Eof() || in.LineInput() != "END") throw textfile::FileError(path, in.LineNo(), "計算結果が途中で終わっています。");
    return s;
  });
}

}  // namespace section
