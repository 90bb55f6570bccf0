#pragma once

// Counts the bytes the C library hands out, for the peak memory of one
// operation: every malloc, free and realloc of the process (jsoncpp's, Qt's and
// the C++ library's included) passes through here on its way to glibc. The
// count is of what a block occupies: its usable bytes and the size word the C
// library keeps in front of it; fragmentation is not in it.
// Include in one source only.
#include <malloc.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace MallocCounter
{
// One thread allocates while the count is on: the bench runs on one thread.
inline bool counting = false;
inline std::ptrdiff_t live = 0;
inline std::ptrdiff_t peak = 0;

inline std::ptrdiff_t Occupied(void *block)
{
    return std::ptrdiff_t(malloc_usable_size(block) + sizeof(std::size_t));
}

inline void *Counted(void *block)
{
    if (counting && block) {
        live += Occupied(block);
        if (live > peak)
            peak = live;
    }
    return block;
}

inline void Uncount(void *block)
{
    if (counting && block)
        live -= Occupied(block);
}

// Bytes above the level at Start that were held at once, at most, until Stop.
inline void Start()
{
    live = peak = 0;
    counting = true;
}

inline std::ptrdiff_t Stop()
{
    counting = false;
    return peak;
}
} // namespace MallocCounter

extern "C" {
void *malloc(std::size_t size) noexcept
{
    return MallocCounter::Counted(__libc_malloc(size));
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    return MallocCounter::Counted(__libc_calloc(count, size));
}

void *realloc(void *block, std::size_t size) noexcept
{
    MallocCounter::Uncount(block);
    return MallocCounter::Counted(__libc_realloc(block, size));
}

void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    return MallocCounter::Counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return MallocCounter::Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **out, std::size_t alignment, std::size_t size) noexcept
{
    void *block = MallocCounter::Counted(__libc_memalign(alignment, size));
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}

void free(void *block) noexcept
{
    MallocCounter::Uncount(block);
    __libc_free(block);
}
}
