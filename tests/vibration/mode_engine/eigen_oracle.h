/*
 * Writes a problem's K and M to a text file in a temporary folder, has a Python script solve it in
 * a separate process, and parses the modes from its standard output.
 */
#pragma once
// The independent eigen solution of tests/vibration/mode_engine/
// eigen_oracle.py (LAPACK's generalised symmetric solver through scipy) on
// the same K and M as the engine's.

#include <QProcess>
#include <QStringList>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "vibration/mode_engine/eigen_solution.h"

namespace vibration::mode::test {

// Lambda[k] and Vectors[k] belong to the same mode; Error is filled only when Ran stays false.
struct OracleModes {
  bool Ran = false;
  std::string Error;
  std::vector<double> Lambda;
  std::vector<std::vector<double>> Vectors;
};

inline OracleModes RunEigenOracle(const GeneralizedProblem& p, int modes) {
  OracleModes answer;
  testsupport::TempFolder folder("vib_eigen_oracle");
  const std::string path = (folder.Path() / "problem.txt").string();
  {
    // The enclosing block closes the stream, so the whole problem is flushed to disk before Python
    // opens it.
    std::ofstream out(path);
    // Seventeen significant digits bring every finite double back exactly, so rounding in the text
    // cannot disturb a comparison to 1e-10.
    out.precision(17);
    out << "order " << p.Order << "\nmodes " << modes << "\n";
    for (const SymEntry& e : p.Stiffness) out << "k " << e.Row << " " << e.Col << " " << e.Value << "\n";
    for (const SymEntry& e : p.Mass) out << "m " << e.Row << " " << e.Col << " " << e.Value << "\n";
  }
  QProcess python;
  python.start("/usr/bin/python3",
               {QString::fromStdString(testsupport::SourceDir() + "/tests/vibration/mode_engine/eigen_oracle.py"),
                QString::fromStdString(path)});
  // Waits at most 120000 ms, two minutes; a failed start also ends here.
  if (!python.waitForFinished(120000) || python.exitCode() != 0) {
    answer.Error = "is python3-scipy installed? " + python.readAllStandardError().toStdString();
    return answer;
  }
  std::istringstream in(python.readAllStandardOutput().toStdString());
  std::string word;
  while (in >> word) {
    if (word != "mode") continue;
    double lambda = 0;
    in >> lambda;
    // Each eigenvalue is followed by Order components, one per row.
    std::vector<double> v(static_cast<std::size_t>(p.Order));
    for (double& x : v) in >> x;
    answer.Lambda.push_back(lambda);
    answer.Vectors.push_back(std::move(v));
  }
  answer.Ran = true;
  return answer;
}

}  // namespace vibration::mode::test
