#pragma once
// A written .xlsx file read back from its XML parts and by openpyxl
// (tests/common/xlsx/xlsx_sheets.py): every sheet's name, its cells with
// their kind (s a string cell, n a number, f a formula) and its pictures'
// anchors, and what openpyxl reads.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_paths.h"

namespace testsupport {

struct XlsxSheet {
  std::string Name;
  bool Active = false;
  std::map<std::string, std::pair<char, std::string>> Cells;  // "B3" -> (kind, value)
  std::vector<std::string> Pictures;                          // top-left cells
  std::map<std::string, std::string> Openpyxl;                // "B3" -> value as openpyxl reads it
};

inline std::vector<XlsxSheet> ReadXlsxSheets(const std::string& path) {
  QProcess reader;
  const std::string script = SourceDir() + "/tests/common/xlsx/xlsx_sheets.py";
  reader.start("/usr/bin/python3", {QString::fromStdString(script), QString::fromStdString(path)});
  EXPECT_TRUE(reader.waitForFinished(60000));
  EXPECT_EQ(reader.exitCode(), 0) << "is python3-openpyxl installed? " << reader.readAllStandardError().toStdString();
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  std::vector<XlsxSheet> sheets;
  std::string line;
  while (std::getline(out, line)) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (int k = 0; k < 2; ++k) {
      const std::size_t tab = line.find('\t', start);
      if (tab == std::string::npos) break;
      f.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    f.push_back(line.substr(start));
    if (f[0] == "sheet" && f.size() == 3) {
      sheets.push_back(XlsxSheet{f[1], f[2] == "active", {}, {}, {}});
    } else if (f[0] == "openpyxl" && f.size() == 3) {
      const std::size_t bang = f[1].rfind('!');
      for (XlsxSheet& s : sheets) {
        if (s.Name == f[1].substr(0, bang)) s.Openpyxl[f[1].substr(bang + 1)] = f[2];
      }
    } else if (!sheets.empty() && f[0] == "picture" && f.size() == 2) {
      sheets.back().Pictures.push_back(f[1]);
    } else if (!sheets.empty() && f.size() == 3 && f[1].size() == 1) {
      sheets.back().Cells[f[0]] = {f[1][0], f[2]};
    }
  }
  return sheets;
}

}  // namespace testsupport
