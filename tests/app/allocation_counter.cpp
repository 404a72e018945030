/*
 * Keeps one process-wide count of heap allocations, which HeapAllocations reads. In an address
 * sanitizer build a hook in the sanitizer's allocator raises the count. Otherwise the C allocation
 * functions and the global operator new are defined here, raise the count and pass the request to
 * the C library's __libc_ functions. Releases are passed on without being counted, so the number
 * grows with allocation calls and says nothing about the memory still in use.
 */
#include "tests/app/allocation_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready for allocations that come before the program's dynamic
// initialisers have run.
std::atomic<uint64_t> Allocations{0};
void CountAllocation() {
  // Relaxed order is enough: only the total matters, and no other data is published through it.
  Allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

namespace tesk {
uint64_t HeapAllocations() {
  return Allocations.load(std::memory_order_relaxed);
}
}  // namespace tesk

#if defined(__SANITIZE_ADDRESS__)
#define TESK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, because a compiler without __has_feature could not parse the call in a joint condition.
#define TESK_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TESK_ADDRESS_SANITIZER
// The sanitizer owns malloc and operator new; its allocator hook sees every
// allocation of both.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {
void OnAllocation(const volatile void*, size_t) {
  CountAllocation();
}
void OnRelease(const volatile void*) {}
// The hooks are installed by this variable's dynamic initialiser; allocations made before it runs
// are not in the count.
const int HooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease);
}  // namespace

#else
// malloc and its relatives, counted and handed to the C library's allocator.
extern "C" {
// Calling malloc itself from the replacements below would recurse without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
void __libc_free(void* block);

void* malloc(size_t size) {
  CountAllocation();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  CountAllocation();
  return __libc_calloc(count, size);
}
// Counts calls, not new blocks: a realloc that shrinks or stays in place adds one too.
void* realloc(void* block, size_t size) {
  CountAllocation();
  return __libc_realloc(block, size);
}
void* memalign(size_t alignment, size_t size) {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  CountAllocation();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** block, size_t alignment, size_t size) {
  CountAllocation();
  void* allocated = __libc_memalign(alignment, size);
  // The error is the return value, and *block is left as it was.
  if (allocated == nullptr) return ENOMEM;
  *block = allocated;
  return 0;
}
void* valloc(size_t size) {
  CountAllocation();
  return __libc_valloc(size);
}
void* pvalloc(size_t size) {
  CountAllocation();
  return __libc_pvalloc(size);
}
void free(void* block) {
  __libc_free(block);
}
}  // extern "C"

// The global operator new, counted on its own (it takes its memory from the
// C library directly, so each new counts once).
namespace {
void* NewBlock(size_t size) {
  CountAllocation();
  // new must give a non-null pointer even for size 0, while malloc(0) may return null, which the
  // callers would take for a failure.
  return __libc_malloc(size == 0 ? 1 : size);
}
void* NewAlignedBlock(size_t size, std::align_val_t alignment) {
  CountAllocation();
  return __libc_memalign(static_cast<size_t>(alignment), size == 0 ? 1 : size);
}
}  // namespace

void* operator new(size_t size) {
  if (void* block = NewBlock(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  // Counted once, inside the operator new it calls.
  return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return NewBlock(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return NewBlock(size);
}
void* operator new(size_t size, std::align_val_t alignment) {
  if (void* block = NewAlignedBlock(size, alignment)) return block;
  throw std::bad_alloc();
}
void* operator new[](size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
// The plain and aligned blocks come from the same C library allocator, so the delete forms all
// release through __libc_free and can ignore size and alignment.
void operator delete(void* block) noexcept {
  __libc_free(block);
}
void operator delete[](void* block) noexcept {
  __libc_free(block);
}
void operator delete(void* block, size_t) noexcept {
  __libc_free(block);
}
void operator delete[](void* block, size_t) noexcept {
  __libc_free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  __libc_free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  __libc_free(block);
}
void operator delete(void* block, size_t, std::align_val_t) noexcept {
  __libc_free(block);
}
void operator delete[](void* block, size_t, std::align_val_t) noexcept {
  __libc_free(block);
}
#endif
