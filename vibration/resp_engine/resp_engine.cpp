/*
 * Computes the time history of a beam structure under dynamic nodal forces by Newmark's method and
 * streams it into a report. Run drives one Engine: Setup validates the input, builds and assembles
 * the matrices, solves the static state and factorises the effective matrix; Integrate then steps
 * through time. The dynamic unknowns cover the free equations alone, and the static state is added
 * where displacements are needed. A method that ends the run returns false with the reason in
 * result_. FileSink writes text on a second thread, and its file counts as finished only after
 * Commit.
 */
#include "vibration/resp_engine/resp_engine.h"

#include <unistd.h>

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/basic/string_functions.h"
#include "common/solver/run_shortage.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "platform/core/message_text.h"
#include "vibration/beam_element/beam_element.h"
#include "vibration/beam_element/beam_values.h"
#include "vibration/exchange/vib_numbers.h"
#include "vibration/resp_engine/resp_report.h"

namespace vibration {

namespace {

using SpMat = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
using Triplet = Eigen::Triplet<double, int>;
using Ldlt = Eigen::SimplicialLDLT<SpMat, Eigen::Lower, Eigen::AMDOrdering<int>>;
using Vec = Eigen::VectorXd;

// A pivot of the LDLᵀ factors that keeps less than this share of its own
// diagonal term marks a degree of freedom that the others determine: a
// mechanism, an unsupported or unconnected node, a mass missing.
constexpr double kPivotRatio = 1e-11;
// Constant average acceleration over a step, which is unconditionally stable for a linear system.
// The matching velocity weight of one half is written out as 0.5 * dt_ where it is used.
constexpr double kNewmarkBeta = 0.25;
constexpr double kPi = 3.14159265358979;

// Indexed by direction 1 to 6; slot 0 is a filler.
const char* const kDirNames[7] = {"", "X方向", "Y方向", "Z方向", "X軸回り", "Y軸回り", "Z軸回り"};

std::string NodeDir(int node, int dir) { return "節点" + std::to_string(node) + " の" + kDirNames[dir]; }

std::string ElemName(const RespElem& e, int index) {
  if (e.Member > 0) return "部材" + std::to_string(e.Member) + "（解析要素" + std::to_string(index) + "）";
  return "接合部の結合要素" + std::to_string(index);
}

double PhysicalMemoryBytes() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long size = ::sysconf(_SC_PAGE_SIZE);
  // When the system does not tell its memory, 8 GB are assumed.
  if (pages <= 0 || size <= 0) return 8.0 * 1024 * 1024 * 1024;
  return static_cast<double>(pages) * static_cast<double>(size);
}

// One element's matrices, kept for the whole run because the output steps need them again: KT for
// member end forces, K for nodal forces. Dof is zero-based, six to a node: node 3 owns 12 to 17.
struct ElemData {
  Matrix12 KT{};    // member-axis stiffness × T: end forces from global end displacements
  Matrix12 K{};     // global stiffness
  std::array<int, 12> Dof{};
  double Area = 0;
};

// The calculation's state, from the model to the last step.
class Engine {
 public:
  // The input and the stop flag are held by reference and must outlive the engine; the progress
  // callback is a copy.
  Engine(const RespCalcInput& in, const std::atomic<bool>& stop, const RespProgress& progress)
      : in_(in), stop_(stop), progress_(progress) {}

  // Validation, matrices, static solution and factorisations; false with
  // result_ set when the run ends before the integration.
  bool Setup();
  // The time loop, writing into the report; false when stopped.
  bool Integrate(RespReport& report);
  // Needs a successful Setup, which fixes the equations, their masses and the final mesh count.
  void WriteEcho(RespReportSink& sink, const std::string& solverInputPath) const;

  RespRunResult& Result() { return result_; }
  // Reports first and polls the stop flag afterwards, so a stop asked for inside the callback
  // already counts. On false the caller has to return at once, as the status is then set.
  bool Progress(int percent) {
    if (progress_) progress_(percent);
    if (stop_.load()) {
      result_.Status = RespRunStatus::Stopped;
      return false;
    }
    return true;
  }
  RespDenseSystem Dense();
  // The time step, the equation type and the maxima come from Setup, so this is meaningful only
  // after it.
  RespReportHead HeadOf(const std::string& matrixPath) const {
    RespReportHead h;
    h.MatrixPath = matrixPath;
    h.EqType = eqType_;
    h.EndTime = in_.CalcTime;
    h.TimeStep = dt_;
    h.OutputEvery = in_.OutputEvery;
    h.MaxM = maxM_;
    h.MaxC = maxC_;
    h.MaxK = maxK_;
    return h;
  }

 private:
  // Returns false in every case, so that a check can end its method with a single return
  // statement.
  bool Refuse(const std::string& message) {
    result_.Status = RespRunStatus::Refused;
    result_.Message = message;
    return false;
  }
  bool Validate();
  bool CheckPivots(const Ldlt& f, const SpMat& a, const std::vector<int>& dofOf, const std::string& what);
  void BuildElements();
  void NumberEquations();
  void Assemble();
  bool StaticSolution();
  bool Factorise();
  double ForceRow(int component, int row) const;
  void ApplyForce(int step, Vec& f);
  void OutputBlock(RespReport& report, int step, double t);
  // Refuses the run, naming the node or element, when a figure of the
  // output step at t is one the windows cannot show (a displacement in mm,
  // an end force, a moment in N·mm): the structure's values make no result.
  bool CheckShownDisplacements(double t);
  bool RefuseUnshown(double t, const std::string& what, double v);
  // The first end force of element e beyond what is shown, or none.
  static std::optional<double> UnshownEndForce(const Vector12& ends, double area);
  // An element's end displacements: the static state and the dynamic part.
  Vector12 TotalDisplacements(const ElemData& d) const {
    Vector12 u{};
    for (int i = 0; i < 12; ++i) {
      const int g = d.Dof[static_cast<std::size_t>(i)];
      const int e = eq_[static_cast<std::size_t>(g)];
      // A restrained degree of freedom has no equation and keeps its static value, which is the
      // prescribed displacement.
      u[static_cast<std::size_t>(i)] = d0_[g] + (e >= 0 ? d_[e] : 0);
    }
    return u;
  }

  const RespCalcInput& in_;
  const std::atomic<bool>& stop_;
  RespProgress progress_;
  RespRunResult result_;

