#pragma once

namespace calvex::detail {

// First line of every reported failure of a domain computation.
inline constexpr const char* prefissoErroreDominio = "Errore nel calcolo dei Valori di Nrd , Mrd";

} // namespace calvex::detail
