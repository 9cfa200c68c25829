#pragma once

// A fixed team of threads that runs the items of a batch: the caller's
// thread works too, and the call returns when every item is done.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace calvex::app {

class Squadra {
public:
    // thread: how many threads work, the caller's included (at least 1).
    explicit Squadra(int thread);
    ~Squadra();
    Squadra(const Squadra&) = delete;
    Squadra& operator=(const Squadra&) = delete;

    // Runs lavoro(i) for every i in [0, n), each once, on any thread; returns
    // when all are done. lavoro must not throw.
    void Esegui(std::size_t n, const std::function<void(std::size_t)>& lavoro);

private:
    // With the lock held: takes items until none is left.
    void lavora(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable lavoroPronto_, lavoroFinito_;
    const std::function<void(std::size_t)>* lavoro_ = nullptr;
    std::size_t n_ = 0, prossimo_ = 0, finiti_ = 0;
    bool fine_ = false;
    std::vector<std::thread> thread_;
};

} // namespace calvex::app
