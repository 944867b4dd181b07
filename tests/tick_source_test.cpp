#include "tick_source.h"

#include "recording_timer_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

const Calls counterPath = {"QueryPerformanceFrequency", "QueryPerformanceCounter"};
const Calls millisecondPath = {"QueryPerformanceFrequency", "timeBeginPeriod(1)", "timeGetTime",
			       "timeEndPeriod(1)"};

struct Case {
	const char *name;
	bool counterPresent;
	std::int64_t count;
	std::uint32_t milliseconds;
	std::uint32_t sample;
	const Calls &calls;
};

} // namespace

TEST(SampleTick, ReadsTheCounterOrFallsBackToMilliseconds)
{
	const Case cases[] = {
		{"counter, upper half dropped", true, (std::int64_t{1} << 32) + 1, 7, 1,
		 counterPath},
		{"counter, lower half kept whole", true, 0x1'FFFF'FFFF, 7, 0xFFFF'FFFFU,
		 counterPath},
		{"counter, negative count", true, -2, 7, 0xFFFF'FFFEU, counterPath},
		{"milliseconds, wrapped", false, 5, 0xFFFF'FFFFU, 0xFFFF'FFFFU, millisecondPath},
		{"milliseconds, zero", false, 5, 0, 0, millisecondPath},
	};
	for (const Case &c : cases) {
		recording = TimerRecording{c.counterPresent, c.count, c.milliseconds, {}, {}, {}};
		EXPECT_EQ(sampleTick(), c.sample) << c.name;
		EXPECT_EQ(recording.calls, c.calls) << c.name;
	}
}

TEST(SampleTick, ReadsTheTimerAfreshOnEachCall)
{
	recording = TimerRecording{true, 5, 0, {}, {}, {}};
	EXPECT_EQ(sampleTick(), 5U);
	recording.count = 6;
	EXPECT_EQ(sampleTick(), 6U);
}

// The fallback as the timer sees it, rather than as a list of calls: the
// millisecond timer is read while a request for 1 ms is in force, and no
// request is left once the sample is taken.
TEST(SampleTick, ReadsMillisecondsUnderA1MsRequestThatItEnds)
{
	recording = TimerRecording{false, 5, 42, {}, {}, {}};
	EXPECT_EQ(sampleTick(), 42U);
	EXPECT_EQ(recording.requestsAtRead, std::vector<UINT>{1});
	EXPECT_TRUE(recording.requests.empty());
}
