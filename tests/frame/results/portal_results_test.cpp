// Acceptance of the result grids through the real analysis: the portal of
// portal_model.h is calculated in two unit systems and every text of the
// node, member and joint grids and of the maxima captions is compared with
// tables derived by hand (the derivation of the forces and displacements is
// in portal_model.h). Also: switching the current pattern, an edit that
// clears the solved flag, a later unit change, and that a fill leaves the
// stored results alone.
//
// How the texts of the tables follow from the hand values:
// - Every number is shown to 4 significant digits and at most 4 decimals,
//   a blank before a value that is not negative, and each column is aligned
//   on the decimal point over all its rows (a whole number gets ".0" in a
//   column with decimals; "*****" counts in the width of its column).
// - Displacements in mm, rotations in degrees, safety factors and buckling
//   safety are the same in both unit systems; forces, moments, stresses and
//   lengths are those of N and mm converted (1 t = 9806.65 N).
// - Node rows: total displacement, dx, dy, dz, θx, θy, θz; for the
//   supported nodes 1 and 6 the horizontal reaction √(Fx² + Fy²), Fx, Fy,
//   Fz, Mx, My, Mz (at node 6 the spring force: Fz = S, no Fx as kx = 0).
// - Member rows (start node, then end node; the end row repeats N, σx and
//   its safety factor, and leaves torsion, length and buckling empty):
//   σyB = My/ZyB, τzB = Qz/A, σxB = N/A; bending safety 235/|σyB|, shear
//   135/|τzB|, axial 210/σ in compression and 235/|σ| in tension. Pure
//   bending gives MyE = My, MxE = |My|, τxE = |My|/ZxB' (safety 120/τxE),
//   σsC = σxB − |σyE|, σcC = σxB + |σyE| (axial rule for their safety),
//   τC = τxE + |τzB| (135/τC). Pattern 2 is short-term: every safety factor
//   × 1.5. The quantities of the other plane (Mz, Qy, Mx) are 0 and their
//   safety factors "*****".
//   Example, member 1 start in pattern 1 (kN, m): My = −90, σyB = −90e6 /
//   5e5 = −180 N/mm² = −180000 kN/m², 235/180 = 1.306; Qz = 10, τzB =
//   10000/7200 = 1.389 N/mm², 135/1.389 = 97.2; N = 20, σxB = 2.778,
//   210/2.778 = 75.6; τxE = 90e6/1e6 = 90 N/mm², 120/90 = 1.333; σsC = 2.778
//   − 180 = −177.2 (tension, 235/177.2 = 1.326), σcC = 182.8 (210/182.8 =
//   1.149), τC = 91.39 (135/91.39 = 1.477).
// - Buckling (columns only, ie = 60 mm): λ = 3000/60 = 50 ≤ 107, Rankine
//   34·7200/(1 + 50²/7500) = 183600 kgf = 1801 kN = 183.6 t; its safety is that load
//   over the compression N (member 1: 1800.5/20 = 90.03; member 4 in
//   pattern 2 is in tension: "*****").
// - Joint row: the force the right part passes to node 3, TrF = (10, 0, 0)
//   kN in pattern 1 and (10, 0, −7.5), total 12.5, in pattern 2; no moment
//   through the hinge. Condition "全拘束" + ":" + "Ｙ回転".
// - Maxima: the largest total displacement is at node 6 (7000, 0, 0); the
//   largest |My|, |σyB| and the smallest bending safety are at the base of
//   member 1; the largest |Qz|, |τzB| and the smallest shear safety in
//   member 2 (pattern 1) or member 1 (pattern 2). Every maximum belongs to
//   one member only, so its member number does not depend on rounding.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/files/model_files.h"
#include "frame/results/result_grid_fill.h"
#include "frame/results/result_source.h"
#include "tests/frame/results/portal_model.h"

