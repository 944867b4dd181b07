// The real timer services of the system the tests run on.
#include "timer_services.h"

#include <gtest/gtest.h>

TEST(TimerServices, CounterIsPresent)
{
	LARGE_INTEGER frequency{};
	EXPECT_NE(QueryPerformanceFrequency(&frequency), 0);
	EXPECT_GT(frequency.QuadPart, 0);
}

TEST(TimerServices, CounterNeverGoesBackwards)
{
	LARGE_INTEGER previous{};
	ASSERT_NE(QueryPerformanceCounter(&previous), 0);
	for (int i = 0; i < 100'000; ++i) {
		LARGE_INTEGER now{};
		ASSERT_NE(QueryPerformanceCounter(&now), 0);
		ASSERT_GE(now.QuadPart, previous.QuadPart);
		previous = now;
	}
}
