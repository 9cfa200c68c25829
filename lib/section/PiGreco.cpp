#include "section/PiGreco.h"

#include <atomic>
#include <cmath>

namespace calvex::detail {

namespace {
// Atomic: a manager made on one thread while a section computes on another.
std::atomic<float> pi_libreria{0.0F};
static_assert(std::atomic<float>::is_always_lock_free);
} // namespace

float piGreco() {
    return pi_libreria.load(std::memory_order_acquire);
}

void impostaPiGreco() {
    pi_libreria.store(static_cast<float>(4.0 * std::atan(1.0)), std::memory_order_release);
}

} // namespace calvex::detail
