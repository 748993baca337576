// The response's report picture: the scene of the picture in records at
// the picture's window, written whole and read back alike; a structure of
// fewer than two nodes gives none, and the file an earlier run left is
// removed so that no report replays it as this model's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/report/report_picture_file.h"
#include "common/textfile/text_file.h"
#include "platform/core/recording_canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/resp_drawing/resp_report_picture.h"

namespace vibration {
namespace {

VibStructTables SmallFrame() {
  VibStructTables t = vibtest::Empty(2, 2);
  vibtest::AddSteel(t);
  vibtest::AddNode(t, 0, 0, 0, "ピン支持");
  vibtest::AddNode(t, 0, 0, 4);
  vibtest::AddNode(t, 6, 0, 4);
  vibtest::AddMember(t, 1, 2, 1);
  vibtest::AddMember(t, 2, 3, 1);
  t.LoadF[3][1] = 10;
  return t;
}

TEST(RespReportPicture, RecordsAtThePicturesWindow) {
  const VibStructTables t = SmallFrame();
  // A picture box of 600 × 400 pixels.
  const std::optional<report::ReportPicture> p = RespReportPicture(t, {}, {}, {}, 9000, 6000);
  ASSERT_TRUE(p.has_value());
  platform::RecordingCanvas screen(600, 400);
  const RespPictureGeometry g = DrawRespPicture(screen, t, {}, {}, {});
  const report::PictureScale scale = report::ScaleOf(*p);
  EXPECT_DOUBLE_EQ(scale.WidthTwips, 9000);
  EXPECT_NEAR(scale.Left, g.Window.Left, 1e-9);
  EXPECT_NEAR(scale.Top, g.Window.Top, 1e-9);
  EXPECT_NEAR(scale.Right, g.Window.Right, 1e-9);
  EXPECT_NEAR(scale.Bottom, g.Window.Bottom, 1e-9);
  const auto count = [&](report::PictureRecordKind k) {
    return std::count_if(p->Records.begin(), p->Records.end(), [&](const report::PictureRecord& r) { return r.Kind == k; });
  };
  // The triad (3), the pin's legs and ground line (3), the members (2) and
  // the point load (3) draw lines; the pin its circle.
  EXPECT_EQ(count(report::PictureRecordKind::Line), 11);
  EXPECT_EQ(count(report::PictureRecordKind::Circle), 1);
  bool number = false;
  // The number without the blank the screen prints before it.
  for (const report::PictureRecord& r : p->Records) number = number || (r.Kind == report::PictureRecordKind::Text && r.Text == "3");
  EXPECT_TRUE(number);

  testsupport::TempFolder tmp("resp_report_picture");
  const std::string path = (tmp.Path() / "ZN3DVIB2IMG.TMP").string();
  ASSERT_TRUE(SaveRespReportPicture(path, t, {}, {}, {}, 9000, 6000));
  // Read back alike (the numbers as the file prints them).
  const report::ReportPicture back = report::ReadReportPicture(path);
  ASSERT_EQ(back.Records.size(), p->Records.size());
  for (std::size_t i = 0; i < back.Records.size(); ++i) {
    EXPECT_EQ(back.Records[i].Kind, p->Records[i].Kind);
    EXPECT_EQ(back.Records[i].Text, p->Records[i].Text);
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_NEAR(back.Records[i].Values[k], p->Records[i].Values[k], 1e-5 * (1 + std::abs(p->Records[i].Values[k])));
    }
  }
}

TEST(RespReportPicture, FewerThanTwoNodesLeaveNoPictureBehind) {
  testsupport::TempFolder tmp("resp_report_picture_none");
  const std::string path = (tmp.Path() / "ZN3DVIB2IMG.TMP").string();
  ASSERT_TRUE(SaveRespReportPicture(path, SmallFrame(), {}, {}, {}, 9000, 6000));
  VibStructTables one = vibtest::Empty();
  vibtest::AddNode(one, 0, 0, 0);
  EXPECT_FALSE(RespReportPicture(one, {}, {}, {}, 9000, 6000).has_value());
  EXPECT_FALSE(SaveRespReportPicture(path, one, {}, {}, {}, 9000, 6000));
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The report's copy against the screen's, read back from the file: the
// labels of font setting 2 in 8 points, the point load at the size of the
// largest one whatever its own, no trapezoidal load, mass dots one
// narrower than their size.
TEST(RespReportPicture, TheReportsCopyDiffersFromTheScreenAsDesigned) {
  VibStructTables t = SmallFrame();
  t.LoadF[2][1] = 2.5;  // a quarter of the largest: 0.3 of it on screen
  t.TdCount = 1;
  t.Td[1] = {2, 3, {0, 0, 0, 4, 0, 0, 6}};
  t.NodeMass[3] = 100;
  RespPictureOptions o;
  o.FontSetting = 2;
  o.MassSize = "5";
  testsupport::TempFolder tmp("resp_report_copy");
  const std::string path = (tmp.Path() / "ZN3DVIB2IMG.TMP").string();
  ASSERT_TRUE(SaveRespReportPicture(path, t, {}, o, {}, 9000, 6000));
  const report::ReportPicture back = report::ReadReportPicture(path);
  platform::RecordingCanvas screen(600, 400);
  const RespPictureGeometry g = DrawRespPicture(screen, t, {}, o, {});
  EXPECT_EQ(screen.FontSize(), 9);
  // The font record.
  const auto font = std::find_if(back.Records.begin(), back.Records.end(),
                                 [](const report::PictureRecord& r) { return r.Kind == report::PictureRecordKind::FontSize; });
  ASSERT_NE(font, back.Records.end());
  EXPECT_EQ(font->Values[0], 8);
  // The lines in the loads' colours: magenta point loads, dark green
  // trapezoids (none).
  std::vector<std::array<double, 4>> magenta;
  int trapezoid = 0;
  platform::VbColor pen = 0;
  double width = 1;
  std::vector<double> massWidths;
  for (const report::PictureRecord& r : back.Records) {
    if (r.Kind == report::PictureRecordKind::RgbColor) {
      pen = platform::RGB(static_cast<int>(r.Values[0]), static_cast<int>(r.Values[1]), static_cast<int>(r.Values[2]));
    } else if (r.Kind == report::PictureRecordKind::PenColor) {
      pen = report::PenColorToRgb(static_cast<int>(r.Values[0]));
    } else if (r.Kind == report::PictureRecordKind::PenWidth) {
      width = r.Values[0];
    } else if (r.Kind == report::PictureRecordKind::Line && pen == platform::RGB(255, 0, 255)) {
      magenta.push_back({r.Values[0], r.Values[1], r.Values[2], r.Values[3]});
    } else if (r.Kind == report::PictureRecordKind::Line && pen == platform::RGB(0, 140, 0)) {
      ++trapezoid;
    } else if (r.Kind == report::PictureRecordKind::Point && pen == platform::RGB(255, 0, 255)) {
      massWidths.push_back(width);
    }
  }
  EXPECT_EQ(trapezoid, 0);
  ASSERT_EQ(magenta.size(), 6u);  // two arrows of three lines
  // Each arrow's shaft (its longest line) as long as the largest load's.
  std::vector<double> shafts;
  for (std::size_t k = 0; k < 6; k += 3) {
    double longest = 0;
    for (std::size_t j = k; j < k + 3; ++j) {
      longest = std::max(longest, std::hypot(magenta[j][2] - magenta[j][0], magenta[j][3] - magenta[j][1]));
    }
    shafts.push_back(longest);
  }
  EXPECT_NEAR(shafts[0], shafts[1], 1e-9 * shafts[0]);
  EXPECT_GT(shafts[0], 0);
  ASSERT_EQ(massWidths.size(), 1u);
  EXPECT_EQ(massWidths[0], 4);
  // The node number's corner by the unit alone, not the font size.
  const auto three = std::find_if(back.Records.begin(), back.Records.end(), [](const report::PictureRecord& r) {
    return r.Kind == report::PictureRecordKind::Text && r.Text == "3";
  });
  ASSERT_NE(three, back.Records.end());
  const drawing::PicturePoint n3 = g.NodePic[3];
  EXPECT_NEAR(three->Values[0], n3.X + 0.8 * g.Unit, 1e-9);
  EXPECT_NEAR(three->Values[1], n3.Y + 2 * g.Unit, 1e-9);
}

// What the report's records carry that the screen's drawing has no value
// for, read back from the file: every text 2·unit high (a rotation
// support's label 2 support units), node dots 0.6 of
// their size and mass dots one narrower than their size as real widths,
// the attention label at y + 6f, members with a material in grey (pen 8)
// when the picture colours them by material, member axes all 2 wide, and
// the time label at the window's corner without a result (step 0).
TEST(RespReportPicture, TheRecordsCarryTheReportsTextHeightsWidthsAndPens) {
  VibStructTables t = SmallFrame();
  t.NodeFlag[2] = "注意";
  t.NodeMass[3] = 100;
  t.Nodes[3].Support = "ＸＹ回転";
  RespPictureOptions o;
  o.SupportSize = "10";  // support unit 2·unit
  o.NodeDotSize = "4";
  o.MassSize = "3.5";
  o.MemberColouring = 2;
  o.MemberAxes = true;
  o.StrongAxisThick = true;
  o.ElemNumbers = true;
  testsupport::TempFolder tmp("resp_report_records");
  const std::string path = (tmp.Path() / "ZN3DVIB2IMG.TMP").string();
  ASSERT_TRUE(SaveRespReportPicture(path, t, {}, o, {}, 9000, 6000));
  const report::ReportPicture back = report::ReadReportPicture(path);
  platform::RecordingCanvas screen(600, 400);
  const RespPictureGeometry g = DrawRespPicture(screen, t, {}, o, {});
  const double u = g.Unit;
  ASSERT_GT(u, 0);

  double width = 1;
  platform::VbColor pen = 0;
  std::vector<double> nodeDotWidths, massDotWidths, axisWidths;
  std::vector<platform::VbColor> memberPens;
  bool flag = false, time = false, rotation = false, elemNumber = false;
  // Member 2's number: its point a twentieth towards node 3, the text's
  // corner 0.3 units right of it and 2 below, without a blank.
  const drawing::PicturePoint m2{0.45 * g.NodePic[2].X + 0.55 * g.NodePic[3].X + 0.3 * u,
                                 0.45 * g.NodePic[2].Y + 0.55 * g.NodePic[3].Y + 2 * u};
  int texts = 0;
  for (const report::PictureRecord& r : back.Records) {
    switch (r.Kind) {
      case report::PictureRecordKind::PenWidth:
        width = r.Values[0];
        break;
      case report::PictureRecordKind::PenColor:
        pen = report::PenColorToRgb(static_cast<int>(r.Values[0]));
        break;
      case report::PictureRecordKind::RgbColor:
        pen = platform::RGB(static_cast<int>(r.Values[0]), static_cast<int>(r.Values[1]), static_cast<int>(r.Values[2]));
        break;
      case report::PictureRecordKind::Point:
        if (pen == platform::RGB(200, 200, 200)) nodeDotWidths.push_back(width);
        if (pen == platform::RGB(255, 0, 255)) massDotWidths.push_back(width);
        break;
      case report::PictureRecordKind::Line: {
        // The members run between node pictures; the axes from a middle.
        for (int e = 1; e <= 2; ++e) {
          const drawing::PicturePoint a = g.NodePic[static_cast<std::size_t>(t.Elems[e].Node1)];
          const drawing::PicturePoint b = g.NodePic[static_cast<std::size_t>(t.Elems[e].Node2)];
          if (std::abs(r.Values[0] - a.X) < 1e-9 && std::abs(r.Values[1] - a.Y) < 1e-9 &&
              std::abs(r.Values[2] - b.X) < 1e-9 && std::abs(r.Values[3] - b.Y) < 1e-9) {
            memberPens.push_back(pen);
          }
          if (std::abs(r.Values[0] - (a.X + b.X) / 2) < 1e-9 && std::abs(r.Values[1] - (a.Y + b.Y) / 2) < 1e-9) {
            axisWidths.push_back(width);
          }
        }
        break;
      }
      case report::PictureRecordKind::Text: {
        ++texts;
        // The rotation support's label is 2 support units high.
        EXPECT_NEAR(r.Values[2], r.Text == "ＸＹ" ? 4 * u : 2 * u, 1e-12) << r.Text;
        rotation = rotation || r.Text == "ＸＹ";
        elemNumber = elemNumber || (r.Text == "2" && std::abs(r.Values[0] - m2.X) < 1e-9 && std::abs(r.Values[1] - m2.Y) < 1e-9);
        const drawing::PicturePoint n2 = g.NodePic[2];
        if (r.Text == "注意") {
          flag = true;
          EXPECT_NEAR(r.Values[0], n2.X + 3 * u, 1e-9);
          EXPECT_NEAR(r.Values[1], n2.Y + 6 * u, 1e-9);
        }
        if (r.Text == TimeLabel(0, 4)) {
          time = true;
          EXPECT_NEAR(r.Values[0], g.Window.Left, 1e-9);
          EXPECT_NEAR(r.Values[1], g.Window.Top, 1e-9);
        }
        break;
      }
      default:
        break;
    }
  }
  EXPECT_GT(texts, 4);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(time);
  EXPECT_TRUE(rotation);
  EXPECT_TRUE(elemNumber);
  EXPECT_EQ(nodeDotWidths, std::vector<double>(3, 0.6 * 4));
  EXPECT_EQ(massDotWidths, std::vector<double>{2.5});
  EXPECT_EQ(memberPens, std::vector<platform::VbColor>(2, report::PenColorToRgb(8)));
  ASSERT_EQ(axisWidths.size(), 6u);  // three axes of each member
  for (double w : axisWidths) EXPECT_EQ(w, 2);
}

// The records of the first layers as the report's writer sets its pens:
// the header's black pen and width 1, the triad's arms in pens 1, 3 and 5
// with their letters in pen 7, a width and the flags' colour for every
// node, every node's dot width, dot and number with their pens, then the
// supports' black pen.
TEST(RespReportPicture, TheFirstLayersWriteTheirPensAsTheReportsWriterSetsThem) {
  VibStructTables t = SmallFrame();
  t.NodeFlag[2] = "注意";
  const std::optional<report::ReportPicture> p = RespReportPicture(t, {}, {}, {}, 9000, 6000);
  ASSERT_TRUE(p.has_value());
  using K = report::PictureRecordKind;
  const auto seen = [](const report::PictureRecord& r) {
    const char* names[] = {"SCALE", "FONTSIZE", "PENCOLOR", "RGBCOLOR", "PENWIDTH", "LINE", "CIRCLE", "POINT", "TEXT"};
    const K kinds[] = {K::Scale, K::FontSize, K::PenColor, K::RgbColor, K::PenWidth, K::Line, K::Circle, K::Point, K::Text};
    std::string s;
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
      if (r.Kind == kinds[k]) s = names[k];
    }
    if (r.Kind == K::Text) return s + " " + r.Text;
    if (r.Kind == K::PenColor || r.Kind == K::PenWidth || r.Kind == K::FontSize) return s + " " + basic::CStr(r.Values[0]);
    if (r.Kind == K::RgbColor) {
      return s + " " + basic::CStr(r.Values[0]) + " " + basic::CStr(r.Values[1]) + " " + basic::CStr(r.Values[2]);
    }
    return s;
  };
  std::vector<std::string> head;
  for (const report::PictureRecord& r : p->Records) {
    head.push_back(seen(r));
    if (head.size() == 45) break;
  }
  const std::vector<std::string> want = {
      "SCALE", "FONTSIZE 12", "PENCOLOR 0", "PENWIDTH 1",
      // the triad
      "PENCOLOR 1", "LINE", "PENCOLOR 7", "TEXT Z", "PENCOLOR 3", "LINE", "PENCOLOR 7", "TEXT X", "PENCOLOR 5", "LINE",
      "PENCOLOR 7", "TEXT Y",
      // the flags
      "PENWIDTH 1", "RGBCOLOR 255 0 0", "PENWIDTH 1", "RGBCOLOR 255 0 0", "LINE", "LINE", "LINE", "TEXT 注意",
      "PENWIDTH 1", "RGBCOLOR 255 0 0",
      // the nodes
      "PENWIDTH 3", "PENCOLOR 7", "POINT", "PENWIDTH 1", "PENCOLOR 7", "TEXT 1",
      "PENWIDTH 3", "PENCOLOR 7", "POINT", "PENWIDTH 1", "PENCOLOR 7", "TEXT 2",
      "PENWIDTH 3", "PENCOLOR 7", "POINT", "PENWIDTH 1", "PENCOLOR 7", "TEXT 3",
      // the supports
      "PENCOLOR 7"};
  EXPECT_EQ(head, want);
}

TEST(RespReportPicture, TheHeadersFontAndTheLayersSwitchedOff) {
  VibStructTables t = SmallFrame();
  t.SetugouCount = 1;
  t.Setugou[1] = {1, 2, 0, 0, 2, "ピン接合"};
  RespPictureOptions o;
  o.TriadCorner = 0;
  o.Flags = false;
  o.MemberColouring = 1;
  const std::pair<int, double> fonts[] = {{0, 12}, {1, 10}, {2, 8}, {-6, 24}, {5, 6}};
  for (const auto& [setting, points] : fonts) {
    o.FontSetting = setting;
    const report::ReportPicture p = *RespReportPicture(t, {}, o, {}, 9000, 6000);
    EXPECT_EQ(p.Records[1].Kind, report::PictureRecordKind::FontSize);
    EXPECT_EQ(p.Records[1].Values[0], points) << setting;
  }
  const report::ReportPicture p = *RespReportPicture(t, {}, o, {}, 9000, 6000);
  std::vector<std::string> texts;
  int grey = 0;
  for (std::size_t i = 0; i < p.Records.size(); ++i) {
    const report::PictureRecord& r = p.Records[i];
    if (r.Kind == report::PictureRecordKind::Text) texts.push_back(r.Text);
    if (r.Kind == report::PictureRecordKind::Point && p.Records[i - 1].Kind == report::PictureRecordKind::PenColor &&
        p.Records[i - 1].Values[0] == 8) {
      ++grey;
    }
  }
  // No letters of a triad; the joint's nodes without numbers of their own,
  // its label in their place; faint members' dots in pen 8.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Z"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "1"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "3"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "1p2"), 1);
  EXPECT_EQ(grey, 3);
}

// The report's displaced shape also draws the links of the joints, which the
// screen leaves out, and needs no shown result page.
TEST(RespReportPicture, TheDisplacedShapeOfTheReportHoldsTheJointsLinks) {
  const VibStructTables t = SmallFrame();
  VibAnalysisModel m;
  m.LengthToMetre = 1;
  m.Nodes = {{}, {0, 0, 0}, {0, 0, 4}, {6, 0, 4}};
  m.Elems = {{}, {1, 2, 1, 0, 1}, {2, 3, 2, 0, 0}};  // a member, and a link (member 0)
  RespStepShape shape;
  shape.Model = &m;
  shape.Disp = [](int) { return std::array<double, 3>{0.1, 0, 0}; };
  shape.AxialForce = [](int) { return 0.0; };
  shape.DMax = 0.1;
  RespPictureInput in;
  in.ResultsPresent = in.ResultTabShown = true;
  in.Shape = &shape;
  platform::RecordingCanvas screen(600, 400);
  EXPECT_EQ(DrawRespPicture(screen, t, in, {}, {}).ShapeElems, std::vector<int>{1});
  RespPictureOptions o;
  o.ReportCopy = true;
  in.ResultTabShown = false;
  platform::RecordingCanvas report(600, 400);
  EXPECT_EQ(DrawRespPicture(report, t, in, o, {}).ShapeElems, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vibration
