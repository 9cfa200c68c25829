/*
 * Runs a batch of numbered items on fixed worker threads plus the caller. Esegui publishes the
 * batch under the one mutex, each thread takes the next index through lavora, and the finished
 * count wakes the caller when it reaches n.
 */
#include "cli/Squadra.h"

namespace calvex::app {

Squadra::Squadra(int thread) {
    // t starts at 1 because the caller's thread is the last worker, so Squadra(1) starts no
    // thread.
    for (int t = 1; t < thread; ++t)
        thread_.emplace_back([this] {
            std::unique_lock lock(mutex_);
            for (;;) {
                lavoroPronto_.wait(lock, [this] { return fine_ || prossimo_ < n_; });
                if (fine_)
                    return;
                lavora(lock);
            }
        });
}

Squadra::~Squadra() {
    {
        const std::lock_guard lock(mutex_);
        fine_ = true;
    }
    lavoroPronto_.notify_all();
    for (std::thread& t : thread_)
        t.join();
}

void Squadra::lavora(std::unique_lock<std::mutex>& lock) {
    while (prossimo_ < n_) {
        const std::size_t i = prossimo_++;
        const auto* lavoro = lavoro_;
        // Released while the item runs so the other threads can take items; the job pointer is
        // copied first because Esegui clears lavoro_ after the batch.
        lock.unlock();
        (*lavoro)(i);
        lock.lock();
        if (++finiti_ == n_)
            lavoroFinito_.notify_all();
    }
}

void Squadra::Esegui(std::size_t n, const std::function<void(std::size_t)>& lavoro) {
    if (n == 0)
        return;
    std::unique_lock lock(mutex_);
    lavoro_ = &lavoro;
    n_ = n;
    prossimo_ = 0;
    finiti_ = 0;
    lavoroPronto_.notify_all();
    lavora(lock);
    lavoroFinito_.wait(lock, [this] { return finiti_ == n_; });
    // Nothing left to take until the next batch.
    n_ = 0;
    prossimo_ = 0;
    lavoro_ = nullptr;
}

} // namespace calvex::app
