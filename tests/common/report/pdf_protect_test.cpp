// Protection of a PDF held in memory: what is refused, and the permission
// sum of the panel's three boxes. The protected files themselves are read
// back by qpdf in the report PDF tests.

#include "common/report/pdf_protect.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace report {
namespace {

TEST(PdfProtect, PermissionSumOfThePanelBoxes) {
  struct Case {
    PdfPermissions p;
    int sum;
  };
  for (const Case& c : {Case{{false, false, false}, 0}, Case{{true, false, false}, 4}, Case{{false, true, false}, 8},
                        Case{{false, false, true}, 16}, Case{{true, true, true}, 28}}) {
    EXPECT_EQ(PermissionSum(c.p), c.sum);
  }
}

TEST(PdfProtect, NoPasswordOrNoPdfIsRefused) {
  EXPECT_THROW(ProtectPdf("%PDF-1.4", "", {}), std::runtime_error);
  EXPECT_THROW(ProtectPdf("not a pdf at all", "pw", {}), std::runtime_error);
}

}  // namespace
}  // namespace report
