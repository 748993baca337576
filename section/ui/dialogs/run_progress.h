#pragma once
// The progress windows of the section window's long runs, on the suite's
// progress window: the mesher's ("メッシュ作成中です。…") with its stop
// button, which asks before it stops the run, the torsion engine's
// ("計算実行中です。…"), which cannot be stopped, and the registration's
// while another registration holds the library folder ("他の登録が…"),
// whose stop button ends the wait and with it the registration. The window
// opens at the run's first progress point and is closed by Close or when
// the object goes, so that every path out of a command closes it.

#include <chrono>
#include <cstdint>
#include <memory>

#include "common/lock/folder_lock.h"
#include "section/analysis/mesh_generation.h"
#include "section/analysis/torsion_run.h"

class QWidget;

namespace progress {
class frmProgress;
}  // namespace progress

namespace section {

inline constexpr char kMeshProgressTitle[] = "自動メッシュ作成";
inline constexpr char kMeshProgressText[] = "メッシュ作成中です。しばらくお待ちください。";
inline constexpr char kTorsionProgressTitle[] = "捩り解析エンジン";
inline constexpr char kTorsionProgressText[] = "計算実行中です。しばらくお待ちください。";
inline constexpr char kMeshStopTitle[] = "メッシュ作成中止処理";
inline constexpr char kMeshStopQuestion[] = "メッシュ作成を中止してもよろしいですか？";
inline constexpr char kLibraryWaitTitle[] = "断面データ登録";
inline constexpr char kLibraryWaitText[] = "他の登録が終わるのを待っています。";

class RunProgress {
 public:
  enum class Kind { Mesh, Torsion, LibraryWait };

  RunProgress(Kind kind, QWidget* parent);
  ~RunProgress();
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // The mesher's callback: the bar moved, the stop button heard; true when
  // the user asked to stop and confirmed it.
  MeshProgress MeshCallback();
  // The calculation's callback: the bar moved.
  CalcProgress CalcCallback();
  // The wait for the library folder: the bar the share of `limit` waited;
  // false once the stop button was pressed.
  lock::FolderLockWaiting LibraryWaitCallback(std::chrono::milliseconds limit);

  void Close();
  // The window while it is open (nullptr before the first point and after
  // Close).
  progress::frmProgress* Window() const { return window_.get(); }

 private:
  void Show(int percent);
  bool StopConfirmed();

  Kind kind_;
  QWidget* parent_;
  std::int16_t stop_ = 0;
  const std::int16_t batchMode_ = 0;
  const std::int16_t batchStep_ = 1;
  std::unique_ptr<progress::frmProgress> window_;
};

}  // namespace section
