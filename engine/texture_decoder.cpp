// Worker threads that decode PNG images queued by the texture cache; the main thread takes the results.
#include "engine/texture_decoder.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "engine/asset_file.h"
#include "engine/texture.h"

namespace gw {

namespace {

// libpng decodes independent files in parallel; past a few threads the disk and the upload are the limit.
constexpr unsigned kMaxThreads = 4;
// The workers' nice value: the lowest priority, below the threads that draw.
constexpr int kWorkerNice = 19;

}  // namespace

bool DecodeJob::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Done;
}

bool DecodeJob::run() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_ != State::Queued) return false;
        state_ = State::Running;
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (bytes_.empty() && !path_.empty()) readFileBytes(path_, bytes_);
    bool ok = pngDecode(bytes_, rgba, w, h);
    bool opaque = ok && isFullyOpaque(rgba);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        bytes_.clear();
        bytes_.shrink_to_fit();
        rgba_ = std::move(rgba);
        w_ = w;
        h_ = h;
        ok_ = ok;
        opaque_ = opaque;
        state_ = State::Done;
    }
    finished_.notify_all();
    return true;
}

bool DecodeJob::take(std::vector<uint8_t>& rgba, int& w, int& h, bool& opaque) {
    run();
    // Entering a scene the main thread may need several pages that one worker would decode one after
    // another: it takes its share of them rather than wait.
    while (!done() && TextureDecoder::instance().runOneQueued()) {}
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return state_ == State::Done; });
    rgba = std::move(rgba_);
    w = w_;
    h = h_;
    opaque = opaque_;
    return ok_;
}

TextureDecoder& TextureDecoder::instance() {
    static TextureDecoder decoder;
    return decoder;
}

TextureDecoder::~TextureDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::shared_ptr<DecodeJob> TextureDecoder::submit(std::string path, std::vector<uint8_t> bytes) {
    auto job = std::make_shared<DecodeJob>(std::move(path), std::move(bytes));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (threads_.empty()) startThreads();
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

bool TextureDecoder::runOneQueued() {
    std::shared_ptr<DecodeJob> job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty()) return false;
        job = std::move(queue_.front());
        queue_.pop_front();
    }
    job->run();
    return true;
}

size_t TextureDecoder::workerCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return threads_.size();
}

size_t TextureDecoder::queuedCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

void TextureDecoder::startThreads() {
    // The processors this process may run on (a pinned run has fewer than the machine).
    cpu_set_t set;
    unsigned cores = sched_getaffinity(0, sizeof set, &set) == 0 ? static_cast<unsigned>(CPU_COUNT(&set))
                                                                 : std::thread::hardware_concurrency();
    cores = std::max(1u, cores);
    unsigned n = std::clamp(cores - 1, 1u, kMaxThreads);
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
}

void TextureDecoder::work() {
    // Decoding ahead may take its time; the frame being drawn may not wait. On two cores with a
    // software GL driver this took the worst frame entering a level from 33 to 26 ms.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job->run();  // a job the main thread took first is skipped
    }
    endAssetReaderThread();
}

}  // namespace gw
