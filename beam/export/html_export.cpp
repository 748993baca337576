#include "beam/export/html_export.h"

#include <algorithm>
#include <optional>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/html/html_files.h"

namespace beam {
namespace {

using Cells = std::vector<std::string>;

class BeamHtml {
 public:
  BeamHtml(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl)
      : m_(m), v_(v), tpl_(tpl) {}

  // A section's marker: nothing while the section is left out, else its
  // heading (unless that is left out) and its tables.
  html::HtmlMarker Section(std::string_view marker, int section, int heading, void (BeamHtml::*write)(html::HtmlPage&)) {
    return {marker, [this, section, heading, write](html::HtmlPage& page) {
              if (tpl_.NotOutPut[static_cast<std::size_t>(section)] != 0) return;
              page.Heading(tpl_.NotOutKomoku[static_cast<std::size_t>(heading)] == 0,
                           tpl_.Komoku[static_cast<std::size_t>(heading)]);
              (this->*write)(page);
            }};
  }

  void General(html::HtmlPage& p) {
    p.OpenTable();
    p.Row({"総節点数", "質量(kg)", "材質グループ", "材質グループコメント"});
    p.Row({basic::Str(static_cast<std::int32_t>(m_.Results.RowCount)), v_.TotalMassLabel, v_.GroupName,
           v_.GroupComment});
    p.CloseTable();
  }

  void Nodes(html::HtmlPage& p) {
    p.OpenTable();
    p.Row({"節点No", "Ｘ座標" + v_.Units.Length, "支持の種類", "ばね定数" + v_.Units.PerLength, "質量" + v_.Mass,
           "注目フラグ", "材料番号"});
    for (int i = 1; i <= m_.Nodes.Count && static_cast<std::size_t>(i) <= v_.NodeGrid.size(); ++i) {
      const auto& g = v_.NodeGrid[static_cast<std::size_t>(i - 1)];
      Cells row(g.begin(), g.end());
      if (i < m_.Nodes.Count && static_cast<std::size_t>(i) <= v_.ElemMaterial.size()) {
        row.push_back(v_.ElemMaterial[static_cast<std::size_t>(i - 1)]);
      }
      p.Row(row);
    }
    p.CloseTable();
  }

  void Materials(html::HtmlPage& p) {
    const StrengthBasis basis = StrengthBasisOf(v_);
    const auto sig = [&](double x) { return format::FormatSigDigits(x, v_.SigDigits, v_.ExpSwitch); };
    const bool oneLine = tpl_.OutMat != 0;
    p.OpenTable();
    if (oneLine) {
      p.Row({"材料No", "材料名称", "材質記号", "断面名称", "サイズ", "向き"});
    } else {
      p.Row({"材料No", "材料名称", "材質", "縦弾性係数" + v_.Units.Modulus, "密度(g/cm3)", "付加質量(kg/m)",
             "曲げ" + basis.Caption + v_.Units.Modulus, "せん断" + basis.Caption + v_.Units.Modulus, "断面名称",
             "サイズ", "向き", "断面積A" + v_.Sections.Area, "せん断有効断面積As" + v_.Sections.Area,
             "断面２次ﾓｰﾒﾝﾄ" + v_.Sections.SecondMoment, "断面係数" + v_.Sections.Modulus});
    }
    for (int i = 1; i <= kMaxMaterials; ++i) {
      const BeamMaterial& mat = m_.Materials.Rec[i];
      if (mat.SectionName.empty()) continue;
      const std::string no = basic::CStr(static_cast<std::int32_t>(i));
      if (oneLine) {
        p.Row({no, mat.Name, GradeSymbol(mat.Grade), mat.SectionName, mat.Size, mat.Orientation});
        continue;
      }
      p.Row({no, mat.Name, mat.Grade, sig(mat.E), basic::CStr(mat.Density), basic::CStr(mat.AddedMass),
             sig(basis.Factor * mat.BendingStrength), sig(basis.Factor * mat.ShearStrength), mat.SectionName, mat.Size,
             mat.Orientation, sig(mat.A * v_.AreaFactor), sig(mat.As * v_.AreaFactor),
             sig(mat.I * v_.SecondMomentFactor), sig(mat.Z * v_.ModulusFactor)});
    }
    p.CloseTable();
  }

