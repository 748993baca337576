#include "vibration/mode_engine/eigen_solution.h"

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <Spectra/SymEigsSolver.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <numeric>
#include <utility>

#include "common/solver/worker_pool.h"

namespace vibration::mode {
namespace {

// Rows from which the independent steps of a solution run at once.
constexpr int kRowsForThreads = 5000;

// Runs task(0) .. task(count - 1), each a computation of its own on data
// the others do not write, at once on the threads of a pool for a problem
// of `rows` rows that is worth it; the first failure is raised when all are
// done.
void AllAtOnce(int rows, int count, const std::function<void(int)>& task) {
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
  const std::function<void(std::int64_t)> run = [&](std::int64_t k) {
    try {
      task(static_cast<int>(k));
    } catch (...) {
      failures[static_cast<std::size_t>(k)] = std::current_exception();
    }
  };
  const int threads = rows >= kRowsForThreads ? std::min(count, solver::WorkerPool::HardwareThreads()) : 1;
  if (threads > 1) {
    solver::WorkerPool(threads).Run(count, run);
  } else {
    for (int k = 0; k < count; ++k) run(k);
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

using SpMat = Eigen::SparseMatrix<double>;
using Vec = Eigen::VectorXd;
using Mat = Eigen::MatrixXd;

// Both triangles of the symmetric matrix, duplicates summed.
SpMat FullSymmetric(const std::vector<SymEntry>& entries, int n) {
  std::vector<Eigen::Triplet<double>> t;
  t.reserve(entries.size() * 2);
  for (const SymEntry& e : entries) {
    if (e.Value == 0) continue;
    t.emplace_back(e.Row, e.Col, e.Value);
    if (e.Row != e.Col) t.emplace_back(e.Col, e.Row, e.Value);
  }
  SpMat m(n, n);
  m.setFromTriplets(t.begin(), t.end());
  m.prune(0.0);
  return m;
}

// The block of m with the rows and columns of rows / cols (positions given
// by the maps, -1 for rows outside).
SpMat Block(const SpMat& m, const std::vector<int>& rowPos, int rows, const std::vector<int>& colPos, int cols) {
  std::vector<Eigen::Triplet<double>> t;
  for (int k = 0; k < m.outerSize(); ++k) {
    if (colPos[k] < 0) continue;
    for (SpMat::InnerIterator it(m, k); it; ++it) {
      const int r = rowPos[it.row()];
      if (r >= 0) t.emplace_back(r, colPos[k], it.value());
    }
  }
  SpMat b(rows, cols);
  b.setFromTriplets(t.begin(), t.end());
  return b;
}

// The original row of pivot i of a simplicial factorisation of P A P⁻¹.
template <typename Factor>
int PivotRow(const Factor& f, int i) {
  return f.permutationPinv().indices()[i];
}

// First pivot of an LDLᵀ factorisation that is not clearly positive, or -1.
template <typename Factor>
int FirstWeakPivot(const Factor& f) {
  const Vec d = f.vectorD();
  const double big = d.size() ? d.cwiseAbs().maxCoeff() : 0.0;
  for (int i = 0; i < d.size(); ++i) {
    if (!(d[i] > 1e-13 * big)) return PivotRow(f, i);
  }
  return -1;
}

// Unit length, largest component positive.
void Normalise(Vec& v) {
  const double len = v.norm();
  if (len > 0) v /= len;
  Eigen::Index at = 0;
  double big = -1;
  for (Eigen::Index i = 0; i < v.size(); ++i) {
    if (std::fabs(v[i]) > big * (1 + 1e-12)) {
      big = std::fabs(v[i]);
      at = i;
    }
  }
  if (v.size() && v[at] < 0) v = -v;
}

// The problem split into the rows with mass (m) and those without (s).
struct Partition {
  int n = 0;
  std::vector<int> massRows, freeRows;  // original rows of m and s, ascending
  std::vector<int> massPos, freePos;    // position of a row in m or s, -1 outside
  SpMat K, M;                           // the whole matrices
  SpMat Kmm, Kms, Kss, Mmm;
};

Partition Split(const GeneralizedProblem& p) {
  Partition s;
  s.n = p.Order;
  AllAtOnce(s.n, 2, [&](int k) {
    if (k == 0) {
      s.K = FullSymmetric(p.Stiffness, s.n);
    } else {
      s.M = FullSymmetric(p.Mass, s.n);
    }
  });
  std::vector<bool> hasMass(s.n, false);
  for (int k = 0; k < s.M.outerSize(); ++k) {
    for (SpMat::InnerIterator it(s.M, k); it; ++it) hasMass[it.row()] = true;
  }
  s.massPos.assign(s.n, -1);
  s.freePos.assign(s.n, -1);
  for (int r = 0; r < s.n; ++r) {
    if (hasMass[r]) {
      s.massPos[r] = static_cast<int>(s.massRows.size());
      s.massRows.push_back(r);
    } else {
      s.freePos[r] = static_cast<int>(s.freeRows.size());
      s.freeRows.push_back(r);
    }
  }
  const int nm = static_cast<int>(s.massRows.size()), ns = static_cast<int>(s.freeRows.size());
  if (ns == 0) {
    // Every row carries mass: the blocks of the rows with mass are the
    // whole matrices (the same entries in the same order).
    s.Kmm = s.K;
    s.Mmm = s.M;
    s.Kms.resize(nm, 0);
    s.Kss.resize(0, 0);
    return s;
  }
  s.Kmm = Block(s.K, s.massPos, nm, s.massPos, nm);
  s.Kms = Block(s.K, s.massPos, nm, s.freePos, ns);
  s.Kss = Block(s.K, s.freePos, ns, s.freePos, ns);
  s.Mmm = Block(s.M, s.massPos, nm, s.massPos, nm);
  return s;
}

// The whole vector from its rows with mass: the massless rows take the
// position in which they are in equilibrium, φ_s = −K_ss⁻¹ K_sm φ_m.
Vec Expand(const Partition& s, const Eigen::SimplicialLDLT<SpMat>* kss, const Vec& phiM) {
  Vec full = Vec::Zero(s.n);
  for (std::size_t i = 0; i < s.massRows.size(); ++i) full[s.massRows[i]] = phiM[static_cast<Eigen::Index>(i)];
  if (kss && !s.freeRows.empty()) {
    const Vec rhs = -(SpMat(s.Kms.transpose()) * phiM);
    const Vec phiS = kss->solve(rhs);
    for (std::size_t i = 0; i < s.freeRows.size(); ++i) full[s.freeRows[i]] = phiS[static_cast<Eigen::Index>(i)];
  }
  return full;
}

double Rayleigh(const Partition& s, const Vec& phi) {
  const double kinetic = phi.dot(s.M * phi);
  return kinetic > 0 ? phi.dot(s.K * phi) / kinetic : 0.0;
}

void Finish(const Partition& s, std::vector<std::pair<double, Vec>>& pairs, EigenSolution& out) {
  const int count = static_cast<int>(pairs.size());
  AllAtOnce(s.n, count, [&](int k) {
    auto& [lambda, phi] = pairs[static_cast<std::size_t>(k)];
    lambda = Rayleigh(s, phi);
  });
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t first = out.Lambda.size();
  out.Lambda.resize(first + pairs.size());
  out.Vectors.resize(first + pairs.size());
  AllAtOnce(s.n, count, [&](int k) {
    auto& [lambda, phi] = pairs[static_cast<std::size_t>(k)];
    Normalise(phi);
    out.Lambda[first + static_cast<std::size_t>(k)] = lambda;
    out.Vectors[first + static_cast<std::size_t>(k)].assign(phi.data(), phi.data() + phi.size());
  });
}

// Row of the first non-positive pivot of the unpivoted Cholesky
// factorisation of a dense symmetric matrix (rows in their order), or -1.
int FirstNonPositivePivot(Mat a) {
  const Eigen::Index n = a.rows();
  const double big = a.diagonal().cwiseAbs().maxCoeff();
  for (Eigen::Index j = 0; j < n; ++j) {
    double d = a(j, j);
    for (Eigen::Index k = 0; k < j; ++k) d -= a(j, k) * a(j, k);
    if (!(d > 1e-13 * big)) return static_cast<int>(j);
    d = std::sqrt(d);
    a(j, j) = d;
    for (Eigen::Index i = j + 1; i < n; ++i) {
      double v = a(i, j);
      for (Eigen::Index k = 0; k < j; ++k) v -= a(i, k) * a(j, k);
      a(i, j) = v / d;
    }
  }
  return -1;
}

// Shift-invert operator of the condensed problem in standard form. With
// M_mm = G Gᵀ (G = P⁻¹L of the sparse Cholesky factor), the eigenvalues of
// C = Gᵀ (K_c − σ M_mm)⁻¹ G are 1/(λ − σ); (K_c − σ M_mm)⁻¹ z is the rows
// with mass of (K − σM)⁻¹ applied to z padded with zeros on the massless
// rows, which condenses them without forming K_c.
class ShiftInvertOp {
 public:
  using Scalar = double;
  ShiftInvertOp(const Partition& s, const Eigen::SimplicialLDLT<SpMat>& shifted, const Eigen::SimplicialLLT<SpMat>& mass)
      : s_(s), shifted_(shifted), mass_(mass), L_(mass.matrixL()) {
    // Where each row of G's columns (the mass factor's order) stands in the
    // shifted factor's order, through the row of the whole problem:
    // P_K [z padded with zeros] for z = P_M⁻¹ w. A permutation moves
    // numbers and computes nothing, so one scatter before the solution and
    // one gather after it give what the permutations one by one give.
    const auto indexOf = [](const auto& permutation, int i) {
      return permutation.size() > 0 ? permutation.indices()[i] : i;
    };
    const int rows = static_cast<int>(s.massRows.size());
    at_.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
      const int row = s.massRows[static_cast<std::size_t>(indexOf(mass.permutationPinv(), i))];
      at_[static_cast<std::size_t>(i)] = indexOf(shifted.permutationP(), row);
    }
    work_ = Vec::Zero(s.n);
  }
  Eigen::Index rows() const { return static_cast<Eigen::Index>(s_.massRows.size()); }
  Eigen::Index cols() const { return rows(); }
  // y = Gᵀ (K − σM)⁻¹ G x, with the solution's own steps on the permuted
  // vector (as its solve takes them between its two permutations).
  void perform_op(const double* xIn, double* yOut) const {
    const Eigen::Map<const Vec> x(xIn, rows());
    gx_.noalias() = L_ * x;
    work_.setZero();
    for (std::size_t i = 0; i < at_.size(); ++i) work_[at_[i]] = gx_[static_cast<Eigen::Index>(i)];
    shifted_.matrixL().solveInPlace(work_);
    work_ = shifted_.vectorD().asDiagonal().inverse() * work_;
    shifted_.matrixU().solveInPlace(work_);
    for (std::size_t i = 0; i < at_.size(); ++i) gx_[static_cast<Eigen::Index>(i)] = work_[at_[i]];
    Eigen::Map<Vec>(yOut, rows()).noalias() = L_.transpose() * gx_;
  }
  // φ_m of an eigenvector u of C: G⁻ᵀ u.
  Vec MassPart(const Vec& u) const {
    const Vec w = mass_.matrixU().solve(u);
    return mass_.permutationPinv() * w;
  }

 private:
  const Partition& s_;
  const Eigen::SimplicialLDLT<SpMat>& shifted_;
  const Eigen::SimplicialLLT<SpMat>& mass_;
  SpMat L_;
  std::vector<int> at_;   // the row of G's order i in the shifted factor's order
  mutable Vec gx_, work_;  // the steps' vectors, kept from one product to the next
};

using Progress = std::function<void(double share)>;

void SolveDense(const Partition& s, int modeCount, EigenSolution& out, const Progress& progress) {
  const int nm = static_cast<int>(s.massRows.size());
  Mat mmm = Mat(s.Mmm);
  if (const int bad = FirstNonPositivePivot(mmm); bad >= 0) {
    out.Status = EigenStatus::MassNotPositive;
    out.FailedRow = s.massRows[static_cast<std::size_t>(bad)];
    return;
  }
  Mat kc = Mat(s.Kmm);
  Eigen::SimplicialLDLT<SpMat> kss;
  const bool condense = !s.freeRows.empty();
  if (condense) {
    kss.compute(s.Kss);
    const int weak = kss.info() == Eigen::Success ? FirstWeakPivot(kss) : 0;
    if (weak >= 0) {
      out.Status = EigenStatus::StiffnessSingular;
      out.FailedRow = s.freeRows[static_cast<std::size_t>(weak)];
      return;
    }
    // K_c = K_mm − K_ms K_ss⁻¹ K_sm, one column at a time.
    const SpMat ksm = s.Kms.transpose();
    for (int j = 0; j < nm; ++j) {
      if (progress && j % 16 == 0) progress(0.5 * j / nm);
      const Vec col = Vec(ksm.col(j));
      if (col.isZero(0)) continue;
      const Vec x = kss.solve(col);
      kc.col(j) -= s.Kms * x;
    }
    kc = 0.5 * (kc + kc.transpose()).eval();
  }
  if (progress) progress(0.5);
  Eigen::GeneralizedSelfAdjointEigenSolver<Mat> ges(kc, mmm, Eigen::ComputeEigenvectors | Eigen::Ax_lBx);
  if (ges.info() != Eigen::Success) {
    out.Status = EigenStatus::NotConverged;
    return;
  }
  const int take = std::min(modeCount, nm);
  std::vector<std::pair<double, Vec>> pairs;
  for (int k = 0; k < take; ++k) {
    pairs.emplace_back(ges.eigenvalues()[k], Expand(s, condense ? &kss : nullptr, ges.eigenvectors().col(k)));
  }
  Finish(s, pairs, out);
}

// Scale of the eigenvalues: the largest ratio of stiffness to mass on the
// diagonal of the rows with mass (above the largest eigenvalue's order).
double LambdaScale(const Partition& s) {
  double scale = 0;
  for (int r : s.massRows) {
    const double m = s.M.coeff(r, r), k = s.K.coeff(r, r);
    if (m > 0) scale = std::max(scale, std::fabs(k) / m);
  }
  return scale > 0 ? scale : 1.0;
}

void SolveIterative(const Partition& s, int modeCount, EigenSolution& out, const Progress& progress) {
  out.Iterative = true;
  const int nm = static_cast<int>(s.massRows.size());
  // The factor of M_mm and that of K − σM, each on its own.
  Eigen::SimplicialLLT<SpMat> mass;
  // σ = 0 when K is positive definite; a model that can move without
  // straining (a mechanism) needs a shift below zero.
  Eigen::SimplicialLDLT<SpMat> shifted;
  double sigma = 0;
  int weak = 0;
  AllAtOnce(s.n, 2, [&](int k) {
    if (k == 0) {
      mass.compute(s.Mmm);
      return;
    }
    for (const double shift : {0.0, -1e-8, -1e-4}) {
      sigma = shift * LambdaScale(s);
      shifted.compute(SpMat(s.K - sigma * s.M));
      weak = shifted.info() == Eigen::Success ? FirstWeakPivot(shifted) : 0;
      if (weak < 0) break;
    }
  });
  if (mass.info() != Eigen::Success) {
    Eigen::SimplicialLDLT<SpMat> where(s.Mmm);
    const int bad = where.info() == Eigen::Success ? FirstWeakPivot(where) : -1;
    out.Status = EigenStatus::MassNotPositive;
    out.FailedRow = s.massRows[static_cast<std::size_t>(bad >= 0 ? bad : 0)];
    return;
  }
  if (weak >= 0) {
    out.Status = EigenStatus::StiffnessSingular;
    out.FailedRow = weak;
    return;
  }
  if (progress) progress(0.3);
  ShiftInvertOp op(s, shifted, mass);
  const int nev = std::min(modeCount, nm - 2);
  const int ncv = std::min(nm, std::max(2 * nev + 1, nev + 20));
  Spectra::SymEigsSolver<ShiftInvertOp> eigs(op, nev, ncv);
  eigs.init();
  eigs.compute(Spectra::SortRule::LargestAlge, 2000, 1e-13);
  if (eigs.info() != Spectra::CompInfo::Successful) {
    out.Status = EigenStatus::NotConverged;
    return;
  }
  const Vec theta = eigs.eigenvalues();
  const Mat u = eigs.eigenvectors();
  // The modes' whole vectors, each on its own.
  std::vector<std::pair<double, Vec>> pairs(static_cast<std::size_t>(theta.size()));
  AllAtOnce(s.n, static_cast<int>(theta.size()), [&](int k) {
    const double lambda = sigma + 1 / theta[k];
    const Vec phiM = op.MassPart(u.col(k));
    // The whole vector from (K − σM) φ = (λ − σ) M φ, whose right side has
    // only rows with mass.
    Vec rhs = Vec::Zero(s.n);
    const Vec mphi = s.Mmm * phiM;
    for (std::size_t i = 0; i < s.massRows.size(); ++i) rhs[s.massRows[i]] = mphi[static_cast<Eigen::Index>(i)];
    Vec phi = shifted.solve(rhs) * (lambda - sigma);
    pairs[static_cast<std::size_t>(k)] = {lambda, std::move(phi)};
  });
  Finish(s, pairs, out);
}

}  // namespace

EigenSolution SolveLowestModes(const GeneralizedProblem& problem, int modeCount, int denseMassRows,
                               const std::function<void(double share)>& progress) {
  EigenSolution out;
  if (problem.Order <= 0) {
    out.Status = EigenStatus::NoFreeDof;
    return out;
  }
  const Partition s = Split(problem);
  out.MassRows = static_cast<int>(s.massRows.size());
  if (s.massRows.empty()) {
    out.Status = EigenStatus::NoMass;
    return out;
  }
  // A row with mass whose own mass is not positive cannot belong to a
  // positive definite mass matrix; name the first such row.
  for (int r : s.massRows) {
    if (!(s.M.coeff(r, r) > 0)) {
      out.Status = EigenStatus::MassNotPositive;
      out.FailedRow = r;
      return out;
    }
  }
  if (modeCount <= 0) return out;
  // The iteration needs a few more rows than modes; a problem that small
  // is solved whole, and a large one never is.
  const int nm = out.MassRows;
  if (nm <= denseMassRows || nm < 3) {
    SolveDense(s, modeCount, out, progress);
  } else {
    SolveIterative(s, modeCount, out, progress);
  }
  if (progress) progress(1);
  return out;
}

}  // namespace vibration::mode