  int nodes_ = 0;
  int elems_ = 0;
  int dofs_ = 0;
  int order_ = 0;
  int eqType_ = 0;
  double dt_ = 0;
  int meshCount_ = 0;  // N after the ramp's extension
  std::vector<ElemData> el_;
  std::vector<int> eq_;      // per DOF: free equation, -1 restrained
  std::vector<int> eqDof_;   // per equation: its DOF
  // dofMass_ sums the elements' diagonal masses per global degree of freedom; eqMass_ holds the
  // free ones with node masses added, in printed precision.
  std::vector<double> dofMass_, eqMass_;
  // Off-diagonal element masses by global degree of freedom, held from BuildElements until
  // Assemble has used them.
  std::vector<Triplet> massOffDiag_;
  SpMat K_, M_, Keff_;
  Ldlt keffFactor_;
  Vec d0_;  // all DOFs
  // Static loads that act on restrained directions, parallel to in_.Restraints and indexed by
  // direction 1 to 6.
  std::vector<std::array<double, 7>> supportLoad_;
  double maxM_ = 0, maxK_ = 0, maxC_ = 0;

  // Per force node and direction: the component's index (0 for none) and
  // the value applied in this step.
  std::vector<std::array<int, 7>> forceComp_;
  std::vector<std::array<double, 7>> applied_;
  int forceFlag_ = 0;  // 0 acting, -1 its last row applied, -2 ended

