// Preloaded into the app by the tests. It kills the process just before the ZELMORA_KILL_AT_WRITE-th of the system
// calls with which SQLite and QSaveFile change the disk, the plain writes to files among them, so that a file written
// in place would be caught half-written. A process that survives prints how many there were.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<int> writes = 0;

template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <class Function>
Function* survive(const char* name)
{
    static const char* const fatal = std::getenv("ZELMORA_KILL_AT_WRITE");
    if (const int write = ++writes; fatal && write == std::atoi(fatal))
        std::raise(SIGKILL);
    return next<Function>(name);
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
    return survive<decltype(write)>("write")(file, bytes, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset)
{
    return survive<decltype(pwrite64)>("pwrite64")(file, bytes, count, offset);
}

int fdatasync(int file)
{
    return survive<decltype(fdatasync)>("fdatasync")(file);
}

int fsync(int file)
{
    return survive<decltype(fsync)>("fsync")(file);
}

int rename(const char* from, const char* to) noexcept
{
    return survive<decltype(rename)>("rename")(from, to);
}

int unlink(const char* path) noexcept
{
    return survive<decltype(unlink)>("unlink")(path);
}

} // extern "C"
