// Automatic reinforcement of the current section: code-minimum bars, the next
// larger bar set of the bar table, and code stirrups.

#include "rules/StringheFerri.h"
#include "rules/TabellaFerri.h"
#include "section/Aritmetica.h"
#include "section/FormatoNumeri.h"
#include "section/clsGenCalvex.h"

#include <cmath>

namespace calvex {

using detail::fisso;

namespace {

// Area and bar string of the layer PosFer; any other value names no layer.
float areaStrato(const clsSezBase& s, int16_t PosFer) {
    switch (PosFer) {
    case 1:
        return s.As_inf();
    case 2:
        return s.As_sup();
    case 3:
        return s.As_infY();
    case 4:
        return s.As_supY();
    default:
        return 0.0F;
    }
}

void impostaStrato(clsSezBase& s, int16_t PosFer, float area, const std::string& barre) {
    switch (PosFer) {
    case 1:
        s.setAs_inf(area);
        s.setstringaAs_inf(barre);
        break;
    case 2:
        s.setAs_sup(area);
        s.setstringaAs_sup(barre);
        break;
    case 3:
        s.setAs_infY(area);
        s.setstringaAs_infY(barre);
        break;
    case 4:
        s.setAs_supY(area);
        s.setstringaAs_supY(barre);
        break;
    default:
        break;
    }
}

// A walk along the bar table: each pass takes the next row whose diameter
// lies within the section's limits and whose count reaches its minimum.
class RicercaTabella {
public:
    explicit RicercaTabella(const clsSezBase& s)
        : dMin_(s.dFerriMinimo()), dMax_(s.dFerriMassimo()), nMin_(s.NFerriMinimo()) {}

    bool passo() {
        const auto& tabella = detail::tabellaFerri();
        for (std::size_t i = idx_ + 1; i < tabella.size(); ++i) {
            const auto& r = tabella[i];
            if (r.d >= dMin_ && r.d <= dMax_ && r.n >= nMin_) {
                idx_ = i;
                n = r.n;
                d = r.d;
                A = r.area;
                s = detail::stringaFerri(r.n, r.d);
                return true;
            }
        }
        idx_ = tabella.size();
        return false;
    }

