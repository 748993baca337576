// Every cell of the section's outputs and of its report against values
// worked out here: an unequal angle calculated by the line integral (every
// property row, the second moduli and the principal axes) and a rectangle
// by the finite elements (the torsion rows), the data files written by the
// test with torques and lengths of their own. The properties come from the
// closed forms of rectangles put together (area, centroid, second moments
// and product, moduli to both edges, principal axes), the line integral's
// torsion from the equivalent rectangle's formulas and the shear areas from
// the plates that run along the shear; the rectangle's torsion from
// Saint-Venant's series (torsion constant, largest stress, twist) and its
// polar radius. Each output is read back by a reader that is not the
// project's where one exists: the copy on the clipboard as its lines and
// tabs, the workbook by openpyxl, the CSV file by Python's csv module, the
// HTML page's tables by html5lib, the report data file by the csv module
// again, in the standard and in the JIS layout, and the report pages by
// the texts they draw, row by row. A cell put in the wrong row fails.

#include <QJsonArray>
#include <QJsonDocument>
#include <QDate>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "section/report/section_report.h"
#include "section/ui/commands/report_commands.h"
#include "section/ui/panels/calc_pages.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/support/tool_run.h"

namespace section {
namespace {

// An expected cell: a text as it stands, or a number within a relative
// tolerance of the value worked out.
struct Want {
  std::string text;
  double value = 0;
  double tol = -1;  // below 0: the text itself
};
Want T(std::string text) { return {std::move(text)}; }
Want N(double value, double tol) { return {{}, value, tol}; }
using WantRow = std::vector<Want>;

std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

::testing::AssertionResult CellHolds(const std::string& cell, const Want& want) {
  if (want.tol < 0) {
    if (cell == want.text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << cell << "\" is not \"" << want.text << "\"";
  }
  const std::string t = Trimmed(cell);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (t.empty() || end != t.c_str() + t.size()) return ::testing::AssertionFailure() << "\"" << cell << "\" is no number";
  if (std::abs(v - want.value) <= want.tol * std::abs(want.value)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << cell << " is not " << want.value << " within " << want.tol * 100 << " %";
}

void ExpectRows(const std::vector<std::vector<std::string>>& rows, const std::vector<WantRow>& want,
                const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(rows.size(), want.size());
  for (std::size_t r = 0; r < std::min(rows.size(), want.size()); ++r) {
    const std::string name = want[r].empty() ? "" : want[r][0].text;
    ASSERT_EQ(rows[r].size(), want[r].size()) << "row " << r << " " << name;
    for (std::size_t c = 0; c < want[r].size(); ++c)
      EXPECT_TRUE(CellHolds(rows[r][c], want[r][c])) << "row " << r << " (" << name << ") cell " << c;
  }
}

// The rows another program reads from a file: one JSON list a line.
std::vector<std::vector<std::string>> JsonRows(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : textfile::SplitLines(out)) {
    if (line.empty()) continue;
    std::vector<std::string> row;
    for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(line)).array())
      row.push_back(v.toString().toStdString());
    rows.push_back(std::move(row));
  }
  return rows;
}

// Lengths in mm: the outer corner of the angle at the origin, its legs
// along x and y.
struct Plate {
  double x0, y0, x1, y1;  // corners
  double A() const { return (x1 - x0) * (y1 - y0); }
  double Cx() const { return (x0 + x1) / 2; }
  double Cy() const { return (y0 + y1) / 2; }
};

// The closed-form properties of plates put together, about their centroid.
struct Props {
  double area = 0, cx = 0, cy = 0, ixx = 0, iyy = 0, ixy = 0;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
Props PropsOf(const std::vector<Plate>& plates) {
  Props p;
  p.xMin = p.yMin = 1e300;
  p.xMax = p.yMax = -1e300;
  for (const Plate& q : plates) {
    p.area += q.A();
    p.cx += q.A() * q.Cx();
    p.cy += q.A() * q.Cy();
    p.xMin = std::min(p.xMin, q.x0), p.xMax = std::max(p.xMax, q.x1);
    p.yMin = std::min(p.yMin, q.y0), p.yMax = std::max(p.yMax, q.y1);
  }
  p.cx /= p.area;
  p.cy /= p.area;
  for (const Plate& q : plates) {
    const double b = q.x1 - q.x0, h = q.y1 - q.y0;
    p.ixx += b * h * h * h / 12 + q.A() * std::pow(q.Cy() - p.cy, 2);
    p.iyy += h * b * b * b / 12 + q.A() * std::pow(q.Cx() - p.cx, 2);
    p.ixy += q.A() * (q.Cx() - p.cx) * (q.Cy() - p.cy);
  }
  return p;
}

constexpr const char* kTorque = "250000";  // N･mm
constexpr const char* kLength = "3000";    // mm
constexpr const char* kShear = "79000";    // N/mm2
constexpr const char* kComment = "一行目\r\n二行目";

// The settings a user chooses for what the results show: the unit system
// (0 N, 1 kgf), the length unit (0 mm, 1 cm, 2 m) and the exponent form.
struct Units {
  int system = 0, length = 0;
  bool exponent = false;
  std::string L() const { return length == 0 ? "mm" : length == 1 ? "cm" : "m"; }
  double Factor() const { return length == 0 ? 1 : length == 1 ? 10 : 1000; }  // mm in the unit
  std::string Stress() const { return system == 0 ? "N/mm^2" : "kgf/mm^2"; }
  std::string Moment() const { return system == 0 ? "N･mm" : "kgf･mm"; }
  std::string Name() const { return Moment() + ", " + L() + (exponent ? ", exponent" : ""); }
};

// A data file of the section program whose outline is the plates' outer
// edge, the centroid measured from the lower left corner.
std::string DataFile(const std::vector<std::array<double, 4>>& lines, const std::string& title, const Units& u) {
  std::string t = "VORMINDゼンク構造解析12－断面性能計算\nZC12\n\n";
  auto n = [](double v) { return basic::CStr(v); };
  for (const auto& l : lines) t += "\"L\"," + n(l[0]) + "," + n(l[1]) + "," + n(l[2]) + "," + n(l[3]) + "\n";
  t += "\"KEIJO_END\"\n 0 \n0\n 0 \n0\n\"NODE_DATA\"\n\"NODE_DATA_END\"\n\"ELEM_DATA\"\n\"ELEM_DATA_END\"\n";
  t += "\"DIM_DATA\"\n 0 \n\"DIM_DATA_END\"\n";
  // The unit system, accuracy 3, mesh 3, any material of that shear
  // modulus, the torque and length, centroid shown and measured from the
  // corner, the length unit, the exponent form.
  t += " " + std::to_string(u.system) + " \n3\n3\n任意\n" + kShear + "\n" + kTorque + "\n" + kLength + "\n 1 \n 1 \n " +
       std::to_string(u.length) + " \n4\n " + (u.exponent ? "-1" : "0") + " \n20\n";
  t += " 0 \n 0 \n 0 \n 0 \n 0 \n" + title + "\nコメント\n";
  return t;
}

// A closed outline through the points.
std::vector<std::array<double, 4>> Polygon(const std::vector<std::array<double, 2>>& points) {
  std::vector<std::array<double, 4>> lines;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& a = points[i];
    const auto& b = points[(i + 1) % points.size()];
    lines.push_back({a[0], a[1], b[0], b[1]});
  }
  return lines;
}

// Four significant digits, as the results show them: a cell within half a
// unit of its fourth digit.
constexpr double kShown = 5.001e-4;

struct Expected {
  std::vector<WantRow> properties;  // the property rows, the principal rows included
  std::vector<WantRow> principal;   // the principal rows alone
  std::vector<WantRow> jis;         // the JIS report's rows before the principal ones
  std::vector<WantRow> material;    // material and torsion rows
  bool reportPrincipal = false;     // the report's principal rows (an angle other than 0)
};

class VesnorOutputCellsTest : public VesnorWindowTest {
 protected:
  // The window started on a data file of the outline, named name.
  void Load(const std::string& name, const std::vector<std::array<double, 4>>& outline, const std::string& title,
            const Units& units) {
    window_.reset();
    textfile::WriteLines(Data(name).string(), textfile::SplitLines(DataFile(outline, title, units)));
    Start(Data(name).string());
    title_ = title;
    name_ = name;
  }
  void Calculate(bool finiteElements) {
    platform::ScriptedMessageBoxes boxes;
    W().Calc().TabClc->setCurrentIndex(finiteElements ? 0 : 1);
    if (finiteElements) boxes.QueueAnswer(platform::MsgAnswer::Ok);  // the mesh, made at the question
    ASSERT_TRUE(W().RunCommand("calc.run"));
    ASSERT_TRUE(D().Model.Result.Valid);
    ASSERT_EQ(D().Model.CalcSettings.YukoKeta, 4) << "the digits kShown allows for";
    D().Model.FileSettings.DataComment = kComment;
  }
  std::string HeaderLine() const {
    const QDate today = QDate::currentDate();
    return "[" + name_ + "]-" + std::to_string(today.year()) + "/" + std::to_string(today.month()) + "/" +
           std::to_string(today.day());
  }
  std::vector<WantRow> Origin() const { return {{T("図心座標基準"), T("図形左下を原点")}}; }

