// Counts every allocation of this program, on every thread: it replaces the C library's allocation functions, through
// which operator new and every library allocate. Under AddressSanitizer, which keeps those functions to itself, it
// counts through the sanitizer's hook instead.
#include "tests/wheels/allocation_count.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>

namespace {

std::atomic<bool> counting = false;
std::atomic<long> allocations = 0;

void count_allocation()
{
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_allocation)(const volatile void*, std::size_t),
                                                         void (*on_release)(const volatile void*));

namespace {

// Called for every block that the sanitizer hands out, however it was asked for. It takes both hooks or neither.
[[maybe_unused]] const bool hooked =
    __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void* /*block*/, std::size_t /*size*/) { count_allocation(); },
        [](const volatile void* /*block*/) {}) != 0;

} // namespace

#else

// The C library's own allocator, which it keeps under these names for a program that replaces the usual ones.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

constexpr bool is_power_of_two(std::size_t alignment)
{
    return alignment != 0 && (alignment & (alignment - 1)) == 0;
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    count_allocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    count_allocation();
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    count_allocation();
    return __libc_realloc(block, size);
}

void free(void* block)
{
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    count_allocation();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    if (!is_power_of_two(alignment)) {
        errno = EINVAL;
        return nullptr;
    }
    return memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
    if (!is_power_of_two(alignment) || alignment % sizeof(void*) != 0)
        return EINVAL;
    void* const memory = memalign(alignment, size);
    if (!memory)
        return ENOMEM;
    *block = memory;
    return 0;
}

void* valloc(std::size_t size)
{
    count_allocation();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size)
{
    count_allocation();
    return __libc_pvalloc(size);
}

} // extern "C"

#endif

namespace orvanto::allocation_count {

void start()
{
    allocations = 0;
    counting = true;
}

long stop()
{
    counting = false;
    return allocations;
}

} // namespace orvanto::allocation_count