  Vec a_, v_, d_;  // at the start of the step, over the free equations
};

// Checks what later steps use as an index or divisor, before any matrix is built. The input tables
// start at 1 with slot 0 unused, hence the size() - 1 counts. The first fault found ends the run.
bool Engine::Validate() {
  nodes_ = in_.NodeCount();
  elems_ = in_.ElemCount();
  if (nodes_ < 1) return Refuse("節点がありません。");
  // The product is formed in 64 bits and bounded well below INT_MAX, so the int arithmetic on
  // degrees of freedom that follows cannot overflow.
  if (static_cast<long long>(nodes_) * 6 > INT_MAX / 4) return Refuse("節点数が多すぎて計算できません。");
  dofs_ = nodes_ * 6;
  const int sections = static_cast<int>(in_.Sections.size()) - 1;
  for (int e = 1; e <= elems_; ++e) {
    const RespElem& el = in_.Elems[static_cast<std::size_t>(e)];
    if (el.Node1 < 1 || el.Node1 > nodes_ || el.Node2 < 1 || el.Node2 > nodes_) {
      return Refuse(ElemName(el, e) + " の節点番号が範囲外です。");
    }
    if (el.Section < 1 || el.Section > sections) return Refuse(ElemName(el, e) + " の材料番号が範囲外です。");
    const auto& v = in_.Sections[static_cast<std::size_t>(el.Section)].V;
    // Written as a negated comparison so that NaN is refused as well; the checks on E and the
    // analysis time do the same.
    if (!(v[4] > 0)) return Refuse(ElemName(el, e) + " の断面積Aが0以下です。");
    if (!(v[1] > 0)) return Refuse(ElemName(el, e) + " のヤング係数Eが0以下です。");
    // The usual relation G = E / (2(1 + ν)) would divide by zero here.
    if (v[2] == -1) return Refuse(ElemName(el, e) + " のポアソン比が-1です。");
    const AnalysisNode& a = in_.Nodes[static_cast<std::size_t>(el.Node1)];
    const AnalysisNode& b = in_.Nodes[static_cast<std::size_t>(el.Node2)];
    if (a.X == b.X && a.Y == b.Y && a.Z == b.Z) return Refuse(ElemName(el, e) + " の長さが0です。");
  }
  auto nodeOk = [&](int n) { return n >= 1 && n <= nodes_; };
  for (std::size_t k = 1; k < in_.Restraints.size(); ++k) {
    if (!nodeOk(in_.Restraints[k].Node)) return Refuse("拘束" + std::to_string(k) + " の節点番号が範囲外です。");
  }
  for (std::size_t k = 1; k < in_.Springs.size(); ++k) {
    if (!nodeOk(in_.Springs[k].Node)) return Refuse("バネ" + std::to_string(k) + " の節点番号が範囲外です。");
  }
  for (std::size_t k = 1; k < in_.Loads.size(); ++k) {
    if (!nodeOk(in_.Loads[k].Node)) return Refuse("荷重" + std::to_string(k) + " の節点番号が範囲外です。");
  }
  // Each flag above 0 owns one entry of ForceAmp and ForceName. With X and Z flagged at one node
  // and X at another there are 3 components, so both tables must have size 4.
  int components = 0;
  for (std::size_t j = 1; j < in_.ForceNodes.size(); ++j) {
    if (!nodeOk(in_.ForceNodes[j].Node)) return Refuse("振動外力" + std::to_string(j) + " の節点番号が範囲外です。");
    for (int k = 1; k <= 6; ++k) components += in_.ForceNodes[j].Flag[static_cast<std::size_t>(k)] > 0 ? 1 : 0;
  }
  if (components != static_cast<int>(in_.ForceAmp.size()) - 1 ||
      in_.ForceName.size() != in_.ForceAmp.size()) {
    return Refuse("振動外力の成分数が合いません。");
  }
  if (!(in_.CalcTime > 0)) return Refuse("解析時間が0以下になっています.");
  if (in_.StepCount < 1) return Refuse("解析ステップ数は20以上にして下さい.");
  if (in_.OutputEvery < 1) return Refuse("出力時間間隔の倍率は1以上にして下さい。");
  // A working copy: the ramp's count is raised at the end of Setup, while ForceRow goes on reading
  // the input's own.
  meshCount_ = in_.WaveMeshCount;
  if (meshCount_ < 0) return Refuse("振動外力の時間メッシュ数が負です。");
  const int kind = in_.WaveKind;
  // ForceRow divides by the mesh count in these wave forms.
  if (kind >= kWaveSquare && kind <= kWaveSine && meshCount_ == 0) {
    return Refuse("振動外力の時間メッシュ数が0です。");
  }
  // A ramp longer than the analysis would never reach its full amplitude.
  if (kind == kWaveRamp && meshCount_ > in_.StepCount) {
    return Refuse("振動外力の時間メッシュ数が解析ステップ数を超えています。");
  }
  // Meshes 0 to meshCount_ are read, one row more than the count.
  if (kind == kWaveLoadTemplate && static_cast<int>(in_.LoadWave.size()) < meshCount_ + 1) {
    return Refuse("荷重波形のデータが時間メッシュ数より少なくなっています。");
  }
  if (kind == kWaveAccelTemplate && static_cast<int>(in_.AccelWave.size()) < meshCount_ + 1) {
    return Refuse("加速度波形のデータが時間メッシュ数より少なくなっています。");
  }
  // What the matrices and their factors take: the element blocks, four
  // sparse matrices of the same pattern and the factors, the vectors.
  const double blocks = static_cast<double>(elems_) * (144.0 * 2 * 8 + 144.0 * 3 * 16);
  const double sparse = static_cast<double>(elems_) * 144.0 * 12 * 6;
  const double vectors = static_cast<double>(dofs_) * 8 * 40;
  // An estimate in bytes: 19584 per element and 320 per degree of freedom. For 10000 elements and
  // 10000 nodes that is 195.84 + 19.2 = 215.04 million bytes, shown as 205 MB.
  const double need = blocks + sparse + vectors;
  // Half the physical memory is the limit; the comparison comes before the large allocations.
  const double have = PhysicalMemoryBytes() / 2;
  if (need > have) {
    return Refuse("モデルが大きすぎて計算できません（必要なメモリ 約" + std::to_string(static_cast<long long>(need / 1048576)) +
                  "MB、使用できるメモリ 約" + std::to_string(static_cast<long long>(have / 1048576)) + "MB）。");
  }
  // The sparse matrices are indexed by int and an element brings up to 144 stiffness terms, so
  // 14913080 elements are the most that pass.
  if (static_cast<double>(elems_) * 144 >= static_cast<double>(INT_MAX)) return Refuse("要素数が多すぎて計算できません。");
  return true;
}

// Fills el_ and splits each element's mass matrix. The diagonal is summed per degree of freedom,
// because NumberEquations still adds node masses to it and rounds it, while the other terms wait
// as triplets for Assemble.
void Engine::BuildElements() {
  el_.assign(static_cast<std::size_t>(elems_) + 1, ElemData{});
  dofMass_.assign(static_cast<std::size_t>(dofs_), 0);
  for (int e = 1; e <= elems_; ++e) {
    const RespElem& re = in_.Elems[static_cast<std::size_t>(e)];
    const SectionRow& row = in_.Sections[static_cast<std::size_t>(re.Section)];
    BeamProperties p;
    p.E = row.V[1];
    p.G = ShearModulus(row.V[1], row.V[2]);
    p.A = row.V[4];
    // The section row has the two second moments in the order Iz, Iy: column 5 feeds Iz and column
    // 6 feeds Iy.
    p.Iy = row.V[6];
    p.Iz = row.V[5];
    p.J = row.V[7];
    // The mass density in whole kg/m³ from the weight density, at least 1;
    // links carry none.
    p.Density = row.Link ? 0 : WholeMassDensity(row.V[3]);
    const AnalysisNode& a = in_.Nodes[static_cast<std::size_t>(re.Node1)];
    const AnalysisNode& b = in_.Nodes[static_cast<std::size_t>(re.Node2)];
    const ElementMatrices m = BeamElement({a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}, re.Angle, p);
    ElemData& d = el_[static_cast<std::size_t>(e)];
    d.KT = Product(m.StiffLocal, m.T);
    d.K = m.Stiff;
    d.Area = p.A;
    for (int k = 0; k < 6; ++k) {
      d.Dof[static_cast<std::size_t>(k)] = (re.Node1 - 1) * 6 + k;
      d.Dof[static_cast<std::size_t>(k + 6)] = (re.Node2 - 1) * 6 + k;
    }
    for (int i = 0; i < 12; ++i) {
      dofMass_[static_cast<std::size_t>(d.Dof[static_cast<std::size_t>(i)])] += At(m.Mass, i, i);
      for (int j = 0; j < 12; ++j) {
        if (i != j) massOffDiag_.emplace_back(d.Dof[static_cast<std::size_t>(i)], d.Dof[static_cast<std::size_t>(j)], At(m.Mass, i, j));
      }
    }
  }
}

// Numbers the free degrees of freedom consecutively in global order, so that eq_ and eqDof_ are
// inverse to each other. With node 1 of two nodes fully restrained, degrees 0 to 5 get -1 and
// degrees 6 to 11 become equations 0 to 5. A direction restrained twice counts once.
void Engine::NumberEquations() {
  std::vector<bool> restrained(static_cast<std::size_t>(dofs_), false);
  for (std::size_t k = 1; k < in_.Restraints.size(); ++k) {
    const RestraintEntry& r = in_.Restraints[k];
    for (int l = 1; l <= 6; ++l) {
      if (r.Flag[static_cast<std::size_t>(l)] > 0) restrained[static_cast<std::size_t>((r.Node - 1) * 6 + l - 1)] = true;
    }
  }
  eq_.assign(static_cast<std::size_t>(dofs_), -1);
  eqDof_.clear();
  for (int g = 0; g < dofs_; ++g) {
    if (restrained[static_cast<std::size_t>(g)]) continue;
    eq_[static_cast<std::size_t>(g)] = static_cast<int>(eqDof_.size());
    eqDof_.push_back(g);
  }
  order_ = static_cast<int>(eqDof_.size());
  // The lumped masses of the equations as the echo prints them: the
  // members' diagonal masses and the node masses on the translations. The
  // calculation goes on with the printed values.
  eqMass_.assign(static_cast<std::size_t>(order_), 0);
  const int massNodes = static_cast<int>(in_.NodeMass.size()) - 1;
  for (int i = 0; i < order_; ++i) {
    const int g = eqDof_[static_cast<std::size_t>(i)];
    double mass = dofMass_[static_cast<std::size_t>(g)];
    const int node = g / 6 + 1, dir = g % 6 + 1;
    // NodeMass may be shorter than the node list; nodes beyond its end get no added mass.
    if (dir <= 3 && node <= massNodes) mass += in_.NodeMass[static_cast<std::size_t>(node)];
    // The trip through text rounds the mass to the digits the echo prints.
    eqMass_[static_cast<std::size_t>(i)] = basic::Val(basic::Str(mass));
  }
}

void Engine::Assemble() {
  std::vector<Triplet> k, m;
  k.reserve(static_cast<std::size_t>(elems_) * 144 + 16);
  for (int e = 1; e <= elems_; ++e) {
    const ElemData& d = el_[static_cast<std::size_t>(e)];
    for (int i = 0; i < 12; ++i) {
      const int ei = eq_[static_cast<std::size_t>(d.Dof[static_cast<std::size_t>(i)])];
      // Rows and columns of restrained degrees of freedom are left out here; StaticSolution brings
      // their prescribed displacements in through the right-hand side.
      if (ei < 0) continue;
      for (int j = 0; j < 12; ++j) {
        const int ej = eq_[static_cast<std::size_t>(d.Dof[static_cast<std::size_t>(j)])];
        if (ej >= 0) k.emplace_back(ei, ej, At(d.K, i, j));
      }
    }
  }
  // Springs are held negated: subtracting them adds their stiffness.
  for (std::size_t s = 1; s < in_.Springs.size(); ++s) {
    for (int l = 1; l <= 6; ++l) {
      const int ei = eq_[static_cast<std::size_t>((in_.Springs[s].Node - 1) * 6 + l - 1)];
      if (ei >= 0) k.emplace_back(ei, ei, -in_.Springs[s].K[static_cast<std::size_t>(l)]);
    }
  }
  K_.resize(order_, order_);
  // Triplets at the same place are summed, which is how elements sharing a node and springs on it
  // add up.
  K_.setFromTriplets(k.begin(), k.end());
  k = {};
  m.reserve(massOffDiag_.size() + static_cast<std::size_t>(order_));
  for (const Triplet& t : massOffDiag_) {
    const int ei = eq_[static_cast<std::size_t>(t.row())], ej = eq_[static_cast<std::size_t>(t.col())];
    if (ei >= 0 && ej >= 0) m.emplace_back(ei, ej, t.value());
  }
  massOffDiag_ = {};
  // The diagonal comes from the rounded masses alone. The off-diagonal triplets cannot fall on it,
  // because an element's twelve degrees of freedom are distinct once Validate has refused
  // coinciding ends.
  for (int i = 0; i < order_; ++i) m.emplace_back(i, i, eqMass_[static_cast<std::size_t>(i)]);
  M_.resize(order_, order_);
  M_.setFromTriplets(m.begin(), m.end());
  result_.FreeDofs = order_;
  result_.StiffNonZeros = K_.nonZeros();
  // The largest diagonal terms, for the report's head.
  for (int i = 0; i < order_; ++i) {
    maxM_ = std::max(maxM_, eqMass_[static_cast<std::size_t>(i)]);
    maxK_ = std::max(maxK_, K_.coeff(i, i));
  }
}

// Judges a factorisation of a and, when it fails, names the node and direction at fault. dofOf
// translates a row into its global degree of freedom: 14 gives 14 / 6 + 1 = node 3 and 14 % 6 + 1
// = direction 3, the Z direction.
bool Engine::CheckPivots(const Ldlt& f, const SpMat& a, const std::vector<int>& dofOf, const std::string& what) {
  const Vec diag = a.diagonal();
  auto refuseAt = [&](int i) {
    const int g = dofOf[static_cast<std::size_t>(i)];
    return Refuse(NodeDir(g / 6 + 1, g % 6 + 1) + what);
  };
  // A degree of freedom that nothing holds at all, the first in DOF order.
  for (int i = 0; i < a.rows(); ++i) {
    // Zero, negative and NaN diagonals are all caught by the negated comparison.
    if (!(diag[i] > 0)) return refuseAt(i);
  }
  // Then the pivots in the order of the elimination: the first that keeps
  // (almost) nothing of its diagonal term. A factorisation that met an
  // exact zero has filled its pivots only up to it.
  const Vec& d = f.vectorD();
  const auto& perm = f.permutationP().indices();
  std::vector<int> original(static_cast<std::size_t>(a.rows()));
  // The ordering moves row i to place perm[i] and the pivots are stored by place, so the map is
  // inverted to find the row of a pivot. With perm {2, 0, 1}, original becomes {1, 2, 0}.
  for (int i = 0; i < a.rows(); ++i) original[static_cast<std::size_t>(perm[i])] = i;
  for (int j = 0; j < a.rows(); ++j) {
    const int i = original[static_cast<std::size_t>(j)];
    // Measured against the row's own diagonal, so the test does not depend on units: a diagonal
    // term of 5e8 needs a pivot above 0.005.
    if (!(d[j] > kPivotRatio * diag[i])) return refuseAt(i);
  }
  // Asked last, so that a failure which can be tied to a node is reported with that node.
  if (f.info() != Eigen::Success) return Refuse("行列を分解できません" + what);
  return true;
}

// Solves the structure under its static loads and prescribed displacements into d0_, which covers
// all degrees of freedom. The factor is local, since the time steps need a different matrix.
bool Engine::StaticSolution() {
  d0_ = Vec::Zero(dofs_);
  std::vector<double> f(static_cast<std::size_t>(dofs_), 0);
  for (std::size_t k = 1; k < in_.Loads.size(); ++k) {
    for (int l = 1; l <= 6; ++l) f[static_cast<std::size_t>((in_.Loads[k].Node - 1) * 6 + l - 1)] = in_.Loads[k].Value[static_cast<std::size_t>(l)];
  }
  supportLoad_.assign(in_.Restraints.size(), {});
  bool anything = false;
  for (std::size_t k = 1; k < in_.Restraints.size(); ++k) {
    const RestraintEntry& r = in_.Restraints[k];
    for (int l = 1; l <= 6; ++l) {
      if (r.Flag[static_cast<std::size_t>(l)] <= 0) continue;
      const int g = (r.Node - 1) * 6 + l - 1;
      // A load on a restrained direction has no equation to enter, so it is kept aside here for
      // the report.
      supportLoad_[k][static_cast<std::size_t>(l)] = f[static_cast<std::size_t>(g)];
      d0_[g] = r.Value[static_cast<std::size_t>(l)];
      anything = anything || d0_[g] != 0;
    }
  }
  Vec rhs(order_);
  for (int i = 0; i < order_; ++i) {
    rhs[i] = f[static_cast<std::size_t>(eqDof_[static_cast<std::size_t>(i)])];
    anything = anything || rhs[i] != 0;
  }
  // The stiffness is factorised in every case: a mechanism is refused
  // before anything is integrated.
  Ldlt factor;
  factor.compute(K_);
  if (!CheckPivots(factor, K_, eqDof_, "が不安定です（剛性行列が特異です）。支持条件と部材の接続を確認してください。")) {
    return false;
  }
  // No load and no prescribed displacement: d0_ stays zero and the solve is spared, but not the
  // check for a mechanism above.
  if (!anything) return true;
  // Prescribed displacements move the restrained ends: their columns go to
  // the right-hand side.
  for (int e = 1; e <= elems_; ++e) {
    const ElemData& d = el_[static_cast<std::size_t>(e)];
    for (int i = 0; i < 12; ++i) {
      const int ei = eq_[static_cast<std::size_t>(d.Dof[static_cast<std::size_t>(i)])];
      if (ei < 0) continue;
      for (int j = 0; j < 12; ++j) {
        const int gj = d.Dof[static_cast<std::size_t>(j)];
        // A coupling term of -200 to a support moved by 0.01 adds 2 to the right-hand side.
        if (eq_[static_cast<std::size_t>(gj)] < 0 && d0_[gj] != 0) rhs[ei] -= At(d.K, i, j) * d0_[gj];
      }
    }
  }
  const Vec u = factor.solve(rhs);
  // Fills in the free entries; the restrained ones keep their prescribed values.
  for (int i = 0; i < order_; ++i) d0_[eqDof_[static_cast<std::size_t>(i)]] = u[i];
  return true;
}

// Prepares the matrix that every time step solves with. Validate has made the step count at least
// 1, so the division is defined.
bool Engine::Factorise() {
  dt_ = in_.CalcTime / in_.StepCount;
  eqType_ = in_.DampMass == 0 && in_.DampStiff == 0 ? 0 : 1;
  // Rayleigh damping of the final mass, node masses included.
  const double alpha = in_.DampMass, beta = in_.DampStiff;
  // The damping matrix is not stored. Its diagonal is formed here for the maximum, and Integrate
  // applies its two parts separately.
  if (eqType_ == 1) {
    for (int i = 0; i < order_; ++i) maxC_ = std::max(maxC_, alpha * M_.coeff(i, i) + beta * K_.coeff(i, i));
  }
  // The factors come from putting Newmark's velocity and displacement into the equation of motion,
  // leaving the new acceleration as unknown. With dt_ 0.01, alpha 0.5 and beta 0.002, cm is 1.0025
  // and ck is 0.000025 + 0.00001 = 0.000035.
  const double cm = 1 + 0.5 * dt_ * (eqType_ == 1 ? alpha : 0);
  const double ck = kNewmarkBeta * dt_ * dt_ + 0.5 * dt_ * (eqType_ == 1 ? beta : 0);
  // Step length and matrices stay constant, so a single factorisation serves the whole
  // integration.
  Keff_ = cm * M_ + ck * K_;
  keffFactor_.compute(Keff_);
  return CheckPivots(keffFactor_, Keff_, eqDof_, "が不安定です（有効剛性行列が特異です）。");
}

// Gives component l, counted from 1, at mesh i. It reads nothing but the input, which lets the
// echo, the time loop and Dense share it.
double Engine::ForceRow(int l, int i) const {
  const double A = in_.ForceAmp[static_cast<std::size_t>(l)];
  // A double on purpose: halves and quarters of an odd count are not cut off. A square wave with N
  // = 5 is +A for meshes 0 to 2 and -A for 3 to 5.
  const double N = in_.WaveMeshCount;  // the kinds' own N (the ramp's before its extension)
  switch (in_.WaveKind) {
    case kWaveRectangle: return A;
    case kWaveSquare: return i <= N / 2 ? A : -A;
    // With A = 10 and N = 4 mesh 1 gives 2.5, mesh 4 gives 10, and the value stays there.
    case kWaveRamp: return i <= N ? A * i / N : A;
    // With A = 5 and N = 10 mesh 3 gives 3 and mesh 8 gives 2.
    case kWaveTriangle: return i <= N / 2 ? 2 * A * i / N : 2 * A * (N - i) / N;
    case kWaveZigzag:
      // With A = 1 and N = 8 the meshes 0 to 8 give 0, 0.5, 1, 0.5, 0, -0.5, -1, -0.5, 0.
      if (i <= N / 2) return i <= N / 4 ? 4 * A * i / N : 4 * A * (N / 2 - i) / N;
      return i <= 3 * N / 4 ? 4 * A * (N / 2 - i) / N : 4 * A * (i - N) / N;
    // The N meshes span half a period here, and a full one in the next case.
    case kWaveHalfSine: return A * std::sin(kPi * i / N);
    case kWaveSine: return A * std::sin(6.28318530717958 * i / N);
    case kWaveLoadTemplate: return A * in_.LoadWave[static_cast<std::size_t>(i)];
    case kWaveAccelTemplate: {
      const std::string& name = in_.ForceName[static_cast<std::size_t>(l)];
      // The acceleration has a column for each translation, so components with other names, such
      // as moments, get 0.
      const int c = name == "FX" ? 1 : name == "FY" ? 2 : name == "FZ" ? 3 : 0;
      return c == 0 ? 0 : A * in_.AccelWave[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)];
    }
    default: return 0;
  }
}

