#pragma once
// The texts of the response calculation's report that its writer writes and
// the result reader finds again in their places: the head's parameter and
// matrix lines, and of every output step the displacement block and the
// head of the member-force block.

namespace vibration::resp_report {

inline constexpr char kUndampedType[] = "＜＜ＭＫ型3Dラーメン振動応答解析の結果＞＞";
inline constexpr char kDampedType[] = "＜＜ＭＣＫ型3Dラーメン振動応答解析の結果＞＞";
inline constexpr char kMatrixFileCaption[] = "［入力ﾃﾞｰﾀﾌｧｲﾙ］";
inline constexpr char kParameters[] = "＜パラメーター条件＞";
inline constexpr char kEndTime[] = "計算打切り時間";
inline constexpr char kTimeStep[] = "計算時間間隔";
inline constexpr char kForceEvery[] = "振動外力時間間隔の倍率";
inline constexpr char kOutputEvery[] = "出力時間間隔の倍率";
inline constexpr char kOutputKind[] = "出力項目の区分（0:全部、1:変位のみ）";
inline constexpr char kResults[] = "＊＊＊ 計算結果 ＊＊＊";
inline constexpr char kMassMax[] = "Ｍ行列要素の最大値";
inline constexpr char kDampMax[] = "Ｃ行列要素の最大値";
inline constexpr char kStiffMax[] = "Ｋ行列要素の最大値";

inline constexpr char kDispMarker[] = "＜変位データ＞";
inline constexpr char kDispCaption[] = "時間、節点番号、δX、δY、δZ、θx、θy、θz";
inline constexpr char kForceTitle[] = "＊＊ 軸力等の出力 ＊＊";
inline constexpr char kForceCaption[] = "＜時間、節点番号，平均軸応力、軸力、剪断ＦyB、剪断ＦzB、捩りＭxB、曲げＭyB、曲げＭzB";
inline constexpr char kElemHead[] = "［要素番号］";
// A node's displacement row: time, node, δX, δY, δZ, θx, θy, θz; an
// element end's row: time, node, mean axial stress, N, Qy, Qz, Mx, My, Mz.
inline constexpr int kNodeRowFields = 8;
inline constexpr int kEndRowFields = 9;
// The separators: of the head and a step's start, and of its blocks.
inline constexpr int kLongRule = 55;
inline constexpr int kShortRule = 46;

}  // namespace vibration::resp_report
