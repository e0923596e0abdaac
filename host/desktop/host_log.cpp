// Host-call log of the runner: a JSON line per call, flushed at once so it survives a failed run.
#include "host/desktop/host_log.h"

#include "engine/director.h"
#include "engine/log.h"
#include "engine/trace.h"
#include "host/desktop/json_number.h"

HostLog::HostLog(const std::string& path) : path_(path) {
    if (path.empty()) return;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) failWrite();
}

HostLog::~HostLog() {
    if (installed_) gw::setTraceSink(nullptr);
    if (file_) std::fclose(file_);
}

void HostLog::failWrite() {
    gw::logWarning("cannot write the host log %s", path_.c_str());
    if (file_) std::fclose(file_);
    file_ = nullptr;
    failed_ = true;
}

void HostLog::record(double t, const std::string& call, const std::string& argsJson) {
    calls_.push_back({t, call, argsJson});
    if (!file_) return;
    std::string line = "{\"t\": " + jsonNumber(t) + ", \"call\": " + gw::jsonQuote(call) +
                       ", \"args\": " + (argsJson.empty() ? "[]" : argsJson) + "}\n";
    // A full disk shows at the flush; the log stops there and the run fails at its end.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) failWrite();
}

std::vector<std::string> HostLog::callsSinceCheck() const {
    std::vector<std::string> names;
    for (size_t i = checked_; i < calls_.size(); ++i) names.push_back(calls_[i].call);
    return names;
}

bool HostLog::checkCall(const std::string& name) {
    bool found = false;
    for (size_t i = checked_; i < calls_.size(); ++i) found = found || calls_[i].call == name;
    checked_ = calls_.size();
    return found;
}

void HostLog::install() {
    installed_ = true;
    gw::setTraceSink([this](const std::string& call, const std::string& args) {
        record(gw::Director::instance().totalTime(), call, args);
    });
}
