#include "vibration/resp_results/resp_csv.h"

#include <algorithm>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace vibration {

std::string SignedNumText(double v) { return basic::Str(v); }

bool MassesUniform(const std::vector<double>& masses) {
  if (masses.empty()) return true;
  const double first = masses.front();
  return std::none_of(masses.begin() + 1, masses.end(), [first](double m) { return m > 0 && m != first; });
}

csv::CsvFile RespCsv(const RespOutputValues& v) {
  const RespConditions& c = v.Conditions;
  csv::CsvFile f;
  using csv::CsvRecord;
  f.Add(CsvRecord{"計算タイトル", v.Title, "ファイル名，作成日付", v.FileDateLine});
  f.Add(CsvRecord{"構造データファイル名", v.DataFileName});
  f.Add(CsvRecord{"構造解析荷重条件", kLoadKindNames[static_cast<std::size_t>(std::clamp(c.LoadKind, 0, 2))]});
  auto g = [](const char* head, const std::array<std::string, 4>& a) {
    return CsvRecord{head, "GX=" + SignedNumText(BoxNumber(a[1])), "GY=" + SignedNumText(BoxNumber(a[2])),
                     "GZ=" + SignedNumText(BoxNumber(a[3]))};
  };
  f.Add(g("静加速度条件", c.StaticG));
  if (c.Page != ForcePage::AccelTemplate) f.Add(g("動加速度条件", c.DynamicG));
  f.Add(CsvRecord{"計算精度", kAccuracyNames[static_cast<std::size_t>(std::clamp(c.AccuracyIndex, 0, 4))], "精度係数"}
            .Int(basic::CInt(BoxNumber(c.Divisions))));
  f.Add(CsvRecord{"質量比例減衰係数"}.WriteReal(BoxNumber(c.DampMass)).Text("剛性比例減衰係数").WriteReal(BoxNumber(c.DampStiff)));
  f.Add(CsvRecord{"解析時間(sec)"}.WriteReal(v.TotalTime).Text("解析ステップ数").Int(v.StepCount).Text("解析ステップ時間(sec)").WriteReal(v.TimeStep));
  if (c.Page == ForcePage::Fixed) {
    f.Add(CsvRecord{"外力設定条件", "固定外力パターン", "外力作用時間割合", c.ForceRatio, "外力パターン",
                    kWaveNames[static_cast<std::size_t>(std::clamp(c.WaveKind, 0, 6))]});
  } else if (c.Page == ForcePage::LoadTemplate) {
    f.Add(CsvRecord{"外力設定条件", "外力テンプレート", "テンプレート名", c.LoadPatternName});
  } else {
    f.Add(CsvRecord{"外力設定条件", "加速度テンプレート", "テンプレート名", c.AccePatternName, "ＮＳ方向回転角(ﾟ)"}.WriteReal(
        BoxNumber(c.NsAngle)));
  }
  if (v.Masses.empty()) {
    f.Add(CsvRecord{"集中質量", "なし"});
  } else {
    if (MassesUniform(v.Masses)) {
      f.Add(CsvRecord{"全節点集中質量(kg)"}.WriteReal(v.Masses.front()));
    } else {
      f.Add(CsvRecord{"節点No", "集中質量(kg)"});
      for (std::size_t i = 0; i < v.Masses.size(); ++i) {
        if (v.Masses[i] > 0) f.Add(CsvRecord{}.Int(static_cast<std::int32_t>(i + 1)).WriteReal(v.Masses[i]));
      }
    }
  }
  f.Add(CsvRecord{"最大値発生タイミングデータ"});
  f.Add(CsvRecord{"発生事象", "最大値(N,mm単位系)", "発生時間(sec)"});
  for (std::size_t k = 0; k < kMaxKinds; ++k) f.Add(CsvRecord{kMaxKindCaptions[k], v.MaxValue[k], v.MaxTime[k]});
  if (v.WithDisp) {
    f.Add(CsvRecord{"変位応答データ"});
    f.Add(CsvRecord{"応答表示節点番号", v.Node});
    f.Add(CsvRecord{"最大変位(mm)", v.NodeMax, "発生時間(sec)", v.NodeMaxTime});
    f.Add(CsvRecord{}.Texts({kNodeGridCaptions.begin(), kNodeGridCaptions.end()}));
    for (const auto& row : v.NodeRows) f.Add(CsvRecord{}.Texts({row.begin(), row.end()}));
  }
  if (v.WithStress) {
    const std::string sig = format::FormatSig(v.ShownTime, static_cast<std::int16_t>(v.SigDigits));
    f.Add(CsvRecord{"応力データ", "時間" + sig + "(sec)", ""});
    f.Add(CsvRecord{}.Texts({kForceGridCaptions.begin(), kForceGridCaptions.end()}));
    for (const auto& row : v.ForceRows) f.Add(CsvRecord{}.Texts({row.begin(), row.end()}));
  }
  f.Add(CsvRecord{"コメント", v.Comment});
  return f;
}

}  // namespace vibration
