/*
 * Derives concrete and steel properties from a few inputs. Each result is rounded to a 4-byte
 * float through R4, even when computed in double. It also keeps the 16 concrete classes of the
 * material list and looks one up by exact name. MaterialeEsempio chains the rules in dependency
 * order (fck, then fcm and fctm, then fctk05, Ec, fcd and fctd; fyd, then eps_yd) to build a
 * C25/30 with B450C set.
 */
#include "editor/RegoleMateriali.h"

#include <cmath>
#include <limits>

namespace calvex::app::materiali {

float R4(double v) {
    // Halfway between the largest float and the next power of two: from there
    // on the nearest float is infinite.
    constexpr double limite = 0x1.ffffffp127;
    // NaN fails both comparisons and reaches the plain cast.
    if (v >= limite)
        return std::numeric_limits<float>::infinity();
    if (v <= -limite)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

namespace {
float r4(double v) {
    return R4(v);
}

const ClasseCalcestruzzo classi[] = {
    {"C8/10", "10", "non strutturale"},   {"C12/15", "15", "non strutturale"},
    {"C16/20", "20", "non strutturale"},  {"C20/25", "25", "ordinario"},
    {"C25/30", "30", "ordinario"},        {"C28/35", "35", "ordinario"},
    {"C32/40", "40", "ordinario"},        {"C35/45", "45", "ordinario"},
    {"C40/50", "50", "ordinario"},        {"C45/55", "55", "ordinario"},
    {"C50/60", "60", "alte prestazioni"}, {"C55/67", "67", "alte prestazioni"},
    {"C60/75", "75", "alte prestazioni"}, {"C70/85", "85", "alte resistenze"},
    {"C80/95", "95", "alte resistenze"},  {"C90/105", "105", "alte resistenze"},
};
} // namespace

std::span<const ClasseCalcestruzzo> ClassiCalcestruzzo() {
    return classi;
}

// Exact, case-sensitive match: "c25/30" or " C25/30" give nullptr. A match points into the static
// table, which lives for the whole program.
const ClasseCalcestruzzo* ClasseCalcestruzzoDi(std::string_view nome) {
    for (const ClasseCalcestruzzo& c : classi)
        if (nome == c.nome)
            return &c;
    return nullptr;
}

float fck(float Rck) {
    // For example, Rck 30 gives about 24.9.
    return r4(0.83 * Rck);
}
float fcm(float fck) {
    return r4(static_cast<double>(fck) + 8.0);
}
bool fctmLogaritmica(float Rck) {
    // Strictly above 60, so C50/60 (Rck 60) still uses the power rule.
    return Rck > 60.0F;
}

// For example, fck 24.9 gives about 2.56; Rck 67 (fck about 55.6, fcm about 63.6) gives about
// 4.23.
float fctm(float Rck, float fck, float fcm) {
    if (fctmLogaritmica(Rck))
        return r4(2.12 * std::log(1.0 + fcm / 10.0));
    return r4(0.3 * std::pow(static_cast<double>(fck), 2.0 / 3.0));
}

float fctk05(float fctm) {
    return r4(0.7 * fctm);
}
float fctk95(float fctm) {
    return r4(1.3 * fctm);
}
float Ec(float fcm) {
    // For example, fcm 32.9 gives about 31450.
    return r4(22000.0 * std::pow(fcm / 10.0, 0.3));
}

float fcd(float alfaCC, float fck, float gammaC) {
    // For example, 0.85 x 24.9 / 1.5 gives about 14.11.
    return gammaC == 0.0F ? 0.0F : r4(static_cast<double>(alfaCC) * fck / gammaC);
}

float fctd(float fctk05, float gammaC) {
    return gammaC == 0.0F ? 0.0F : r4(static_cast<double>(fctk05) / gammaC);
}

float fyd(float fyk, float gammaS) {
    return gammaS == 0.0F ? 0.0F : r4(static_cast<double>(fyk) / gammaS);
}

float eps_yd(float fyd, float Es) {
    // For example, fyd 450 / 1.15, about 391.3, divided by 210000 gives about 0.001863.
    return Es == 0.0F ? 0.0F : r4(static_cast<double>(fyd) / Es);
}

Materiale MaterialeEsempio() {
    Materiale m{};
    m.ClasseCls = "C25/30";
    m.Rck = 30.0F;
    m.fck = fck(m.Rck);
    m.gammaC = 1.5F;
    m.alfaCC = 0.85F;
    m.fcm = fcm(m.fck);
    // Uses the power rule directly instead of calling fctm; the result is the same, since Rck 30
    // is not above 60.
    m.fctm = r4(0.3 * std::pow(static_cast<double>(m.fck), 2.0 / 3.0));
    m.fctk05 = fctk05(m.fctm);
    m.fctk95 = fctk95(m.fctm);
    m.Ec = Ec(m.fcm);
    m.eps_c2 = 0.002F;
    m.eps_cu = 0.0035F;
    // m{} starts every field at zero, so each derived value must follow its inputs; placed before
    // gammaC, fcd would yield 0.
    m.fcd = fcd(m.alfaCC, m.fck, m.gammaC);
    m.fctd = fctd(m.fctk05, m.gammaC);
    m.ClasseAcciaio = "B450C";
    m.fyk = 450.0F;
    m.gammaS = 1.15F;
    m.Es = 210000.0F;
    m.fyd = fyd(m.fyk, m.gammaS);
    m.eps_yd = eps_yd(m.fyd, m.Es);
    m.eps_ud = 0.01F;
    return m;
}

} // namespace calvex::app::materiali
