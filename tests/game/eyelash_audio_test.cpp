// Sound timing of the eyelash level that scripts cannot see: the scissors' cutting loop ends on release.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct LoggedCall {
    double t = 0;
    std::string op;
    std::string file;
    bool loop = false;
};

// The value text after "key": in one JSON line of the audio log (flat objects, no escapes in our names).
std::optional<std::string> Field(const std::string& line, const std::string& key) {
    std::string tag = "\"" + key + "\":";
    size_t at = line.find(tag);
    if (at == std::string::npos) return std::nullopt;
    at += tag.size();
    if (line[at] == '"') {
        size_t end = line.find('"', at + 1);
        return line.substr(at + 1, end - at - 1);
    }
    size_t end = line.find_first_of(",}", at);
    return line.substr(at, end - at);
}

std::vector<LoggedCall> ReadLog(const std::string& path) {
    std::vector<LoggedCall> calls;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        LoggedCall c;
        c.t = std::stod(Field(line, "t").value_or("0"));
        c.op = Field(line, "op").value_or("");
        c.file = Field(line, "file").value_or("");
        c.loop = Field(line, "loop").value_or("false") == "true";
        calls.push_back(c);
    }
    return calls;
}

class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "gw-eyelash-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a play script headless; returns the runner's exit status and fills the audio log.
    int Run(const std::string& script, std::vector<LoggedCall>& calls) {
        std::string log = dir_ + "/audio.jsonl";
        std::string cmd = std::string("'") + GW_GLITTER + "' --headless --prefs '" + dir_ + "/prefs' --assets '" +
                          GW_ASSET_DIR + "' --audio-log '" + log + "' --script '" + GW_SCRIPT_DIR + "/" + script +
                          "' > '" + dir_ + "/out.txt' 2>&1";
        int status = std::system(cmd.c_str());
        calls = ReadLog(log);
        return status;
    }

    std::string dir_;
};

TEST_F(ScriptRun, ScissorsReleasedOffTargetStopTheirLoopInTheReleaseFrame) {
    std::vector<LoggedCall> calls;
    ASSERT_EQ(Run("eyelash_scissors_release.txt", calls), 0);

    size_t pick = calls.size();
    for (size_t i = 0; i < calls.size() && pick == calls.size(); ++i)
        if (calls[i].op == "effect" && calls[i].file == "GrassCut.mp3") pick = i;
    ASSERT_LT(pick, calls.size()) << "the scissors never started their cutting loop";
    EXPECT_TRUE(calls[pick].loop);

    size_t stop = pick + 1;
    while (stop < calls.size() && calls[stop].op != "stopAll") ++stop;
    ASSERT_LT(stop, calls.size()) << "the cutting loop was never stopped";
    // The script lifts the finger 33 frames of 1/60 s after the pick: the down's frame, two moves, 0.5 s.
    EXPECT_NEAR(calls[stop].t - calls[pick].t, 33.0 / 60.0, 0.5 / 60.0);
    for (size_t i = pick + 1; i < stop; ++i)
        EXPECT_NE(calls[i].file, "GrassCut.mp3") << "a second loop started while the first one ran";
}

}  // namespace
