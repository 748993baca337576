// The picture's mouse on a plain form with a host that records what it
// asks of the window: the presses, moves and releases arrive as real
// mouse events on Pic1.

#include "frame/ui/picture/picture_mouse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/picking/view_drag.h"
#include "frame/view/view_history.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/picture_box.h"

namespace frame {
namespace {

class RecordingMouseHost : public PictureMouseHost {
 public:
  PassStatus Dsp_Pic() override {
    calls.push_back("Dsp_Pic");
    return PassStatus::Drawn;
  }
  void Dsp_Grid_All() override { calls.push_back("Dsp_Grid_All"); }
  void ClearPictureModes(int) override { calls.push_back("ClearPictureModes"); }
  bool LeaveDiagramPicture() override {
    calls.push_back("LeaveDiagramPicture");
    return diagramShown;
  }
  void SetRowEditor(RowEditor, int) override { calls.push_back("SetRowEditor"); }
  std::optional<int> RowEditorKey(RowEditor) override { return std::nullopt; }
  bool Close_Get_Data_Box() override {
    calls.push_back("Close_Get_Data_Box");
    const bool wasOpen = editorOpen;
    editorOpen = false;
    return wasOpen;
  }
  void SelGridForceRow(int) override { calls.push_back("SelGridForceRow"); }
  void SelGridForce3Row(int) override { calls.push_back("SelGridForce3Row"); }
  void GridNode_Click() override { calls.push_back("GridNode_Click"); }
  void GridSetuLoad_Click() override { calls.push_back("GridSetuLoad_Click"); }
  void PopupPictureMenu(const QPoint& at) override {
    calls.push_back("PopupPictureMenu");
    menuAt = at;
  }
  void InsertNodeOnMember(int, const QPoint&) override { calls.push_back("InsertNodeOnMember"); }
  void RunCommand(std::string_view id) override { calls.push_back("RunCommand " + std::string(id)); }

  std::vector<std::string> calls;
  bool diagramShown = false;
  bool editorOpen = false;
  QPoint menuAt;
};

std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

class PictureMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pic_ = kit_.Make<platform::PictureBox>(&form_, "Pic1", {0, 0, 6000, 4500}, QString("Pic1"));
    // The option buttons and boxes the mouse reads and sets on the pages.
    // Each array of options in a frame of its own, as on the pages.
    auto options = [this](const char* name, std::initializer_list<int> indexes) {
      auto* frame = new QWidget(&form_);
      for (int i : indexes) kit_.Make<QRadioButton>(frame, Indexed(name, i), {0, 0, 600, 300});
    };
    options("OptImgMode", {0, 1, 2});
    options("OptNodeImg", {0, 1, 2, 10, 11});
    options("OptElemImg", {0, 1, 2, 3, 4, 5, 6});
    options("OptSagyoPlane", {0, 1, 2});
    options("OptRyoikiDsp", {0, 1});
    for (int i = 0; i < 2; ++i) kit_.Make<QPushButton>(&form_, Indexed("BtnSnapPit", i), {0, 0, 240, 330});
    for (int i = 0; i < 3; ++i) {
      kit_.Make<QLineEdit>(&form_, Indexed("TxtRyoikiKijun", i), {0, 0, 840, 330});
      kit_.Make<QLineEdit>(&form_, Indexed("TxtRyoikiLen", i), {0, 0, 840, 330});
    }
    kit_.Make<QLineEdit>(&form_, "TxtSnapPit", {0, 0, 840, 330});
    for (const char* name : {"TabMain", "TabPre", "TabPost", "TabShosai", "TabLoad"}) {
      auto* tabs = kit_.Make<QTabWidget>(&form_, name, {0, 0, 3000, 3000});
      for (int p = 0; p < 8; ++p) tabs->addTab(new QWidget, QString::number(p));
    }
    for (const char* name : {"ChkNodeImg", "ChkSetuLoadImg", "ChkForceImg", "ChkForce3Img", "ChkZaiBetuImg"}) {
      kit_.Make<QCheckBox>(&form_, name, {0, 0, 900, 300});
    }
    form_.resize(400, 300);
    pic_->setGeometry(0, 0, 400, 300);
    form_.show();
    QApplication::processEvents();
    // The picture's user coordinates: 0..400 across, 300..0 down.
    pic_->Canvas().Scale(0, 300, 400, 0);
    doc_.View.Picture.ViewSymbolUnit = 1;
  }

  // A mouse event on the picture at a pixel.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(pic_->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(pic_, &event);
  }

  QWidget form_;
  platform::FormKit kit_{&form_};
  platform::PictureBox* pic_ = nullptr;
  FrameDoc doc_;
  RecordingMouseHost host_;
  std::unique_ptr<PictureMouse> mouse_;
  PictureMouse& Mouse() {
    if (!mouse_) mouse_ = std::make_unique<PictureMouse>(kit_, doc_, host_);
    return *mouse_;
  }
};

