// The host-call log: every traced call as JSON Lines {"t","call","args"} and in memory for `expect call`.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct HostCall {
    double t = 0;  // game seconds
    std::string call;
    std::string args;  // JSON array text
};

class HostLog {
public:
    // path may be empty: memory only.
    explicit HostLog(const std::string& path);
    ~HostLog();
    HostLog(const HostLog&) = delete;
    HostLog& operator=(const HostLog&) = delete;
    // A log file was asked for and could not be opened or written (said once on stderr).
    bool failed() const { return failed_; }

    void record(double t, const std::string& call, const std::string& argsJson);
    const std::vector<HostCall>& calls() const { return calls_; }
    // Names of the calls since the previous check.
    std::vector<std::string> callsSinceCheck() const;
    // Whether a call of that name happened since the previous check; starts a new period.
    bool checkCall(const std::string& name);

    // Installs this log as the engine's trace sink (timestamps from the director); uninstalls on destruction.
    void install();

private:
    // Says once that the log cannot be written, and stops writing it.
    void failWrite();

    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    std::vector<HostCall> calls_;
    size_t checked_ = 0;
    bool installed_ = false;
};
