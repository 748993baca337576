/*
 * Shares each task between the calling thread and threads started once in the constructor. Run
 * publishes the task and raises generation_; the workers see the new number, run the task and
 * count pending_ down to zero, which lets Run return.
 */
#include "frame/analysis/worker_pool.h"

#include <algorithm>

namespace frame {
namespace {

// The steps of a computation follow each other within a fraction of a
// millisecond: a worker looks for the next task this many times before it
// sleeps until woken.
constexpr int kSpins = 2000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

WorkerPool::WorkerPool(int threads) {
  // The caller is worker 0: 4 gives three threads, 1 or less gives none.
  const int others = std::max(threads, 1) - 1;
  threads_.reserve(static_cast<std::size_t>(others));
  for (int w = 1; w <= others; ++w) threads_.emplace_back([this, w] { Work(w); });
}

WorkerPool::~WorkerPool() {
  // Set before generation_ changes, or a woken worker could miss it and call through a null task_.
  stopping_.store(true, std::memory_order_release);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int WorkerPool::HardwareThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

void WorkerPool::Run(const std::function<void(int)>& task) {
  if (threads_.empty()) {
    task(0);
    return;
  }
  task_ = &task;
  pending_.store(static_cast<int>(threads_.size()), std::memory_order_relaxed);
  // This release makes task_ and pending_ visible to workers, so both are written first.
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  task(0);
  for (int spin = 0;; ++spin) {
    const int left = pending_.load(std::memory_order_acquire);
    if (left == 0) break;
    if (spin < kSpins) {
      Pause();
    } else {
      pending_.wait(left, std::memory_order_acquire);
    }
  }
  task_ = nullptr;
}

void WorkerPool::Work(int worker) {
  std::uint32_t seen = 0;
  for (;;) {
    std::uint32_t now = generation_.load(std::memory_order_acquire);
    for (int spin = 0; now == seen; ++spin) {
      if (spin < kSpins) {
        Pause();
      } else {
        generation_.wait(seen, std::memory_order_acquire);
      }
      now = generation_.load(std::memory_order_acquire);
    }
    seen = now;
    if (stopping_.load(std::memory_order_acquire)) return;
    (*task_)(worker);
    // fetch_sub returns the old count, so the worker that gets 1 is the last and wakes Run.
    if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) pending_.notify_one();
  }
}

}  // namespace frame