// The force of step s is mesh s of the wave while meshes remain; the step
// after the last mesh applies nothing and ends the force.
void Engine::ApplyForce(int step, Vec& f) {
  f.setZero();
  // The shown values are cleared together with the vector, so nothing of an earlier step remains
  // once the force has ended.
  for (auto& a : applied_) a.fill(0);
  if (step > meshCount_) {
    forceFlag_ = -2;
    return;
  }
  // With 100 meshes, steps 0 to 99 give flag 0, step 100 gives -1 and step 101 onwards gives -2.
  forceFlag_ = step == meshCount_ ? -1 : 0;
  for (std::size_t j = 1; j < in_.ForceNodes.size(); ++j) {
    for (int k = 1; k <= 6; ++k) {
      const int l = forceComp_[j][static_cast<std::size_t>(k)];
      if (l == 0) continue;
      const int e = eq_[static_cast<std::size_t>((in_.ForceNodes[j].Node - 1) * 6 + k - 1)];
      // A force on a restrained direction moves nothing: it stays 0 in applied_ as well.
      if (e < 0) continue;
      const double v = ForceRow(l, step);
      applied_[j][static_cast<std::size_t>(k)] = v;
      // Two force entries on the same node and direction add up in f, while applied_ keeps them
      // apart.
      f[e] += v;
    }
  }
}

