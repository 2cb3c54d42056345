#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace velu::sound {

// A queue from one producer thread to one consumer thread that neither allocates nor locks:
// the way between the GUI thread and the audio thread. An item that finds it full is refused.
template <class T, std::size_t N>
class SpscQueue {
 public:
  bool Push(const T& item) {
    const std::size_t t = tail_.load(std::memory_order_relaxed);
    if (t - head_.load(std::memory_order_acquire) == N) return false;
    items_[t % N] = item;
    tail_.store(t + 1, std::memory_order_release);
    return true;
  }
  bool Pop(T& item) {
    const std::size_t h = head_.load(std::memory_order_relaxed);
    if (h == tail_.load(std::memory_order_acquire)) return false;
    item = items_[h % N];
    head_.store(h + 1, std::memory_order_release);
    return true;
  }
  // How many items were pushed so far.
  std::size_t Pushed() const { return tail_.load(std::memory_order_relaxed); }

 private:
  std::array<T, N> items_{};
  std::atomic<std::size_t> head_{0};  // next to pop
  std::atomic<std::size_t> tail_{0};  // next to push
};

}  // namespace velu::sound