  std::vector<std::vector<std::string>> Py(const std::string& script, const std::string& file) {
    const std::string py = (Root() / "rows.py").string();
    textfile::WriteFileAtomic(py, script);
    const testsupport::ToolRun run = testsupport::RunTool("/usr/bin/python3 '" + py + "' '" + file + "'");
    EXPECT_EQ(run.status, 0) << run.out;
    return JsonRows(run.out);
  }

  // Every output of the window, each read back, against the rows expected.
  void ExpectEveryOutput(const Expected& e) {
    std::vector<WantRow> rows = e.properties;
    rows.insert(rows.end(), e.material.begin(), e.material.end());
    const std::vector<WantRow> origin = Origin();
    platform::ScriptedMessageBoxes boxes;

    // The copy: the header, the rows, the origin and the comment's lines.
    {
      ASSERT_TRUE(W().RunCommand("output.clip_copy"));
      std::vector<std::vector<std::string>> copied;
      std::string text = platform::Clipboard::GetText();
      ASSERT_TRUE(text.ends_with("\r\n")) << text;
      text.resize(text.size() - 2);
      for (std::size_t at = 0;;) {
        const std::size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        std::vector<std::string> cells;
        for (std::size_t c = 0;;) {
          const std::size_t tab = line.find('\t', c);
          cells.push_back(line.substr(c, tab == std::string::npos ? std::string::npos : tab - c));
          if (tab == std::string::npos) break;
          c = tab + 1;
        }
        copied.push_back(std::move(cells));
        if (end == std::string::npos) break;
        at = end + 2;
      }
      std::vector<WantRow> want{{T("計算タイトル"), T(title_)}, {T("ファイル名, 作成日付"), T(HeaderLine())}};
      want.insert(want.end(), rows.begin(), rows.end());
      want.insert(want.end(), origin.begin(), origin.end());
      want.push_back({T("一行目")});
      want.push_back({T("二行目")});
      ExpectRows(copied, want, "clipboard");

      // The workbook holds the same cells in its first sheet, an empty one
      // at a row's end left out.
      for (WantRow& r : want)
        while (r.size() > 1 && r.back().tol < 0 && r.back().text.empty()) r.pop_back();
      platform::ScriptedDesktop desktop;
      ASSERT_TRUE(W().RunCommand("output.excel"));
      ASSERT_EQ(desktop.Opened().size(), 1u);
      ExpectRows(Py("import json, openpyxl, sys\n"
                    "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                    "for r in ws.iter_rows(values_only=True):\n"
                    "    cells = ['' if v is None else str(v) for v in r]\n"
                    "    while cells and cells[-1] == '':\n"
                    "        cells.pop()\n"
                    "    print(json.dumps(cells))\n",
                    desktop.Opened()[0]),
                 want, "workbook");
    }

    // The CSV file.
    {
      platform::ScriptedFileDialogs files;
      const std::string path = Data("cells.csv").string();
      files.QueuePath(path);
      boxes.QueueAnswer(platform::MsgAnswer::No);
      ASSERT_TRUE(W().RunCommand("output.csv"));
      std::vector<WantRow> want{{T("計算タイトル"), T(title_), T("ファイル名，作成日付"), T(HeaderLine())}};
      want.insert(want.end(), rows.begin(), rows.end());
      want.insert(want.end(), origin.begin(), origin.end());
      want.push_back({T("コメント"), T(kComment)});
      ExpectRows(Py(kCsvRows, path), want, "CSV");
    }

    // The HTML page: the properties with the origin, the material and
    // torsion rows, the comment.
    {
      for (const char* name : {"Ves_HTML_SET.TXT", "Ves_HTML_TABLE.TXT"}) {
        std::ifstream in(testsupport::SourceDir() + "/section/program_files/" + name, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        textfile::WriteLines((Root() / "app" / name).string(), textfile::SplitLines(text));
      }
      platform::ScriptedFileDialogs files;
      const std::string page = Data("cells.html").string();
      files.QueuePath(page);
      boxes.QueueAnswer(platform::MsgAnswer::No);
      ASSERT_TRUE(W().RunCommand("output.html"));
      std::vector<WantRow> want = e.properties;
      want.insert(want.end(), origin.begin(), origin.end());
      want.push_back({T("#")});  // the next table
      want.insert(want.end(), e.material.begin(), e.material.end());
      want.push_back({T("#")});
      want.push_back({T("一行目二行目")});
      ExpectRows(Py("import html5lib, json, sys\n"
                    "ns = '{http://www.w3.org/1999/xhtml}'\n"
                    "doc = html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], 'rb').read().decode('cp932'))\n"
                    "for i, table in enumerate(doc.iter(ns + 'table')):\n"
                    "    if i: print(json.dumps(['#']))\n"
                    "    for tr in table.iter(ns + 'tr'):\n"
                    "        print(json.dumps([''.join(td.itertext()) for td in tr.iter(ns + 'td')]))\n",
                    page),
                 want, "HTML");
    }

    // The report in both layouts: its data file and the pages drawn from it.
    for (const bool jis : {false, true}) {
      SCOPED_TRACE(jis ? "JIS layout" : "standard layout");
      D().Session.Settings.ChkJis = jis ? 1 : 0;
      const std::optional<report::ReportPages> pages = W().Reports().MakeReport("テスト");
      ASSERT_TRUE(pages);
      // The result rows; the principal ones only for turned axes.
      std::vector<WantRow> result = e.jis;
      if (!jis) result.assign(e.properties.begin(), e.properties.end() - static_cast<std::ptrdiff_t>(e.principal.size()));
      if (e.reportPrincipal) result.insert(result.end(), e.principal.begin(), e.principal.end());
      std::vector<WantRow> body = result;
      body.push_back({T(""), T("")});
      if (D().Model.ClcMethod == 0) body.insert(body.end(), e.material.begin(), e.material.end());
      body.insert(body.end(), origin.begin(), origin.end());
      std::vector<WantRow> want{{T("計算タイトル"), T(title_), T("ファイル名，作成日付"), T(HeaderLine())}, {T("RES_DATA")}};
      want.insert(want.end(), body.begin(), body.end());
      want.push_back({T("RES_DATA_END")});
      want.push_back({T("COM_DATA")});
      want.push_back({T("一行目")});
      want.push_back({T("二行目")});
      ExpectRows(Py(kCsvRows, (fs::path(D().Session.Paths.WorkDir) / kSectionReportDataName).string()), want,
                 "report data file");

      // The pages: each row's texts from left to right, the separator row
      // drawing none.
      std::vector<std::vector<std::string>> drawn;
      std::map<std::pair<std::size_t, long>, std::vector<std::pair<double, std::string>>> lines;
      for (std::size_t p = 0; p < pages->Pages.size(); ++p)
        for (const report::PageOp& op : pages->Pages[p].Ops)
          if (op.Kind == report::PageOpKind::Text && !op.Text.empty())
            lines[{p, std::lround(op.Y)}].push_back({op.X, op.Text});
      // The last line of each page is its footer, "k / n".
      std::vector<std::vector<std::string>> footers;
      bool in = false;
      for (auto it = lines.begin(); it != lines.end(); ++it) {
        std::sort(it->second.begin(), it->second.end());
        std::vector<std::string> cells;
        for (const auto& t : it->second) cells.push_back(t.second);
        const auto next = std::next(it);
        if (next == lines.end() || next->first.first != it->first.first) {
          footers.push_back(std::move(cells));
          continue;
        }
        in = in || cells.front() == result.front().front().text;
        if (in) drawn.push_back(std::move(cells));
      }
      std::vector<WantRow> pageNumbers;
      for (std::size_t p = 1; p <= pages->Pages.size(); ++p)
        pageNumbers.push_back({T(std::to_string(p)), T("/"), T(std::to_string(pages->Pages.size()))});
      ExpectRows(footers, pageNumbers, "page footers");
      std::vector<WantRow> shown;
      for (const WantRow& r : body)
        if (!r.front().text.empty() || r.front().tol >= 0) shown.push_back(r);
      for (WantRow& r : shown)
        for (Want& c : r)
          if (c.tol < 0) c.text = Trimmed(c.text);
      shown.push_back({T("一行目")});
      shown.push_back({T("二行目")});
      ExpectRows(drawn, shown, "report pages");
    }
  }

  static constexpr const char* kCsvRows =
      "import csv, json, sys\n"
      "with open(sys.argv[1], encoding='cp932', newline='') as f:\n"
      "    for row in csv.reader(f):\n"
      "        print(json.dumps(row))\n";

  std::string title_, name_;
};

// The material and torsion rows: the inputs as typed, then the torsion
// results (none by the line integral).
std::vector<WantRow> MaterialRows(const Units& u, Want tau, Want twist, Want radius) {
  return {{T("材質"), T("任意")},
          {T("横弾性係数(" + u.Stress() + ")"), T(kShear)},
          {T("ねじりモーメント(" + u.Moment() + ")"), T(kTorque)},
          {T("ねじり角算出用長さ(mm)"), T(kLength)},
          {T("最大せん断応力τmax(" + u.Stress() + ")"), std::move(tau)},
          {T(std::string("ねじり角(L=") + kLength + ")(ﾟ)"), std::move(twist)},
          {T("回転半径 ｒ (mm)"), std::move(radius)}};
}

// The rows of the properties in the standard and in the JIS layout, the
// principal rows after them, from the values in mm; the second moduli only
// where they differ from the first. tol: the tolerance of each row by its
// panel row (the shown digits unless given).
struct PanelValues {
  double cx, cy, area, ix, iy, zy, zz, zy2, zz2, j, zt, shearY, shearZ, iu, iv, angle;
  bool secondModuli;
  std::map<int, double> tol;
};
Expected ExpectedOf(const PanelValues& v, const Units& u) {
  const double f = u.Factor();
  const std::string L = "(" + u.L() + ")", S = "(" + u.L() + "2)", I = "(" + u.L() + "4)", Z = "(" + u.L() + "3)";
  auto n = [&v](int row, double value) { return N(value, v.tol.contains(row) ? v.tol.at(row) : kShown); };
  Expected e;
  e.properties = {{T("図心座標 Ｘ" + L), n(0, v.cx / f)},
                  {T("図心座標 Ｙ" + L), n(1, v.cy / f)},
                  {T("断面積 Ａ" + S), n(2, v.area / (f * f))},
                  {T("断面２次ﾓｰﾒﾝﾄ IyB" + I), n(3, v.ix / std::pow(f, 4))},
                  {T("断面２次ﾓｰﾒﾝﾄ IzB" + I), n(4, v.iy / std::pow(f, 4))},
                  {T("断面２次半径 iyB" + L), n(5, std::sqrt(v.ix / v.area) / f)},
                  {T("断面２次半径 izB" + L), n(6, std::sqrt(v.iy / v.area) / f)},
                  {T("断面係数 ZyB" + Z), n(7, v.zy / std::pow(f, 3))},
                  {T("断面係数 ZzB" + Z), n(8, v.zz / std::pow(f, 3))}};
  // The JIS names: the area first, the panel's y and z the JIS x and y.
  e.jis = {{T("断面積 ａ" + S), n(2, v.area / (f * f))},
           {T("重心位置 Ｃx" + L), n(1, v.cy / f)},
           {T("重心位置 Ｃy" + L), n(0, v.cx / f)},
           {T("断面２次ﾓｰﾒﾝﾄ Ｉx" + I), n(3, v.ix / std::pow(f, 4))},
           {T("断面２次ﾓｰﾒﾝﾄ Ｉy" + I), n(4, v.iy / std::pow(f, 4))},
           {T("断面２次半径 ｉx" + L), n(5, std::sqrt(v.ix / v.area) / f)},
           {T("断面２次半径 ｉy" + L), n(6, std::sqrt(v.iy / v.area) / f)},
           {T("断面係数 Ｚx" + Z), n(7, v.zy / std::pow(f, 3))},
           {T("断面係数 Ｚy" + Z), n(8, v.zz / std::pow(f, 3))}};
  if (v.secondModuli) {
    e.properties.push_back({T("断面係数 ZyB’" + Z), n(9, v.zy2 / std::pow(f, 3))});
    e.properties.push_back({T("断面係数 ZzB’" + Z), n(10, v.zz2 / std::pow(f, 3))});
    e.jis.push_back({T("断面係数 Ｚx'" + Z), n(9, v.zy2 / std::pow(f, 3))});
    e.jis.push_back({T("断面係数 Ｚy'" + Z), n(10, v.zz2 / std::pow(f, 3))});
  }
  const std::vector<WantRow> rest{{T("有効断面２次極ﾓｰﾒﾝﾄ IxB’" + I), n(11, v.j / std::pow(f, 4))},
                                  {T("有効極断面係数 ZxB’" + Z), n(12, v.zt / std::pow(f, 3))},
                                  {T("Ｙ方向せん断有効断面積" + S), n(16, v.shearY / (f * f))},
                                  {T("Ｚ方向せん断有効断面積" + S), n(17, v.shearZ / (f * f))}};
  e.properties.insert(e.properties.end(), rest.begin(), rest.end());
  e.jis.push_back({T("有効断面２次極ﾓｰﾒﾝﾄ Ｉp'" + I), n(11, v.j / std::pow(f, 4))});
  e.jis.push_back({T("有効極断面係数 Ｚp'" + Z), n(12, v.zt / std::pow(f, 3))});
  e.jis.push_back({T("Ｘ方向せん断有効断面積" + S), n(16, v.shearY / (f * f))});
  e.jis.push_back({T("Ｙ方向せん断有効断面積" + S), n(17, v.shearZ / (f * f))});
  // The angle's text has two decimals.
  e.principal = {{T("最大断面２次半径iuB" + L), n(18, v.iu / f)},
                 {T("最小断面２次半径ivB" + L), n(18, v.iv / f)},
                 {T("主軸の傾き（°）"), v.angle == 0 ? N(0, 0) : N(v.angle, 0.006 / std::abs(v.angle))}};
  e.properties.insert(e.properties.end(), e.principal.begin(), e.principal.end());
  e.reportPrincipal = v.angle != 0;
  return e;
}

// The unequal angle L-90×150×12 without fillets, by the line integral, in
// every length unit with and without the exponent form.
TEST_F(VesnorOutputCellsTest, AnAngleByTheLineIntegral) {
  const double b = 90, h = 150, t = 12;
  const Props p = PropsOf({{0, 0, b, t}, {0, t, t, h}});
  const double ix = p.ixx, iy = p.iyy;
  PanelValues v{};
  v.cx = p.cx, v.cy = p.cy, v.area = p.area, v.ix = ix, v.iy = iy;
  // Moduli to the farther edge, then the nearer.
  v.zy = ix / std::max(p.yMax - p.cy, p.cy - p.yMin), v.zy2 = ix / std::min(p.yMax - p.cy, p.cy - p.yMin);
  v.zz = iy / std::max(p.xMax - p.cx, p.cx - p.xMin), v.zz2 = iy / std::min(p.xMax - p.cx, p.cx - p.xMin);
  v.secondModuli = true;
  // The equivalent rectangle of the mean depth (area over width) and the
  // mean width (area over depth), scaled by the area's share of it.
  const double meanH = p.area / b, meanB = p.area / h;
  const double ra = std::max(meanH, meanB), rb = std::min(meanH, meanB), k = p.area / (ra * rb);
  v.j = rb * rb * rb * ra * (1.0 / 3 - 0.21 * rb / ra * (1 - std::pow(rb / ra, 4) / 12)) * k;
  v.zt = rb * rb * ra / (1.8 * rb / ra + 3) * k;
  // Shear areas: the plates along the shear, the leg of the width b for the
  // horizontal (Y) and the leg of the depth h for the vertical (Z); the
  // sums of thin strips come within a strip of them.
  v.shearY = b * t, v.shearZ = h * t;
  v.tol = {{16, 5e-3}, {17, 5e-3}};
  // The principal axes: the second moment about the axis at phi is
  // (ix + iy) / 2 + (ix - iy) / 2 cos 2phi - ixy sin 2phi.
  const double mean = (ix + iy) / 2, radius = std::hypot((ix - iy) / 2, p.ixy);
  v.iu = std::sqrt((mean + radius) / p.area), v.iv = std::sqrt((mean - radius) / p.area);
  v.angle = std::atan(-p.ixy / ((ix - iy) / 2)) / 2 * 180 / std::numbers::pi;
  ASSERT_GT(std::abs(v.angle), 1);
  for (const int length : {0, 1, 2}) {
    for (const bool exponent : {false, true}) {
      const Units u{0, length, exponent};
      SCOPED_TRACE(u.Name());
      Load("angle.ZC12", Polygon({{0, 0}, {b, 0}, {b, t}, {t, t}, {t, h}, {0, h}}), "不等辺山形", u);
      Calculate(false);
      Expected e = ExpectedOf(v, u);
      // The line integral gives no torsion results of its own.
      e.material = MaterialRows(u, T(""), T(""), T(""));
      ExpectEveryOutput(e);
    }
  }
}

// The rectangle 60 wide and 150 deep, by the finite elements, in both unit
// systems.
TEST_F(VesnorOutputCellsTest, ARectangleByTheFiniteElements) {
  const double b = 60, h = 150;
  PanelValues v{};
  v.cx = b / 2, v.cy = h / 2, v.area = b * h, v.ix = b * h * h * h / 12, v.iy = h * b * b * b / 12;
  v.zy = v.ix / (h / 2), v.zz = v.iy / (b / 2);
  v.secondModuli = false;
  v.iu = std::sqrt(v.ix / v.area), v.iv = std::sqrt(v.iy / v.area), v.angle = 0;
  // Saint-Venant's torsion of the rectangle, the short side b: the torsion
  // constant, the largest stress at the middle of the long sides, and the
  // twist over the length, in whatever force unit the torque is typed.
  double sumJ = 0, sumTau = 0;
  for (int n = 1; n < 200; n += 2) {
    sumJ += std::tanh(n * std::numbers::pi * h / (2 * b)) / std::pow(n, 5);
    sumTau += 1 / (n * n * std::cosh(n * std::numbers::pi * h / (2 * b)));
  }
  const double torque = std::atof(kTorque), length = std::atof(kLength), g = std::atof(kShear);
  v.j = h * b * b * b / 3 * (1 - 192 / std::pow(std::numbers::pi, 5) * b / h * sumJ);
  const double tauMax = torque * b / v.j * (1 - 8 / (std::numbers::pi * std::numbers::pi) * sumTau);
  const double twist = torque * length / (g * v.j) * 180 / std::numbers::pi;
  // The modulus is the torque over a high percentile of the nodal
  // stresses: at most 15 % above T / tauMax.
  v.zt = torque / tauMax * 1.075;
  v.shearY = v.shearZ = v.area;
  // The elements' torsion constant within 0.1 %; the shear strips within a
  // strip.
  v.tol = {{11, 1e-3}, {12, 0.075}, {16, 5e-3}, {17, 5e-3}};
  for (const int system : {0, 1}) {
    const Units u{system, 0, false};
    SCOPED_TRACE(u.Name());
    Load("rect.ZC12", Polygon({{0, 0}, {b, 0}, {b, h}, {0, h}}), "長方形", u);
    Calculate(true);
    Expected e = ExpectedOf(v, u);
    // The largest nodal stress within 3 %, the twist within 0.1 %.
    e.material = MaterialRows(u, N(tauMax, 0.03), N(twist, 1e-3), N(std::sqrt((b * b + h * h) / 12), kShown));
    ExpectEveryOutput(e);
  }
}

}  // namespace
}  // namespace section
