#pragma once
// A small pool of threads for one long computation: the thread that makes
// the pool is one of its workers, the others wait for the next task between
// the steps of the computation. Tasks touch only the data they are given;
// nothing that runs on a worker calls back into the user interface.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace frame {

class WorkerPool {
 public:
  // A pool of `threads` workers (at least 1) counting the calling thread.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Size() const { return static_cast<int>(threads_.size()) + 1; }

  // Runs task(worker) once on every worker, worker 0 being the calling
  // thread, and returns when all of them have finished. The task must not
  // throw.
  void Run(const std::function<void(int worker)>& task);

  // The threads the machine runs at once (at least 1).
  static int HardwareThreads();

 private:
  void Work(int worker);

  std::vector<std::thread> threads_;
  const std::function<void(int)>* task_ = nullptr;
  std::atomic<std::uint32_t> generation_{0};  // counts the tasks handed out
  std::atomic<int> pending_{0};               // workers other than the caller still busy
  std::atomic<bool> stopping_{false};
};

}  // namespace frame
