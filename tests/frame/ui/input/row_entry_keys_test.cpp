// Rows typed one after another into every input grid with real keys, in
// both builds: each key goes to the widget that has the keyboard focus, as
// a key of the keyboard does, so a row move that leaves the focus anywhere
// but on the box of the current column loses the next row's value.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

class RowEntryKeysTest : public StartedWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel(GetParam()));
    // Nodes 1-3 on springs, 4-6 on column bases, 7-9 with forced
    // displacements; three members and three trapezoidal loads.
    ModelTables& m = doc_->Model.Model;
    m.Nodes.Count = 9;
    for (int n = 1; n <= 9; ++n) {
      const char* kind = n <= 3 ? "バネ支持" : n <= 6 ? "柱脚" : "強制変位";
      m.Nodes.Rec[n] = {1000.0 * n, 0, 0, kind, 0, ""};
    }
    m.Springs.Count = m.RotSprings.Count = m.Kyousei.Count = 3;
    for (int i = 1; i <= 3; ++i) {
      m.Springs.EntryNode[i] = static_cast<std::int16_t>(i);
      m.RotSprings.EntryNode[i] = static_cast<std::int16_t>(i + 3);
      m.Kyousei.EntryNode[i] = static_cast<std::int16_t>(i + 6);
    }
    m.Elems.Count = 3;
    for (int e = 1; e <= 3; ++e) m.Elems.Rec[e] = {static_cast<std::int16_t>(e), static_cast<std::int16_t>(e + 1), 1, 0};
    PatternLoads& work = m.PLoadWork.Loads;
    work.TrapCount = 3;
    for (int s = 1; s <= 3; ++s) work.TrapNodes[s] = {static_cast<std::int16_t>(s), static_cast<std::int16_t>(s + 1)};
    m.Patterns.Rec[m.Patterns.Current].Loads = work;
    window_->Input().Dsp_Grid_All();
    window_->Input().ShowModelLists();

    window_->show();
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
  }

  InputPages& Input() { return window_->Input(); }

  // A key of the keyboard: it goes to the focus widget, whichever that is.
  static void Key(int key, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard focus";
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &event);
  }
  static void Type(const QString& text) {
    for (const QChar c : text) Key(c.unicode(), QString(c));
  }

  // One grid's rows typed from the first one given: a value into the box
  // of the current column, then Enter. The box must have the focus after
  // every row move, and every value must land in its record.
  struct GridRun {
    const char* name;
    int page;
    int loadTab;  // -1: not on the load page
    platform::FlexGrid* grid;
    QLineEdit* box;
    int column;
    int firstRow;
    int rowStep;  // 2 for the trapezoid grid's pairs of lines
    int firstRecord;
    std::function<double(int record)> stored;
  };

  void TypeRows(const GridRun& run, int rows) {
    SCOPED_TRACE(run.name);
    Input().TabPre->setCurrentIndex(run.page);
    if (run.loadTab >= 0) Input().Load().TabLoad->setCurrentIndex(run.loadTab);
    run.grid->Model().SetCurrentCell(run.firstRow, run.column);
    for (int i = 0; i < rows; ++i) {
      ASSERT_EQ(QApplication::focusWidget(), run.box)
          << "row " << i + 1 << ": the focus is on "
          << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
      EXPECT_EQ(run.grid->Model().Row(), run.firstRow + i * run.rowStep);
      run.box->selectAll();
      Type(QString::number(11 * (i + 1)));
      Key(Qt::Key_Return, "\r");
    }
    for (int i = 0; i < rows; ++i) {
      EXPECT_EQ(run.stored(run.firstRecord + i), 11 * (i + 1)) << "record " << run.firstRecord + i;
    }
  }
};

TEST_P(RowEntryKeysTest, EveryGridTakesRowAfterRowFromTheKeyboard) {
  platform::ScriptedMessageBoxes boxes;
  ModelTables& m = doc_->Model.Model;
  PatternLoads& work = m.PLoadWork.Loads;
  NodePage& node = Input().Node();
  SpringPage& spring = Input().Spring();
  LoadPage& load = Input().Load();
  const auto at = [](auto& table, std::size_t i) { return [&table, i](int r) { return table[r][i]; }; };
  const GridRun runs[] = {
      // From node 8: Enter on the last row appends a node, which opens on
      // its X box.
      {"nodes", InputPages::kNodePage, -1, node.GridSetten, node.TxtPos[0], 1, 8, 1, 8,
       [&](int n) { return m.Nodes.Rec[n].X; }},
      {"node Z", InputPages::kNodePage, -1, node.GridSetten, node.TxtPos[2], 3, 1, 1, 1,
       [&](int n) { return m.Nodes.Rec[n].Z; }},
      {"springs", InputPages::kSpringPage, -1, spring.GridSpring, spring.TxtSpK[1], 2, 1, 1, 1,
       [&](int i) { return m.Springs.K[m.Springs.EntryNode[i]][1]; }},
      {"column bases", InputPages::kSpringPage, -1, spring.GridRotSpring, spring.TxtRotSpK[0], 1, 1, 1, 1,
       [&](int i) { return m.RotSprings.K[m.RotSprings.EntryNode[i]][0]; }},
      {"forced displacements", InputPages::kKyouseiPage, -1, Input().ForcedDisplacement().GridKyousei,
       Input().ForcedDisplacement().TxtKyousei[2], 3, 1, 1, 1,
       [&](int i) { return std::atof(m.Kyousei.Values[m.Kyousei.EntryNode[i]][2].c_str()); }},
      {"members", InputPages::kElemPage, -1, Input().Element().GridZenk, Input().Element().TxtRotAng, 4, 1, 1, 1,
       [&](int e) { return m.Elems.Rec[e].Angle; }},
      {"point loads", InputPages::kLoadPage, 0, load.GridLoadF, load.TxtLoadF[1], 2, 1, 1, 1,
       at(work.PointLoad, 1)},
      {"distributed loads", InputPages::kLoadPage, 1, load.GridLoadD, load.TxtLoadD[2], 5, 1, 1, 1,
       at(work.DistLoad, 2)},
      {"moments", InputPages::kLoadPage, 2, load.GridLoadM, load.TxtLoadM[0], 1, 1, 1, 1, at(work.MomentLoad, 0)},
      {"trapezoidal loads", InputPages::kLoadPage, 3, load.GridLoadTD, load.TxtLoadTD[2], 4, 1, 2, 1,
       at(work.TrapValues, 2)},
      {"masses", InputPages::kMassPage, -1, Input().MassFlag().GridMassFlag, Input().MassFlag().TxtMass, 4, 1, 1, 1,
       [&](int n) { return m.Nodes.Rec[n].Mass; }},
  };
  for (const GridRun& run : runs) TypeRows(run, 3);
  EXPECT_EQ(m.Nodes.Count, 11);  // Enter on nodes 9 and 10 appended one each
  for (const platform::MsgShown& shown : boxes.Shown()) ADD_FAILURE() << shown.title << ": " << shown.text;
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, RowEntryKeysTest, ::testing::Values("", "XZ"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "Space" : "Plane");
                         });

}  // namespace
}  // namespace frame
