/*
 * Answers the timer calls from one shared recording, logging each call before anything else, so a
 * test can check the order as well as the results.
 */
#include "recording_timer_services.h"

#include "timer_services.h"

#include <algorithm>

TimerRecording recording;

BOOL QueryPerformanceFrequency(LARGE_INTEGER *frequency)
{
	recording.calls.emplace_back("QueryPerformanceFrequency");
	frequency->QuadPart = recording.counterPresent ? 1'000'000'000 : 0;
	return recording.counterPresent ? 1 : 0;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER *count)
{
	recording.calls.emplace_back("QueryPerformanceCounter");
	count->QuadPart = recording.count;
	return 1;
}

MMRESULT timeBeginPeriod(UINT period)
{
	recording.calls.push_back("timeBeginPeriod(" + std::to_string(period) + ")");
	recording.requests.push_back(period);
	return TIMERR_NOERROR;
}

DWORD timeGetTime()
{
	recording.calls.emplace_back("timeGetTime");
	// Copied here because timeEndPeriod later erases from requests: after begin(1), read, end(1),
	// this still holds {1} while requests is empty.
	recording.requestsAtRead = recording.requests;
	return recording.milliseconds;
}

MMRESULT timeEndPeriod(UINT period)
{
	recording.calls.push_back("timeEndPeriod(" + std::to_string(period) + ")");
	// Windows ends a request only with the period it was made with.
	const auto request = std::ranges::find(recording.requests, period);
	if (request == recording.requests.end()) {
		return TIMERR_NOCANDO;
	}
	// Removes a single entry, so two requests for period 1 need two releases.
	recording.requests.erase(request);
	return TIMERR_NOERROR;
}
