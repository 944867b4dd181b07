// The Windows services themselves: the resolution request is granted and
// released, and the millisecond timer counts from the system's start.
#include "timer_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

TEST(WindowsTimerServices, OneMillisecondResolutionIsGrantedAndReleased)
{
	EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
	EXPECT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
}

TEST(WindowsTimerServices, MillisecondTimerAgreesWithTheTickCount)
{
	const DWORD ticks = GetTickCount();
	// Compare modulo 2^32: either count may have wrapped.
	const auto difference = static_cast<std::int32_t>(timeGetTime() - ticks);
	EXPECT_LE(std::abs(difference), 1000);
}
