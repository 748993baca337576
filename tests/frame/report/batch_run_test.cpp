// The frame's side of the continuous calculation: the summary row a
// pattern gives with its headings, and the folders of the file outputs.

#include "frame/report/batch_run.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/document/frame_doc.h"
#include "frame/document/frame_settings.h"

namespace frame {
namespace {

TEST(BatchFolders, EachFileOutputHasItsFolder) {
  OutputFolders folders;
  folders.PdfDir = "/p";
  folders.BmpDir = "/b";
  folders.CsvDir = "/c";
  folders.HtmlDir = "/h";
  EXPECT_EQ(BatchOutputFolder(folders, batch::Output::Pdf), "/p");
  EXPECT_EQ(BatchOutputFolder(folders, batch::Output::Bitmap), "/b");
  EXPECT_EQ(BatchOutputFolder(folders, batch::Output::Csv), "/c");
  EXPECT_EQ(BatchOutputFolder(folders, batch::Output::Html), "/h");
  EXPECT_EQ(BatchOutputFolder(folders, batch::Output::Print), "");
  EXPECT_EQ(BatchOutputFolder(folders, batch::Output::Spreadsheet), "");
}

// ---- Summary ----------------------------------------------------------------

TEST(BatchSummary, HeadingsCarryTheUnitsShownWhenTheRunStarts) {
  FrameDoc doc;
  doc.Model.Model.Units.Force = 3;       // kN
  doc.Model.Model.Units.Deflection = 1;  // cm
  doc.View.ResultPages.MaxResultTitles = {"最大曲げﾓｰﾒﾝﾄ(kN･m)", "最大曲げ応力(N/mm2)", "最大せん断力(kN)",
                                     "最大せん断応力(N/mm2)"};
  const BatchSummaryRow h = BatchSummaryHeadings(doc.Model, doc.Session.Settings, doc.View.ResultPages);
  const BatchSummaryRow expected{"", "荷重パターン名", "変位(cm)", "曲げ応力(N/mm2)", "せん断応力(N/mm2)",
                                 "圧縮軸力(kN)", "引張軸力(kN)", "総反力(kN)"};
  EXPECT_EQ(h, expected);
}

TEST(BatchSummary, RowTakesTheMaximaAsTheResultPagesShowThem) {
  FrameDoc doc;
  doc.Session.Paths.SigDigits = 4;
  ResultView& v = doc.View.ResultPages;
  v.LblDeltaMax = {" 1.626", " 1000", " 0", " 0"};
  v.LblMaxResult = {" 1E+06", " 100", " 2.5", " 50", " 1.25", " 3"};
  v.Maxima.maxFxB.Value = 1234.5678;  // compression is stored positive
  v.Maxima.minFxB.Value = -0.5;
  v.Maxima.reactionMax[1] = 1000;
  v.Maxima.reactionMax[2] = 9999;  // the resultant with Z: not what the grid shows
  const BatchSummaryRow row = BatchSummaryRowOf(doc.Model, doc.Session, doc.View.ResultPages, "長期");
  const BatchSummaryRow expected{"", "長期", " 1.626", " 100", " 1.25", " 1235", "-0.5", " 1000"};
  EXPECT_EQ(row, expected);
}

}  // namespace
}  // namespace frame
