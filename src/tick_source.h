// One raw reading of the finest timer the machine has.
#pragma once

#include <cstdint>

// Reads the high-resolution counter and returns the lower 32 bits of its
// count; where there is no such counter, reads the millisecond timer under a
// 1 ms resolution request. The sample has no unit and wraps freely.
std::uint32_t sampleTick();