// The order is binding: numbering needs the element masses, assembly needs the numbering, and both
// factorisations need the assembled matrices. Progress is polled between the long stages so that a
// stop takes effect there.
bool Engine::Setup() {
  if (!Progress(0)) return false;
  if (!Validate()) return false;
  BuildElements();
  NumberEquations();
  if (order_ == 0) return Refuse("自由度がありません（全ての節点が拘束されています）。");
  Assemble();
  if (!StaticSolution()) return false;
  if (!Progress(5)) return false;
  if (!Factorise()) return false;
  if (!Progress(10)) return false;
  forceComp_.assign(in_.ForceNodes.size(), {});
  applied_.assign(in_.ForceNodes.size(), {});
  int l = 0;
  for (std::size_t j = 1; j < in_.ForceNodes.size(); ++j) {
    for (int k = 1; k <= 6; ++k) {
      // Counts in the same order as Validate, node by node and then by direction, so l picks the
      // component's own amplitude and name.
      if (in_.ForceNodes[j].Flag[static_cast<std::size_t>(k)] > 0) forceComp_[j][static_cast<std::size_t>(k)] = ++l;
    }
  }
  // The ramp holds its full value to the end of the run. With 20 meshes and 200 steps, steps 20 to
  // 200 apply the amplitude, as ForceRow still divides by 20.
  if (in_.WaveKind == kWaveRamp) meshCount_ = in_.StepCount;
  return true;
}

// The report asks for displacements through the callback, which adds the static state. The force
// counts as present through its last mesh.
void Engine::OutputBlock(RespReport& report, int step, double t) {
  report.ForceAndDisplacements(step, t, forceFlag_ > -2, applied_, [&](int node, int dir) {
    const int g = (node - 1) * 6 + dir - 1;
    const int e = eq_[static_cast<std::size_t>(g)];
    return d0_[g] + (e >= 0 ? d_[e] : 0);
  });
}

bool Engine::RefuseUnshown(double t, const std::string& what, double v) {
  return Refuse("時間 " + basic::CStr(t) + " の" + what + " " + basic::CStr(v) +
                " が大きすぎて計算結果を表示できません（ヤング係数・断面の値・質量・荷重を確認してください）。");
}

