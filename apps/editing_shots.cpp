/*
 * Drives the main window with synthetic mouse events, saves pictures around each editing step and
 * checks the model or view afterwards. Every step runs on the same live window and document, so
 * their order matters: an edit is followed by a step that undoes it, and later steps count on the
 * node and member numbers being back as loaded. A failed check clears a shared flag without
 * stopping the run, and that flag becomes the result.
 */
#include "apps/editing_shots.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <cstdio>
#include <functional>

#include "common/drawing/projection.h"
#include "frame/document/frame_doc.h"
#include "frame/picking/picture_modes.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/commands/undo_commands.h"
#include "frame/ui/input/element_page.h"
#include "frame/ui/input/node_page.h"
#include "frame/ui/main_window.h"
#include "common/drawing/dim_history.h"
#include "frame/view/view_history.h"
#include "platform/qt/modal.h"

namespace {

using frame::PicturePoint;

// State shared by the steps: the window being driven, the path prefix, the running step number
// used in picture names, and ok, which once false stays false.
struct Shots {
  frame::Zenk3D12& w;
  std::string prefix;
  int step = 0;
  bool ok = true;

  frame::FrameDoc& Doc() { return w.Doc(); }
  frame::PictureBox* Pic() { return w.Picture().Pic1; }

  void Save(const std::string& name) {
    // Pending repaints are handled first, otherwise the grab could show the window as it was
    // before the last event.
    QApplication::processEvents();
    const std::string path = prefix + "-" + name + ".png";
    if (!w.grab().save(QString::fromStdString(path))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ok = false;
    }
  }
  // Takes a point in the picture's own units and converts it with the canvas scale in force at
  // that moment. Delivery is synchronous, so the handler has finished on return and the event can
  // live on the stack. button is the one that changed, held those still down, hence none on a
  // release.
  void Send(QEvent::Type type, const PicturePoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(Pic()->Canvas().UserToPixelX(at.X), Pic()->Canvas().UserToPixelY(at.Y));
    QMouseEvent event(type, local, Pic()->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(Pic(), &event);
  }
  void Click(const PicturePoint& at, Qt::MouseButton button = Qt::LeftButton) {
    // The move comes first so that hover tracking has seen the point before the press arrives
    // there.
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, at, button, button);
    Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  void Drag(const PicturePoint& from, const PicturePoint& to) {
    Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Five equal moves with the left button held; from X 0 to X 100 they fall at 20, 40, 60, 80
    // and 100, so the last is already on the target when the button is released.
    for (int i = 1; i <= 5; ++i) {
      Send(QEvent::MouseMove, {from.X + (to.X - from.X) * i / 5, from.Y + (to.Y - from.Y) * i / 5}, Qt::NoButton,
           Qt::LeftButton);
    }
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // The pointer moved onto a point with no button held: the hover's
  // feedback on the overlay is in the picture.
  void Hover(const PicturePoint& at, const char* name) {
    Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    // Uses the number Step has already raised, so it must be called from inside a step: in step 7
    // the name is 07-add-member-during, which sorts with that step's other pictures.
    Save((step < 10 ? "0" : "") + std::to_string(step) + "-" + name + "-during");
  }
  // Looked up afresh on each call, because a node's place in the picture changes with the view.
  // Node numbers start at 1 here.
  PicturePoint Node(int n) { return Doc().View.Picture.NodePic[static_cast<std::size_t>(n)]; }
  PicturePoint Centre() {
    const frame::ViewWindow& v = Doc().View.Picture.PictureScale;
    return {(v.Left + v.Right) / 2, (v.Top + v.Bottom) / 2};
  }
  double Width() {
    const frame::ViewWindow& v = Doc().View.Picture.PictureScale;
    return v.Right - v.Left;
  }
  void Report(const char* what) {
    const frame::ModelTables& m = Doc().Model.Model;
    std::printf("%02d %s: nodes %d, members %d, dimension lines %d, azimuth %g, elevation %g, zoom %g\n", step, what,
                m.Nodes.Count, m.Elems.Count, m.DimLines.Lines.Count, Doc().Session.Settings.View.ViewAzimuth,
                Doc().Session.Settings.View.ViewElevation, Doc().Session.Settings.View.ViewZoom);
  }
  // One step: a picture before, the step, a picture after, and the check.
  void Step(const char* name, const std::function<void()>& run, const std::function<bool()>& check) {
    // Raised before anything is saved, so all pictures and the printed line of one step carry the
    // same number. The check comes last, so a failing state has already been pictured and
    // reported.
    ++step;
    const std::string base = (step < 10 ? "0" : "") + std::to_string(step) + "-" + name;
    Save(base + "-before");
    run();
    Save(base + "-after");
    Report(name);
    if (!check()) {
      std::fprintf(stderr, "step %s left the model other than it should\n", name);
      ok = false;
    }
  }
};

}  // namespace

bool RunEditingShots(frame::Zenk3D12& w, const std::string& prefix) {
  Shots s{w, prefix};
  frame::FrameDoc& doc = w.Doc();
  // A reference to the live tables: the checks read the counts after a step, while nodes and
  // members below are copies from before the first one.
  const frame::ModelTables& m = doc.Model.Model;
  w.TabMain->setCurrentIndex(0);
  w.Input().TabPre->setCurrentIndex(0);
  w.Dsp_Pic();
  const int nodes = m.Nodes.Count, members = m.Elems.Count;
  // Later steps click nodes 1 and 2 and read member 1, so a smaller model is refused before any
  // picture is saved.
  if (nodes < 2 || members < 1) {
    std::fprintf(stderr, "the model needs two nodes and a member\n");
    return false;
  }
  // A copy, since the checks compare the live view with these starting values.
  const frame::ViewState start = doc.Session.Settings.View;
  // Compares counts only, not positions or properties.
  auto same = [&] { return m.Nodes.Count == nodes && m.Elems.Count == members; };

  s.Step("rotate", [&] {
    w.Picture().OptImgMode[2]->setChecked(true);
    s.Drag(s.Centre(), {s.Centre().X + s.Width() / 8, s.Centre().Y});
  }, [&] { return doc.Session.Settings.View.ViewAzimuth != start.ViewAzimuth && same(); });
  s.Step("pan", [&] {
    w.Picture().OptImgMode[0]->setChecked(true);
    s.Drag(s.Centre(), {s.Centre().X + s.Width() / 10, s.Centre().Y});
  }, [&] { return doc.Session.Settings.View.ViewPanX != start.ViewPanX && same(); });
  s.Step("zoom-window", [&] {
    // Set for this drag only and put back to 0 below, so that later clicks work in the usual mode.
    doc.Session.Settings.View.ViewClickMode = 1;
    w.Picture().OptImgMode[1]->setChecked(true);
    const PicturePoint c = s.Centre();
    // The window is half the visible width and a third of it high: with a width of 120 it is 60 by
    // 40 around the centre.
    s.Drag({c.X - s.Width() / 4, c.Y - s.Width() / 6}, {c.X + s.Width() / 4, c.Y + s.Width() / 6});
    doc.Session.Settings.View.ViewClickMode = 0;
  }, [&] { return doc.Session.Settings.View.ViewZoom < start.ViewZoom && same(); });
  // Back through the three views the drags pushed.
  s.Step("previous-view", [&] {
    int esc = 27;
    w.Form_KeyPress(esc);
    // One pop for each of the rotate, pan and zoom steps; adding or removing such a step means
    // changing this count.
    for (int i = 0; i < 3; ++i) frame::PopPreviousView(doc.Session.Settings.View);
    w.Dsp_Pic();
  }, [&] {
    const frame::ViewState& v = doc.Session.Settings.View;
    return v.ViewAzimuth == start.ViewAzimuth && v.ViewPanX == start.ViewPanX && v.ViewZoom == start.ViewZoom && same();
  });
  s.Step("pick-node", [&] { s.Click(s.Node(2)); }, [&] {
    const platform::FlexGridModel& g = doc.View.Grids.GridSetten;
    return g.TextMatrix(g.Row(), 5) == "2" && same();
  });
  // A copy, so the end nodes stay those of member 1 as loaded while later steps edit the table.
  const frame::ElemRecord first = m.Elems.Rec[1];
  s.Step("pick-member", [&] {
    w.Input().TabPre->setCurrentIndex(4);
    s.Click(drawing::Mid(s.Node(first.StartNode), s.Node(first.EndNode)));
  }, [&] {
    const platform::FlexGridModel& g = doc.View.Grids.GridZenk;
    return g.TextMatrix(g.Row(), 0) == "1" && same();
  });
  s.Step("add-member", [&] {
    w.Input().Element().OptElemImg[frame::kElemAdd]->setChecked(true);
    s.Click(s.Node(1));
    s.Hover(s.Node(nodes), "add-member");
    s.Click(s.Node(nodes));
    s.Click(s.Node(nodes), Qt::RightButton);
  }, [&] { return m.Elems.Count == members + 1; });
  s.Step("undo-add-member", [&] { w.Undo().BtnUndoRedo_Click(0); w.Dsp_Pic(); }, same);
  s.Step("insert-node", [&] {
    w.Input().Element().OptElemImg[frame::kElemInsertMiddle]->setChecked(true);
    // Clicking the middle splits the member in two, so nodes and members must each grow by one.
    s.Click(drawing::Mid(s.Node(first.StartNode), s.Node(first.EndNode)));
  }, [&] { return m.Nodes.Count == nodes + 1 && m.Elems.Count == members + 1; });
  s.Step("undo-insert-node", [&] { w.Undo().BtnUndoRedo_Click(0); w.Dsp_Pic(); }, same);
  s.Step("add-node", [&] {
    // Puts the member tool back to its first option before the node page's tool is chosen.
    w.Input().Element().OptElemImg[0]->setChecked(true);
    w.Input().TabPre->setCurrentIndex(0);
    w.Input().Node().OptNodeImg[frame::kNodeAdd]->setChecked(true);
    s.Click(s.Node(1));
    const frame::WorkingPlaneAxes& a = w.Mouse().Modes().Axes;
    const PicturePoint base = s.Node(1);
    const double k = 3.2;  // a little over three pitches along each axis
    const double deg = 3.14159265358979 / 180;
    // Adds k lengths along each axis, with angles in degrees: lengths of 10 at 0 and 90 degrees
    // give a point 32 right of the base and 32 along Y.
    const PicturePoint to{base.X + k * (a.Len[0] * std::cos(a.Angle[0] * deg) + a.Len[1] * std::cos(a.Angle[1] * deg)),
                          base.Y + k * (a.Len[0] * std::sin(a.Angle[0] * deg) + a.Len[1] * std::sin(a.Angle[1] * deg))};
    s.Hover(to, "add-node");
    s.Click(to);
    s.Click(s.Node(1), Qt::RightButton);
  }, [&] { return m.Nodes.Count == nodes + 1; });
  s.Step("undo-add-node", [&] { w.Undo().BtnUndoRedo_Click(0); w.Dsp_Pic(); }, same);
  // Counted here because the loaded model may already have dimension lines.
  const int dims = m.DimLines.Lines.Count;
  s.Step("dimension-line", [&] {
    w.Menus().MnuDim[1]->trigger();
    s.Click(s.Node(1));
    s.Click(s.Node(2));
    const PicturePoint mid = drawing::Mid(s.Node(1), s.Node(2));
    // Eight pick tolerances to the side of the midpoint: with the midpoint at X 100 and a
    // tolerance of 5, the line is placed at X 60.
    const PicturePoint away{mid.X - 8 * doc.View.Picture.PickTolerance, mid.Y};
    s.Hover(away, "dimension-line");
    s.Click(away);
    s.Click(mid, Qt::RightButton);
    w.Dsp_Pic();
  }, [&] { return m.DimLines.Lines.Count == dims + 1 && same(); });
  s.Step("undo-dimension-line", [&] {
    // Dimension lines are undone through their own history rather than the undo button, and the
    // picture is then redrawn separately.
    drawing::UndoDim(doc.Model.Model.DimLines);
    w.Dsp_Pic();
  }, [&] { return m.DimLines.Lines.Count == dims && same(); });
  // A lattice over the first four nodes, its corners picked on the
  // picture: the dialog's pick button closes it, four clicks open it again
  // with the corners chosen (saved as a picture of its own), and it builds.
  if (nodes >= 4) {
    s.Step("lattice", [&] {
      // Must exist before the button is clicked, as its queued answers stand in for a user at the
      // modal dialogs.
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue([](QDialog& d) { d.findChild<QPushButton*>("GetGridWallNode")->click(); });
      w.Input().TabPre->setCurrentIndex(4);
      w.Input().Element().BtnGridWall->click();
      s.Click(s.Node(1));
      s.Click(s.Node(2));
      s.Hover(s.Node(3), "lattice");
      s.Click(s.Node(3));
      const std::string dialogShot = prefix + "-" + (s.step < 10 ? "0" : "") + std::to_string(s.step) + "-lattice-dialog.png";
      // Queued before the fourth click, which opens the dialog again. The closure holds dialogShot
      // by reference and runs within that click, while the string is still alive.
      dialogs.Queue([&](QDialog& d) {
        d.findChild<QLineEdit*>("TxtItaatu")->setText("9");
        d.findChild<QComboBox*>("ComboZaiNo")->setCurrentIndex(0);
        // Lets the typed values be drawn before the grab; OK is clicked last because it ends the
        // dialog.
        QApplication::processEvents();
        d.grab().save(QString::fromStdString(dialogShot));
        d.findChild<QPushButton*>("BtnOK")->click();
      });
      s.Click(s.Node(4));
    }, [&] { return m.Nodes.Count > nodes && m.Elems.Count > members; });
    s.Step("undo-lattice", [&] { w.Undo().BtnUndoRedo_Click(0); w.Dsp_Pic(); }, same);
  }
  return s.ok;
}