  void Pattern(html::HtmlPage& p) {
    p.OpenTable();
    p.Row({"荷重PNo", "荷重パターン名称", "コメント１", "コメント２", "コメント３", "重力加速度(G)", "安全率算出区分"});
    p.Row({basic::CStr(static_cast<std::int32_t>(v_.Pattern)), m_.Patterns.Rec[v_.Pattern].Name, v_.Comments[0],
           v_.Comments[1], v_.Comments[2], v_.GVText, v_.ShortTerm ? "短期" : "長期"});
    p.CloseTable();
    p.OpenTable();
    p.Row({"節点No", "集中荷重" + v_.Units.Force, "モーメント荷重" + v_.Units.Moment});
    for (int n = 1; n <= m_.Nodes.Count && static_cast<std::size_t>(n) <= v_.LoadGrid.size(); ++n) {
      if (m_.LoadWork.P[n] == 0 && m_.LoadWork.M[n] == 0) continue;
      const auto& g = v_.LoadGrid[static_cast<std::size_t>(n - 1)];
      p.Row({basic::CStr(static_cast<std::int32_t>(n)), g[0], g[1]});
    }
    p.CloseTable();
    p.OpenTable();
    p.Row({"設定No", "始点節点", "終点節点", "始点側分布荷重" + v_.Units.PerLength, "終点側分布荷重" + v_.Units.PerLength});
    for (int d = 1; d <= m_.LoadWork.TrapCount && static_cast<std::size_t>(d) <= v_.TrapGrid.size(); ++d) {
      const BeamTrapLoad& l = m_.LoadWork.Trap[d];
      const auto& g = v_.TrapGrid[static_cast<std::size_t>(d - 1)];
      p.Row({basic::CStr(static_cast<std::int32_t>(d)), basic::CStr(static_cast<std::int32_t>(l.StartNode)),
             basic::CStr(static_cast<std::int32_t>(l.EndNode)), g[0], g[1]});
    }
    p.CloseTable();
  }

  void MoveNodes(html::HtmlPage& p) {
    if (m_.MoveNodes.Count < 1) return;
    p.OpenTable();
    p.Row({"可動節点No", "基準点", "基準点Ｘ座標" + v_.Units.Length, "基準点からの距離" + v_.Units.Length,
           "Ｘ座標" + v_.Units.Length, "支持の種類", "ばね定数" + v_.Units.PerLength, "集中荷重" + v_.Units.Force,
           "ﾓｰﾒﾝﾄ荷重" + v_.Units.Moment, "質量" + v_.Mass});
    for (int j = 1; j <= m_.MoveNodes.Count && static_cast<std::size_t>(j) <= v_.MoveGrid.size(); ++j) {
      const auto& g = v_.MoveGrid[static_cast<std::size_t>(j - 1)];
      const int base = m_.MoveNodes.Rec[j].BaseNo;
      const std::string baseX = base >= 1 && base <= kBasePoints ? v_.BaseXTexts[static_cast<std::size_t>(base - 1)] : "";
      p.Row({g[0], g[1], baseX, g[2], g[3], g[4], g[5], g[6], g[7], g[8]});
    }
    p.CloseTable();
  }

  void Maxima(html::HtmlPage& p) {
    p.OpenTable();
    p.Row({"最大たわみ" + v_.Units.Deflection, v_.YMax, "発生位置" + v_.Units.Length, v_.YMaxPos,
           "最大曲げモーメント" + v_.Units.Moment, v_.MMax, "発生位置" + v_.Units.Length, v_.MMaxPos});
    p.Row({"最大曲げ応力" + v_.Stress2, v_.MOMax, "発生位置" + v_.Units.Length, v_.MOMaxPos, "最小曲げ応力安全率",
           v_.MSafeMin, "発生位置" + v_.Units.Length, v_.MSafeMinPos});
    p.CloseTable();
  }