bool Engine::CheckShownDisplacements(double t) {
  for (int node = 1; node <= nodes_; ++node) {
    for (int dir = 1; dir <= 6; ++dir) {
      const int g = (node - 1) * 6 + dir - 1;
      const int e = eq_[static_cast<std::size_t>(g)];
      // Translations are judged in mm, hence the factor 1000; rotations are taken as they are.
      const double v = (d0_[g] + (e >= 0 ? d_[e] : 0)) * (dir <= 3 ? 1000 : 1);
      if (!IsShown(v)) return RefuseUnshown(t, "節点" + std::to_string(node) + " の変位", v);
    }
  }
  return true;
}

std::optional<double> Engine::UnshownEndForce(const Vector12& ends, double area) {
  for (int i = 0; i < 12; ++i) {
    // Places 0 to 2 and 6 to 8 are forces, the others moments, which are judged a thousand times
    // larger because they are shown in N·mm.
    const double v = ends[static_cast<std::size_t>(i)] * (i % 6 >= 3 ? 1000 : 1);
    // The axial force at places 0 and 6 is also judged divided by the area, since a small area can
    // push that quotient out of range alone. The value returned is still the force.
    if (!IsShown(v) || (i % 6 == 0 && !IsShown(v / area))) return v;
  }
  return std::nullopt;
}

// Advances acceleration, velocity and displacement together, starting from zero dynamic motion.
// Output is written as the loop goes, so a false return leaves a report begun but not completed.
bool Engine::Integrate(RespReport& report) {
  const double T = in_.CalcTime;
  const double eps = 0.01 * dt_;
  Vec f(order_), rhs(order_), aNew(order_), tmp(order_);
  a_ = Vec::Zero(order_);
  v_ = Vec::Zero(order_);
  d_ = Vec::Zero(order_);
  const double alpha = eqType_ == 1 ? in_.DampMass : 0, beta = eqType_ == 1 ? in_.DampStiff : 0;
  // The weights of the old and the new acceleration in the displacement; with beta 0.25 both are a
  // quarter of dt_ squared.
  const double h = 0.5 * dt_, g2 = (0.5 - kNewmarkBeta) * dt_ * dt_, g = kNewmarkBeta * dt_ * dt_;
  int s = 0;
  double t = 0;
  if (!Progress(15)) return false;
  while (true) {
    ApplyForce(s, f);
    if (s == 0) {
      if (!Progress(20)) return false;
      // The acceleration at rest: M a = F over the degrees of freedom that
      // carry mass; those without (the joints' links) start without one.
      std::vector<int> massive;
      // Maps an equation to its place among those with mass, or -1. Masses {3, 0, 5} give massive
      // {0, 2} and pos {0, -1, 1}.
      std::vector<int> pos(static_cast<std::size_t>(order_), -1);
      for (int i = 0; i < order_; ++i) {
        if (eqMass_[static_cast<std::size_t>(i)] != 0) {
          pos[static_cast<std::size_t>(i)] = static_cast<int>(massive.size());
          massive.push_back(i);
        }
      }
      const int mm = static_cast<int>(massive.size());
      std::vector<Triplet> trip;
      for (int c = 0; c < M_.outerSize(); ++c) {
        for (SpMat::InnerIterator it(M_, c); it; ++it) {
          const int r = pos[static_cast<std::size_t>(it.row())], cc = pos[static_cast<std::size_t>(it.col())];
          if (r >= 0 && cc >= 0) trip.emplace_back(r, cc, it.value());
        }
      }
      SpMat mMassive(mm, mm);
      mMassive.setFromTriplets(trip.begin(), trip.end());
      a_.setZero();
      if (mm > 0) {
        Ldlt mf;
        mf.compute(mMassive);
        std::vector<int> dofOf(static_cast<std::size_t>(mm));
        // Leads from the reduced row back to the global degree of freedom, so that a refusal names
        // the right node.
        for (int i = 0; i < mm; ++i) dofOf[static_cast<std::size_t>(i)] = eqDof_[static_cast<std::size_t>(massive[static_cast<std::size_t>(i)])];
        if (!CheckPivots(mf, mMassive, dofOf, "の質量がありません（質量行列が特異です）。")) return false;
        Vec fm(mm);
        for (int i = 0; i < mm; ++i) fm[i] = f[massive[static_cast<std::size_t>(i)]];
        const Vec am = mf.solve(fm);
        for (int i = 0; i < mm; ++i) a_[massive[static_cast<std::size_t>(i)]] = am[i];
      }
      if (!Progress(25)) return false;
    } else {
      // Predicted velocity and displacement, the effective system for the
      // new acceleration, then the corrected velocity and displacement.
      tmp = v_ + h * a_;                        // predicted velocity
      rhs = d_ + dt_ * v_ + g2 * a_;            // predicted displacement
      // Elastic force and stiffness-proportional damping share one matrix product. Both use the
      // predicted values, as the part due to the new acceleration is already in the effective
      // matrix.
      f -= K_ * (rhs + beta * tmp);
      if (alpha != 0) f -= alpha * (M_ * tmp);
      aNew = keffFactor_.solve(f);
      // Tested before the state is overwritten, so infinite or NaN accelerations reach neither the
      // next step nor the report.
      if (!aNew.allFinite()) return Refuse("時刻歴応答の計算中に数値が発散しました。");
      d_ = rhs + g * aNew;
      // Both corrections start from the predictions in rhs and tmp, which already contain the old
      // acceleration; it can therefore be replaced afterwards.
      v_ = tmp + h * aNew;
      a_ = aNew;
    }
    // The state at time 0 counts too: 200 steps end with 201.
    ++result_.Steps;
    const bool last = t >= T;
    // The start and the end are written whatever the interval is: every 30th of 100 steps gives 0,
    // 30, 60, 90 and 100.
    if (s == 0 || s % in_.OutputEvery == 0 || last) {
      // Comes before this step's output, so a displacement that cannot be shown is not written.
      if (!CheckShownDisplacements(t)) return false;
      OutputBlock(report, s, t);
      int unshownElem = 0;
      double unshown = 0;
      report.MemberForces(t, [&](int e, Vector12& ends, double& area) {
        const ElemData& d = el_[static_cast<std::size_t>(e)];
        ends = Apply(d.KT, TotalDisplacements(d));
        area = d.Area;
        // The callback cannot end the run from inside the report, so it notes the first element
        // beyond range and the refusal follows after the call.
        if (unshownElem == 0) {
          if (const std::optional<double> v = UnshownEndForce(ends, area)) {
            unshownElem = e;
            unshown = *v;
          }
        }
      });
      // The report is never put in place: the run ends here.
      if (unshownElem != 0) return RefuseUnshown(t, "要素" + std::to_string(unshownElem) + " の端部の力", unshown);
      // Sums the elements' global end forces per degree of freedom, from the same total
      // displacements as the member forces.
      report.NodalForcesAndReactions(t, [&](std::vector<double>& r) {
        r.assign(static_cast<std::size_t>(dofs_), 0);
        for (int e = 1; e <= elems_; ++e) {
          const ElemData& d = el_[static_cast<std::size_t>(e)];
          const Vector12 fe = Apply(d.K, TotalDisplacements(d));
          for (int i = 0; i < 12; ++i) r[static_cast<std::size_t>(d.Dof[static_cast<std::size_t>(i)])] += fe[static_cast<std::size_t>(i)];
        }
      }, supportLoad_);
    }
    if (last) break;
    ++s;
    // Computed from the step number instead of being added up, so rounding errors do not
    // accumulate.
    t = s * dt_;
    // Within a hundredth of a step of the end, time is set to T exactly. Otherwise a last product
    // rounded just below T would fail the test for the last step and cause one step more.
    if (t + eps > T) t = T;
    // Maps the time onto 30 to 90 percent: half way through shows 60.
    if (!Progress(30 + static_cast<int>(60 * t / T))) return false;
  }
  report.Maxima();
  // A stop asked for up to this point still makes the run a stopped one, before the report is
  // committed.
  return Progress(95);
}

