// Timer services that the tick source reads: a high-resolution counter and
// a millisecond system timer with a resolution request around it.
//
// They keep the names and shapes of the services the tool was first written
// against, so that the tick source reads the same on every system. This
// header is the only thing the tick source knows of them: the program links
// the real layer beside it, and the tests link a recording one.
#pragma once

#include <cstdint>

// Results of timeBeginPeriod and timeEndPeriod.
inline constexpr std::uint32_t timerNoError = 0;
inline constexpr std::uint32_t timerCannotDo = 1;

// Writes the counter's frequency in counts per second and returns nonzero
// when the high-resolution counter exists; writes 0 and returns 0 otherwise.
int QueryPerformanceFrequency(std::int64_t *frequency);

// Writes the counter's current count and returns nonzero; returns 0 and
// writes 0 when the counter cannot be read.
int QueryPerformanceCounter(std::int64_t *count);

// Asks for the millisecond timer to tick every `period` milliseconds until
// the matching timeEndPeriod; returns timerNoError or timerCannotDo.
std::uint32_t timeBeginPeriod(std::uint32_t period);

// Milliseconds since the system started, cut to 32 bits: it wraps.
std::uint32_t timeGetTime();

// Releases a request made by timeBeginPeriod with the same period; returns
// timerNoError or timerCannotDo.
std::uint32_t timeEndPeriod(std::uint32_t period);
