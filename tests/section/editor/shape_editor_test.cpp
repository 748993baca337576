// The shape editor's click sequences, each mode as a table of clicks and
// what the outline, the dimension lines and the pick state hold after
// them, cancels and limits included.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "section/editor/pointer_tracking.h"
#include "section/editor/shape_editor.h"
#include "tests/section/editor/editor_test_doc.h"

namespace section {
namespace {

// One event: a button down ('D') or up ('U') at (x, y) with what the
// tracking found there, or Esc ('E').
struct Ev {
  // KeyEscape runs for 'E' and MouseUp for 'U'; any other letter is played as a press.
  char what;
  MouseButton button;
  double x, y;
  PointerFind find;
};

// SnapHit tells the editor what the pointer is on. The builders below pass 1 for a snap point, -1
// for none, 0 beside an element hit, and the row number for a dimension line.
PointerFind Found(std::int16_t snapHit, double x, double y, const char* kind = "", std::int16_t index = 0) {
  PointerFind f;
  f.SnapHit = snapHit;
  f.SnapX = x;
  f.SnapY = y;
  f.HitKind = kind;
  f.HitIndex = index;
  return f;
}

// The press lies exactly on the snap point, so pointer and snapped position agree and the expected
// coordinates come out whole.
Ev Snap(double x, double y) { return {'D', MouseButton::Left, x, y, Found(1, x, y)}; }
// With SnapHit -1 a position can still be taken where no snap point is needed, such as a window
// corner or the place of a dimension line.
Ev Raw(double x, double y) { return {'D', MouseButton::Left, x, y, Found(-1, x, y)}; }
// The press is at (0, 0) whatever element is named, so the editor has to go by the kind and index
// in the find and not by the coordinates.
Ev Hit(const char* kind, std::int16_t index) { return {'D', MouseButton::Left, 0, 0, Found(0, 0, 0, kind, index)}; }
Ev DimHit(std::int16_t index) { return {'D', MouseButton::Left, 0, 0, Found(index, 0, 0)}; }
Ev Right() { return {'D', MouseButton::Right, 0, 0, {}}; }
Ev Esc() { return {'E', MouseButton::Left, 0, 0, {}}; }

// A dimension line within round-off of the one expected.
void ExpectDim(const DimLine& got, const DimLine& want) {
  const double g[] = {got.x1, got.y1, got.x2, got.y2, got.x3, got.y3, got.x4, got.y4};
  const double w[] = {want.x1, want.y1, want.x2, want.y2, want.x3, want.y3, want.x4, want.y4};
  // One loop over both arrays lets a failure name the coordinate: 0 is x1, 1 is y1, up to 7 for
  // y4.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(g[i], w[i], 1e-12) << "coordinate " << i;
  EXPECT_EQ(got.kind, want.kind);
  EXPECT_EQ(got.text, want.text);
}

// Setup prepares a fresh document, the events run in order, and check sees only the final state
// and the number of undo steps.
struct Scenario {
  const char* what;
  std::function<void(SectionDoc&)> setup;
  std::vector<Ev> events;
  std::function<void(const SectionDoc&, int undoSteps)> check;
};

void Rectangle(SectionDoc& d) {
  d.Model.Shape.AddLine(0, 0, 100, 0);
  d.Model.Shape.AddLine(100, 0, 100, 50);
  d.Model.Shape.AddLine(100, 50, 0, 50);
  d.Model.Shape.AddLine(0, 50, 0, 0);
}

// The returned function keeps copies of the two pointers, not of the texts, so gen and mod must
// outlive it; string literals do.
std::function<void(SectionDoc&)> Mode(const char* gen, const char* mod = "", int dim = 0) {
  return [=](SectionDoc& d) {
    Rectangle(d);
    d.View.Edit.GenKind = gen;
    d.View.Edit.ModKind = mod;
    d.View.Edit.DimMode = static_cast<std::int16_t>(dim);
  };
}

std::vector<Scenario> Scenarios() {
  return {
      {"a rectangle by two picks", Mode("R"), {Snap(200, 0), Snap(300, 40)},
       [](const SectionDoc& d, int undo) {
         EXPECT_EQ(d.Model.Shape.LineCount, 8);
         EXPECT_EQ(d.Model.Shape.Lines[7], (ShapeLine{300, 40, 200, 40, 0}));
         EXPECT_EQ(d.View.Edit.PickStep, 0);
         EXPECT_EQ(undo, 1);
       }},
      {"a second pick on the first point is no rectangle", Mode("R"), {Snap(200, 0), Snap(200, 0)},
       [](const SectionDoc& d, int undo) {
         EXPECT_EQ(d.Model.Shape.LineCount, 4);
         // The first corner stays pending, so another second pick can still complete the
         // rectangle.
         EXPECT_EQ(d.View.Edit.PickStep, 1);
         EXPECT_EQ(undo, 0);
       }},
      {"a polyline goes on from its last end", Mode("L"), {Snap(0, 0), Snap(10, 0), Snap(10, 10)},
       [](const SectionDoc& d, int undo) {
         ASSERT_EQ(d.Model.Shape.LineCount, 6);
         EXPECT_EQ(d.Model.Shape.Lines[5], (ShapeLine{0, 0, 10, 0, 0}));
         EXPECT_EQ(d.Model.Shape.Lines[6], (ShapeLine{10, 0, 10, 10, 0}));
         // Three picks make two lines, each with its own undo step. PickStep stays at 1 because
         // the last end already serves as the next start.
         EXPECT_EQ(d.View.Edit.PickStep, 1);
         EXPECT_EQ(undo, 2);
       }},
      {"Esc takes the first pick back; a second Esc keeps the mode", Mode("L"), {Snap(0, 0), Esc(), Esc(), Snap(5, 5), Snap(6, 6)},
       [](const SectionDoc& d, int) {
         ASSERT_EQ(d.Model.Shape.LineCount, 5);
         // The line starts at (5, 5), not at (0, 0): the first Esc dropped the old start. The
         // second Esc found nothing pending and left GenKind alone, unlike in a dimension mode,
         // which it would end.
         EXPECT_EQ(d.Model.Shape.Lines[5], (ShapeLine{5, 5, 6, 6, 0}));
         EXPECT_EQ(d.View.Edit.GenKind, "L");
       }},
      {"a circle through its second pick", Mode("C"), {Snap(50, 25), Snap(53, 29)},
       [](const SectionDoc& d, int) {
         ASSERT_EQ(d.Model.Shape.CircleCount, 1);
         EXPECT_EQ(d.Model.Shape.Circles[1].cx, 50);
         // The second pick is 3 across and 4 up from the centre, which gives the radius 5.
         EXPECT_DOUBLE_EQ(d.Model.Shape.Circles[1].r, 5);
       }},
      {"a right click ends generation with a pick pending", Mode("C"), {Snap(50, 25), Right(), Snap(60, 25)},
       [](const SectionDoc& d, int undo) {
         EXPECT_EQ(d.View.Edit.GenKind, "");
         EXPECT_EQ(d.View.Edit.PickStep, 0);
         EXPECT_EQ(d.Model.Shape.CircleCount, 0);
         EXPECT_EQ(undo, 0);
       }},
      {"a full table takes no pick", [](SectionDoc& d) {
         // The loop includes the limit itself, so the table holds one line more than
         // kShapeGenLimit before the first click.
         for (int i = 0; i <= kShapeGenLimit; ++i) d.Model.Shape.AddLine(i, 0, i, 1);
         d.View.Edit.GenKind = "R";
       },
       {Snap(0, 0), Snap(10, 10)},
       [](const SectionDoc& d, int undo) {
         EXPECT_EQ(d.Model.Shape.LineCount, kShapeGenLimit + 1);
         EXPECT_EQ(d.View.Edit.PickStep, 0);
         EXPECT_EQ(undo, 0);
       }},
      {"deleting elements, and no index past the table", [](SectionDoc& d) {
         Rectangle(d);
         d.Model.Shape.AddCircle(50, 25, 5);
         d.View.Edit.GenKind = "D";
       },
       {Hit("L", 2), Hit("C", 1), Hit("L", 9), Hit("A", 1), Hit("", 0)},
       [](const SectionDoc& d, int undo) {
         ASSERT_EQ(d.Model.Shape.LineCount, 3);
         EXPECT_EQ(d.Model.Shape.Lines[2], (ShapeLine{100, 50, 0, 50, 0}));
         EXPECT_EQ(d.Model.Shape.CircleCount, 0);
         EXPECT_EQ(undo, 2);
       }},
      {"a horizontal length dimension", Mode("", "", 3), {Snap(0, 0), Snap(100, 0), Raw(50, -20)},
       [](const SectionDoc& d, int undo) {
         ASSERT_EQ(d.Model.Dims.DimCount, 1);
         // The third click gives only the height of the dimension line: its y of -20 is used, its
         // x of 50 is not.
         ExpectDim(d.Model.Dims.Rows[1], DimLine{0, 0, 100, 0, 0, -20, 100, -20, "L", "100"});
         // A finished horizontal dimension (3) switches to vertical (2), and a vertical one
         // switches back to 3.
         EXPECT_EQ(d.View.Edit.DimMode, 2);
         EXPECT_EQ(d.View.Edit.PickStep, 0);
         EXPECT_EQ(undo, 1);
       }},
      {"a vertical length dimension", Mode("", "", 2), {Snap(100, 0), Snap(100, 50), Raw(120, 25)},
       [](const SectionDoc& d, int) {
         ASSERT_EQ(d.Model.Dims.DimCount, 1);
         ExpectDim(d.Model.Dims.Rows[1], DimLine{100, 0, 100, 50, 120, 0, 120, 50, "L", "50"});
         EXPECT_EQ(d.View.Edit.DimMode, 3);
       }},
      {"a first dimension pick away from every snap point does nothing", Mode("", "", 3), {Raw(3, 3), Raw(4, 4)},
       [](const SectionDoc& d, int) {
         EXPECT_EQ(d.View.Edit.PickStep, 0);
         EXPECT_EQ(d.Model.Dims.DimCount, 0);
       }},
      {"a parallel dimension", Mode("", "", 4), {Snap(0, 0), Snap(30, 40), Raw(-8, 6)},
       [](const SectionDoc& d, int) {
         ASSERT_EQ(d.Model.Dims.DimCount, 1);
         const DimLine& l = d.Model.Dims.Rows[1];
         EXPECT_EQ(l.text, "50");
         // The points are 50 apart in the direction (0.6, 0.8). The third click (-8, 6) lies 10
         // out at a right angle to that, so both ends shift by it and the second becomes (22, 46).
         EXPECT_NEAR(l.x3, -8, 1e-12);
         EXPECT_NEAR(l.y3, 6, 1e-12);
         EXPECT_NEAR(l.x4, 22, 1e-12);
         EXPECT_NEAR(l.y4, 46, 1e-12);
       }},
      {"an angle dimension", Mode("", "", 5), {Snap(0, 0), Snap(10, 0), Snap(0, 10), Raw(3, 4)},
       [](const SectionDoc& d, int) {
         ASSERT_EQ(d.Model.Dims.DimCount, 1);
         const DimLine& a = d.Model.Dims.Rows[1];
         EXPECT_EQ(a.kind, "A");
         EXPECT_EQ(a.text, "90");
         // The first pick is the vertex. The last click (3, 4) is 5 away from it, so the arc has
         // radius 5: it meets the legs at (5, 0) and (0, 5), and its middle at 45 degrees has x =
         // 5 / sqrt 2.
         EXPECT_NEAR(a.x2, 5, 1e-12);
         EXPECT_NEAR(a.y3, 5, 1e-12);
         EXPECT_NEAR(a.x4, 5 / std::sqrt(2.0), 1e-12);
       }},
      {"an angle whose legs coincide asks for the second leg again", Mode("", "", 5),
       {Snap(0, 0), Snap(10, 0), Snap(20, 0), Raw(3, 4)},
       [](const SectionDoc& d, int undo) {
         EXPECT_EQ(d.Model.Dims.DimCount, 0);
         // Both leg picks lie on the x axis, so the second is refused. PickStep 2 means the vertex
         // and the first leg are kept.
         EXPECT_EQ(d.View.Edit.PickStep, 2);
         EXPECT_EQ(undo, 0);
       }},
      {"at thirty dimensions the picks start again", [](SectionDoc& d) {
         for (int i = 0; i < kMaxDims; ++i) d.Model.Dims.Add(DimLine{0, 0, 1, 0, 0, -1, 1, -1, "L", "1"});
         d.View.Edit.DimMode = 3;
       },
       {Snap(0, 0), Snap(1, 0), Snap(2, 0), Raw(1, -3), Snap(5, 5)},
       [](const SectionDoc& d, int undo) {
         EXPECT_EQ(d.Model.Dims.DimCount, kMaxDims);
         // The last click is on a snap point, which would leave PickStep at 1 if the table had
         // room. A full table holds no pick.
         EXPECT_EQ(d.View.Edit.PickStep, 0);
         EXPECT_EQ(undo, 0);
       }},
      {"deleting dimensions down to none", [](SectionDoc& d) {
         d.Model.Dims.Add(DimLine{0, 0, 1, 0, 0, -1, 1, -1, "L", "1"});
         d.Model.Dims.Add(DimLine{0, 0, 2, 0, 0, -1, 2, -1, "L", "2"});
         d.View.Edit.DimMode = 6;
       },
       {DimHit(1), DimHit(5), DimHit(1)},
       [](const SectionDoc& d, int undo) {
         EXPECT_EQ(d.Model.Dims.DimCount, 0);
         EXPECT_EQ(d.View.Edit.DimMode, 6);
         // Row 2 becomes row 1 after the first deletion, so the same index hits twice. Row 5 does
         // not exist and leaves no undo step.
         EXPECT_EQ(undo, 2);
       }},
      {"Esc with no pick pending ends a dimension mode", Mode("", "", 3), {Snap(0, 0), Esc(), Esc()},
       [](const SectionDoc& d, int) {
         EXPECT_EQ(d.View.Edit.DimMode, 0);
         EXPECT_EQ(d.View.Edit.PickStep, 0);
       }},
      {"a stretch moves the ends inside its window", [](SectionDoc& d) {
         Rectangle(d);
         d.Model.Dims.Add(DimLine{0, 0, 100, 0, 0, -20, 100, -20, "L", "100"});
         d.View.Edit.ModKind = "STRETCH";
       },
       {Raw(90, -10), Raw(110, 60), Snap(100, 0), Snap(120, 0)},
       [](const SectionDoc& d, int undo) {
         // The window spans x 90 to 110 and y -10 to 60, so it holds the ends at x = 100 and not
         // those at x = 0. Base point and target are 20 apart, which is the shift.
         EXPECT_EQ(d.Model.Shape.Lines[1], (ShapeLine{0, 0, 120, 0, 0}));
         EXPECT_EQ(d.Model.Shape.Lines[2], (ShapeLine{120, 0, 120, 50, 0}));
         EXPECT_EQ(d.Model.Shape.Lines[3], (ShapeLine{120, 50, 0, 50, 0}));
         EXPECT_EQ(d.Model.Shape.Lines[4], (ShapeLine{0, 50, 0, 0, 0}));
         // The dimension line's own end at (100, -20) lies below the window, yet it follows the
         // measured point to 120, and the text is measured anew.
         ExpectDim(d.Model.Dims.Rows[1], DimLine{0, 0, 120, 0, 0, -20, 120, -20, "L", "120"});
         EXPECT_EQ(d.View.Edit.PickStep, 0);
         EXPECT_EQ(undo, 1);
       }},
      {"a stretch window thinner than a hundredth is no window", Mode("", "STRETCH"), {Raw(90, -10), Raw(95, -10.005)},
       [](const SectionDoc& d, int) { EXPECT_EQ(d.View.Edit.PickStep, 1); }},
      {"a stretch onto its own base point is no stretch", Mode("", "STRETCH"),
       {Raw(90, -10), Raw(110, 60), Snap(100, 0), Snap(100.005, 0)},
       [](const SectionDoc& d, int undo) {
         // The target is 0.005 from the base point. The window and the base point stay, and the
         // editor still waits for a target.
         EXPECT_EQ(d.View.Edit.PickStep, 3);
         EXPECT_EQ(d.Model.Shape.Lines[1].x2, 100);
         EXPECT_EQ(undo, 0);
       }},
      {"Esc in a stretch takes back one pick, then ends it", Mode("", "STRETCH"), {Raw(90, -10), Esc(), Esc()},
       [](const SectionDoc& d, int) { EXPECT_EQ(d.View.Edit.ModKind, ""); }},
      {"the base point is the next pick", Mode("", "K"), {Snap(5, 7), Snap(8, 9)},
       [](const SectionDoc& d, int) {
         // The first pick sets the origin and ends the mode, so the second at (8, 9) changes
         // nothing.
         EXPECT_EQ(d.View.Edit.OriginX, 5);
         EXPECT_EQ(d.View.Edit.OriginY, 7);
         EXPECT_EQ(d.View.Edit.ModKind, "");
       }},
  };
}

TEST(SectionShapeEditor, ClickSequencesOfEveryMode) {
  for (const Scenario& s : Scenarios()) {
    SCOPED_TRACE(s.what);
    test::EditorDoc t;
    s.setup(t.doc);
    for (const Ev& e : s.events) {
      if (e.what == 'E') {
        // Esc gets the edit state alone, so it can take back picks and modes but cannot touch the
        // outline or record an undo step.
        KeyEscape(t.doc.View.Edit);
      } else if (e.what == 'U') {
        MouseUp(t.doc.Model, t.doc.View, t.record, e.button, e.x, e.y);
      } else {
        MouseDown(t.doc.Model, t.doc.View, t.record, e.button, e.x, e.y, e.find, t.steps);
      }
    }
    s.check(t.doc, t.UndoSteps());
  }
}

TEST(SectionShapeEditor, EditsClearTheShownResultsAndTheMesh) {
  test::EditorDoc t;
  Rectangle(t.doc);
  t.doc.View.Edit.ModKind = "STRETCH";
  // The result and the mesh are given non-empty values first, so that the checks below can see
  // them cleared.
  t.doc.Model.Result.Valid = true;
  t.doc.Model.Mesh.ElemCnt = 4;
  for (const Ev& e : {Raw(90, -10), Raw(110, 60), Snap(100, 0), Snap(130, 0)}) MouseDown(t.doc.Model, t.doc.View, t.record, e.button, e.x, e.y, e.find, t.steps);
  EXPECT_FALSE(t.doc.Model.Result.Valid);
  EXPECT_EQ(t.doc.Model.Mesh.ElemCnt, 0);
  EXPECT_TRUE(t.doc.Session.DataChanged);
  // Only the fourth click commits; the three picks before it run no outline pass.
  EXPECT_EQ(t.outlinePasses, 1);
}

struct DragCase {
  const char* what;
  int imgMode;
  double x0, y0, x1, y1;
  // A pan moves the offset by start minus end over Scale: from (0, 0) to (10, -5) at 10 gives (-1,
  // 0.5). A zoom box puts its centre there, (-25, -12.5) giving (-2.5, -1.25), and its width of 50
  // in a window of 100 gives the zoom 0.5, or 2 when dragged to the left.
  double offX, offY, zoom;  // the view afterwards
};

TEST(SectionShapeEditor, PanAndZoomDragsInClickMode) {
  const DragCase cases[] = {
      {"a pan that starts on the origin", 1, 0, 0, 10, -5, -1, 0.5, 1},
      {"a pan", 1, 20, 20, 10, 10, 1, 1, 1},
      {"a zoom box of 2 % does nothing", 2, 0, 0, 1.9, 30, 0, 0, 1},
      {"a zoom box dragged to the right zooms in", 2, -50, -25, 0, 0, -2.5, -1.25, 0.5},
      {"dragged to the left it zooms out", 2, 0, 0, -50, -25, -2.5, -1.25, 2},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::EditorDoc t;
    SectionViewState& v = t.doc.View.ViewState;
    t.doc.Model.Shape.Extent.Scale = 10;
    v.WinLeft = -50, v.WinRight = 50, v.WinTop = 25, v.WinBottom = -25;
    t.doc.View.Edit.ImgMode = static_cast<std::int16_t>(c.imgMode);
    MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, c.x0, c.y0, {}, t.steps);
    MouseUp(t.doc.Model, t.doc.View, t.record, MouseButton::Left, c.x1, c.y1);
    EXPECT_DOUBLE_EQ(v.ViewOffsetX, c.offX);
    EXPECT_DOUBLE_EQ(v.ViewOffsetY, c.offY);
    EXPECT_DOUBLE_EQ(v.ViewZoom, c.zoom);
    // The view before the drag is the previous view.
    EXPECT_EQ(v.ZoomHistory[0].Zoom, 1);
  }
  // A right click leaves the picture mode and moves nothing.
  test::EditorDoc t;
  t.doc.Model.Shape.Extent.Scale = 10;
  t.doc.View.Edit.ImgMode = 1;
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Right, 5, 5, {}, t.steps);
  // Taken as a pan, the move from (5, 5) to (0, 0) would have shifted the offset by 0.5.
  MouseUp(t.doc.Model, t.doc.View, t.record, MouseButton::Right, 0, 0);
  EXPECT_EQ(t.doc.View.Edit.ImgMode, 0);
  EXPECT_EQ(t.doc.View.ViewState.ViewOffsetX, 0);
}

}  // namespace
}  // namespace section

