// A stand-in for the timer services that records every call and answers
// with values a test sets.
#pragma once

#include "timer_services.h"

#include <cstdint>
#include <string>
#include <vector>

struct TimerRecording {
	bool counterPresent = true;
	std::int64_t count = 0;
	std::uint32_t milliseconds = 0;
	std::vector<std::string> calls; // e.g. "QueryPerformanceCounter", "timeBeginPeriod(1)"
	// The resolution requests in force (their periods, in ms), and those
	// that were in force when the millisecond timer was last read.
	std::vector<UINT> requests;
	std::vector<UINT> requestsAtRead;
};

// What the stand-in answers and what it has been asked; reset it per test.
extern TimerRecording recording;
