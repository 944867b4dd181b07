#include "recording_timer_services.h"

#include "platform/timer_services.h"

TimerRecording recording;

int QueryPerformanceFrequency(std::int64_t *frequency)
{
	recording.calls.emplace_back("QueryPerformanceFrequency");
	*frequency = recording.counterPresent ? 1'000'000'000 : 0;
	return recording.counterPresent ? 1 : 0;
}

int QueryPerformanceCounter(std::int64_t *count)
{
	recording.calls.emplace_back("QueryPerformanceCounter");
	*count = recording.count;
	return 1;
}

std::uint32_t timeBeginPeriod(std::uint32_t period)
{
	recording.calls.push_back("timeBeginPeriod(" + std::to_string(period) + ")");
	return timerNoError;
}

std::uint32_t timeGetTime()
{
	recording.calls.emplace_back("timeGetTime");
	return recording.milliseconds;
}

std::uint32_t timeEndPeriod(std::uint32_t period)
{
	recording.calls.push_back("timeEndPeriod(" + std::to_string(period) + ")");
	return timerNoError;
}
