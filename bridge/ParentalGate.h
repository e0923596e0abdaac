// The grown-up check in front of the title's ways out of the game (store pages, other apps, sharing,
// the privacy page): the sum of two numbers written as words, three answers to choose from, and a
// cross to close it. A reader does it in a moment; a small child who cannot read can only guess.
#pragma once
#include <cstdint>
#include <functional>

namespace ParentalGate {

// With the gate off (hostConfig().parentalGate) runs action at once. Otherwise opens the gate and runs
// action only when the right answer is tapped; a wrong answer shakes the card and asks a new question;
// the cross or Back close it and nothing else happens. Nothing happens either while another dialog is up.
void Guard(std::function<void()> action);
// Seeds the gate's own number source, so that the game's random draws stay as they are.
void Seed(uint32_t seed);

}  // namespace ParentalGate