// On the input page a right click first closes an open row editor; only
// the next one opens the picture's menu, at the pointer.
TEST_F(PictureMouseTest, ARightClickClosesTheRowEditorFirstThenOpensTheMenuAtThePointer) {
  Mouse();
  host_.editorOpen = true;
  const QPoint at(120, 80);
  Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"LeaveDiagramPicture", "Close_Get_Data_Box"}));
  host_.calls.clear();
  Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"LeaveDiagramPicture", "Close_Get_Data_Box", "PopupPictureMenu"}));
  EXPECT_EQ(host_.menuAt, pic_->mapToGlobal(at));

  // On the result page there is no row editor to close.
  kit_.Get<QTabWidget>("TabMain")->setCurrentIndex(1);
  host_.calls.clear();
  Send(QEvent::MouseButtonPress, QPoint(10, 20), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"LeaveDiagramPicture", "PopupPictureMenu"}));
  EXPECT_EQ(host_.menuAt, pic_->mapToGlobal(QPoint(10, 20)));
}

// While a diagram picture fills the picture, a press only goes back to the
// model view.
TEST_F(PictureMouseTest, APressOnADiagramPictureOnlyLeavesIt) {
  Mouse();
  host_.diagramShown = true;
  Send(QEvent::MouseButtonPress, QPoint(120, 80), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"LeaveDiagramPicture"}));
}

// The pan mode follows a left drag in real time: the view moves with the
// pointer and is redrawn on the move and once more on the release; the
// previous view goes back to where the drag began.
TEST_F(PictureMouseTest, ALeftDragInThePanModeMovesTheViewAndRedraws) {
  Mouse();
  doc_.View.Pick.PicMode = 1;
  ViewState& view = doc_.Session.Settings.View;
  view.ViewPanX = 10;
  view.ViewPanY = 20;
  view.ViewZoom = 1;
  ViewState expected = view;
  RealTimePan(expected, {100, 200}, {160, 170}, 1);  // pixels (100, 100) to (160, 130)
  ASSERT_NE(expected.ViewPanX, view.ViewPanX);

  Send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseMove, QPoint(160, 130), Qt::NoButton, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(view.ViewPanX, expected.ViewPanX);
  EXPECT_DOUBLE_EQ(view.ViewPanY, expected.ViewPanY);
  Send(QEvent::MouseButtonRelease, QPoint(160, 130), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"LeaveDiagramPicture", "Dsp_Pic", "Dsp_Pic"}));

  ASSERT_TRUE(PopPreviousView(view));
  EXPECT_DOUBLE_EQ(view.ViewPanX, 10);
  EXPECT_DOUBLE_EQ(view.ViewPanY, 20);
}

// A drag takes the click angle and the offset of the image settings as
// whole degrees within a turn, whatever a settings file edited by hand
// holds for them.
TEST_F(PictureMouseTest, ADragTakesTheSettingsAnglesOfAnySizeWithinATurn) {
  Mouse();
  doc_.View.Pick.PicMode = 1;
  struct Case {
    const char* Angle;
    const char* Offset;
    int ClickAngle, FitOffset;
  } cases[] = {
      {"45", "-20", 45, -20},        {"30.5", "7.5", 30, 8},       {"1E+300", "-1E+300", 360, -360},
      {"-1E+300", "1E+300", 0, 360}, {"NaN", "1E+400", 0, 360},      {"99999", "-99999", 360, -360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Angle);
    doc_.Session.Settings.ImgSet.TxtZMAng = c.Angle;
    doc_.Session.Settings.ImgSet.TxtZMoff = c.Offset;
    Send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(doc_.Session.Settings.View.ViewClickAngle, c.ClickAngle);
    EXPECT_EQ(doc_.Session.Settings.View.ViewFitOffset, c.FitOffset);
  }
}

// A half-made member (its start picked) is taken back on a right click:
// the window undoes its step through the UNDO command.
TEST_F(PictureMouseTest, ARightClickAfterTheStartOfANewMemberUndoesItThroughTheCommand) {
  kit_.Make<QPushButton>(&form_, "BtnElemCmd(1)", {0, 0, 600, 300});
  Mouse();
  doc_.View.Pick.ElemPickMode = kElemAdd;
  doc_.View.Pick.PickStep = 1;
  doc_.Session.Undo.UndoPos = 1;
  Send(QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton, Qt::RightButton);
  // The member mode then ends as its option "解除" ends it.
  EXPECT_EQ(host_.calls, (std::vector<std::string>{"LeaveDiagramPicture", std::string("RunCommand ") + commands::id::EditUndo,
                                                   "ClearPictureModes", "SetRowEditor", "Dsp_Pic"}));
  EXPECT_EQ(doc_.View.Pick.PickStep, 0);
  EXPECT_EQ(doc_.View.Pick.ElemPickMode, kElemOff);
  EXPECT_TRUE(kit_.Get<QRadioButton>("OptElemImg(0)")->isChecked());
}

}  // namespace
}  // namespace frame
