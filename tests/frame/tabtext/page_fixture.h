/*
 * Pairs a calculated document with the page rows expected from it, so a change to the records set
 * in SetUp has to be carried through the constants. SetUp builds and calculates the model, then
 * writes the template cells through Set, which brings the session's settings into line after each
 * one. It chooses neither a member nor a plane: a test calls FillMemberDetail or SelectFramePlane
 * before it compares those two pages. The constants omit the title line and the headings, which
 * the tests add or strip.
 */
#pragma once
// The portal frame calculated in kN and m with its result pages filled as
// the window fills them, its output template with every part written and
// every heading shown (heading g reads "見出しg"), and the lines its
// detail, per-material, quantity and frame-plane pages hold in their
// complete variant, cell by cell as the pages show them (after the title
// line). The values are those the portal's statics give (member 1: My -90
// to -60 kN·m, σ = M/Z = 180000 kN/m2, Qz 10 kN, N 20 kN; node 2 moves
// 21.75 mm, node 6 55.94 mm; the column base reacts with Fx -10, Fz 20,
// My -90 and the spring with Fz 30). Shared by the tab-separated texts and
// the CSV files of these pages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/document/out_template.h"
#include "frame/report/layout/report_layout.h"
#include "frame/results/detail_grids.h"
#include "tests/frame/report/report_doc_fixture.h"
#include "tests/support/temp_folder.h"

