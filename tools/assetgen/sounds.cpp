// Effects come from our synthesiser, the background tune from music.cpp. lame encodes at 44.1 kHz with
// its default LAME/Xing tag kept, so players can trim the encoder delay and padding; lame writes no ID3
// tag or date, so bytes repeat. The spoken clips are made ahead by `make voices` (a neural voice needs
// Python and a model the build does without) and copied from the recipe folder as they are.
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

bool copyVoice(const SoundRecipe& recipe, const std::filesystem::path& recipeFolder, const std::string& outPath,
               std::string& error) {
    const std::filesystem::path clip = recipeFolder / recipe.param;
    std::error_code failed;
    if (!std::filesystem::is_regular_file(clip)) {
        error = "missing voice clip " + clip.string() + " for " + recipe.name + " (made by `make voices`)";
        return false;
    }
    std::filesystem::copy_file(clip, outPath, std::filesystem::copy_options::overwrite_existing, failed);
    if (failed) error = "could not copy " + clip.string() + " to " + outPath;
    return !failed;
}

}  // namespace

bool makeSound(const SoundRecipe& recipe, const std::filesystem::path& recipeFolder, const std::string& outPath,
               const std::string& workDir, std::string& error) {
    if (recipe.kind == "voice") return copyVoice(recipe, recipeFolder, outPath, error);
    std::filesystem::create_directories(workDir);
    const std::string wav = workDir + "/sound.wav";
    bool ok = false;
    if (recipe.kind == "music") {
        const StereoTrack music = renderBackgroundMusic();
        ok = writeWav(wav, music.left, &music.right) && encode(wav, outPath, true, error);
    } else {
        Track t(0.1);
        if (!renderEffect(recipe.kind, recipe.param, t)) {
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