namespace section {
namespace {

TEST(SectionShapeEditor, ModificationClicksTakeWhatTheTrackingFound) {
  test::EditorDoc t;
  t.doc.Model.Shape.AddLine(0, 0, 100, 0);
  t.doc.Model.Shape.AddLine(100, 0, 100, 50);
  t.doc.Model.Shape.Extent = ShapeExtent{100, 50, 0, 0, 50, 25, 60};
  t.doc.View.ViewState.PickTol = 1;
  t.steps.AskRadius = [](const RadiusAsk&) { return std::optional<double>{10}; };
  t.doc.View.Edit.ModKind = "ModR";
  // ModKind has to be set before the tracking, since the find is made for the current mode and the
  // press acts on it.
  TrackOutcome o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 99.5, 0.3, {});
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 99.5, 0.3, o.Find, t.steps);
  EXPECT_EQ(t.doc.Model.Shape.ArcCount, 1);  // the corner's fillet
  t.doc.View.Edit.ModKind = "Trim";
  t.doc.Model.Shape.AddLine(50, -10, 50, 10);
  // The shape and the mode have changed since the last find, so the pointer is tracked again
  // before the trim.
  o = TrackPointer(t.doc.Model, t.doc.View, t.doc.Session.Settings.OptSnapDsp, 0, 20, 0.2, {});
  ASSERT_EQ(o.Find.Trim.Kind, "L");
  MouseDown(t.doc.Model, t.doc.View, t.record, MouseButton::Left, 20, 0.2, o.Find, t.steps);
  // The fillet of radius 10 cut the bottom line back to x = 90, and the new line crosses it at x =
  // 50. Trimming at x = 20 removes 0 to 50 and leaves 50 to 90 as the last row.
  EXPECT_EQ(t.doc.Model.Shape.Lines[t.doc.Model.Shape.LineCount], (ShapeLine{50, 0, 90, 0, 0}));
  EXPECT_EQ(t.UndoSteps(), 2);
}