  void Results(html::HtmlPage& p) {
    const bool safety = tpl_.NotOutPut[8] == 0;
    p.OpenTable();
    Cells caption{"節点No", "節点条件", "Ｘ座標" + v_.Units.Length, "たわみ" + v_.Units.Deflection,
                  "たわみ角" + v_.Units.Angle, "支持点反力" + v_.Units.Force, "曲げﾓｰﾒﾝﾄＭ" + v_.Units.Moment,
                  "曲げ応力σ" + v_.Units.Stress, "σ安全率", "せん断力Ｆ" + v_.Units.Force,
                  "せん断応力τ" + v_.Units.Stress, "τ安全率"};
    if (!safety) {
      caption.erase(caption.begin() + 11);
      caption.erase(caption.begin() + 8);
    }
    p.Row(caption);
    const int count = std::min<int>(m_.Results.RowCount, static_cast<int>(v_.Results.Cells.size()) - 1);
    for (int r = 1; r <= count; ++r) {
      const ResultGridRow& g = v_.Results.Cells[static_cast<std::size_t>(r)];
      const ResultRowMarks rm = MarksOfRow(g, v_.Results.Maxima, tpl_);
      if (!rm.Shown) continue;
      p.OpenRow();
      for (int c = 0; c < kResultGridColumns; ++c) {
        if (!safety && (c == 8 || c == 11)) continue;
        const int q = c == 5 ? 0 : c == 7 ? 1 : c == 10 ? 2 : -1;
        // The mark is the template's text itself, directly behind the value.
        std::string mark = q >= 0 ? rm.Marks[static_cast<std::size_t>(q)] : std::string();
        if (mark.size() >= 2) mark = mark.substr(1, mark.size() - 2);
        p.Cell(g[static_cast<std::size_t>(c)], mark);
      }
      p.CloseRow();
    }
    p.CloseTable();
  }

  void Remarks(html::HtmlPage& p) {
    if (tpl_.NotOutPut[10] == 0) {
      p.OpenTable();
      p.Row({"計算精度", v_.AccuracyName + "(" + basic::CStr(static_cast<std::int32_t>(v_.Divisions)) + ")",
             "せん断応力算出条件", v_.ShearAreaOption ? "方向別せん断有効断面を使用" : "全断面を使用"});
      p.CloseTable();
    }
    if (tpl_.NotOutPut[11] == 0 && !v_.Comment.empty()) {
      p.OpenTable();
      p.OpenRow();
      p.CellHtml(html::HtmlCommentText(v_.Comment));
      p.CloseRow();
      p.CloseTable();
    }
  }

 private:
  const BeamModel& m_;
  const BeamOutputView& v_;
  const BeamOutTemplate& tpl_;
};

}  // namespace

std::variant<BeamHtmlTemplates, BeamHtmlRefusal> ReadBeamHtmlTemplates(const std::vector<std::string>& folders) {
  std::optional<std::vector<std::string>> page = html::ReadFirstTemplate(folders, kBeamHtmlTemplate);
  if (!page) return BeamHtmlRefusal{"HTML設定ファイルが見つかりません．"};
  const std::optional<std::vector<std::string>> table = html::ReadFirstTemplate(folders, kBeamHtmlTableFile);
  if (!table) return BeamHtmlRefusal{"HTML表設定ファイルが見つかりません．"};
  std::optional<html::HtmlTableParts> parts = html::ReadHtmlTableParts(*table);
  if (!parts) return BeamHtmlRefusal{"HTML表設定ファイルに異常（行数が６行以外）があります。"};
  return BeamHtmlTemplates{std::move(*page), std::move(*parts)};
}

std::vector<std::string> BeamHtmlPage(const BeamModel& model, const BeamOutputView& view, const BeamOutTemplate& tpl,
                                      const BeamHtmlTemplates& templates, const std::string& imageName) {
  BeamHtml b(model, view, tpl);
  std::vector<html::HtmlMarker> markers{
      {"ファイル名＋日付",
       [&view](html::HtmlPage& p) {
         if (!view.HeaderLine.empty()) p.Text(view.HeaderLine);
       }},
      {"計算タイトル",
       [&view](html::HtmlPage& p) {
         if (!view.Title.empty()) p.Text(view.Title);
       }},
      {"画像ファイル名", [&imageName](html::HtmlPage& p) { p.Raw("<IMG SRC=\"" + html::HtmlEscape(imageName) + "\">"); }},
      b.Section("TABLE_基本データ", 1, 1, &BeamHtml::General),
      b.Section("TABLE_節点データ", 2, 2, &BeamHtml::Nodes),
      b.Section("TABLE_材料データ", 3, 3, &BeamHtml::Materials),
      b.Section("TABLE_荷重パターンデータ", 4, 4, &BeamHtml::Pattern),
      b.Section("TABLE_可動節点データ", 5, 5, &BeamHtml::MoveNodes),
      b.Section("TABLE_各種最大値データ", 6, 6, &BeamHtml::Maxima),
      b.Section("TABLE_たわみ・モーメント・応力値データ", 7, 7, &BeamHtml::Results),
      b.Section("TABLE_備考", 9, 8, &BeamHtml::Remarks),
  };
  html::HtmlPage page(templates.Parts);
  html::ExpandHtmlTemplate(templates.Page, markers, page);
  return page.TakeLines();
}

}  // namespace beam
