#pragma once

#include "section/Esportazione.h"
#include "section/clsSezBase.h"

#include <memory>
#include <vector>

namespace calvex {

// The ordered collection of sections, indexed from 1 in insertion order.
class CALVEX_API CollezioneSezioni {
public:
    int32_t Count() const { return static_cast<int32_t>(elementi_.size()); }
    // Fails with a subscript error outside 1 ... Count.
    std::shared_ptr<clsSezBase> Item(int32_t indice) const;
    void Add(std::shared_ptr<clsSezBase> sezione);
    void Remove(int32_t indice);

private:
    std::vector<std::shared_ptr<clsSezBase>> elementi_;
};

} // namespace calvex
