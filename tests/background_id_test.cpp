#include "background_id.h"

#include <gtest/gtest.h>

#include <cstdint>

// The derivation is usable at compile time.
static_assert(backgroundIdFromTick(999'000) == 1000);

TEST(BackgroundIdFromTick, FoldsEverySampleIntoRange)
{
	struct Case {
		std::uint32_t tick;
		std::uint32_t id;
	};
	const Case cases[] = {
		{0, 1000},
		{1, 1001},
		{998'999, 999'999},
		{999'000, 1000},
		{2'147'483'648U, 633'648}, // only the top bit set: not read as negative
		{4'294'967'295U, 267'295}, // all 32 bits set
	};
	for (const Case &c : cases)
		EXPECT_EQ(backgroundIdFromTick(c.tick), c.id) << "tick " << c.tick;
}
