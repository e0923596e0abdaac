// Outgoing-call tracing, JSON quoting of traced arguments, open-URL, and the seeded random draw.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/random.h"
#include "engine/trace.h"

using namespace gw;

// Compares quoting and random draws with fixed expectations, and checks opening a URL by
// installing hooks that record what they receive. The hooks and the random seed are shared state,
// so tests set them first and clear the hooks afterwards.
TEST(Trace, JsonQuoteEscapesWhatJsonRequires) {
    struct Case {
        std::string in, out;
    };
    // The string with a zero byte is given its length of 5, as it would otherwise end at "nul".
    // UTF-8 bytes pass through unescaped.
    const std::vector<Case> cases = {
        {"home", "\"home\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"line\nnext\ttab", "\"line\\nnext\\ttab\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"\x1f", "\"\\u001f\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    };
    for (const auto& c : cases) EXPECT_EQ(jsonQuote(c.in), c.out);
}

TEST(Trace, OpenUrlIsTracedAndHandedToTheHandler) {
    std::vector<std::string> traced, opened;
    setTraceSink([&](const std::string& call, const std::string& args) { traced.push_back(call + " " + args); });
    setOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
    openURL("https://example.org/?q=\"x\"");
    // Both hooks refer to local vectors, so they must be removed before the test returns.
    setTraceSink(nullptr);
    setOpenURLHandler(nullptr);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0], "openURL [\"https://example.org/?q=\\\"x\\\"\"]");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/?q=\"x\""}));
    openURL("https://example.org/");  // no sink, no handler: nothing happens, nothing breaks
}

TEST(Random, SeededDrawsRepeatAndCoverTheWholeClosedRange) {
    randomSeed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(randomInt(1, 3));
    randomSeed(7);
    std::vector<int> second;
    for (int i = 0; i < 50; ++i) second.push_back(randomInt(1, 3));
    EXPECT_EQ(first, second);
    // Fifty draws from a fixed seed make this coverage repeatable, not a matter of luck.
    std::set<int> seen(first.begin(), first.end());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(randomInt(5, 5), 5);
}
