// Runs a built program with its standard streams on files, pipes, a
// pseudo-terminal, /dev/full and closed descriptors, as users meet it.
//
// The program to test is named at run time, so that the same tests run
// against every program that is shipped:
//   BACKGROUND_ID_PROGRAM   the program (required)
//   BACKGROUND_ID_LAUNCHER  what starts it, with its arguments split at
//                           spaces: wine for a Windows .exe, qemu-aarch64
//                           for another architecture's; empty or unset, the
//                           program starts by itself
// A Windows program (its name ends in .exe) writes CR LF line ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <poll.h>
#include <regex>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Generous bound for anything that must happen; short window for showing
// that the program is still waiting.
constexpr int mustHappenMs = 10'000;
constexpr int stillWaitingMs = 300;

std::string fromEnvironment(const char *name)
{
	const char *value = std::getenv(name);
	return value != nullptr ? value : "";
}

const std::string program = fromEnvironment("BACKGROUND_ID_PROGRAM");

// The launcher and its arguments, then the program.
const std::vector<std::string> command = [] {
	std::vector<std::string> words;
	std::istringstream launcher(fromEnvironment("BACKGROUND_ID_LAUNCHER"));
	for (std::string word; launcher >> word;)
		words.push_back(word);
	words.push_back(program);
	return words;
}();

const bool windowsProgram = program.ends_with(".exe");
const std::string newline = windowsProgram ? "\r\n" : "\n";

// Owns one file descriptor. Every descriptor the test opens is close-on-exec,
// so the program gets only the ones handed to it as 0, 1 and 2.
class Fd {
public:
	Fd() = default;
	explicit Fd(int fd) : fd_(fd) {}
	Fd(Fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
	Fd &operator=(Fd &&other) noexcept
	{
		std::swap(fd_, other.fd_);
		return *this;
	}
	~Fd()
	{
		if (fd_ >= 0)
			close(fd_);
	}
	[[nodiscard]] int get() const { return fd_; }
	void reset() { *this = Fd(); }

private:
	int fd_ = -1;
};

Fd openPath(const std::string &path, int flags)
{
	Fd fd(open(path.c_str(), flags | O_CLOEXEC, 0600));
	EXPECT_GE(fd.get(), 0) << path << ": " << std::strerror(errno);
	return fd;
}

struct Pipe {
	Fd read, write;
};

Pipe makePipe()
{
	int fds[2];
	EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0);
	return {Fd(fds[0]), Fd(fds[1])};
}

struct Terminal {
	Fd master, slave;
};

Terminal makeTerminal()
{
	Fd master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
	EXPECT_GE(master.get(), 0);
	EXPECT_EQ(grantpt(master.get()), 0);
	EXPECT_EQ(unlockpt(master.get()), 0);
	Fd slave = openPath(ptsname(master.get()), O_RDWR | O_NOCTTY);
	return {std::move(master), std::move(slave)};
}

// Stands for a standard stream that the program starts with closed.
const Fd closedStream;

// What a write to a pipe whose reader has gone does to the program: end it
// (the default), or fail with EPIPE. The program gets it as the test gives
// it, whatever the test itself was started with.
enum class Sigpipe : std::uint8_t { ends, ignored };

