// The background ID: a tick sample folded into the range 1000..999999.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t idModulus = 999'000;
inline constexpr std::uint32_t idOffset = 1'000;

// Unsigned throughout, so a sample with its top bit set folds like any other;
// the sum is at most 999999 and cannot overflow.
constexpr std::uint32_t backgroundIdFromTick(std::uint32_t tick)
{
	return (tick % idModulus) + idOffset;
}
