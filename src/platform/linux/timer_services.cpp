// The timer services on Linux:
// - the high-resolution counter is CLOCK_MONOTONIC in nanoseconds (frequency
//   1,000,000,000); it exists when clock_getres on it succeeds and reports
//   1 microsecond or finer;
// - the millisecond timer is CLOCK_BOOTTIME, whose resolution is 1 ns,
//   divided down to whole milliseconds, cut to 32 bits and left to wrap;
// - resolution requests are only counted: every read of CLOCK_BOOTTIME is
//   already exact to the millisecond, so there is nothing to switch. A
//   period of 0, or a release with no request outstanding, is refused.
#include "timer_services.h"

#include <ctime>

namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;
constexpr long finestCounterResolution = 1'000; // nanoseconds

// Resolution requests not yet released.
unsigned outstandingRequests = 0;

} // namespace

BOOL QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
	timespec resolution{};
	const bool present = clock_getres(CLOCK_MONOTONIC, &resolution) == 0 &&
			     resolution.tv_sec == 0 &&
			     resolution.tv_nsec <= finestCounterResolution;
	frequency->QuadPart = present ? nanosecondsPerSecond : 0;
	return present ? 1 : 0;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER *count)
{
	timespec now{};
	if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
		count->QuadPart = 0;
		return 0;
	}
	count->QuadPart = std::int64_t{now.tv_sec} * nanosecondsPerSecond + now.tv_nsec;
	return 1;
}

MMRESULT timeBeginPeriod(UINT period)
{
	if (period == 0)
		return TIMERR_NOCANDO;
	++outstandingRequests;
	return TIMERR_NOERROR;
}

DWORD timeGetTime()
{
	timespec now{};
	if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
		return 0;
	const auto milliseconds = (static_cast<std::uint64_t>(now.tv_sec) * 1000U) +
				  (static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000U);
	return static_cast<DWORD>(milliseconds);
}

MMRESULT timeEndPeriod(UINT period)
{
	if (period == 0 || outstandingRequests == 0)
		return TIMERR_NOCANDO;
	--outstandingRequests;
	return TIMERR_NOERROR;
}
