// Effects come from our synthesiser, praise words from espeak-ng (resampled by sox in repeatable mode),
// the background tune from music.cpp. lame encodes at 44.1 kHz with its default LAME/Xing tag kept,
// so players can trim the encoder delay and padding; lame writes no ID3 tag or date, so bytes repeat.
#include "sounds.h"

#include <filesystem>

#include "effects.h"
#include "music.h"
#include "process.h"
#include "wav.h"

namespace assetgen {
namespace {

// Loudness ceilings: peaks stay below -3 dBFS and RMS below about -17 dBFS, so no effect startles.
constexpr double kPeak = 0.7;
constexpr double kRms = 0.14;

bool encode(const std::string& wav, const std::string& mp3, bool stereo, std::string& error) {
    std::vector<std::string> argv = {
        "lame", "--quiet", "--noreplaygain", "--cbr", "-b", stereo ? "128" : "96", "-m", stereo ? "j" : "m", wav, mp3};
    if (runProgram(argv) != 0) {
        error = "lame failed for " + mp3;
        return false;
    }
    return true;
}

bool speak(const std::string& text, const std::string& workDir, Track& out, std::string& error) {
    const std::string raw = workDir + "/speech.wav";
    const std::string resampled = workDir + "/speech44.wav";
    // A bright, quick female voice variant reads as cheerful; -g adds a short pause between words.
    // espeak-ng starts a sound-server client even to write a file, and the client making its folder
    // for a fresh $HOME (a randomly named one) reseeds the C library's random numbers, from which
    // espeak-ng draws its voice's noise: the words then change from run to run. Pointed at a server
    // that is not there, the client makes nothing and touches no random numbers.
    const std::string noServer = "PULSE_SERVER=unix:" + workDir + "/no-sound-server";
    const std::string noRuntime = "PULSE_RUNTIME_PATH=" + workDir + "/no-sound-runtime";
    if (runProgram({"env", noServer, noRuntime, "espeak-ng", "-v", "en-us+f3", "-p", "78", "-s", "150", "-a", "190",
                    "-g", "2", "-w", raw, text}) != 0) {
        error = "espeak-ng failed for \"" + text + "\"";
        return false;
    }
    if (runProgram({"sox", "-R", "-D", raw, "-r", "44100", "-c", "1", "-b", "16", resampled}) != 0) {
        error = "sox failed for \"" + text + "\"";
        return false;
    }
    if (!readWavMono(resampled, out)) {
        error = "unreadable speech for \"" + text + "\"";
        return false;
    }
    return true;
}

}  // namespace

bool makeSound(const SoundRecipe& recipe, const std::string& outPath, const std::string& workDir, std::string& error) {
    std::filesystem::create_directories(workDir);
    const std::string wav = workDir + "/sound.wav";
    bool ok = false;
    if (recipe.kind == "music") {
        const StereoTrack music = renderBackgroundMusic();
        ok = writeWav(wav, music.left, &music.right) && encode(wav, outPath, true, error);
    } else {
        Track t(0.1);
        if (recipe.kind == "voice") {
            if (!speak(recipe.param, workDir, t, error)) return false;
            t.fadeEdges(0.005, 0.02);
        } else if (!renderEffect(recipe.kind, recipe.param, t)) {
            error = "unknown sound kind '" + recipe.kind + "' for " + recipe.name;
            return false;
        } else if (!isLoopEffect(recipe.kind)) {
            t.fadeEdges(0.001, 0.03);
        }
        t.normalise(kPeak, kRms);
        ok = writeWav(wav, t) && encode(wav, outPath, false, error);
    }
    std::filesystem::remove_all(workDir);
    if (!ok && error.empty()) error = "could not write " + outPath;
    return ok;
}

}  // namespace assetgen
