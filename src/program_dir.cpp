// program_dir.cpp -- the running program's directory, on Linux through /proc/self/exe
#include "program_dir.h"

#include <unistd.h>

#include <climits>

std::string program_dir()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return std::string();
    std::string exe(buf, static_cast<size_t>(n));  // the link resolves symbolic links on the way
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}
