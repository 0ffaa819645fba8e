// A hint to start loading memory that a walk reaches soon: over a list of pointers to objects
// spread through the heap, each load otherwise waits for the one before it.
#pragma once

#include <cstddef>

namespace engine {

inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// The first `lines` cache lines of an object.
inline void PrefetchLines(const void* p, int lines) {
    if (!p) return;
    for (int i = 0; i < lines; ++i) Prefetch(static_cast<const char*>(p) + 64 * i);
}

// How far ahead a list walk asks for its entries.
inline constexpr size_t kPrefetchAhead = 8;

}  // namespace engine
