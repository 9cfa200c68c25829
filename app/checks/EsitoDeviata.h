#pragma once

// Exact biaxial bending: the resistance of the whole section, every bar at
// its place, along the direction of the design moment at the design axial
// force, and the My-Mz curve at that force. It is shown beside the bending
// check and never changes that check's linear verdict.

#include "calvexlib.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace calvex::app {

// Points of the My-Mz curve the program draws: one every 5 degrees.
inline constexpr int16_t PuntiDominioMyMz = 72;

// The outcome of the exact check. Moments in kNm, forces in kN, with the
// signs of the section's actions (Med_y > 0 stretches the bottom, Med_z > 0
// the right side, Ned > 0 compresses).
struct EsitoDeviata {
    // The design actions the check was made for, as the section held them.
    float Ned = 0.0F;
    float MedY = 0.0F, MedZ = 0.0F;

    // False when the library could not compute the resistance or the curve
    // (Ned outside the section's axial range, a section without resistance
    // in every direction, data it cannot take): every result below is then
    // 0 or empty and Messaggio says why.
    bool Calcolato = false;
    // The library's message: its first line, a line feed, the description.
    QString Messaggio;

    // The resisting moment parallel to (MedY, MedZ): its components and
    // magnitude, and the utilisation |Med| / |Mrd| (0 when both moments are 0).
    float MrdDeviataY = 0.0F, MrdDeviataZ = 0.0F;
    float MrdDeviata = 0.0F;
    float UtilizzoDeviata = 0.0F;
    // The My-Mz curve at Ned: points 1 ... n (element 0 unused), point k
    // along the moment direction (k - 1) * 360 / n degrees from +My towards
    // +Mz; empty when not computed.
    std::vector<float> My, Mz;

    // The verdict: UtilizzoDeviata <= 1 passes.
    bool Verifica = false;
    // "Verifica esatta: |Med|/|Mrd| = " + the utilisation as "0.00" +
    // " - VERIFICA" or " - NON VERIFICA"; empty when not computed.
    QString Riga;
};

// The verdict and its line from the utilisation the record holds.
void GiudicaDeviata(EsitoDeviata& e);

// The exact check of a section at its Ned_x and design moments, with a curve
// of nPunti points (none when nPunti is 0: the resistance alone). The section keeps its MrdDeviata
// results as the library left them. A thrown library error counts as a failed computation.
EsitoDeviata CalcolaDeviata(clsSezBase& s, int16_t nPunti = PuntiDominioMyMz);

} // namespace calvex::app