namespace frame {
namespace {

enum Unit { kNone, kDisp, kRot, kForce, kMoment, kStress, kLength };

struct Head {
  const char* name;
  Unit unit;
};

// Headers of GridNode columns 1..14, GridSetuLoad columns 0..10 and
// GridForce columns 3..38, each followed by the unit label of its kind.
constexpr Head kNodeHeads[] = {
    {"総変位δ", kDisp},       {"変位δx", kDisp},        {"変位δy", kDisp},        {"変位δz", kDisp},
    {"変位角θx", kRot},       {"変位角θy", kRot},       {"変位角θz", kRot},       {"水平反力Ｆ", kForce},
    {"反力Ｆx", kForce},      {"反力Ｆy", kForce},      {"反力Ｆz", kForce},      {"反ﾓｰﾒﾝﾄＭx", kMoment},
    {"反ﾓｰﾒﾝﾄＭy", kMoment},  {"反ﾓｰﾒﾝﾄＭz", kMoment}};
constexpr Head kJointHeads[] = {
    {"No1", kNone},       {"No2", kNone},       {"接合条件", kNone},  {"総伝達力ＴrＦ", kForce},
    {"ＴrＦx", kForce},   {"ＴrＦy", kForce},   {"ＴrＦz", kForce},   {"総伝達ﾓｰﾒﾝﾄＴrＭ", kMoment},
    {"ＴrＭx", kMoment},  {"ＴrＭy", kMoment},  {"ＴrＭz", kMoment}};
constexpr Head kForceHeads[] = {
    {"曲げﾓｰﾒﾝﾄＭyB", kMoment},       {"曲げ応力σyB", kStress},        {"σyB安全率", kNone},
    {"曲げﾓｰﾒﾝﾄＭzB", kMoment},       {"曲げ応力σzB", kStress},        {"σzB安全率", kNone},
    {"ねじりﾓｰﾒﾝﾄＭxB", kMoment},     {"ねじり応力τxB", kStress},      {"τxB安全率", kNone},
    {"せん断力ＦyB", kForce},         {"せん断応力τyB", kStress},      {"τyB安全率", kNone},
    {"せん断力ＦzB", kForce},         {"せん断応力τzB", kStress},      {"τzB安全率", kNone},
    {"軸力ＦxB", kForce},             {"軸応力σxB", kStress},          {"σxB安全率", kNone},
    {"要素全長", kLength},            {"座屈荷重Ｆcr", kForce},        {"座屈安全率", kNone},
    {"相当曲げﾓｰﾒﾝﾄＭyE", kMoment},   {"相当曲げ応力σyE", kStress},    {"σyE安全率", kNone},
    {"相当曲げﾓｰﾒﾝﾄＭzE", kMoment},   {"相当曲げ応力σzE", kStress},    {"σzE安全率", kNone},
    {"相当ねじりﾓｰﾒﾝﾄＭxE", kMoment}, {"相当ねじり応力τxE", kStress},  {"τxE安全率", kNone},
    {"合成引張り応力σsC", kStress},   {"σsC安全率", kNone},            {"合成圧縮応力σcC", kStress},
    {"σcC安全率", kNone},             {"合成せん断応力τC", kStress},   {"τC安全率", kNone}};

struct Labels {
  const char* force;
  const char* moment;
  const char* stress;
  const char* length;
};

// The texts of one pattern: GridNode rows 1..6 (columns 0..15), GridForce
// rows 1..8 (columns 0..38), GridSetuLoad row 1 (columns 0..10), cells
// joined by "|"; the captions LblDeltaMax, LblMaxResult, LblMaxResultENo.
struct PatternTexts {
  std::array<const char*, 6> node;
  std::array<const char*, 8> force;
  const char* joint;
  std::array<const char*, 4> deltaMax;
  std::array<const char*, 6> maxResult;
  std::array<const char*, 6> maxResultENo;
};

struct UnitTexts {
  const test::PortalUnits* units;
  Labels labels;
  std::array<PatternTexts, 2> patterns;
};

const UnitTexts kKiloNewtonMetreTexts{
    &test::kKiloNewtonMetre,
    {"(kN)", "(kN･m)", "(kN/m2)", "(m)"},
    {{
        // Pattern 1.
        {{
             "1|  0.0|  0.0| 0|  0.0| 0| 0.1289| 0| 10|-10| 0| 20| 0|-90| 0|1",
             "2| 21.75| 21.75| 0| -0.0417| 0| 0.6661| 0||||||||2",
             "3| 51.04| 21.78| 0|-46.17| 0| 0.9884| 0||||||||3",
             "4| 51.04| 21.78| 0|-46.17| 0|-0.6518| 0||||||||4",
             "5| 21.82| 21.81| 0| -0.6625| 0|-0.6518| 0||||||||5",
             "6| 55.94| 55.94| 0| -0.6| 0|-0.6518| 0|  0|  0| 0| 30| 0|  0| 0|6",
         },
         {
             // Member 1: N 20, Qz 10, My -90 to -60.
             "1|1|1|-90|-180000|    1.306| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 10| 1389|   97.2| 20| 2778|  75.6| 3| 1801| 90.03|"
             "-90|-180000|    1.306| 0| 0|*****| 90|  90000|    1.333|"
             "-177200|   1.326| 182800|   1.149|  91390|    1.477",
             "1|2|1|-60|-120000|    1.958| 0| 0|*****|||| 0| 0|*****|"
             " 10| 1389|   97.2| 20| 2778|  75.6||||"
             "-60|-120000|    1.958| 0| 0|*****| 60|  60000|    2.0|"
             "-117200|   2.005| 122800|   1.71|  61390|    2.199",
             // Member 2: N -10, Qz 20, My -60 to 0.
             "2|2|2|-60|-150000|    1.567| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 20| 3571|   37.8|-10|-1786| 131.6| 3|||"
             "-60|-150000|    1.567| 0| 0|*****| 60| 100000|    1.2|"
             "-151800|   1.548| 148200|   1.417| 103600|    1.303",
             "2|3|2|  0|      0|*****| 0| 0|*****|||| 0| 0|*****|"
             " 20| 3571|   37.8|-10|-1786| 131.6||||"
             "  0|      0|*****| 0| 0|*****|  0|      0|*****|"
             "  -1786| 131.6|  -1786| 131.6|   3571|   37.8",
             // Member 3: N -10, Qz 0, My 0 to 0.
             "3|4|2|  0|      0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             "  0|    0|*****|-10|-1786| 131.6| 4|||"
             "  0|      0|*****| 0| 0|*****|  0|      0|*****|"
             "  -1786| 131.6|  -1786| 131.6|      0|*****",
             "3|5|2|  0|      0|*****| 0| 0|*****|||| 0| 0|*****|"
             "  0|    0|*****|-10|-1786| 131.6||||"
             "  0|      0|*****| 0| 0|*****|  0|      0|*****|"
             "  -1786| 131.6|  -1786| 131.6|      0|*****",
             // Member 4: N 30, Qz 0, My 0 to 0.
             "4|6|1|  0|      0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             "  0|    0|*****| 30| 4167|  50.4| 3| 1801| 60.02|"
             "  0|      0|*****| 0| 0|*****|  0|      0|*****|"
             "   4167|  50.4|   4167|  50.4|      0|*****",
             "4|5|1|  0|      0|*****| 0| 0|*****|||| 0| 0|*****|"
             "  0|    0|*****| 30| 4167|  50.4||||"
             "  0|      0|*****| 0| 0|*****|  0|      0|*****|"
             "   4167|  50.4|   4167|  50.4|      0|*****",
         },
         "3|4|全拘束:Ｙ回転| 10| 10| 0| 0| 0| 0| 0| 0",
         {" 55.94", " 7", " 0", " 0"},
         {" 90", " 180000", " 1.306", " 20", " 3571", " 37.8"},
         {"1", "1", "1", "2", "2", "2"}},
        // Pattern 2.
        {{
             "1|  0.0|  0.0| 0|  0.0| 0| 0.0967| 0| 15|-15| 0| 7.5| 0|-67.5| 0|1",
             "2| 14.91| 14.91| 0| -0.0156| 0| 0.419| 0||||||||2",
             "3| 30.13| 14.93| 0|-26.17| 0| 0.5398| 0||||||||3",
             "4| 30.13| 14.93| 0|-26.17| 0|-0.3056| 0||||||||4",
             "5| 14.97| 14.97| 0|  0.1656| 0|-0.5205| 0||||||||5",
             "6| 45.97| 45.97| 0|  0.15| 0|-0.6279| 0|  0|  0| 0|-7.5| 0|  0.0| 0|6",
         },
         {
             // Member 1: N 7.5, Qz 15, My -67.5 to -22.5.
             "1|1|1|-67.5|-135000|    2.611| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 15.0| 2083|  97.2|  7.5| 1042| 302.4| 3| 1801|  240.1|"
             "-67.5|-135000|    2.611| 0| 0|*****| 67.5| 67500|    2.667|"
             "-134000|   2.631| 136000|   2.315| 69580|   2.91",
             "1|2|1|-22.5| -45000|    7.833| 0| 0|*****|||| 0| 0|*****|"
             " 15.0| 2083|  97.2|  7.5| 1042| 302.4||||"
             "-22.5| -45000|    7.833| 0| 0|*****| 22.5| 22500|    8.0|"
             " -43960|   8.019|  46040|   6.842| 24580|   8.237",
             // Member 2: N -10, Qz 7.5, My -22.5 to 0.
             "2|2|2|-22.5| -56250|    6.267| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             "  7.5| 1339| 151.2|-10.0|-1786| 197.4| 3|||"
             "-22.5| -56250|    6.267| 0| 0|*****| 22.5| 37500|    4.8|"
             " -58040|   6.074|  54460|   5.784| 38840|   5.214",
             "2|3|2|  0.0|      0|*****| 0| 0|*****|||| 0| 0|*****|"
             "  7.5| 1339| 151.2|-10.0|-1786| 197.4||||"
             "  0.0|      0|*****| 0| 0|*****|  0.0|     0|*****|"
             "  -1786| 197.4|  -1786| 197.4|  1339| 151.2",
             // Member 3: N -10, Qz 7.5, My 0 to 30.
             "3|4|2|  0.0|      0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             "  7.5| 1339| 151.2|-10.0|-1786| 197.4| 4|||"
             "  0.0|      0|*****| 0| 0|*****|  0.0|     0|*****|"
             "  -1786| 197.4|  -1786| 197.4|  1339| 151.2",
             "3|5|2| 30.0|  75000|    4.7| 0| 0|*****|||| 0| 0|*****|"
             "  7.5| 1339| 151.2|-10.0|-1786| 197.4||||"
             " 30.0|  75000|    4.7| 0| 0|*****| 30.0| 50000|    3.6|"
             " -76790|   4.591|  73210|   4.302| 51340|   3.944",
             // Member 4: N -7.5, Qz -10, My 0 to -30.
             "4|6|1|  0.0|      0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             "-10.0|-1389| 145.8| -7.5|-1042| 338.4| 3| 1801|*****|"
             "  0.0|      0|*****| 0| 0|*****|  0.0|     0|*****|"
             "  -1042| 338.4|  -1042| 338.4|  1389| 145.8",
             "4|5|1|-30.0| -60000|    5.875| 0| 0|*****|||| 0| 0|*****|"
             "-10.0|-1389| 145.8| -7.5|-1042| 338.4||||"
             "-30.0| -60000|    5.875| 0| 0|*****| 30.0| 30000|    6.0|"
             " -61040|   5.775|  58960|   5.343| 31390|   6.451",
         },
         "3|4|全拘束:Ｙ回転| 12.5| 10| 0|-7.5| 0| 0| 0| 0",
         {" 45.97", " 7", " 0", " 0"},
         {" 67.5", " 135000", " 2.611", " 15", " 2083", " 97.2"},
         {"1", "1", "1", "1", "1", "1"}},
    }}};

const UnitTexts kTonCentimetreTexts{
    &test::kTonCentimetre,
    {"(t)", "(t･cm)", "(t/cm2)", "(cm)"},
    {{
        // Pattern 1.
        {{
             "1|  0.0|  0.0| 0|  0.0| 0| 0.1289| 0| 1.02|-1.02| 0| 2.039| 0|-917.7| 0|1",
             "2| 21.75| 21.75| 0| -0.0417| 0| 0.6661| 0||||||||2",
             "3| 51.04| 21.78| 0|-46.17| 0| 0.9884| 0||||||||3",
             "4| 51.04| 21.78| 0|-46.17| 0|-0.6518| 0||||||||4",
             "5| 21.82| 21.81| 0| -0.6625| 0|-0.6518| 0||||||||5",
             "6| 55.94| 55.94| 0| -0.6| 0|-0.6518| 0| 0.0| 0.0| 0| 3.059| 0|   0.0| 0|6",
         },
         {
             // Member 1: N 2.039, Qz 1.02, My -917.7 to -611.8.
             "1|1|1|-917.7|-1.835|    1.306| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 1.02| 0.0142|   97.2| 2.039| 0.0283|  75.6| 300| 183.6| 90.03|"
             "-917.7|-1.835|    1.306| 0| 0|*****| 917.7| 0.9177|    1.333|"
             "-1.807|   1.326| 1.864|   1.149| 0.9319|    1.477",
             "1|2|1|-611.8|-1.224|    1.958| 0| 0|*****|||| 0| 0|*****|"
             " 1.02| 0.0142|   97.2| 2.039| 0.0283|  75.6||||"
             "-611.8|-1.224|    1.958| 0| 0|*****| 611.8| 0.6118|    2.0|"
             "-1.195|   2.005| 1.252|   1.71| 0.626|    2.199",
             // Member 2: N -1.02, Qz 2.039, My -611.8 to 0.
             "2|2|2|-611.8|-1.53|    1.567| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 2.039| 0.0364|   37.8|-1.02|-0.0182| 131.6| 300|||"
             "-611.8|-1.53|    1.567| 0| 0|*****| 611.8| 1.02|    1.2|"
             "-1.548|   1.548| 1.511|   1.417| 1.056|    1.303",
             "2|3|2|   0.0| 0.0|*****| 0| 0|*****|||| 0| 0|*****|"
             " 2.039| 0.0364|   37.8|-1.02|-0.0182| 131.6||||"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             "-0.0182| 131.6|-0.0182| 131.6| 0.0364|   37.8",
             // Member 3: N -1.02, Qz 0, My 0 to 0.
             "3|4|2|   0.0| 0.0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 0.0| 0.0|*****|-1.02|-0.0182| 131.6| 400|||"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             "-0.0182| 131.6|-0.0182| 131.6| 0.0|*****",
             "3|5|2|   0.0| 0.0|*****| 0| 0|*****|||| 0| 0|*****|"
             " 0.0| 0.0|*****|-1.02|-0.0182| 131.6||||"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             "-0.0182| 131.6|-0.0182| 131.6| 0.0|*****",
             // Member 4: N 3.059, Qz 0, My 0 to 0.
             "4|6|1|   0.0| 0.0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 0.0| 0.0|*****| 3.059| 0.0425|  50.4| 300| 183.6| 60.02|"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             " 0.0425|  50.4| 0.0425|  50.4| 0.0|*****",
             "4|5|1|   0.0| 0.0|*****| 0| 0|*****|||| 0| 0|*****|"
             " 0.0| 0.0|*****| 3.059| 0.0425|  50.4||||"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             " 0.0425|  50.4| 0.0425|  50.4| 0.0|*****",
         },
         "3|4|全拘束:Ｙ回転| 1.02| 1.02| 0| 0| 0| 0| 0| 0",
         {" 55.94", " 700", " 0", " 0"},
         {" 917.7", " 1.835", " 1.306", " 2.039", " 0.0364", " 37.8"},
         {"1", "1", "1", "2", "2", "2"}},
        // Pattern 2.
        {{
             "1|  0.0|  0.0| 0|  0.0| 0| 0.0967| 0| 1.53|-1.53| 0| 0.7648| 0|-688.3| 0|1",
             "2| 14.91| 14.91| 0| -0.0156| 0| 0.419| 0||||||||2",
             "3| 30.13| 14.93| 0|-26.17| 0| 0.5398| 0||||||||3",
             "4| 30.13| 14.93| 0|-26.17| 0|-0.3056| 0||||||||4",
             "5| 14.97| 14.97| 0|  0.1656| 0|-0.5205| 0||||||||5",
             "6| 45.97| 45.97| 0|  0.15| 0|-0.6279| 0| 0.0| 0.0| 0|-0.7648| 0|   0.0| 0|6",
         },
         {
             // Member 1: N 0.7648, Qz 1.53, My -688.3 to -229.4.
             "1|1|1|-688.3|-1.377|    2.611| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 1.53| 0.0212|  97.2| 0.7648| 0.0106| 302.4| 300| 183.6|  240.1|"
             "-688.3|-1.377|    2.611| 0| 0|*****| 688.3| 0.6883|    2.667|"
             "-1.366|   2.631| 1.387|   2.315| 0.7096|   2.91",
             "1|2|1|-229.4|-0.4589|    7.833| 0| 0|*****|||| 0| 0|*****|"
             " 1.53| 0.0212|  97.2| 0.7648| 0.0106| 302.4||||"
             "-229.4|-0.4589|    7.833| 0| 0|*****| 229.4| 0.2294|    8.0|"
             "-0.4483|   8.019| 0.4695|   6.842| 0.2507|   8.237",
             // Member 2: N -1.02, Qz 0.7648, My -229.4 to 0.
             "2|2|2|-229.4|-0.5736|    6.267| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 0.7648| 0.0137| 151.2|-1.02|-0.0182| 197.4| 300|||"
             "-229.4|-0.5736|    6.267| 0| 0|*****| 229.4| 0.3824|    4.8|"
             "-0.5918|   6.074| 0.5554|   5.784| 0.3961|   5.214",
             "2|3|2|   0.0| 0.0|*****| 0| 0|*****|||| 0| 0|*****|"
             " 0.7648| 0.0137| 151.2|-1.02|-0.0182| 197.4||||"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             "-0.0182| 197.4|-0.0182| 197.4| 0.0137| 151.2",
             // Member 3: N -1.02, Qz 0.7648, My 0 to 305.9.
             "3|4|2|   0.0| 0.0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             " 0.7648| 0.0137| 151.2|-1.02|-0.0182| 197.4| 400|||"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             "-0.0182| 197.4|-0.0182| 197.4| 0.0137| 151.2",
             "3|5|2| 305.9| 0.7648|    4.7| 0| 0|*****|||| 0| 0|*****|"
             " 0.7648| 0.0137| 151.2|-1.02|-0.0182| 197.4||||"
             " 305.9| 0.7648|    4.7| 0| 0|*****| 305.9| 0.5099|    3.6|"
             "-0.783|   4.591| 0.7466|   4.302| 0.5235|   3.944",
             // Member 4: N -0.7648, Qz -1.02, My 0 to -305.9.
             "4|6|1|   0.0| 0.0|*****| 0| 0|*****| 0| 0|*****| 0| 0|*****|"
             "-1.02|-0.0142| 145.8|-0.7648|-0.0106| 338.4| 300| 183.6|*****|"
             "   0.0| 0.0|*****| 0| 0|*****|   0.0| 0.0|*****|"
             "-0.0106| 338.4|-0.0106| 338.4| 0.0142| 145.8",
             "4|5|1|-305.9|-0.6118|    5.875| 0| 0|*****|||| 0| 0|*****|"
             "-1.02|-0.0142| 145.8|-0.7648|-0.0106| 338.4||||"
             "-305.9|-0.6118|    5.875| 0| 0|*****| 305.9| 0.3059|    6.0|"
             "-0.6225|   5.775| 0.6012|   5.343| 0.3201|   6.451",
         },
         "3|4|全拘束:Ｙ回転| 1.275| 1.02| 0|-0.7648| 0| 0| 0| 0",
         {" 45.97", " 700", " 0", " 0"},
         {" 688.3", " 1.377", " 2.611", " 1.53", " 0.0212", " 97.2"},
         {"1", "1", "1", "1", "1", "1"}},
    }}};

std::string LabelOf(Unit u, const Labels& l) {
  switch (u) {
    case kDisp: return "(mm)";
    case kRot: return "(deg)";
    case kForce: return l.force;
    case kMoment: return l.moment;
    case kStress: return l.stress;
    case kLength: return l.length;
    case kNone: break;
  }
  return "";
}

template <std::size_t N>
std::string HeaderRow(const Head (&heads)[N], const Labels& labels) {
  std::string row;
  for (std::size_t i = 0; i < N; ++i) {
    row += (i ? "|" : "") + std::string(heads[i].name) + LabelOf(heads[i].unit, labels);
  }
  return row;
}

std::string Row(const platform::FlexGridModel& g, int row, int first, int last) {
  std::string text;
  for (int c = first; c <= last; ++c) text += (c > first ? "|" : "") + g.TextMatrix(row, c);
  return text;
}

template <std::size_t N>
std::array<std::string, N> Texts(const std::array<const char*, N>& from) {
  std::array<std::string, N> to;
  for (std::size_t i = 0; i < N; ++i) to[i] = from[i];
  return to;
}

// Everything the result page shows of `pattern` after a fill.
void ExpectShown(const FrameDoc& doc, const UnitTexts& t, int pattern) {
  SCOPED_TRACE(std::string(t.units->name) + ", pattern " + std::to_string(pattern));
  const PatternTexts& e = t.patterns.at(static_cast<std::size_t>(pattern - 1));
  const FrameGrids& g = doc.View.Grids;
  const ResultView& v = doc.View.ResultPages;
  EXPECT_EQ(v.Notice, "");
  EXPECT_TRUE(v.JointFrameShown);

  ASSERT_EQ(g.GridNode.Rows(), 7);
  EXPECT_EQ(Row(g.GridNode, 0, 1, 14), HeaderRow(kNodeHeads, t.labels));
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(Row(g.GridNode, r, 0, 15), e.node[r - 1]) << "GridNode row " << r;

  ASSERT_EQ(g.GridForce.Rows(), 9);
  EXPECT_EQ(Row(g.GridForce, 0, 3, 38), HeaderRow(kForceHeads, t.labels));
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(Row(g.GridForce, r, 0, 38), e.force[r - 1]) << "GridForce row " << r;

  ASSERT_EQ(g.GridSetuLoad.Rows(), 2);
  EXPECT_EQ(Row(g.GridSetuLoad, 0, 0, 10), HeaderRow(kJointHeads, t.labels));
  EXPECT_EQ(Row(g.GridSetuLoad, 1, 0, 10), e.joint);

  EXPECT_EQ(v.LblDeltaMax, Texts(e.deltaMax));
  EXPECT_EQ(v.LblMaxResult, Texts(e.maxResult));
  EXPECT_EQ(v.LblMaxResultENo, Texts(e.maxResultENo));
  const Labels& l = t.labels;
  const std::array<std::string, 4> titles{std::string("最大曲げﾓｰﾒﾝﾄ") + l.moment,
                                          std::string("最大曲げ応力") + l.stress,
                                          std::string("最大せん断力") + l.force,
                                          std::string("最大せん断応力") + l.stress};
  EXPECT_EQ(v.MaxResultTitles, titles);
}

std::unique_ptr<test::Portal> CalculatedPortal(const test::PortalUnits& units) {
  auto portal = std::make_unique<test::Portal>(units);
  EXPECT_TRUE(portal->Calculate(1));
  EXPECT_TRUE(portal->Calculate(2));
  return portal;
}

void Show(FrameDoc& doc, int pattern) {
  doc.Model.Model.Patterns.Current = static_cast<std::int16_t>(pattern);
  FillResultGrids(doc.Model, doc.Session, doc.View);
}

class PortalResultGrids : public ::testing::TestWithParam<const UnitTexts*> {};

TEST_P(PortalResultGrids, ShowTheHandCalculationOfTheCurrentPattern) {
  const UnitTexts& t = *GetParam();
  auto portal = CalculatedPortal(*t.units);
  if (HasFailure()) return;
  FrameDoc& doc = portal->doc;
  const ResultTables stored = doc.Model.Results;
  for (int pattern : {1, 2, 1}) {
    Show(doc, pattern);
    ExpectShown(doc, t, pattern);
    EXPECT_TRUE(doc.Model.Results == stored) << "a fill changed the stored results";
  }
}

// The results keep the units they were computed in: a later change of the
// unit codes (the model values are not converted here) changes neither the
// numbers nor their labels.
TEST_P(PortalResultGrids, AUnitChangeAfterTheRunLeavesNumbersAndLabelsAsComputed) {
  const UnitTexts& t = *GetParam();
  auto portal = CalculatedPortal(*t.units);
  if (HasFailure()) return;
  FrameDoc& doc = portal->doc;
  const test::PortalUnits& other = t.units == &test::kKiloNewtonMetre ? test::kTonCentimetre : test::kKiloNewtonMetre;
  doc.Model.Model.Units = other.codes;
  for (int pattern : {2, 1}) {
    Show(doc, pattern);
    ExpectShown(doc, t, pattern);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, PortalResultGrids, ::testing::Values(&kKiloNewtonMetreTexts, &kTonCentimetreTexts),
                         [](const ::testing::TestParamInfo<const UnitTexts*>& i) {
                           return std::string(i.param->units->name);
                         });

// An edit clears the pattern's solved flag: its page shows headers only and
// the notice, nothing of the old numbers, until the pattern is calculated
// again; the other pattern is shown as before.
TEST(PortalResultGridsEdit, ClearedPatternShowsNothingUntilCalculatedAgain) {
  const UnitTexts& t = kKiloNewtonMetreTexts;
  auto portal = CalculatedPortal(*t.units);
  if (HasFailure()) return;
  FrameDoc& doc = portal->doc;
  Show(doc, 2);
  ExpectShown(doc, t, 2);

  ClrCalcFlag(doc.Model, 2);
  FillResultGrids(doc.Model, doc.Session, doc.View);
  const FrameGrids& g = doc.View.Grids;
  const ResultView& v = doc.View.ResultPages;
  EXPECT_EQ(v.Notice, kNotCalculatedNotice);
  EXPECT_EQ(g.GridNode.Rows(), 1);
  EXPECT_EQ(g.GridForce.Rows(), 1);
  EXPECT_EQ(g.GridSetuLoad.Rows(), 1);
  EXPECT_TRUE(v.Maxima == ResultMaxima{});
  for (const auto* labels : {&v.LblMaxResult, &v.LblMaxResultENo}) {
    for (const std::string& text : *labels) EXPECT_EQ(text, "");
  }
  for (const std::string& text : v.LblDeltaMax) EXPECT_EQ(text, "");

  Show(doc, 1);
  ExpectShown(doc, t, 1);

  ASSERT_TRUE(portal->Calculate(2));
  FillResultGrids(doc.Model, doc.Session, doc.View);
  ExpectShown(doc, t, 2);
}

}  // namespace
}  // namespace frame
