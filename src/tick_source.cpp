#include "tick_source.h"

#include "timer_services.h"

std::uint32_t sampleTick()
{
	LARGE_INTEGER frequency{};
	if (QueryPerformanceFrequency(&frequency) != 0) {
		LARGE_INTEGER count{};
		QueryPerformanceCounter(&count);
		// Keep the lower half of the count; the upper half is dropped.
		return static_cast<std::uint32_t>(count.QuadPart);
	}

	// No counter: read the millisecond timer at its finest resolution, and
	// release the request straight after the one read. Whether the request
	// was granted changes nothing: the timer is read either way.
	(void)timeBeginPeriod(1);
	const DWORD milliseconds = timeGetTime();
	(void)timeEndPeriod(1);
	return milliseconds;
}