TEST(SectionShapeEditor, GridAndMeshClicksCommitAtTheRelease) {
  test::EditorDoc t;
  SectionDoc& d = t.doc;
  d.View.ViewState.PickTol = 0.1;
  d.Model.Shape.Extent = ShapeExtent{2, 1, 0, 0, 1, 0.5, 1.2};
  SectionMesh& m = d.Model.Mesh;
  m.GridNX = 2;
  // Grid positions and nodes count 50000 to one unit of the outline, so these lines stand at 0, 1
  // and 2.
  m.GridX[0] = 0, m.GridX[1] = 50000, m.GridX[2] = 100000;
  m.GridNY = 1;
  m.GridY[0] = 0, m.GridY[1] = 50000;
  d.View.Edit.MeshEditKind = "GridMove";
  TrackOutcome o = TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 0, 1.05, 0.5, {});
  // The tracking also leaves what it hit in the edit state: the axis for a grid line, the node
  // number in HitGridLine for a node.
  ASSERT_EQ(d.View.Edit.HitAxis, "X");
  MouseDown(d.Model, d.View, t.record, MouseButton::Left, 1.05, 0.5, o.Find, t.steps);
  MouseUp(d.Model, d.View, t.record, MouseButton::Left, 1.5, 0.5);
  EXPECT_EQ(m.GridX[1], 75000);
  MouseDown(d.Model, d.View, t.record, MouseButton::Left, 1.5, 0.5, o.Find, t.steps);
  MouseUp(d.Model, d.View, t.record, MouseButton::Left, 2.5, 0.5);  // beyond the neighbour: stays
  EXPECT_EQ(m.GridX[1], 75000);
  EXPECT_EQ(t.UndoSteps(), 1);
  MouseDown(d.Model, d.View, t.record, MouseButton::Right, 0, 0, {}, t.steps);
  EXPECT_EQ(d.View.Edit.MeshEditKind, "");

  // Two squares sharing nodes 2 and 5; node 5 dragged below the bottom goes back.
  test::TwoSquares(m);
  d.View.Edit.MeshEditKind = "NodeMove";
  o = TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 0, 1.02, 0.98, {});
  ASSERT_EQ(d.View.Edit.HitGridLine, 5);
  MouseDown(d.Model, d.View, t.record, MouseButton::Left, 1.02, 0.98, o.Find, t.steps);
  // The 1 marks a held button. Tracking during the drag judges the new place and leaves NG or OK
  // in HitAxis, and the release below keeps or drops the move accordingly.
  TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 1, 1.0, 0.0, {});
  EXPECT_EQ(d.View.Edit.HitAxis, "NG");
  MouseUp(d.Model, d.View, t.record, MouseButton::Left, 1.0, 0.0);
  EXPECT_EQ(m.Nodes[5].y, 50000);
  EXPECT_EQ(t.UndoSteps(), 1);
  MouseDown(d.Model, d.View, t.record, MouseButton::Left, 1.02, 0.98, o.Find, t.steps);
  TrackPointer(d.Model, d.View, d.Session.Settings.OptSnapDsp, 1, 1.1, 0.9, {});
  EXPECT_EQ(d.View.Edit.HitAxis, "OK");
  MouseUp(d.Model, d.View, t.record, MouseButton::Left, 1.1, 0.9);
  // The release at x = 1.1 is 1.1 * 50000 = 55000.
  EXPECT_EQ(m.Nodes[5].x, 55000);
  EXPECT_EQ(t.UndoSteps(), 2);
}

}  // namespace
}  // namespace section
