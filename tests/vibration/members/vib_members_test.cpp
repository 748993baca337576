// The members the beam element cannot take, refused by both vibration
// programs' model builds alike before anything is assembled, each named
// with its fault: the same bad structure through the mode program's build
// and the response program's.

#include <gtest/gtest.h>

#include "tests/vibration/mode_engine/mode_test_models.h"
#include "vibration/members/vib_members.h"
#include "vibration/mode_model/mode_model.h"
#include "vibration/resp_model/vib_model_build.h"

namespace vibration {
namespace {

// A cantilever of 3 m with a second member sideways from its top, both of
// one material, changed by each case.
struct DegenerateCase {
  const char* Name;
  double SecondLength;  // m
  void (*Change)(VibMaterialRow& m);
  int SecondMat;
  std::vector<std::string> Messages;
  // The response program refuses a member without material too: its row
  // of zeros would leave the member's nodes without mass.
  std::vector<std::string> RespMessages;
};

TEST(VibMembers, BothProgramsRefuseTheMembersTheElementCannotTakeByName) {
  const auto keep = [](VibMaterialRow&) {};
  const DegenerateCase cases[] = {
      {"sound", 2, keep, 1, {}, {}},
      {"a member without material", 2, keep, 0, {}, {"部材2 に材料が指定されていません。"}},
      {"ends closer than a number tells", 1e-320, keep, 1, {"部材2 の始点と終点が同じ位置にあります（部材長さが0です）。"}, {}},
      {"a member 1E-3 mm long", 1e-6, keep, 1, {"部材2 が短すぎます（最も長い部材の100万分の1未満です）。"}, {}},
      {"E of 0", 2, [](VibMaterialRow& m) { m.E = 0; }, 1,
       {"部材1 の材料1 のヤング係数Eが0以下です。", "部材2 の材料1 のヤング係数Eが0以下です。"}, {}},
      {"E negative", 2, [](VibMaterialRow& m) { m.E = -2e11; }, 1,
       {"部材1 の材料1 のヤング係数Eが0以下です。", "部材2 の材料1 のヤング係数Eが0以下です。"}, {}},
      {"E of 1E+308", 2, [](VibMaterialRow& m) { m.E = 1e308; }, 1,
       {"部材1 の材料1 の値が大きすぎて計算できません（ヤング係数・断面の値・密度を確認してください）。",
        "部材2 の材料1 の値が大きすぎて計算できません（ヤング係数・断面の値・密度を確認してください）。"}, {}},
      {"no area", 2, [](VibMaterialRow& m) { m.A = 0; }, 1,
       {"部材1 の材料1 の断面積Aが0以下です。", "部材2 の材料1 の断面積Aが0以下です。"}, {}},
      {"Poisson ratio of -1", 2, [](VibMaterialRow& m) { m.Nu = -1; }, 1,
       {"部材1 の材料1 のポアソン比が-1以下です。", "部材2 の材料1 のポアソン比が-1以下です。"}, {}},
      {"a material the tables do not hold", 2, keep, 3, {"部材2 の材料番号3 の材料データがありません。"}, {}},
      // A modulus nearer to 0 than the numbers' normal range: every
      // displacement under its stiffness would be infinite.
      {"E of 1E-320", 2, [](VibMaterialRow& m) { m.E = 1e-320; }, 1,
       {"部材1 の材料1 のヤング係数 9.99988867182683E-321 が小さすぎて計算できません（剛性が数値の範囲を下回ります）。",
        "部材2 の材料1 のヤング係数 9.99988867182683E-321 が小さすぎて計算できません（剛性が数値の範囲を下回ります）。"}, {}},
      {"a negative second moment", 2, [](VibMaterialRow& m) { m.IyB = -1; }, 1,
       {"部材1 の材料1 の断面２次モーメントかねじり定数が負です。", "部材2 の材料1 の断面２次モーメントかねじり定数が負です。"}, {}},
      {"a length beyond the numbers", 1e200, keep, 1, {"部材2 の長さが大きすぎて計算できません（節点の座標を確認してください）。"}, {}},
  };
  for (const DegenerateCase& c : cases) {
    mode::test::TablesBuilder b;
    const int mat = b.Material(mode::test::Section{});
    const int top = b.Node(0, 0, 3);
    b.Member(b.Node(0, 0, 0, "全固定"), top, mat);
    b.Member(top, b.Node(c.SecondLength, 0, 3), c.SecondMat);
    c.Change(b.Tables().Mats[mat]);
    mode::ModeModelSettings settings;
    settings.Divisions = 2;
    const mode::ModelBuild modes = mode::BuildModeModel(b.Tables(), settings);
    EXPECT_EQ(modes.Status, c.Messages.empty() ? mode::ModelStatus::Built : mode::ModelStatus::BadMembers) << c.Name;
    EXPECT_EQ(modes.Messages, c.Messages) << c.Name;
    const std::vector<std::string>& respMessages = c.RespMessages.empty() ? c.Messages : c.RespMessages;
    VibModelConditions conditions;
    conditions.Divisions = 2;
    const VibModelBuild resp = BuildVibModel(b.Tables(), conditions);
    EXPECT_EQ(resp.Status, respMessages.empty() ? VibModelStatus::Ok : VibModelStatus::BadMembers) << c.Name;
    EXPECT_EQ(resp.Messages, respMessages) << c.Name;
  }
}

}  // namespace
}  // namespace vibration
