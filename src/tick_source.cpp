#include "tick_source.h"

#include "platform/timer_services.h"

std::uint32_t sampleTick()
{
	std::int64_t frequency = 0;
	if (QueryPerformanceFrequency(&frequency) != 0) {
		std::int64_t count = 0;
		QueryPerformanceCounter(&count);
		// Keep the lower half of the count; the upper half is dropped.
		return static_cast<std::uint32_t>(count);
	}

	// No counter: read the millisecond timer at its finest resolution, and
	// release the request straight after the one read.
	timeBeginPeriod(1);
	const std::uint32_t milliseconds = timeGetTime();
	timeEndPeriod(1);
	return milliseconds;
}