namespace frame::pagetest {

using Lines = std::vector<std::string>;

// Member 1 at its start, its middle [7] and its end. The sign of a stress picks the strength for
// its safety factor: negative takes the tension or bending value, positive the compression value.
// At node 1, -180000 + 2778 = -177222 shows as -177200 with 235000 / 177222 = 1.326, and 180000 +
// 2778 = 182778 shows as 182800 with 210000 / 182778 = 1.149. A zero stress shows ***** as its
// factor. Torsion fills the first row and axial force the first two, so the remaining cells are
// blank but keep their tabs.
inline const Lines kMemberDetail{
    "表示要素番号\t1\t始点節点No\t1\t終点節点No\t2\t材料No\t1\t部材回転角(反転無し)\t 0",
    "節点\tＸ座標(m)\tＹ座標(m)\tＺ座標(m)",
    "1\t 0\t 0\t 0.0",
    "[7]\t 0\t 0\t 1.5",
    "2\t 0\t 0\t 3.0",
    "節点\t総変位δ(mm)\t変位δx(mm)\t変位δy(mm)\t変位δz(mm)\t変位角θx(deg)\t変位角θy(deg)\t変位角θz(deg)",
    "1\t  0.0\t  0.0\t 0\t 0.0\t 0\t 0.128916\t 0",
    "[7]\t  7.359404\t  7.359375\t 0\t-0.020833\t 0\t 0.424347\t 0",
    "2\t 21.75004\t 21.75\t 0\t-0.041667\t 0\t 0.666063\t 0",
    "節点No\t曲げﾓｰﾒﾝﾄＭyB(kN･m)\t曲げ応力σyB(kN/m2)\tσyB安全率\t曲げﾓｰﾒﾝﾄＭzB(kN･m)\t曲げ応力σzB(kN/m2)\tσzB安全率",
    "1\t-90\t-180000\t 1.306\t 0\t 0\t*****",
    "[7]\t-75\t-150000\t 1.567\t 0\t 0\t*****",
    "2\t-60\t-120000\t 1.958\t 0\t 0\t*****",
    "節点No\tねじりﾓｰﾒﾝﾄＭxB(kN･m)\tねじり応力τxB(kN/m2)\tτxB安全率\t軸力ＦxB(kN)\t軸応力σxB(kN/m2)\tσxB安全率",
    "1\t 0\t 0\t*****\t 20\t 2778\t 75.6",
    "[7]\t\t\t\t 20\t 2778\t 75.6",
    "2\t\t\t\t\t\t",
    "節点No\tせん断力ＦyB(kN)\tせん断応力τyB(kN/m2)\tτyB安全率\tせん断力ＦzB(kN)\tせん断応力τzB(kN/m2)\tτzB安全率",
    "1\t 0\t 0\t*****\t 10\t 1389\t 97.2",
    "[7]\t 0\t 0\t*****\t 10\t 1389\t 97.2",
    "2\t 0\t 0\t*****\t 10\t 1389\t 97.2",
    "節点No\t合成引張り応力σsC(kN/m2)\tσsC安全率\t合成圧縮応力σcC(kN/m2)\tσcC安全率\t合成せん断応力τC(kN/m2)\tτC安全率",
    "1\t-177200\t 1.326\t 182800\t 1.149\t 1389\t 97.2",
    "[7]\t-147200\t 1.596\t 152800\t 1.375\t 1389\t 97.2",
    "2\t-117200\t 2.005\t 122800\t 1.71\t 1389\t 97.2",
    "計算精度\t標準(2)\tせん断応力算出条件\t全断面を使用",
    "コメント\t試験",
};

// Members 1 and 4, the two of material 1, with their middle points. Padding is part of the
// expected text: 1.306 has four spaces before it here and one on the member page. Extremes that
// are zero, such as the shear force in Y, leave both value and member number blank. The buckling
// factor divides the buckling load by the axial force, 1801 / 20 giving 90.03 for member 1 from
// the unrounded load, and stands in the first row of each member.
inline const Lines kMaterialPage{
    "表示要素番号\t 1\t材質グループ\t鉄骨\tグループコメント\t鋼材の材質",
    "材料No\t材料名称\t材質\t縦弾性係数(kN/m2)\tポアソン比\t密度(g/cm3)\t付加質量(kg/m)\t引張り長期許容応力度(kN/m2)\t圧縮長期許容応力度(kN/m2)\t曲げ長期許容応力度(kN/m2)\tせん断長期許容応力度(kN/m2)\tねじり長期許容応力度(kN/m2)\t断面名称\tサイズ\t断面積(mm2)\tAy(mm2)\tAz(mm2)\tIyB(mm4)\tIzB(mm4)\tIxB'(mm4)\tZyB(mm3)\tZzB(mm3)\tZxB'(mm3)\tｉｅ(mm)\tトラス部材の設定",
    "1\t柱\tSS400\t 200000000\t 0.3\t 7.85\t 0\t 235000\t 210000\t 235000\t 135000\t 120000\tH-200x100\t200x100x5.5x8\t 7200\t 7200\t 7200\t 120000000\t 40000000\t 2000000\t 500000\t 200000\t 1000000\t 60\t無し",
    "荷重PNo\t荷重パターン名称\t加速度ＧＸ(G)\t加速度ＧＹ(G)\t加速度ＧＺ(G)\t傾斜要素対象長さ(分布荷重)",
    "1\t鉛直\t0\t0\t-1\t基準軸投影長",
    "Ｙ軸最大曲げﾓｰﾒﾝﾄ(kN･m)\t 90\t発生要素No\t1\tＹ軸最大せん断力(kN)\t\t発生要素No\t",
    "Ｙ軸最大曲げ応力(kN/m2)\t 180000\t発生要素No\t1\tＹ軸最大せん断応力(kN/m2)\t\t発生要素No\t",
    "Ｙ軸最小曲げ応力安全率\t 1.306\t発生要素No\t1\tＹ軸最小せん断応力安全率\t\t発生要素No\t",
    "Ｚ軸最大曲げﾓｰﾒﾝﾄ(kN･m)\t\t発生要素No\t\tＺ軸最大せん断力(kN)\t 10\t発生要素No\t1",
    "Ｚ軸最大曲げ応力(kN/m2)\t\t発生要素No\t\tＺ軸最大せん断応力(kN/m2)\t 1389\t発生要素No\t1",
    "Ｚ軸最小曲げ応力安全率\t\t発生要素No\t\tＺ軸最小せん断応力安全率\t 97.2\t発生要素No\t1",
    "要素No\t節点No\t材料No\t曲げﾓｰﾒﾝﾄＭyB(kN･m)\t曲げ応力σyB(kN/m2)\tσyB安全率\t曲げﾓｰﾒﾝﾄＭzB(kN･m)\t曲げ応力σzB(kN/m2)\tσzB安全率",
    "1\t1\t1\t-90\t-180000\t    1.306\t 0\t 0\t*****",
    "1\t[7]\t1\t-75\t-150000\t    1.567\t 0\t 0\t*****",
    "1\t2\t1\t-60\t-120000\t    1.958\t 0\t 0\t*****",
    "4\t6\t1\t  0\t      0\t*****\t 0\t 0\t*****",
    "4\t[10]\t1\t  0\t      0\t*****\t 0\t 0\t*****",
    "4\t5\t1\t  0\t      0\t*****\t 0\t 0\t*****",
    "要素No\t節点No\t材料No\tねじりﾓｰﾒﾝﾄＭxB(kN･m)\tねじり応力τxB(kN/m2)\tτxB安全率",
    "1\t1 > 2\t1\t 0\t 0\t*****",
    "4\t6 > 5\t1\t 0\t 0\t*****",
    "要素No\t節点No\t材料No\tせん断力ＦyB(kN)\tせん断応力τyB(kN/m2)\tτyB安全率\tせん断力ＦzB(kN)\tせん断応力τzB(kN/m2)\tτzB安全率",
    "1\t1\t1\t 0\t 0\t*****\t 10\t 1389\t   97.2",
    "1\t[7]\t1\t 0\t 0\t*****\t 10\t 1389\t   97.2",
    "1\t2\t1\t 0\t 0\t*****\t 10\t 1389\t   97.2",
    "4\t6\t1\t 0\t 0\t*****\t  0\t    0\t*****",
    "4\t[10]\t1\t 0\t 0\t*****\t  0\t    0\t*****",
    "4\t5\t1\t 0\t 0\t*****\t  0\t    0\t*****",
    "要素No\t節点No\t材料No\t軸力ＦxB(kN)\t軸応力σxB(kN/m2)\tσxB安全率\t要素全長(m)\t座屈荷重Ｆcr(kN)\t座屈安全率",
    "1\t1\t1\t 20\t 2778\t 75.6\t 3\t 1801\t 90.03",
    "1\t[7]\t1\t 20\t 2778\t 75.6\t\t\t",
    "1\t2\t1\t\t\t\t\t\t",
    "4\t6\t1\t 30\t 4167\t 50.4\t 3\t 1801\t 60.02",
    "4\t[10]\t1\t 30\t 4167\t 50.4\t\t\t",
    "4\t5\t1\t\t\t\t\t\t",
    "要素No\t節点No\t材料No\t合成引張り応力σsC(kN/m2)\tσsC安全率\t合成圧縮応力σcC(kN/m2)\tσcC安全率\t合成せん断応力τC(kN/m2)\tτC安全率",
    "1\t1\t1\t-177200\t  1.326\t 182800\t  1.149\t 1389\t   97.2",
    "1\t[7]\t1\t-147200\t  1.596\t 152800\t  1.375\t 1389\t   97.2",
    "1\t2\t1\t-117200\t  2.005\t 122800\t  1.71\t 1389\t   97.2",
    "4\t6\t1\t   4167\t 50.4\t   4167\t 50.4\t    0\t*****",
    "4\t[10]\t1\t   4167\t 50.4\t   4167\t 50.4\t    0\t*****",
    "4\t5\t1\t   4167\t 50.4\t   4167\t 50.4\t    0\t*****",
    "計算精度\t標準(2)\tせん断応力算出条件\t全断面を使用",
    "コメント\t試験",
};

inline const Lines kQuantityPage{
    "材料番号\t材料名称\t記号\t材質\t断面名称\tサイズ\t長さ(m)\t数量\t質量(kg)",
    "1\t柱\t\tSS400\tH-200x100\t200x100x5.5x8\t 3\t2\t 339.1",
    "小計\t〃\t\t\t\t\t 6\t[2]\t 339.1",
    "2\t梁\t\t\tH-150x75\t\t 4\t1\t 175.8",
    "〃\t〃\t〃\t〃\t〃\t〃\t 3\t1\t 131.9",
    "小計\t〃\t\t\t\t\t 7\t[2]\t 307.7",
    "コメント\t試験",
};

// All four members at their end nodes, without middle points. Nodes 3 and 4 move together but turn
// differently, because their joint leaves the Y rotation free. Unlike the member page, the
// complete text here includes the equivalent-stress blocks. With no torsion the equivalent bending
// equals the plain bending and the equivalent torsion its magnitude: 90 kN·m over 1000000 mm3 is
// 90000 kN/m2, and 120000 / 90000 = 1.333.
inline const Lines kPlanePage{
    "基準節点番号=1\t通り面=X-Z面",
    "節点No\t総変位δ(mm)\t変位δx(mm)\t変位δy(mm)\t変位δz(mm)\t変位角θx(deg)\t変位角θy(deg)\t変位角θz(deg)",
    "1\t  0.0\t  0.0\t 0\t  0.0\t 0\t 0.1289\t 0",
    "2\t 21.75\t 21.75\t 0\t -0.0417\t 0\t 0.6661\t 0",
    "3\t 51.04\t 21.78\t 0\t-46.17\t 0\t 0.9884\t 0",
    "4\t 51.04\t 21.78\t 0\t-46.17\t 0\t-0.6518\t 0",
    "5\t 21.82\t 21.81\t 0\t -0.6625\t 0\t-0.6518\t 0",
    "6\t 55.94\t 55.94\t 0\t -0.6\t 0\t-0.6518\t 0",
    "節点No\t水平反力Ｆ(kN)\t反力Ｆx(kN)\t反力Ｆy(kN)\t反力Ｆz(kN)\t反ﾓｰﾒﾝﾄＭx(kN･m)\t反ﾓｰﾒﾝﾄＭy(kN･m)\t反ﾓｰﾒﾝﾄＭz(kN･m)",
    "1\t 10\t-10\t 0\t 20\t 0\t-90\t 0",
    "6\t  0\t  0\t 0\t 30\t 0\t  0\t 0",
    "節点No1\t節点No2\t接合条件\t総伝達力ＴrＦ(kN)\tＴrＦx(kN)\tＴrＦy(kN)\tＴrＦz(kN)\t総伝達ﾓｰﾒﾝﾄＴrＭ(kN･m)\tＴrＭx(kN･m)\tＴrＭy(kN･m)\tＴrＭz(kN･m)",
    "3\t4\t全拘束:Ｙ回転\t 10\t 10\t 0\t 0\t 0\t 0\t 0\t 0",
    "要素No\t節点No\t材料No\t曲げﾓｰﾒﾝﾄＭyB(kN･m)\t曲げ応力σyB(kN/m2)\tσyB安全率\t曲げﾓｰﾒﾝﾄＭzB(kN･m)\t曲げ応力σzB(kN/m2)\tσzB安全率",
    "1\t1\t1\t-90\t-180000\t    1.306\t 0\t 0\t*****",
    "1\t2\t1\t-60\t-120000\t    1.958\t 0\t 0\t*****",
    "2\t2\t2\t-60\t-150000\t    1.567\t 0\t 0\t*****",
    "2\t3\t2\t  0\t      0\t*****\t 0\t 0\t*****",
    "3\t4\t2\t  0\t      0\t*****\t 0\t 0\t*****",
    "3\t5\t2\t  0\t      0\t*****\t 0\t 0\t*****",
    "4\t6\t1\t  0\t      0\t*****\t 0\t 0\t*****",
    "4\t5\t1\t  0\t      0\t*****\t 0\t 0\t*****",
    "要素No\t節点No\t材料No\tねじりﾓｰﾒﾝﾄＭxB(kN･m)\tねじり応力τxB(kN/m2)\tτxB安全率",
    "1\t1 > 2\t1\t 0\t 0\t*****",
    "2\t2 > 3\t2\t 0\t 0\t*****",
    "3\t4 > 5\t2\t 0\t 0\t*****",
    "4\t6 > 5\t1\t 0\t 0\t*****",
    "要素No\t節点No\t材料No\tせん断力ＦyB(kN)\tせん断応力τyB(kN/m2)\tτyB安全率\tせん断力ＦzB(kN)\tせん断応力τzB(kN/m2)\tτzB安全率",
    "1\t1\t1\t 0\t 0\t*****\t 10\t 1389\t   97.2",
    "1\t2\t1\t 0\t 0\t*****\t 10\t 1389\t   97.2",
    "2\t2\t2\t 0\t 0\t*****\t 20\t 3571\t   37.8",
    "2\t3\t2\t 0\t 0\t*****\t 20\t 3571\t   37.8",
    "3\t4\t2\t 0\t 0\t*****\t  0\t    0\t*****",
    "3\t5\t2\t 0\t 0\t*****\t  0\t    0\t*****",
    "4\t6\t1\t 0\t 0\t*****\t  0\t    0\t*****",
    "4\t5\t1\t 0\t 0\t*****\t  0\t    0\t*****",
    "要素No\t節点No\t材料No\t軸力ＦxB(kN)\t軸応力σxB(kN/m2)\tσxB安全率\t要素全長(m)\t座屈荷重Ｆcr(kN)\t座屈安全率",
    "1\t1\t1\t 20\t 2778\t  75.6\t 3\t 1801\t 90.03",
    "1\t2\t1\t 20\t 2778\t  75.6\t\t\t",
    "2\t2\t2\t-10\t-1786\t 131.6\t 3\t\t",
    "2\t3\t2\t-10\t-1786\t 131.6\t\t\t",
    "3\t4\t2\t-10\t-1786\t 131.6\t 4\t\t",
    "3\t5\t2\t-10\t-1786\t 131.6\t\t\t",
    "4\t6\t1\t 30\t 4167\t  50.4\t 3\t 1801\t 60.02",
    "4\t5\t1\t 30\t 4167\t  50.4\t\t\t",
    "要素No\t節点No\t材料No\t相当曲げﾓｰﾒﾝﾄＭyE(kN･m)\t相当曲げ応力σyE(kN/m2)\tσyE安全率\t相当曲げﾓｰﾒﾝﾄＭzE(kN･m)\t相当曲げ応力σzE(kN/m2)\tσzE安全率",
    "1\t1\t1\t-90\t-180000\t    1.306\t 0\t 0\t*****",
    "1\t2\t1\t-60\t-120000\t    1.958\t 0\t 0\t*****",
    "2\t2\t2\t-60\t-150000\t    1.567\t 0\t 0\t*****",
    "2\t3\t2\t  0\t      0\t*****\t 0\t 0\t*****",
    "3\t4\t2\t  0\t      0\t*****\t 0\t 0\t*****",
    "3\t5\t2\t  0\t      0\t*****\t 0\t 0\t*****",
    "4\t6\t1\t  0\t      0\t*****\t 0\t 0\t*****",
    "4\t5\t1\t  0\t      0\t*****\t 0\t 0\t*****",
    "要素No\t節点No\t材料No\t相当ねじりﾓｰﾒﾝﾄＭxE(kN･m)\t相当ねじり応力τxE(kN/m2)\tτxE安全率",
    "1\t1\t1\t 90\t  90000\t    1.333",
    "1\t2\t1\t 60\t  60000\t    2.0",
    "2\t2\t2\t 60\t 100000\t    1.2",
    "2\t3\t2\t  0\t      0\t*****",
    "3\t4\t2\t  0\t      0\t*****",
    "3\t5\t2\t  0\t      0\t*****",
    "4\t6\t1\t  0\t      0\t*****",
    "4\t5\t1\t  0\t      0\t*****",
    "要素No\t節点No\t材料No\t合成引張り応力σsC(kN/m2)\tσsC安全率\t合成圧縮応力σcC(kN/m2)\tσcC安全率\t合成せん断応力τC(kN/m2)\tτC安全率",
    "1\t1\t1\t-177200\t   1.326\t 182800\t   1.149\t 1389\t   97.2",
    "1\t2\t1\t-117200\t   2.005\t 122800\t   1.71\t 1389\t   97.2",
    "2\t2\t2\t-151800\t   1.548\t 148200\t   1.417\t 3571\t   37.8",
    "2\t3\t2\t  -1786\t 131.6\t  -1786\t 131.6\t 3571\t   37.8",
    "3\t4\t2\t  -1786\t 131.6\t  -1786\t 131.6\t    0\t*****",
    "3\t5\t2\t  -1786\t 131.6\t  -1786\t 131.6\t    0\t*****",
    "4\t6\t1\t   4167\t  50.4\t   4167\t  50.4\t    0\t*****",
    "4\t5\t1\t   4167\t  50.4\t   4167\t  50.4\t    0\t*****",
    "計算精度\t標準(2)\tせん断応力算出条件\t全断面を使用",
    "コメント\t試験",
};

// Heading g of the fixture's template reads "見出しg".
inline std::string Heading(int g) { return "見出し" + std::to_string(g); }

// The members are public because the rule cases are lambdas outside the class that call Omit, Set
// and Option and change in_ through a reference.
class PageFixture : public ::testing::Test {
 public:
  void SetUp() override {
    // SetUp is also called again for each rule case, so inputs and document are both replaced
    // here; otherwise one case's changes would reach the next.
    in_ = test::InputsFor({1, 2, 0, 0});
    doc_ = test::ReportDoc(work_.Path().string());
    test::MakePortal(*doc_, test::kKiloNewtonMetre);
    ModelTables& m = doc_->Model.Model;
    m.Title = "門形";
    m.Comment = "試験";
    MaterialRecord& column = m.Materials.Rec[1];
    column.Grade = "SS400";
    column.SectionName = "H-200x100";
    column.Size = "200x100x5.5x8";
    column.Density = 7.85;
    // Material 2 gets no grade or size, which is why those cells are blank in kQuantityPage.
    m.Materials.Rec[2].SectionName = "H-150x75";
    m.Materials.Rec[2].Density = 7.85;
    AnalysisRunState run;
    // Comes after the record changes, so the calculation and the pages it fills start from the
    // completed materials. On failure SetUp returns before the template is written.
    ASSERT_TRUE(test::CalculateAndShow(*doc_, run, 2));
    // Every part written and every heading shown, each with a text of its own.
    for (int k = 1; k <= 41; ++k) Set(OmitFlagCell(k), "0");
    // "0" shows a heading and "1" suppresses it. The text is needed as well, since a shown heading
    // with an empty text still gives an empty line.
    for (int g = 1; g <= 28; ++g) {
      Set(NoHeadingCell(g), "0");
      Set(HeadingTextCell(g), Heading(g));
    }
  }

