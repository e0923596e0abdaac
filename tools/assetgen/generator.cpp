// Job list and thread pool. Each job writes one file; names with spaces are kept exactly as listed.
// The atlas pages of a group are packed as soon as its images are written.
#include "generator.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "art.h"
#include "atlas.h"
#include "codec.h"
#include "particles.h"
#include "sounds.h"

namespace assetgen {
namespace {

std::string extensionOf(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Intermediate files of a sound job live in a folder named after the job's index, never after the
// (space-containing) asset name.
std::string workFolder(const std::filesystem::path& out, std::size_t index) {
    return (out / ".work" / std::to_string(index)).string();
}

// One file to write; an image packed into an atlas group names the group (else -1).
struct Job {
    std::function<std::string()> run;
    int packedIn = -1;
};

}  // namespace

unsigned defaultThreads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<std::string> generate(const GenerateOptions& options) {
    Recipes recipes;
    std::string error;
    if (!loadRecipes(options.recipes, recipes, error)) return {error};
    std::vector<std::string> problems;
    const std::vector<AtlasGroup> groups = atlasGroups(recipes, problems);
    if (!problems.empty()) return problems;

    std::map<std::string, const ImageRecipe*> images;
    std::map<std::string, const SoundRecipe*> sounds;
    std::map<std::string, const ParticleRecipe*> particles;
    for (const auto& r : recipes.images) images[r.name] = &r;
    for (const auto& r : recipes.sounds) sounds[r.name] = &r;
    for (const auto& r : recipes.particles) particles[r.name] = &r;

    // The atlas groups this run packs again: all of them, or those holding one of the named images.
    std::map<std::string, int> groupOf;
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const auto& name : groups[g].images) groupOf[name] = static_cast<int>(g);
    std::vector<bool> repack(groups.size(), options.only.empty());
    for (const auto& name : options.only)
        if (const auto it = groupOf.find(name); it != groupOf.end())
            repack[static_cast<std::size_t>(it->second)] = true;
    const bool packing = std::find(repack.begin(), repack.end(), true) != repack.end();

    std::filesystem::create_directories(options.output);
    const auto out = options.output;
    if (options.only.empty()) std::filesystem::remove_all(out / kAtlasFolder);
    if (packing) std::filesystem::create_directories(out / kAtlasFolder);

    std::vector<Job> jobs;
    std::vector<Job> slowJobs;  // sounds: started first so they overlap the images
    // A group is packed by the worker that finishes the last of its images drawn in this run.
    std::vector<std::atomic<int>> unfinished(groups.size());
    auto wanted = [&](const std::string& n) { return options.only.empty() || options.only.count(n) > 0; };

    for (const auto& asset : recipes.assets) {
        const std::string& name = asset.name;
        if (!wanted(name)) continue;
        const std::string path = (out / name).string();
        const std::string ext = extensionOf(name);
        if (ext == ".png") {
            const auto it = images.find(name);
            if (it == images.end()) {
                problems.push_back("no image recipe for " + name);
                continue;
            }
            const ImageRecipe* r = it->second;
            const auto group = groupOf.find(name);
            const int packedIn =
                group != groupOf.end() && repack[static_cast<std::size_t>(group->second)] ? group->second : -1;
            if (packedIn >= 0) ++unfinished[static_cast<std::size_t>(packedIn)];
            auto draw = [r, path]() -> std::string {
                std::string err;
                const Bytes png = renderImage(*r, err);
                if (png.empty()) return err.empty() ? "could not draw " + r->name : err;
                return writeFile(path, png) ? std::string() : "could not write " + path;
            };
            jobs.push_back({draw, packedIn});
        } else if (ext == ".plist") {
            const auto it = particles.find(name);
            if (it == particles.end()) {
                problems.push_back("no particle recipe for " + name);
                continue;
            }
            const ParticleRecipe* r = it->second;
            jobs.push_back({[r, path]() -> std::string {
                std::string err;
                EmitterValues values;
                if (!emitterValues(*r, values, err)) return err;
                return writeFile(path, particlePlist(*r, values)) ? std::string() : "could not write " + path;
            }});
        } else if (ext == ".mp3") {
            const auto it = sounds.find(name);
            if (it == sounds.end()) {
                problems.push_back("no sound recipe for " + name);
                continue;
            }
            const SoundRecipe* r = it->second;
            const std::string work = workFolder(out, slowJobs.size());
            const std::filesystem::path recipeFolder = options.recipes;
            slowJobs.push_back({[r, recipeFolder, path, work]() -> std::string {
                std::string err;
                return makeSound(*r, recipeFolder, path, work, err) ? std::string() : err;
            }});
        } else {
            problems.push_back("unknown asset type: " + name);
        }
    }
    // The emitters' white textures also exist as plain files, for loaders that prefer the file name.
    for (const auto& key : particleTextureKeys()) {
        const std::string file = particleTextureFile(key);
        if (!options.only.empty() && !options.only.count(file)) continue;
        const std::string path = (out / file).string();
        jobs.push_back({[key, path]() -> std::string {
            return writeFile(path, particleTexturePng(key)) ? std::string() : "could not write " + path;
        }});
    }

    jobs.insert(jobs.begin(), slowJobs.begin(), slowJobs.end());
    std::vector<GroupPages> packed(groups.size());
    // An atomic cursor hands out jobs in order and keeps all workers busy.
    std::atomic<std::size_t> cursor{0};
    std::mutex lock;
    auto report = [&](const std::string& err) {
        if (err.empty()) return;
        std::lock_guard<std::mutex> g(lock);
        problems.push_back(err);
    };
    const unsigned threads = options.threads ? options.threads : defaultThreads();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back([&]() {
            for (std::size_t i = cursor++; i < jobs.size(); i = cursor++) {
                report(jobs[i].run());
                if (jobs[i].packedIn < 0) continue;
                const auto g = static_cast<std::size_t>(jobs[i].packedIn);
                if (unfinished[g].fetch_sub(1) != 1) continue;
                packed[g] = writeGroupPages(groups[g], out);
                report(packed[g].problem);
            }
        });
    }
    for (auto& th : pool) th.join();
    std::filesystem::remove_all(out / ".work");

    // The index lists the groups in table order; a partial run keeps the lines of the groups it left alone.
    if (packing) {
        const auto indexFile = out / kAtlasFolder / kAtlasIndexFile;
        std::map<std::string, std::string> kept;
        if (!options.only.empty()) kept = readIndexBlocks(indexFile);
        std::string lines;
        for (std::size_t g = 0; g < groups.size(); ++g)
            lines += repack[g] ? packed[g].indexLines : kept[groups[g].name];
        if (!writeFile(indexFile.string(), finishIndex(lines)))
            problems.push_back("could not write " + indexFile.string());
    }
    return problems;
}

}  // namespace assetgen
