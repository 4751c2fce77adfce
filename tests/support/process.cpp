// process.cpp -- runs a built deliverable as a child process and collects what it printed
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "png_fixture.h"

std::string build_dir()
{
    // The result is used as a directory prefix with no trailing slash, so deliverable_path adds
    // its own "/".
    return MUSICDISK_BUILD_DIR;
}

std::string deliverable_path(const std::string &mode)
{
    // For a mode "gl" this gives "<build dir>/musicdisk-gl"; nothing checks that the file exists,
    // and a wrong path shows up only as the child's exit status 127.
    return build_dir() + "/musicdisk-" + mode;
}

static std::string slurp(const std::string &path)
{
    // A missing or unreadable file leaves the stream failed, the copy inserts nothing, and the
    // result is an empty string rather than an error.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

child_process::child_process(const process_options &o)
{
    // Each child gets a fresh directory, so two children never write over each other's output
    // files.
    const std::string dir = make_temp_dir("proc");
    out_path_ = dir + "/out";
    err_path_ = dir + "/err";
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    // Only the forked child runs this block. Standard input comes from /dev/null so the program
    // never waits on the test's terminal, and standard output and error go to files the parent
    // reads after the child ends.
    if (pid_ == 0) {
        const int out = open(out_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int none = open("/dev/null", O_RDONLY);
        dup2(none, 0);
        dup2(out, 1);
        dup2(err, 2);
        // Entries apply in order, so a later entry for the same name wins; an empty value unsets,
        // so a variable can never be set to the empty string.
        for (const auto &[k, v] : o.env) {
            if (v.empty())
                unsetenv(k.c_str());
            else
                setenv(k.c_str(), v.c_str(), 1);
        }
        // Status 126 means the chdir failed and 127 means the exec failed, so a test can tell
        // these two apart by status.
        if (!o.cwd.empty() && chdir(o.cwd.c_str()) != 0) _exit(126);
        std::vector<char *> args;
        for (const std::string &a : o.argv) args.push_back(const_cast<char *>(a.c_str()));
        args.push_back(nullptr);
        // execv does no PATH search, so argv[0] must be a full path.
        execv(args[0], args.data());
        _exit(127);
    }
}

child_process::~child_process()
{
    // A child that was never reaped, for example after a failed assertion, is killed and waited
    // for, so no stray process outlives the test.
    if (!reaped_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool child_process::running()
{
    if (reaped_) return false;
    // Once reaped, wait_status_ keeps the final status and later calls return false without
    // calling waitpid on that pid again.
    if (waitpid(pid_, &wait_status_, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
}

process_result child_process::finish(double time_limit_s)
{
    process_result r;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(time_limit_s);
    while (running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // At the limit the child is killed and then waited for with blocking, so wait_status_ records
    // the kill. After a timeout timed_out is true, signal is 9 and status is -1.
    if (!reaped_) {
        r.timed_out = true;
        kill(pid_, SIGKILL);
        waitpid(pid_, &wait_status_, 0);
        reaped_ = true;
    }
    if (WIFEXITED(wait_status_)) r.status = WEXITSTATUS(wait_status_);
    if (WIFSIGNALED(wait_status_)) r.signal = WTERMSIG(wait_status_);
    if (r.timed_out) r.status = -1;
    r.out = slurp(out_path_);
    r.err = slurp(err_path_);
    return r;
}

process_result run_process(const process_options &o)
{
    child_process c(o);
    return c.finish(o.time_limit_s);
}

std::vector<std::string> own_lines(const std::string &err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("musicdisk: ", 0) == 0) lines.push_back(line);
    return lines;
}