  // Template cells are set as a template file would hold them, and the
  // settings in force derived from them again.
  void Set(OutTemplateCell at, const std::string& value) {
    // The table is written first because ApplyOutTemplate reads it; without the second step
    // OutTemplate would keep what the previous table gave.
    doc_->Session.OutTemplateTable.Cell(at.Line, at.Field) = value;
    ApplyOutTemplate(doc_->Session.OutTemplateTable, doc_->Session.OutTemplate);
  }
  // Flag numbers index the table directly, and at() throws for a number it does not hold. Field 2
  // is the switch, as in Option.
  static OutTemplateCell OmitFlagCell(int k) { return {kOutTemplateFlagLines.at(static_cast<std::size_t>(k)).Line, 2}; }
  static OutTemplateCell NoHeadingCell(int g) { return KomokuSwitchCell(g); }
  static OutTemplateCell HeadingTextCell(int g) { return KomokuTextCell(g); }
  // 1 leaves the part out. Other values can be passed because they act differently: Omit(14, 2)
  // keeps the safety-factor columns that Omit(14) drops.
  void Omit(int k, int value = 1) { Set(OmitFlagCell(k), std::to_string(value)); }
  // Template option line (the standard template's layout): switch and level.
  void Option(int line, int on, int percent) {
    // Takes a template line, not a flag number as Omit does. Option(59, 1, 50) switches the stress
    // filter on at 50 %: with a largest bending stress of 180000, rows above 90000 stay.
    Set({line, 2}, std::to_string(on));
    Set({line, 4}, std::to_string(percent));
  }

  // Destroyed after doc_, being declared first, so the folder outlasts the document.
  testsupport::TempFolder work_{"page_texts"};
  std::unique_ptr<FrameDoc> doc_;
  ReportDataInputs in_ = test::InputsFor({1, 2, 0, 0});
};

}  // namespace frame::pagetest
