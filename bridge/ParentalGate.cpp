// The grown-up check: picks the question and its answers, and builds the dialog.
#include "bridge/ParentalGate.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/HostConfig.h"
#include "bridge/GameDialog.h"

namespace ParentalGate {
namespace {

std::minstd_rand& source() {
    static std::minstd_rand numbers(1);
    return numbers;
}

int Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(source()); }

std::string Picture(const char* prefix, int n) { return std::string(prefix) + std::to_string(n) + ".png"; }

}  // namespace

void Seed(uint32_t seed) { source().seed(seed); }

namespace {

// Opens the gate with a question other than the one just answered wrong (0 + 0: none yet).
GameDialog* Ask(const std::function<void()>& action, int lastA, int lastB) {
    // Two numbers 1..9 written as words; the answers are sums 2..18, the wrong ones near the right one
    // so that the size of a number gives nothing away.
    int a = 0, b = 0;
    do {
        a = Draw(1, 9);
        b = Draw(1, 9);
    } while (a == lastA && b == lastB);
    const int sum = a + b;
    std::vector<int> answers = {sum};
    while (answers.size() < 3) {
        int wrong = sum + Draw(-4, 4);
        if (wrong >= 2 && wrong <= 18 && std::find(answers.begin(), answers.end(), wrong) == answers.end())
            answers.push_back(wrong);
    }
    std::shuffle(answers.begin(), answers.end(), source());

    GameDialog::Content content;
    content.name = "ParentalGate";
    content.lines = {{"Gate_Title.png"},
                     {"Gate_Ask.png"},
                     {Picture("Gate_Number_", a), "Gate_Plus.png", Picture("Gate_Number_", b), "Gate_Mark.png"}};
    for (int answer : answers) {
        if (answer == sum) {
            content.buttons.push_back({Picture("Gate_Answer_", answer), action});
            continue;
        }
        // A wrong answer is told, not swallowed: the card shakes and asks again.
        content.buttons.push_back({Picture("Gate_Answer_", answer), [action, a, b] {
                                       if (GameDialog* again = Ask(action, a, b)) again->Shake();
                                   }});
    }
    content.closeButton = true;
    return GameDialog::Open(std::move(content));
}

}  // namespace

void Guard(std::function<void()> action) {
    if (!hostConfig().parentalGate) {
        action();
        return;
    }
    if (GameDialog::Current()) return;
    Ask(action, 0, 0);
}

}  // namespace ParentalGate
