// The heap use of a call: every operator new and delete of the benchmark
// program goes through versions (heap.cpp) that, while a HeapPeak is open on
// their thread, count the bytes made and freed, so a benchmark can tell the
// heap high-water mark of the call it measures. Outside it they only test a
// flag, so timed calls pay nothing for it.
#pragma once

#include <cstddef>

namespace penrook::bench {

// The highest level the heap reaches in a stretch of code on this thread,
// above its level at the start, in bytes (the usable sizes of the blocks, as
// the allocator gives them). Stretches do not nest.
class HeapPeak {
 public:
  // Opens a stretch.
  void Begin();
  // Closes it and keeps the larger of its peak and those of earlier stretches.
  void End();
  std::size_t Bytes() const { return most_; }

 private:
  std::size_t most_ = 0;
};

}  // namespace penrook::bench
