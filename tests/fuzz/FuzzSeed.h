#pragma once

#include <cstdint>
#include <cstdlib>

// The fuzz runs are seeded; GULPO_FUZZ_SEED=<number> replays another run.
inline std::uint64_t fuzzSeed()
{
    const char* text = std::getenv("GULPO_FUZZ_SEED");
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : 20240611u;
}
