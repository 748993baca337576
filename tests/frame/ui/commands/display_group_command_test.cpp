// The display group's commands on a plain form with a host that records
// what they ask of the window: the node lists they refill themselves, the
// rest they leave to the window, in the order of the refresh.

#include "frame/ui/commands/display_group_command.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "platform/qt/form_kit.h"

namespace frame {
namespace {

class RecordingGroupHost : public DisplayGroupHost {
 public:
  PassStatus Dsp_Pic() override {
    calls.push_back("Dsp_Pic");
    return PassStatus::Drawn;
  }
  void Dsp_Grid_All() override { calls.push_back("Dsp_Grid_All"); }
  void CommitEditors() override { calls.push_back("CommitEditors"); }
  void StartDetailAgain(const std::vector<std::string>& members, const std::vector<std::string>& nodes) override {
    calls.push_back("StartDetailAgain");
    detailMembers = members;
    detailNodes = nodes;
  }
  void ShowGroupMaterials(const std::vector<std::string>& materials) override {
    calls.push_back("ShowGroupMaterials");
    shownMaterials = materials;
    list->clear();
    for (const std::string& m : materials) list->addItem(QString::fromStdString(m));
    list->setCurrentIndex(-1);
  }
  void DspResultGrid() override { calls.push_back("DspResultGrid"); }

  std::vector<std::string> calls;
  std::vector<std::string> detailMembers, detailNodes, shownMaterials;
  QComboBox* list = nullptr;  // the material list the window fills
};

std::vector<std::string> Items(const QComboBox* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->itemText(i).toStdString());
  return out;
}

class DisplayGroupCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"ComboStNo", "ComboEndNo", "ComboTDStNo", "ComboTDEndNo", "ComboZaiBetu"}) {
      kit_.Make<QComboBox>(&form_, name, {0, 0, 900, 330});
    }
    auto* tabs = kit_.Make<QTabWidget>(&form_, "TabMain", {0, 0, 3000, 3000});
    for (const char* page : {"入力データ", "計算結果", "材料集計"}) tabs->addTab(new QWidget, page);
    kit_.Make<QRadioButton>(&form_, "OptNodeImg(0)", {0, 0, 900, 330});
    kit_.Make<QRadioButton>(&form_, "OptElemImg(0)", {0, 0, 900, 330});
    host_.list = kit_.Get<QComboBox>("ComboZaiBetu");

    // Five nodes, member 1 (nodes 1-2, material 4) and member 2 (nodes 3-4,
    // material 7); a joint ties node 5 to node 4.
    ModelTables& m = doc_.Model.Model;
    m.Nodes.Count = 5;
    m.Elems.Count = 2;
    m.Elems.Rec[1] = {1, 2, 4, 0};
    m.Elems.Rec[2] = {3, 4, 7, 0};
    m.Joints.Count = 1;
    m.Joints.Rec[1].Node1 = 4;
    m.Joints.Rec[1].Node2 = 5;
    // The group: member 2 and its nodes, chosen by its material (the
    // criterion's list has the three member kinds first).
    ViewState& v = doc_.Session.Settings.View;
    v.GroupElemIn[2] = 1;
    v.GroupNodeIn[3] = 1;
    v.GroupNodeIn[4] = 1;
    v.GroupZaiNo = 3 + 7;
  }

  QWidget form_;
  platform::FormKit kit_{&form_};
  FrameDoc doc_;
  RecordingGroupHost host_;
  DisplayGroupCommand command_{kit_, doc_, host_};
};

TEST_F(DisplayGroupCommandTest, SwitchedOnWithResultsEveryListShowsTheGroup) {
  doc_.Session.ResultShown = true;
  command_.Run(1);
  EXPECT_EQ(doc_.Session.Settings.View.GroupDspOn, 1);
  // The input page is shown: its editors go into their records before the
  // grids are refilled with other rows.
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"CommitEditors", "Dsp_Grid_All", "Dsp_Pic", "StartDetailAgain",
                                                   "ShowGroupMaterials", "DspResultGrid"}));
  // The joint brings node 5 into the group.
  const std::vector<std::string> groupNodes{"3", "4", "5"};
  for (const char* name : {"ComboStNo", "ComboEndNo", "ComboTDStNo", "ComboTDEndNo"}) {
    EXPECT_EQ(Items(kit_.Get<QComboBox>(name)), groupNodes) << name;
    EXPECT_EQ(kit_.Get<QComboBox>(name)->currentIndex(), -1) << name;
  }
  EXPECT_EQ(host_.detailMembers, (std::vector<std::string>{"2"}));
  EXPECT_EQ(host_.detailNodes, groupNodes);
  EXPECT_EQ(host_.shownMaterials, (std::vector<std::string>{"7"}));
  EXPECT_EQ(host_.list->currentText().toStdString(), "7") << "the list stands on the group's material";
}

TEST_F(DisplayGroupCommandTest, WithoutResultsTheResultPagesAreLeftAlone) {
  kit_.Get<QTabWidget>("TabMain")->setCurrentIndex(1);
  command_.Run(1);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"Dsp_Grid_All", "Dsp_Pic"}))
      << "no editor is open off the input page, and no results are shown";
  command_.Run(2);
  EXPECT_EQ(doc_.Session.Settings.View.GroupDspOn, 0);
  EXPECT_EQ(Items(kit_.Get<QComboBox>("ComboStNo")), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  host_.calls.clear();
  command_.Run(3);  // the separator
  EXPECT_TRUE(host_.calls.empty());
}

}  // namespace
}  // namespace frame