// Writes the model as the calculation uses it: equations, rounded masses, damping and the
// excitation table. It changes nothing in the engine.
void Engine::WriteEcho(RespReportSink& sink, const std::string& solverInputPath) const {
  using basic::WriteField;
  auto record = [&](const std::vector<WriteField>& fields) { sink.Line(RecordLine(fields)); };
  record({WriteField::QuotedText("［Rezadi3V構造ﾌｧｲﾙ］"), WriteField::QuotedText(solverInputPath)});
  record({WriteField::QuotedText(in_.Title)});
  record({WriteField::QuotedText("節点数"), WriteField::Integer(nodes_)});
  record({WriteField::QuotedText("方程式の種類(0:MK型、1:比例減衰のMCK型、2:比例減衰でないMCK型)"), WriteField::Integer(eqType_)});
  record({WriteField::QuotedText("行列の次数"), WriteField::Integer(order_)});
  const int materials = static_cast<int>(in_.Sections.size()) - 1;
  record({WriteField::QuotedText("材料データ数"), WriteField::Integer(materials)});
  record({WriteField::QuotedText("＜材料の密度＞材料番号、密度")});
  for (int k = 1; k <= materials; ++k) {
    const SectionRow& row = in_.Sections[static_cast<std::size_t>(k)];
    sink.Line(basic::Str(k) + ",  " + basic::Str(row.Link ? 0.0 : WholeMassDensity(row.V[3])));
  }
  record({WriteField::QuotedText("＜行列の変数番号対応＞変数番号、節点番号、変位方向")});
  for (int i = 0; i < order_; ++i) {
    const int g = eqDof_[static_cast<std::size_t>(i)];
    sink.Line(basic::Str(i + 1) + ",  " + basic::Str(g / 6 + 1) + ",  " + basic::Str(g % 6 + 1));
  }
  record({WriteField::QuotedText("＜Ｍ行列（質量マトリックス）＞行番号、対角要素")});
  for (int i = 0; i < order_; ++i) sink.Line(basic::Str(i + 1) + ",  " + basic::Str(eqMass_[static_cast<std::size_t>(i)]));
  if (eqType_ == 1) {
    record({WriteField::QuotedText("質量比例の減衰係数"), WriteField::Number(in_.DampMass)});
    record({WriteField::QuotedText("剛性比例の減衰係数"), WriteField::Number(in_.DampStiff)});
  }
  record({WriteField::QuotedText(std::string(55, '-'))});
  record({WriteField::QuotedText("＜振動外力データ＞")});
  const int forceNodes = static_cast<int>(in_.ForceNodes.size()) - 1;
  const int components = static_cast<int>(in_.ForceAmp.size()) - 1;
  record({WriteField::QuotedText("振動外力の節点数"), WriteField::Integer(forceNodes)});
  record({WriteField::QuotedText("振動外力の荷重個数"), WriteField::Integer(components)});
  // The count after the ramp's extension, in agreement with the table below, which has one row
  // more because it starts at mesh 0.
  record({WriteField::QuotedText("振動外力の時間メッシュ数"), WriteField::Integer(meshCount_)});
  record({WriteField::QuotedText("振動外力の種類（0:力、1:加速度）"), WriteField::Integer(0)});
  record({WriteField::QuotedText("No.、節点番号、各方向有無（X,Y,Z,θx,θy,θz）")});
  static const char* const kMarks[7] = {"", "u", "v", "w", "θx", "θy", "θz"};
  std::string heading = "時間No.";
  for (int j = 1; j <= forceNodes; ++j) {
    const DynamicForceNode& fn = in_.ForceNodes[static_cast<std::size_t>(j)];
    std::string line = basic::Str(j) + ",  " + basic::Str(fn.Node);
    for (int k = 1; k <= 6; ++k) {
      line += ",   " + basic::Str(fn.Flag[static_cast<std::size_t>(k)] > 0 ? 1 : 0);
      // The heading grows in the order in which components are numbered, so its labels match the
      // table's columns.
      if (fn.Flag[static_cast<std::size_t>(k)] > 0) heading += "、" + std::to_string(fn.Node) + kMarks[k];
    }
    sink.Line(line);
  }
  record({WriteField::QuotedText(heading)});
  // A long table (a step of the excitation a line): each line made in one
  // buffer.
  std::string line;
  for (int i = 0; i <= meshCount_; ++i) {
    line.clear();
    basic::AppendStr(line, static_cast<std::int32_t>(i));
    for (int l = 1; l <= components; ++l) {
      line += ",  ";
      // The wave itself is printed, also for a component on a restrained direction, which
      // ApplyForce leaves out.
      basic::AppendStr(line, ForceRow(l, i));
    }
    sink.Line(line);
  }
}

// Expands the system into full matrices, stored row by row. Their size grows with the square of
// the order: 600 equations make 360000 values in each of K, M and C.
RespDenseSystem Engine::Dense() {
  RespDenseSystem s;
  s.Order = order_;
  s.Dt = dt_;
  for (int i = 0; i < order_; ++i) {
    s.EqNode.push_back(eqDof_[static_cast<std::size_t>(i)] / 6 + 1);
    s.EqDir.push_back(eqDof_[static_cast<std::size_t>(i)] % 6 + 1);
  }
  const Eigen::MatrixXd k(K_), m(M_);
  const Eigen::MatrixXd c = eqType_ == 1 ? Eigen::MatrixXd(in_.DampMass * m + in_.DampStiff * k)
                                         : Eigen::MatrixXd::Zero(order_, order_);
  for (int i = 0; i < order_; ++i) {
    for (int j = 0; j < order_; ++j) {
      s.K.push_back(k(i, j));
      s.M.push_back(m(i, j));
      s.C.push_back(c(i, j));
    }
  }
  s.StaticDisp.assign(d0_.data(), d0_.data() + d0_.size());
  Vec f(order_);
  // One force vector for each step including step 0. The calls overwrite applied_ and forceFlag_.
  for (int step = 0; step <= in_.StepCount; ++step) {
    ApplyForce(step, f);
    s.Force.emplace_back(f.data(), f.data() + f.size());
  }
  return s;
}

