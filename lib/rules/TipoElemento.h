#pragma once

#include "section/clsSezBase.h"

namespace calvex::detail {

// A section is a column only when its kind is exactly "Pilastro".
inline bool ePilastro(const clsSezBase& s) {
    return s.TipoSezione() == "Pilastro";
}

} // namespace calvex::detail
