// --record: the player's touches, keys and background switches written as a play script for the runner.
#pragma once
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "host/desktop/options.h"

// The "#!" flags a replay needs to start the game the way this desktop session did, on a screen of
// width x height pixels: seed, ads, level, network, the grown-up check, and the dialogs left up for
// the recorded taps to answer, as the desktop showed them.
std::string replayFlags(const HostOptions& opts, int width, int height);

class TouchRecorder {
public:
    // headerFlags go on the script's "#!" line so that a replay starts the game the same way.
    TouchRecorder(std::string path, std::string headerFlags);

    // t is the director's game time in seconds when the event arrives; canvas in design units.
    void down(double t, gw::Vec2 canvas);
    void move(double t, gw::Vec2 canvas);
    void up(double t, gw::Vec2 canvas);
    void keyBack(double t);
    void background(double t);
    void foreground(double t);

    // The script text so far.
    std::string text() const;
    // Writes the script file; false, with the reason in error, when any of it did not reach the file.
    bool flush(std::string& error) const;

private:
    // Adds the wait that brings a replay to time t, then the command. framed: the runner runs a
    // frame after it (touches and keys do, background and foreground do not).
    void add(double t, const std::string& command, bool framed);

    std::string path_;
    std::string header_;
    std::vector<std::string> lines_;
    double replayTime_ = 0;     // game time a replay has reached after the last command
    double lastMoveTime_ = -1;  // time of the last written move line (-1: the last line is not a move)
    gw::Vec2 lastPoint_;
};