// The report file. The lines are gathered a megabyte at a time and each
// such piece is handed to the file system on a thread of its own while the
// next one is made, the pieces in their order; a failure to write is raised
// at the next hand-over or at the commit.
class FileSink : public RespReportSink {
 public:
  // A work file of this process: not flushed to disk, as the next start
  // removes what a crash left of it.
  explicit FileSink(const std::string& path) : out_(path, textfile::Durability::WorkFile) {
    try {
      writer_ = std::thread([this] { WriteInTurn(); });
    } catch (const std::system_error&) {
      // No thread to be had: each piece is written where it is made.
    }
  }
  // A piece already handed over is still written, because the writer looks for work before it
  // looks at stopping_. Text left in buffer_ is dropped, as no Commit asked for it.
  ~FileSink() override {
    if (!writer_.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
  }
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Line(std::string_view utf8) override {
    // Most lines are numbers: ASCII is the same in code page 932.
    if (textfile::IsAscii(utf8)) {
      buffer_.append(utf8);
    } else {
      textfile::AppendCp932(utf8, buffer_);
    }
    buffer_ += "\r\n";
    // Passes the text on once it exceeds 1048576 bytes; the check follows a whole line, so lines
    // are not split between pieces.
    if (buffer_.size() > (1u << 20)) Hand();
  }
  // Hands over the rest, then waits: out_ must not be used by two threads, and a failed write is
  // raised here instead of being committed.
  void Commit() {
    Hand();
    WaitForWriter();
    out_.Commit();
  }

 private:
  // Gives the piece made to the writer, once the one before is written.
  void Hand() {
    if (!writer_.joinable()) {
      out_.Write(buffer_);
      buffer_.clear();
      return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // At most one piece is in the writer's hands, so a slow disk holds up the calculation instead
    // of filling the memory.
    idle_.wait(lock, [this] { return !writing_; });
    // The failure is not cleared, so each later hand-over raises it again.
    if (failure_) std::rethrow_exception(failure_);
    // The swap moves no text and lets both strings keep their storage for reuse. From here until
    // writing_ falls, piece_ belongs to the writer.
    std::swap(buffer_, piece_);
    buffer_.clear();
    writing_ = true;
    lock.unlock();
    wake_.notify_all();
  }
  void WaitForWriter() {
    if (!writer_.joinable()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !writing_; });
    if (failure_) std::rethrow_exception(failure_);
  }
  void WriteInTurn() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return writing_ || stopping_; });
      if (!writing_) return;
      // The disk write runs without the lock; writing_ keeps Hand away from piece_ meanwhile.
      lock.unlock();
      std::exception_ptr failure;
      // An exception leaving the thread's function would end the program, so it is carried over to
      // the calculating thread.
      try {
        out_.Write(piece_);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      if (failure && !failure_) failure_ = failure;
      writing_ = false;
      idle_.notify_all();
    }
  }

  textfile::AtomicFileWriter out_;
  std::string buffer_;  // the piece being made
  std::string piece_;   // the piece the writer writes
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  bool writing_ = false, stopping_ = false;
  std::exception_ptr failure_;
  std::thread writer_;
};

// Takes either a sink or file paths, the other being null. With paths the sink is made here, and
// only after Setup, so a refused model opens no file.
RespRunResult Run(const RespCalcInput& input, RespReportSink* sink, const RespRunFiles* files,
                  const std::atomic<bool>& stop, const RespProgress& progress) {
  Engine engine(input, stop, progress);
  try {
    if (!engine.Setup()) return engine.Result();
    std::optional<FileSink> reportFile;
    if (files != nullptr) {
      if (!files->MatrixEcho.empty()) {
        FileSink echo(files->MatrixEcho);
        engine.WriteEcho(echo, files->SolverInputPath);
        // The echo is complete before the integration begins and therefore remains when the run is
        // stopped or refused later.
        echo.Commit();
      }
      reportFile.emplace(files->Report);
      sink = &*reportFile;
    }
    RespReport report(input, *sink);
    report.Head(engine.HeadOf(files != nullptr ? files->MatrixEcho : std::string()));
    // Leaves without Commit when stopped or refused; the sink's destructor then ends the writer
    // thread.
    if (!engine.Integrate(report)) return engine.Result();
    if (reportFile) reportFile->Commit();
  } catch (const textfile::FileError& e) {
    engine.Result().Status = RespRunStatus::Failed;
    engine.Result().Message = platform::MessageText(e);
  } catch (const std::exception& e) {
    // The system refused the run memory or a thread; any other fault is
    // not the run's to tell.
    if (!solver::IsShortOfResources(e)) throw;
    engine.Result().Status = RespRunStatus::Failed;
    engine.Result().Message = solver::ShortOfResourcesText();
  }
  return engine.Result();
}

}  // namespace

RespRunResult RunResponse(const RespCalcInput& input, const RespRunFiles& files, const std::atomic<bool>& stop,
                          const RespProgress& progress) {
  return Run(input, nullptr, &files, stop, progress);
}

// Sends the report to the caller's sink: there is no echo, and finishing the output is left to the
// caller.
RespRunResult RunResponseTo(const RespCalcInput& input, RespReportSink& sink, const std::atomic<bool>& stop,
                            const RespProgress& progress) {
  return Run(input, &sink, nullptr, stop, progress);
}

// Runs Setup without the time loop. When that fails, the returned system carries its Result and no
// matrices.
RespDenseSystem DenseSystemForCheck(const RespCalcInput& input) {
  std::atomic<bool> stop{false};
  Engine engine(input, stop, {});
  RespDenseSystem s;
  if (!engine.Setup()) {
    s.Result = engine.Result();
    return s;
  }
  s = engine.Dense();
  s.Result = engine.Result();
  return s;
}

void BeginRun(RespResultFlags& flags) {
  flags.Calculating = true;
  // Saved before it is cleared. BeginRun must be paired with EndRun: a second call in between
  // would save false and lose the earlier validity.
  flags.PreviousValid = flags.ResultValid;
  flags.ResultValid = false;
}

// Unsaved is raised by a completed run alone; otherwise it keeps its value along with the earlier
// results.
void EndRun(RespResultFlags& flags, RespRunStatus status) {
  flags.Calculating = false;
  if (status == RespRunStatus::Completed) {
    flags.ResultValid = true;
    flags.Unsaved = true;
  } else {
    // The report of the earlier run was left in place: its results stand.
    flags.ResultValid = flags.PreviousValid;
  }
}

}  // namespace vibration
