// Preloaded into the app by the tests. It counts the system calls with which SQLite and the app's own file writes
// change the disk, the plain writes to files among them, and either kills the process just before the
// ZELMORA_KILL_AT_WRITE-th, so that a file written in place would be caught half-written, or fills the disk at the
// ZELMORA_FAIL_AT_WRITE-th: from there on every write and sync fails with ENOSPC, as on a full disk, while renames and
// removals, which need no room, still work. A process that survives prints how many there were. ZELMORA_CLOCK_SHIFT_MS
// moves the system's date by so many milliseconds, as a user who sets the clock back or forward does; the time that
// never runs backwards stays as it is.

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <ctime>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

std::atomic<int> writes = 0;

template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int setting(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value ? std::atoi(value) : 0;
}

/// Counts the call and tells whether the disk is full for it.
bool isDiskFull()
{
    static const int fatal = setting("ZELMORA_KILL_AT_WRITE");
    static const int full = setting("ZELMORA_FAIL_AT_WRITE");
    const int write = ++writes;
    if (write == fatal)
        std::raise(SIGKILL);
    return full > 0 && write >= full;
}

template <class Function>
Function* survive(const char* name)
{
    isDiskFull();
    return next<Function>(name);
}

/// What the call gives back when the disk has no room left.
template <class Result>
Result noRoom()
{
    errno = ENOSPC;
    return Result(-1);
}

/// The date as the system has it, moved by the shift.
timespec shifted(timespec moment)
{
    static const long long shift = setting("ZELMORA_CLOCK_SHIFT_MS");
    constexpr long long kNanosecondsPerSecond = 1'000'000'000;
    const long long nanoseconds =
        moment.tv_sec * kNanosecondsPerSecond + moment.tv_nsec + shift * (kNanosecondsPerSecond / 1000);
    return {.tv_sec = time_t(nanoseconds / kNanosecondsPerSecond),
            .tv_nsec = long(nanoseconds % kNanosecondsPerSecond)};
}

bool isDate(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

[[gnu::destructor]] void report()
{
    std::fprintf(stderr, "writes: %d\n", writes.load());
}

} // namespace

extern "C" {

ssize_t write(int file, const void* bytes, size_t count)
{
    // What goes down a pipe, a socket or the standard streams is not kept.
    struct stat status {};
    if (file <= STDERR_FILENO || fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return next<decltype(write)>("write")(file, bytes, count);
    return isDiskFull() ? noRoom<ssize_t>() : next<decltype(write)>("write")(file, bytes, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset)
{
    return isDiskFull() ? noRoom<ssize_t>() : next<decltype(pwrite64)>("pwrite64")(file, bytes, count, offset);
}

int fdatasync(int file)
{
    return isDiskFull() ? noRoom<int>() : next<decltype(fdatasync)>("fdatasync")(file);
}

int fsync(int file)
{
    return isDiskFull() ? noRoom<int>() : next<decltype(fsync)>("fsync")(file);
}

int rename(const char* from, const char* to) noexcept
{
    return survive<decltype(rename)>("rename")(from, to);
}

int unlink(const char* path) noexcept
{
    return survive<decltype(unlink)>("unlink")(path);
}

int clock_gettime(clockid_t clock, timespec* moment) noexcept
{
    const int result = next<decltype(clock_gettime)>("clock_gettime")(clock, moment);
    if (result == 0 && isDate(clock))
        *moment = shifted(*moment);
    return result;
}

int gettimeofday(timeval* moment, void* zone) noexcept
{
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return next<int(timeval*, void*)>("gettimeofday")(moment, zone);
    *moment = {.tv_sec = now.tv_sec, .tv_usec = now.tv_nsec / 1000};
    return 0;
}

time_t time(time_t* result) noexcept
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (result != nullptr)
        *result = now.tv_sec;
    return now.tv_sec;
}

} // extern "C"