// A running program, killed if a test leaves it behind.
class Program {
public:
	Program(const Fd &in, const Fd &out, const Fd &err, std::vector<std::string> args = {},
		Sigpipe sigpipe = Sigpipe::ends)
	{
		posix_spawn_file_actions_t actions;
		posix_spawn_file_actions_init(&actions);
		const Fd *streams[] = {&in, &out, &err};
		for (int target = 0; target < 3; ++target) {
			if (streams[target]->get() < 0)
				posix_spawn_file_actions_addclose(&actions, target);
			else
				posix_spawn_file_actions_adddup2(&actions, streams[target]->get(),
								 target);
		}
		args.insert(args.begin(), command.begin(), command.end());
		std::vector<char *> argv;
		argv.reserve(args.size() + 1);
		// posix_spawn takes the words as char *, which only data() of a
		// string that is not const gives (cppcheck 2.17 thinks otherwise).
		std::ranges::transform(args, std::back_inserter(argv),
				       // cppcheck-suppress constParameterReference
				       [](std::string &arg) { return arg.data(); });
		argv.push_back(nullptr);
		// An ignored signal stays ignored in the program; any other goes back
		// to its default action there.
		const auto previous =
			std::signal(SIGPIPE, sigpipe == Sigpipe::ignored ? SIG_IGN : SIG_DFL);
		const int failed =
			posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
		(void)std::signal(SIGPIPE, previous);
		posix_spawn_file_actions_destroy(&actions);
		EXPECT_EQ(failed, 0) << std::strerror(failed);
		ended_ = Fd(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0)));
		EXPECT_GE(ended_.get(), 0) << std::strerror(errno);
	}
	Program(const Program &) = delete;
	Program &operator=(const Program &) = delete;
	~Program()
	{
		if (pid_ > 0 && !status_) {
			kill(pid_, SIGKILL);
			waitpid(pid_, nullptr, 0);
		}
	}

	// Whether the program ends within `ms` milliseconds.
	bool endsWithin(int ms)
	{
		if (status_)
			return true;
		pollfd p{ended_.get(), POLLIN, 0};
		if (poll(&p, 1, ms) <= 0)
			return false;
		int status = 0;
		waitpid(pid_, &status, 0);
		status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
		return true;
	}

	// Exit status once it has ended, or -1 if it did not end in time.
	int exitStatus() { return endsWithin(mustHappenMs) ? status_.value_or(-1) : -1; }

private:
	pid_t pid_ = -1;
	Fd ended_;
	std::optional<int> status_;
};

// Reads until the text read so far ends with `end` (with no `end`, until the
// stream ends), the stream ends, or the generous bound passes.
// Reads from FD until DONE(what was read) or end of input, or until nothing
// comes for a while.
template <typename Done> std::string readUntilDone(const Fd &fd, Done done)
{
	std::string text;
	while (!done(text)) {
		pollfd p{fd.get(), POLLIN, 0};
		if (poll(&p, 1, mustHappenMs) <= 0)
			break;
		char buffer[256];
		const ssize_t n = read(fd.get(), buffer, sizeof buffer);
		if (n <= 0)
			break;
		text.append(buffer, static_cast<size_t>(n));
	}
	return text;
}

std::string readUntil(const Fd &fd, const std::string &end)
{
	return readUntilDone(fd, [&end](const std::string &text) {
		return !end.empty() && text.ends_with(end);
	});
}

std::string readAll(const Fd &fd)
{
	return readUntil(fd, "");
}

// What a terminal shows of TEXT that a program wrote to it, line by line:
// a move of the cursor to the right is as many spaces, other control
// sequences and carriage returns show nothing. Wine's console writes the
// text so, one character at a time between hiding and showing the cursor.
std::string screenText(const std::string &text)
{
	std::string shown;
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (text[i] == '\r')
			continue;
		if (text.compare(i, 2, "\x1b[") != 0) {
			shown += text[i];
			continue;
		}
		// ESC [ parameters, then one final character from @ to ~.
		std::size_t end = i + 2;
		while (end < text.size() && (text[end] < '@' || text[end] > '~'))
			++end;
		if (end < text.size() && text[end] == 'C') {
			const std::string count = text.substr(i + 2, end - i - 2);
			shown.append(count.empty() ? 1 : std::stoul(count), ' ');
		}
		i = end;
	}
	return shown;
}

std::string readFile(const std::string &path)
{
	return readAll(openPath(path, O_RDONLY));
}

