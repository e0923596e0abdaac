// PNG decoding on worker threads, so a scene's images are ready before its first frame draws them.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gw {

// One image's decode. The job holds its own input and output, never the Texture, so a texture is only
// ever destroyed (and its GPU copy released) on the thread that owns it.
class DecodeJob {
public:
    DecodeJob(std::string path, std::vector<uint8_t> bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}
    // Whether the result is there; never waits.
    bool done() const;
    // The result, decoding here if no worker has started on it yet; while a worker has it, the calling
    // thread decodes other queued images (a scene's next ones, likely) instead of only waiting.
    // False when the file cannot be read or its data is damaged. opaque: every pixel fully opaque,
    // found on the worker too (a scan of a large image is a good part of a frame).
    bool take(std::vector<uint8_t>& rgba, int& w, int& h, bool& opaque);
    // Runs the decode unless someone else already has; true if this call ran it.
    bool run();

private:
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    enum class State { Queued, Running, Done } state_ = State::Queued;
    std::string path_;            // read first when bytes_ is empty
    std::vector<uint8_t> bytes_;  // PNG data
    std::vector<uint8_t> rgba_;
    int w_ = 0, h_ = 0;
    bool ok_ = false;
    bool opaque_ = false;
};

class TextureDecoder {
public:
    // The process's decoder; its threads start with the first job.
    static TextureDecoder& instance();
    ~TextureDecoder();
    // Queues the decode of a PNG file (bytes empty) or of PNG bytes.
    std::shared_ptr<DecodeJob> submit(std::string path, std::vector<uint8_t> bytes);
    // Runs the oldest queued decode on the calling thread; false when none is queued.
    bool runOneQueued();
    // Worker threads: one fewer than the processors this process may run on, 1 to 4; 0 before the
    // first job.
    size_t workerCount();
    // Jobs no thread has started on yet.
    size_t queuedCount();

private:
    void work();
    void startThreads();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DecodeJob>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace gw