    int16_t n = 0, d = 0;
    double A = 0.0;
    std::string s;

private:
    int16_t dMin_, dMax_, nMin_;
    std::size_t idx_ = static_cast<std::size_t>(-1);
};

std::string testoAsMin(float AsMin, const std::string& s, double A) {
    return "L'Armatura Minima da normativa: As,min= " + fisso(AsMin / 100.0, 2) + "cm²" + "\n" +
           "Non si può inserire nella sezione:  Con (" + s +
           ") si avrebbe As= " + fisso(A / 100.0, 2) + "cm² < As,min";
}

std::string ultimaRigaConDiametro() {
    const auto& ultima = detail::tabellaFerri().back();
    return std::to_string(ultima.n) + "ø" + std::to_string(ultima.d);
}

} // namespace

void clsGenCalvex::ImpostaFerriNorm(int16_t PosFer, bool& Procedi, std::string& msg) {
    Procedi = true;
    const auto sez = sezioneCorrente();
    const float AsMin = sez->AsMin();
    RicercaTabella ricerca(*sez);
    int16_t nMaxFila = 0;
    bool riuscito = true;
    while (ricerca.A < AsMin) {
        if (!ricerca.passo()) {
            ricerca.s = ultimaRigaConDiametro();
            riuscito = false;
            break;
        }
        if (ricerca.d > 0)
            nMaxFila = sez->NFerriMassimo(PosFer, ricerca.d);
        if (ricerca.n > nMaxFila) {
            riuscito = false;
            break;
        }
    }
    if (riuscito) {
        impostaStrato(*sez, PosFer, static_cast<float>(ricerca.A), ricerca.s);
        return;
    }
    msg = "Impossibile Procedere.\n\n" + sez->DescrSezione() + "\n" +
          "Base:    B = " + fisso(sez->Base() / 1000.0, 2) + " m.\n" +
          "Altezza: H = " + fisso(sez->Altezza() / 1000.0, 2) + " m.\n" +
          (ricerca.n < nMaxFila ? testoAsMin(AsMin, ricerca.s, ricerca.A)
                                : "Per verificare la sezione Occorrono più di " + ricerca.s);
    mostraErrore(msg, "Armatura Minima " + sez->DescrSezione());
    Procedi = false;
}

namespace {

// The width a layer's bars are counted on when it grows: the section's Base,
// except the bottom layer of a T section, which lies in the web (counted on
// the flange it would take bars that do not fit).
double larghezzaFila(const clsSezBase& s, int16_t PosFer) {
    if (PosFer == static_cast<int16_t>(PosizioneFerri::As_inf))
        if (const auto* t = dynamic_cast<const clsSezT*>(&s))
            return t->BaseInf();
    return s.Base();
}

} // namespace

void clsGenCalvex::aumentaFerri(int16_t PosFer, bool& Procedi, std::string& msg) {
    Procedi = true;
    const auto sez = sezioneCorrente();
    const double Acur = areaStrato(*sez, PosFer);
    RicercaTabella ricerca(*sez);
    double nMaxFila = 0.0;
    for (;;) {
        if (!ricerca.passo())
            break;
        if (ricerca.d > 0)
            nMaxFila = std::floor((larghezzaFila(*sez, PosFer) - 2.0 * sez->Copriferro_Inf()) /
                                  (2.0 * ricerca.d)) -
                       1.0;
        // A NaN width (Base or cover) counts as one that no row fits.
        if (!(ricerca.n <= nMaxFila) && ricerca.d >= sez->dFerriMassimo())
            break;
        if (ricerca.A > Acur) {
            impostaStrato(*sez, PosFer, static_cast<float>(ricerca.A), ricerca.s);
            return;
        }
    }
    std::string X;
    if (ricerca.n < nMaxFila)
        X = testoAsMin(sez->AsMin(), ricerca.s, ricerca.A);
    else
        X = "Per verificare la sezione Occorrono più di " + ricerca.s + "\n\n" +
            "Per (f=fmax=" + std::to_string(ricerca.d) +
            "mm.), il N° massimo di Ferri su una Fila è pari a" + detail::interoConSegno(nMaxFila) +
            "\n";
    msg = "Impossibile Procedere.\n\n" + sez->TipoSezione() + ":  " + sez->DescrSezione() + "\n" +
          "Base:     B = " + fisso(sez->Base() / 1000.0, 2) + " m.\n" +
          "Altezza: H = " + fisso(sez->Altezza() / 1000.0, 2) + " m.\n" + X;
    mostraErrore(msg, "Armatura Minima " + sez->DescrSezione());
    Procedi = false;
}

void clsGenCalvex::ImpostaStaffeNorm() {
    const auto sez = sezioneCorrente();
    float fMin = sez->fStaffeMinNorm();
    float pMin = sez->passoStaffeMinNorm();
    float pMax = sez->passoStaffeMaxNorm();
    if (fMin < 6.0F)
        fMin = 6.0F;
    if (pMin <= 0.0F)
        pMin = 100.0F;
    if (pMax <= 0.0F)
        pMax = 333.0F;
    const float f = sez->fStaffe();
    const float p = sez->passoStaffe();
    if (f < fMin)
        sez->setfStaffe(fMin);
    if (p < pMin)
        sez->setpassoStaffe(pMin);
    if (p > pMax)
        sez->setpassoStaffe(pMax);
    // Spacing down 1 mm at a time to pMin, then the diameter up 2 mm at a
    // time to 30 mm. The count only guards against a spacing too large for a
    // 1 mm step to change it.
    for (long giri = 0; sez->Astaffe_ml() < sez->AstaffeMin(); ++giri) {
        const float passo = sez->passoStaffe();
        if (passo > pMin && passo - 1.0F != passo && giri < 10'000'000) {
            sez->setpassoStaffe(passo - 1.0F);
        } else if (sez->fStaffe() < 30.0F) {
            sez->setfStaffe(sez->fStaffe() + 2.0F);
        } else {
            segnale();
            break;
        }
    }
}

} // namespace calvex
