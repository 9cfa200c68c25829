#pragma once

// Derived values of concrete and steel (NTC 2018 11.2.10, 11.3.2): each rule
// works in 4-byte floats, so that a chain of rules stores every intermediate
// value as the section holds it.

#include <span>
#include <string_view>

namespace calvex::app::materiali {

// A concrete class of the material page's list: its name, its cube strength
// Rck as the page writes it into its box, and its category.
struct ClasseCalcestruzzo {
    const char* nome;
    const char* Rck;
    const char* categoria;
};

// The classes of the list, weakest first.
std::span<const ClasseCalcestruzzo> ClassiCalcestruzzo();
// The class of a name exactly as the list writes it, or none.
const ClasseCalcestruzzo* ClasseCalcestruzzoDi(std::string_view nome);

// A double rounded to the nearest 4-byte float, infinite beyond the float
// range as the hardware gives it (a plain conversion would be undefined).
float R4(double v);

float fck(float Rck); // 0.83 Rck
float fcm(float fck); // fck + 8
// 0.3 fck^(2/3), or 2.12 ln(1 + fcm/10) above class C50/60 (Rck > 60).
float fctm(float Rck, float fck, float fcm);
bool fctmLogaritmica(float Rck);
float fctk05(float fctm);                         // 0.7 fctm
float fctk95(float fctm);                         // 1.3 fctm
float Ec(float fcm);                              // 22000 (fcm/10)^0.3
float fcd(float alfaCC, float fck, float gammaC); // 0 when gammaC is 0
float fctd(float fctk05, float gammaC);           // 0 when gammaC is 0
float fyd(float fyk, float gammaS);               // 0 when gammaS is 0
float eps_yd(float fyd, float Es);                // 0 when Es is 0

// The whole set the manager receives for a section.
struct Materiale {
    const char* ClasseCls;
    float Rck, fck, gammaC, alfaCC, fcm, fctm, fctk05, fctk95, Ec, eps_c2, eps_cu, fcd, fctd;
    const char* ClasseAcciaio;
    float fyk, gammaS, Es, fyd, eps_yd, eps_ud;
};

// C25/30 and B450C with the code's partial factors: the material of every
// new example section.
Materiale MaterialeEsempio();

} // namespace calvex::app::materiali
