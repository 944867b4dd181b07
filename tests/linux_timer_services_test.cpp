#include "platform/timer_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

TEST(TimerServices, CounterIsPresentAndCountsNanoseconds)
{
	std::int64_t frequency = 0;
	EXPECT_NE(QueryPerformanceFrequency(&frequency), 0);
	EXPECT_EQ(frequency, 1'000'000'000);
}

TEST(TimerServices, CounterNeverGoesBackwards)
{
	std::int64_t previous = 0;
	ASSERT_NE(QueryPerformanceCounter(&previous), 0);
	for (int i = 0; i < 100'000; ++i) {
		std::int64_t now = 0;
		ASSERT_NE(QueryPerformanceCounter(&now), 0);
		ASSERT_GE(now, previous);
		previous = now;
	}
}

TEST(TimerServices, MillisecondTimerCountsFromBoot)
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

TEST(TimerServices, ResolutionReleaseMustMatchARequest)
{
	struct Step {
		const char *name;
		bool request; // timeBeginPeriod, else timeEndPeriod
		std::uint32_t period;
		std::uint32_t result;
	};
	const Step steps[] = {
		{"release with nothing requested", false, 1, timerCannotDo},
		{"request of period 0", true, 0, timerCannotDo},
		{"first request", true, 1, timerNoError},
		{"second request", true, 1, timerNoError},
		{"release of period 0", false, 0, timerCannotDo},
		{"first release", false, 1, timerNoError},
		{"second release", false, 1, timerNoError},
		{"release past the requests", false, 1, timerCannotDo},
	};
	for (const Step &s : steps) {
		const std::uint32_t result =
			s.request ? timeBeginPeriod(s.period) : timeEndPeriod(s.period);
		EXPECT_EQ(result, s.result) << s.name;
	}
}
