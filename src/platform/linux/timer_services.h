// Timer services that the tick source reads on Linux: a high-resolution
// counter and a millisecond system timer with a resolution request around it.
//
// They are declared with the names, types and results that the Windows
// headers give them, so that the tick source is one source for both
// systems. The build picks this folder or platform/windows for the include
// path; the program links the layer in timer_services.cpp, and the tests
// link a recording one.
#pragma once

#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using MMRESULT = UINT;

struct LARGE_INTEGER {
	std::int64_t QuadPart;
};

// Results of timeBeginPeriod and timeEndPeriod.
inline constexpr MMRESULT TIMERR_NOERROR = 0;
inline constexpr MMRESULT TIMERR_NOCANDO = 97;

// Writes the counter's frequency in counts per second and returns nonzero
// when the high-resolution counter exists; writes 0 and returns 0 otherwise.
BOOL QueryPerformanceFrequency(LARGE_INTEGER *frequency);

// Writes the counter's current count and returns nonzero; returns 0 and
// writes 0 when the counter cannot be read.
BOOL QueryPerformanceCounter(LARGE_INTEGER *count);

// Asks for the millisecond timer to tick every `period` milliseconds until
// the matching timeEndPeriod; returns TIMERR_NOERROR or TIMERR_NOCANDO.
MMRESULT timeBeginPeriod(UINT period);

// Milliseconds since the system started, cut to 32 bits: it wraps.
DWORD timeGetTime();

// Releases a request made by timeBeginPeriod with the same period; returns
// TIMERR_NOERROR or TIMERR_NOCANDO.
MMRESULT timeEndPeriod(UINT period);
