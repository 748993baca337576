// The sample pictures of the built-up dialog: every template's dimension
// lines measure what their letters stand for (each line's length is the
// default value of its box), every letter is drawn with room for its box
// beside it inside the picture and clear of the other letters and boxes,
// and a bulb flat is drawn in green with the label of its size.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"
#include "section/buildup/buildup_samples.h"

namespace section {
namespace {

bool InsidePicture(const SampleRect& r) {
  return r.left >= 0 && r.top >= 0 && r.left + r.width <= kSampleWidth && r.top + r.height <= kSampleHeight;
}

TEST(SectionBuildUpSamples, EachLetterNamesTheDistanceOfItsBox) {
  for (int k = 0; k < kBuildUpKinds; ++k) {
    const BuildUpKind kind = BuildUpKindAt(k);
    const std::string tag(BuildUpTag(kind));
    platform::RecordingCanvas canvas(static_cast<int>(kSampleWidth), static_cast<int>(kSampleHeight));
    const BuildUpSample sample = DrawBuildUpSample(canvas, kind);
    const std::vector<std::string> letters = BuildUpBoxLetters(kind);
    const std::vector<double> values = DefaultBuildUpDims().Of(kind);
    ASSERT_EQ(sample.dims.size(), letters.size()) << tag;
    std::vector<std::string> printed;
    for (const auto& r : canvas.RecordsOf(platform::CanvasOp::Print)) printed.push_back(r.text);
    for (std::size_t n = 0; n < letters.size(); ++n) {
      const SampleDimension& d = sample.dims[n];
      EXPECT_EQ(d.letter, letters[n]) << tag;
      const double measured = d.horizontal ? std::abs(d.to.x - d.from.x) : std::abs(d.to.y - d.from.y);
      EXPECT_NEAR(measured, values[n], 1e-9) << tag << " " << d.letter;
      EXPECT_NE(std::find(printed.begin(), printed.end(), d.letter), printed.end()) << tag << " " << d.letter;
      EXPECT_TRUE(InsidePicture(d.letterRect)) << tag << " " << d.letter;
      EXPECT_TRUE(InsidePicture(d.boxRect)) << tag << " " << d.letter;
      // The box right after its letter, on its height.
      EXPECT_GT(d.boxRect.left, d.letterRect.left + d.letterRect.width - 1e-9) << tag << " " << d.letter;
      EXPECT_LT(d.boxRect.left, d.letterRect.left + d.letterRect.width + 10) << tag << " " << d.letter;
      EXPECT_LT(std::abs((d.boxRect.top + d.boxRect.height / 2) - (d.letterRect.top + d.letterRect.height / 2)), 1e-9);
      for (std::size_t m = 0; m < n; ++m) {
        const SampleDimension& e = sample.dims[m];
        EXPECT_FALSE(d.boxRect.Overlaps(e.boxRect) || d.boxRect.Overlaps(e.letterRect) ||
                     d.letterRect.Overlaps(e.boxRect) || d.letterRect.Overlaps(e.letterRect))
            << tag << " " << d.letter << " and " << e.letter;
      }
    }
    // The bulb flat in green, with its size label and the list's room.
    const platform::VbColor green = platform::RGB(0, 160, 0);
    int greenLines = 0, greenArcs = 0;
    for (const auto& r : canvas.RecordsOf(platform::CanvasOp::Line)) greenLines += r.color == green;
    for (const auto& r : canvas.RecordsOf(platform::CanvasOp::Circle)) greenArcs += r.color == green;
    const bool labelled = std::find(printed.begin(), printed.end(), "球平形鋼サイズ") != printed.end();
    if (IsBulbKind(kind)) {
      EXPECT_GT(greenLines, 3) << tag;
      EXPECT_GE(greenArcs, 3) << tag;
      EXPECT_TRUE(labelled) << tag;
      EXPECT_TRUE(InsidePicture(sample.sizeList)) << tag;
      for (const SampleDimension& d : sample.dims) EXPECT_FALSE(sample.sizeList.Overlaps(d.boxRect)) << tag;
    } else {
      EXPECT_EQ(greenLines + greenArcs, 0) << tag;
      EXPECT_FALSE(labelled) << tag;
    }
  }
}

}  // namespace
}  // namespace section
