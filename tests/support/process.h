// process.h -- runs a built deliverable as a child process and collects what it printed
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

struct process_result {
    int status = -1;         // exit status, or -1 when killed by a signal or the time limit
    int signal = 0;          // the signal that ended it, if any
    bool timed_out = false;
    std::string out, err;    // standard output and standard error
};

struct process_options {
    std::vector<std::string> argv;                          // argv[0] is the program's path
    std::vector<std::pair<std::string, std::string>> env;   // set (or, with an empty value, unset) in the child
    std::string cwd;                                        // empty: the test's own
    double time_limit_s = 60;
};

// A running child; its output goes to files that finish() reads.
class child_process {
public:
    explicit child_process(const process_options &o);
    ~child_process();
    pid_t pid() const { return pid_; }
    bool running();
    // Waits until it ends or the limit passes (then kills it), and reads its output.
    process_result finish(double time_limit_s);

private:
    pid_t pid_ = -1;
    std::string out_path_, err_path_;
    bool reaped_ = false;
    int wait_status_ = 0;
};

process_result run_process(const process_options &o);

// The lines of the program's own messages ("musicdisk: ..."): the libraries write warnings of
// their own to standard error too.
std::vector<std::string> own_lines(const std::string &err);

// The build folder, where the deliverables and data/ live.
std::string build_dir();
std::string deliverable_path(const std::string &mode);
