// The Linux layer: what it maps each service to, and its bookkeeping of
// resolution requests.
#include "timer_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>

TEST(LinuxTimerServices, CounterCountsNanoseconds)
{
	LARGE_INTEGER frequency{};
	ASSERT_NE(QueryPerformanceFrequency(&frequency), 0);
	EXPECT_EQ(frequency.QuadPart, 1'000'000'000);
}

// The count is the monotonic clock's, unscaled: read between two readings of
// std::chrono::steady_clock (the same clock), it lies between them. Another
// clock, a coarse one, a wrong scale or arithmetic that overflows on 32-bit
// machines all land outside.
TEST(LinuxTimerServices, CounterIsTheMonotonicClockInNanoseconds)
{
	using std::chrono::steady_clock;
	for (int i = 0; i < 1'000; ++i) {
		const auto before = steady_clock::now().time_since_epoch();
		LARGE_INTEGER count{};
		ASSERT_NE(QueryPerformanceCounter(&count), 0);
		const auto after = steady_clock::now().time_since_epoch();
		const std::chrono::nanoseconds counted{count.QuadPart};
		ASSERT_LE(before, counted);
		ASSERT_LE(counted, after);
	}
}

TEST(LinuxTimerServices, MillisecondTimerCountsFromBoot)
{
	double uptimeSeconds = 0;
	std::ifstream("/proc/uptime") >> uptimeSeconds;
	ASSERT_GT(uptimeSeconds, 0);
	const auto uptime =
		static_cast<std::uint32_t>(static_cast<std::uint64_t>(uptimeSeconds * 1000));
	// Compare modulo 2^32: either count may have wrapped.
	const auto difference = static_cast<std::int32_t>(timeGetTime() - uptime);
	EXPECT_LE(std::abs(difference), 1000);
}

TEST(LinuxTimerServices, ResolutionReleaseMustMatchARequest)
{
	struct Step {
		const char *name;
		bool request; // timeBeginPeriod, else timeEndPeriod
		std::uint32_t period;
		MMRESULT result;
	};
	const Step steps[] = {
		{"release with nothing requested", false, 1, TIMERR_NOCANDO},
		{"request of period 0", true, 0, TIMERR_NOCANDO},
		{"first request", true, 1, TIMERR_NOERROR},
		{"second request", true, 1, TIMERR_NOERROR},
		{"release of period 0", false, 0, TIMERR_NOCANDO},
		{"first release", false, 1, TIMERR_NOERROR},
		{"second release", false, 1, TIMERR_NOERROR},
		{"release past the requests", false, 1, TIMERR_NOCANDO},
	};
	for (const Step &s : steps) {
		const MMRESULT result =
			s.request ? timeBeginPeriod(s.period) : timeEndPeriod(s.period);
		EXPECT_EQ(result, s.result) << s.name;
	}
}
