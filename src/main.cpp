// background-id: shows a number from 1000 to 999999 taken from one reading of
// the finest timer the machine has, then waits for one character of input.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "background_id.h"
#include "tick_source.h"

namespace {

// Keeps the reason of the first write to standard output that failed.
void noteWrite(bool written, int &firstError)
{
	if (!written && firstError == 0)
		firstError = errno != 0 ? errno : EIO;
}

} // namespace

int main()
{
	// Sample before anything is written: the moment of the run is the only
	// source of variation.
	const std::uint32_t id = backgroundIdFromTick(sampleTick());

	// A reason left over from start-up must not be taken for a write's.
	errno = 0;
	int writeError = 0;
	noteWrite(std::printf("Random Background ID:\n") >= 0, writeError);
	noteWrite(std::printf("%u\n", id) >= 0, writeError);
	noteWrite(std::printf("\n") >= 0, writeError);
	noteWrite(std::printf("Press any key to continue\n") >= 0, writeError);
	// A pipe or a file is block-buffered: flush it so that the prompt is
	// there while we wait, and so that a failed write shows now. Some C
	// runtimes (msvcrt among them) report every write and the flush as done
	// and only set the stream's error indicator, so that is checked too.
	noteWrite(std::fflush(stdout) == 0 && std::ferror(stdout) == 0, writeError);
	// Nothing is left to tell if standard error fails too.
	if (writeError != 0)
		(void)std::fprintf(stderr, "background-id: write error: %s\n",
				   std::strerror(writeError));

	// On a terminal in line mode this waits for Enter. End of input or a read
	// error ends the wait too; the character itself is not used.
	(void)std::getchar();

	return writeError == 0 ? 0 : 1;
}
