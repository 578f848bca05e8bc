// Replacements of the global operator new and delete, all forms, that count
// while a HeapPeak is open on their thread. A block counts with its usable
// size (malloc_usable_size) both when it is made and when it is freed, so the
// two sides agree; a block made before the stretch and freed in it lowers the
// level below its start, as it does the heap.
#include "heap.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace penrook::bench {

namespace {

// The open stretch of this thread: the level above its start, and the most.
thread_local bool counting = false;
thread_local std::int64_t level = 0;
thread_local std::int64_t top = 0;

void Counted(void* p) {
  if (!counting) return;
  level += static_cast<std::int64_t>(malloc_usable_size(p));
  top = std::max(top, level);
}

void Release(void* p) noexcept {
  if (p == nullptr) return;
  if (counting) level -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}

// One try at a block; nullptr when the allocator has none.
void* TryAllocate(std::size_t size, std::size_t alignment) noexcept {
  if (size == 0) size = 1;
  void* p = nullptr;
  if (alignment <= alignof(std::max_align_t)) {
    p = std::malloc(size);
  } else if (posix_memalign(&p, std::max(alignment, sizeof(void*)), size) != 0) {
    p = nullptr;
  }
  if (p != nullptr) Counted(p);
  return p;
}

// As operator new does: calls the new-handler until a block comes, and
// throws bad_alloc when there is no handler.
void* Allocate(std::size_t size, std::size_t alignment) {
  for (;;) {
    if (void* p = TryAllocate(size, alignment)) return p;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
  try {
    return Allocate(size, alignment);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void HeapPeak::Begin() {
  level = 0;
  top = 0;
  counting = true;
}

void HeapPeak::End() {
  counting = false;
  most_ = std::max(most_, static_cast<std::size_t>(top));
}

}  // namespace penrook::bench

using penrook::bench::Allocate;
using penrook::bench::AllocateOrNull;
using penrook::bench::Release;

constexpr std::size_t kPlain = alignof(std::max_align_t);

void* operator new(std::size_t size) { return Allocate(size, kPlain); }
void* operator new[](std::size_t size) { return Allocate(size, kPlain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t al) { return Allocate(size, static_cast<std::size_t>(al)); }
void* operator new[](std::size_t size, std::align_val_t al) { return Allocate(size, static_cast<std::size_t>(al)); }
void* operator new(std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(al));
}

void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
