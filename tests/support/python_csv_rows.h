#pragma once
// A CSV file read by Python's csv module (csv_rows.py): each record as one
// JSON list of its cells, so that a test compares what an independent
// reader finds with the cells the export meant. A reader that fails is a
// test failure and gives no rows.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

namespace testsupport {

inline std::vector<std::string> PythonCsvRows(const std::string& path) {
  QProcess reader;
  reader.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/support/csv_rows.py"),
                                    QString::fromStdString(path)});
  std::vector<std::string> rows;
  if (!reader.waitForFinished(60000)) {
    ADD_FAILURE() << "csv_rows.py did not finish";
    return rows;
  }
  if (reader.exitCode() != 0) {
    ADD_FAILURE() << reader.readAllStandardError().toStdString();
    return rows;
  }
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  for (std::string line; std::getline(out, line);) rows.push_back(line);
  return rows;
}

}  // namespace testsupport
