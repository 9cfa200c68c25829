/*
 * Keeps sections as shared pointers in insertion order under 1-based indices. Item and Remove
 * check the index against Count first and fail with IndiceFuoriIntervallo.
 */
#include "section/CollezioneSezioni.h"

#include "section/Aritmetica.h"

namespace calvex {

std::shared_ptr<clsSezBase> CollezioneSezioni::Item(int32_t indice) const {
    if (indice < 1 || indice > Count())
        detail::fallisci(CodiceErrore::IndiceFuoriIntervallo);
    return elementi_[static_cast<std::size_t>(indice - 1)];
}

void CollezioneSezioni::Add(std::shared_ptr<clsSezBase> sezione) {
    elementi_.push_back(std::move(sezione));
}

void CollezioneSezioni::Remove(int32_t indice) {
    if (indice < 1 || indice > Count())
        detail::fallisci(CodiceErrore::IndiceFuoriIntervallo);
    // Later sections shift down by one, so their indices change.
    elementi_.erase(elementi_.begin() + (indice - 1));
}

} // namespace calvex