void writeText(const Fd &fd, const std::string &text)
{
	ASSERT_EQ(write(fd.get(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

const std::string prompt = "Press any key to continue" + newline;

// The ID in the four lines of a run, or nothing if the output is not exactly
// those lines. The pattern allows only 1000 to 999999.
// The ID of the dialogue OUTPUT, whose lines end in END.
std::optional<long> idOf(const std::string &output, const std::string &end = newline)
{
	const std::regex dialogue("Random Background ID:" + end + "([1-9][0-9]{3,5})" + end + end +
				  "Press any key to continue" + end);
	std::smatch match;
	if (!std::regex_match(output, match, dialogue))
		return std::nullopt;
	return std::stol(match[1]);
}

// The one line the program writes when its output cannot be written.
std::string writeError(int reason)
{
	return std::string("background-id: write error: ") + std::strerror(reason) + newline;
}

class ProgramTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_FALSE(program.empty())
			<< "Set BACKGROUND_ID_PROGRAM to the program to test (and "
			   "BACKGROUND_ID_LAUNCHER to what starts it, if anything).";
		char pattern[] = "/tmp/background-id-test.XXXXXX";
		ASSERT_NE(mkdtemp(pattern), nullptr);
		dir_ = pattern;
	}
	void TearDown() override
	{
		for (const std::string &path : files_)
			unlink(path.c_str());
		rmdir(dir_.c_str());
	}

	// A file in the test's own folder, holding `content`.
	std::string file(const std::string &name, const std::string &content = "")
	{
		std::string path = dir_ + "/" + name;
		files_.push_back(path);
		const Fd fd = openPath(path, O_WRONLY | O_CREAT | O_TRUNC);
		writeText(fd, content);
		return path;
	}

private:
	std::string dir_;
	std::vector<std::string> files_;
};

} // namespace

TEST_F(ProgramTest, WritesTheDialogueAndEndsWithoutWaitingWhenInputIsDone)
{
	struct Case {
		const char *name;
		const char *input; // a file's content, or nullptr for a closed stdin
		std::vector<std::string> args;
	};
	const Case cases[] = {
		{"empty file", "", {}},
		{"file of several lines", "first line\nsecond line\nthird\n", {}},
		{"closed", nullptr, {}},
		{"empty file, arguments ignored", "", {"--help", "-x", "anything"}},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		const Fd in = c.input != nullptr ? openPath(file("in", c.input), O_RDONLY) : Fd();
		const std::string outPath = file("out");
		const std::string errPath = file("err");
		Program program(in, openPath(outPath, O_WRONLY), openPath(errPath, O_WRONLY),
				c.args);
		EXPECT_EQ(program.exitStatus(), 0);
		const std::string output = readFile(outPath);
		EXPECT_TRUE(idOf(output)) << output;
		EXPECT_EQ(readFile(errPath), "");
	}
}

TEST_F(ProgramTest, EndsAtOnceWithStdinFromDevNullAndWritesToAPipe)
{
	Pipe out = makePipe();
	Pipe err = makePipe();
	Program program(openPath("/dev/null", O_RDONLY), out.write, err.write);
	out.write.reset();
	err.write.reset();
	EXPECT_EQ(program.exitStatus(), 0);
	EXPECT_TRUE(idOf(readAll(out.read)));
	EXPECT_EQ(readAll(err.read), "");
}

TEST_F(ProgramTest, PromptsThroughAPipeAndWaitsForOneCharacterOnAnOpenPipe)
{
	const Pipe in = makePipe();
	Pipe out = makePipe();
	Program program(in.read, out.write, closedStream);
	out.write.reset();

	const std::string shown = readUntil(out.read, prompt);
	EXPECT_TRUE(idOf(shown)) << shown;
	EXPECT_FALSE(program.endsWithin(stillWaitingMs));

	writeText(in.write, "x");
	EXPECT_EQ(program.exitStatus(), 0);
	EXPECT_EQ(readAll(out.read), "");
}

// On a terminal the four lines show before the wait, which a typed character
// does not end and Enter does: the terminal (or, for a Windows program,
// Wine's console) holds the line until Enter.
TEST_F(ProgramTest, ShowsThePromptOnATerminalAndWaitsForEnter)
{
	const Terminal terminal = makeTerminal();
	Pipe err = makePipe();
	Program program(terminal.slave, terminal.slave, err.write);
	err.write.reset();

	const std::string shown =
		screenText(readUntilDone(terminal.master, [](const std::string &text) {
			return screenText(text).ends_with("Press any key to continue\n");
		}));
	EXPECT_TRUE(idOf(shown, "\n")) << shown;
	EXPECT_FALSE(program.endsWithin(stillWaitingMs));

	writeText(terminal.master, "x");
	EXPECT_FALSE(program.endsWithin(stillWaitingMs));

	// Enter sends a carriage return, which the terminal passes on as a
	// newline.
	writeText(terminal.master, "\r");
	EXPECT_EQ(program.exitStatus(), 0);
	EXPECT_EQ(readAll(err.read), "");
}

TEST_F(ProgramTest, FailsWithOneLineWhenStdoutCannotBeWritten)
{
	struct Case {
		const char *name;
		const char *output; // a path, or nullptr for a closed stdout
		int reason;
	};
	const Case cases[] = {
		{"device full", "/dev/full", ENOSPC},
		{"closed", nullptr, EBADF},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Pipe err = makePipe();
		const Fd out = c.output != nullptr ? openPath(c.output, O_WRONLY) : Fd();
		Program program(openPath("/dev/null", O_RDONLY), out, err.write);
		err.write.reset();
		EXPECT_EQ(program.exitStatus(), 1);
		EXPECT_EQ(readAll(err.read), writeError(c.reason));
	}
}

TEST_F(ProgramTest, EndsBySigpipeOrReportsABrokenPipe)
{
	// Wine ignores SIGPIPE for the Windows program, which then sees the
	// broken pipe as a failed write; its C runtime gives that as EINVAL.
	struct Case {
		const char *name;
		Sigpipe sigpipe;
		int status;
		std::string err;
	};
	const Case cases[] = {
		{"SIGPIPE at its default", Sigpipe::ends, windowsProgram ? 1 : 128 + SIGPIPE,
		 windowsProgram ? writeError(EINVAL) : ""},
		{"SIGPIPE ignored", Sigpipe::ignored, 1,
		 writeError(windowsProgram ? EINVAL : EPIPE)},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		Pipe out = makePipe();
		out.read.reset(); // the reader has gone
		Pipe err = makePipe();
		Program program(openPath("/dev/null", O_RDONLY), out.write, err.write, {},
				c.sigpipe);
		err.write.reset();
		EXPECT_EQ(program.exitStatus(), c.status);
		EXPECT_EQ(readAll(err.read), c.err);
	}
}

TEST_F(ProgramTest, LeavesTheRestOfARegularFileToTheNextReader)
{
	if (windowsProgram)
		GTEST_SKIP() << "Wine's C runtime leaves the file's offset after the block it read";
	// The stream reads a block, and at exit the C library sets the file's
	// offset back to just after the one character taken.
	const Fd in = openPath(file("in", "abc\ndef\n"), O_RDONLY);
	Program program(in, openPath("/dev/null", O_WRONLY), closedStream);
	EXPECT_EQ(program.exitStatus(), 0);
	EXPECT_EQ(readAll(in), "bc\ndef\n");
}

TEST_F(ProgramTest, ReportsAWriteErrorBeforeTheWait)
{
	Pipe in = makePipe();
	Pipe err = makePipe();
	Program program(in.read, openPath("/dev/full", O_WRONLY), err.write);
	err.write.reset();

	EXPECT_EQ(readUntil(err.read, newline), writeError(ENOSPC));
	EXPECT_FALSE(program.endsWithin(stillWaitingMs));
	in.write.reset(); // end of input
	EXPECT_EQ(program.exitStatus(), 1);
}

TEST_F(ProgramTest, IdsVaryFromRunToRun)
{
	std::set<long> ids;
	for (int run = 0; run < 20; ++run) {
		Pipe out = makePipe();
		Program program(openPath("/dev/null", O_RDONLY), out.write, closedStream);
		out.write.reset();
		const std::string output = readAll(out.read);
		ASSERT_EQ(program.exitStatus(), 0);
		const std::optional<long> id = idOf(output);
		ASSERT_TRUE(id) << output;
		ids.insert(id.value_or(0));
	}
	EXPECT_GT(ids.size(), 1U);
}
