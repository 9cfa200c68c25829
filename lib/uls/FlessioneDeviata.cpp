// Exact biaxial bending of both shapes: the section's record turned into the
// model of SezioneDeviata (outline, bars at their places, materials), the
// resisting moment along the design moment and the My-Mz curve at Ned.

#include "section/Aritmetica.h"
#include "section/FormatoNumeri.h"
#include "section/clsSezBase.h"
#include "uls/DisposizioneFerri.h"
#include "uls/SezioneDeviata.h"

#include <cmath>
#include <new>
#include <numbers>

namespace calvex {

namespace {

// Each prefix becomes the first line of msg when conEsito catches a failure, and the error's
// description follows after a line feed.
constexpr const char* prefissoMrdDeviata =
    "Errore nel calcolo del Momento Resistente a flessione deviata";
constexpr const char* prefissoDominioMyMz = "Errore nel calcolo del Dominio My-Mz";

constexpr const char* datiNonFiniti = "Dati della sezione, dei materiali o delle azioni non finiti";

// Never returns: it throws ValoreNonValido, which conEsito turns into Procedi = false and a
// message.
[[noreturn]] void datiNonValidi(const std::string& descrizione) {
    throw ErroreCalcolo(CodiceErrore::ValoreNonValido, descrizione);
}

// The top layer spans the flange, the bottom layer the web; the side layers
// run down the faces of the web between the top and the bottom layer. The
// side covers are those of the second plane: Copriferro_Sup on the left,
// Copriferro_Inf on the right.
// `lordo` is the section's gross outline as the shape gives it.
detail::SezioneDeviata modello(const clsSezBase& s, const auto& lordo, double bw) {
    std::vector<detail::VerticeSezione> contorno;
    for (const auto& p : lordo)
        contorno.push_back({p.u, p.v});
    // Finiteness is checked before the sign checks because a NaN area would pass the test v < 0
    // below.
    for (const float v : {s.Base(), s.Altezza(), s.Copriferro_Inf(), s.Copriferro_Sup(), s.As_inf(),
                          s.As_sup(), s.As_infY(), s.As_supY(), s.fcd(), s.eps_c2(), s.eps_cu(),
                          s.fyd(), s.Es(), s.eps_ud(), s.Ned_x()})
        if (!std::isfinite(v))
            datiNonValidi(datiNonFiniti);
    for (const auto& p : contorno)
        if (!std::isfinite(p.u) || !std::isfinite(p.v))
            datiNonValidi("Dati della sezione non finiti");
    // Written as !(v > 0) so that zero fails as well as negatives and NaN.
    for (const float v : {s.fcd(), s.eps_c2(), s.eps_cu(), s.fyd(), s.Es(), s.eps_ud()})
        if (!(v > 0.0F))
            datiNonValidi("fcd, eps_c2, eps_cu, fyd, Es ed eps_ud devono essere maggiori di zero");
    for (const float v : {s.As_inf(), s.As_sup(), s.As_infY(), s.As_supY()})
        if (v < 0.0F)
            datiNonValidi("Area di armatura negativa");
    const double B = s.Base(), H = s.Altezza();
    const double cs = s.Copriferro_Sup(), ci = s.Copriferro_Inf();
    if (!(B > 0.0 && H > 0.0 && bw > 0.0))
        datiNonValidi("Dimensioni della sezione non positive");
    // Both covers together must fit in each of the three widths; for example, cs = ci = 40 needs
    // H, bw and B all greater than 80.
    if (cs < 0.0 || ci < 0.0 || !(cs + ci < H && cs + ci < bw && cs + ci < B))
        datiNonValidi("Copriferri non compatibili con le dimensioni della sezione");

    // The web is centred in the flange: with B = 300 and bw = 200, the web spans 50 to 250, so the
    // left side layer lies at 50 + cs and the right one at 250 - ci.
    const double sinistra = (B - bw) / 2.0 + cs, destra = (B + bw) / 2.0 - ci;
    std::vector<detail::BarraSezione> barre;
    detail::disponiFila(s.As_sup(), s.stringaAs_sup(), {cs, cs}, {B - ci, cs}, true, barre);
    detail::disponiFila(s.As_inf(), s.stringaAs_inf(), {sinistra, H - ci}, {destra, H - ci}, true,
                        barre);
    detail::disponiFila(s.As_supY(), s.stringaAs_supY(), {sinistra, cs}, {sinistra, H - ci}, false,
                        barre);
    detail::disponiFila(s.As_infY(), s.stringaAs_infY(), {destra, cs}, {destra, H - ci}, false,
                        barre);
    return {contorno, barre, {s.fcd(), s.eps_c2(), s.eps_cu(), s.fyd(), s.Es(), s.eps_ud()}};
}

// Ned in N, within the section's axial range.
double NedNelCampo(const detail::SezioneDeviata& sezione, float Ned_x) {
    // Ned_x is in kN and the section's limits are in N: Ned_x = 250 becomes 250 000 N, compared
    // with Nmin and Nmax.
    const double Ned = static_cast<double>(Ned_x) * 1000.0;
    if (Ned < sezione.Nmin() || Ned > sezione.Nmax())
        datiNonValidi("Ned = " + detail::fisso(Ned_x, 2) +
                      " kN è fuori dal campo resistente della sezione (da " +
                      detail::fisso(sezione.Nmin() / 1000.0, 2) + " a " +
                      detail::fisso(sezione.Nmax() / 1000.0, 2) + " kN)");
    return Ned;
}

detail::CurvaMyMz curvaANed(const detail::SezioneDeviata& sezione, double Ned, double phi0) {
    // phi0 is the plane direction where the curve's sampling starts; a curve not enclosing the
    // origin is refused here, so the message can point at Ned.
    detail::CurvaMyMz curva(sezione, Ned, phi0);
    if (!curva.racchiudeOrigine())
        datiNonValidi("Con Ned = " + detail::fisso(Ned / 1000.0, 2) +
                      " kN la sezione non ha momento resistente in ogni direzione: Ned è troppo "
                      "vicino a un estremo del campo resistente");
    return curva;
}

// Runs a computation; a failure sets Procedi to false and msg to the prefix,
// a line feed and the description.
template <typename Calcolo>
void conEsito(const char* prefisso, bool& Procedi, std::string& msg, Calcolo calcolo) {
    // Procedi is reset on entry, and msg is touched only on failure.
    Procedi = true;
    try {
        calcolo();
    } catch (const ErroreCalcolo& e) {
        Procedi = false;
        msg = std::string(prefisso) + "\n" + e.what();
    } catch (const std::bad_alloc&) {
        Procedi = false;
        msg = std::string(prefisso) + "\n" +
              ErroreCalcolo::Descrizione(CodiceErrore::MemoriaEsaurita);
    }
}

} // namespace

void clsSezBase::CalcolaMrdDeviata(bool& Procedi, std::string& msg) {
    // The results are zeroed first, so a failure leaves zeros instead of the values of an earlier
    // call.
    m_MrdDeviataY = m_MrdDeviataZ = m_MrdDeviata = m_UtilizzoDeviata = 0.0F;
    conEsito(prefissoMrdDeviata, Procedi, msg, [&] {
        const detail::SezioneDeviata sezione = modello(*this, contornoLordo(), larghezzaAnima());
        const double Ned = NedNelCampo(sezione, Ned_x());
        const double My = Med_y(), Mz = Med_z();
        if (!std::isfinite(My) || !std::isfinite(Mz))
            datiNonValidi(datiNonFiniti);
        // With no design moment, beta 0 asks for the resistance along My and the utilisation stays
        // 0.
        const bool nullo = My == 0.0 && Mz == 0.0;
        // beta is measured from My towards Mz: My = 0 and Mz = 100 give pi/2; it also seeds the
        // curve's starting direction.
        const double beta = nullo ? 0.0 : std::atan2(Mz, My);
        const detail::PuntoMyMz r = curvaANed(sezione, Ned, beta).resistenza(beta);
        // Moments come out in N mm, so dividing by 1e6 gives kN m: 150e6 becomes 150.
        const double Mrd = std::hypot(r.My, r.Mz) / 1e6;
        const float y = detail::R4(r.My / 1e6);
        const float z = detail::R4(r.Mz / 1e6);
        const float modulo = detail::R4(Mrd);
        // The magnitude of the design moment over that of the resistance: My = 60 and Mz = 80 give
        // 100, so with Mrd = 200 the utilisation is 0.5.
        const float utilizzo = nullo ? 0.0F : detail::R4(detail::dividi(std::hypot(My, Mz), Mrd));
        // The members are written only after every step has succeeded.
        m_MrdDeviataY = y;
        m_MrdDeviataZ = z;
        m_MrdDeviata = modulo;
        m_UtilizzoDeviata = utilizzo;
    });
}

void clsSezBase::DominioMyMz(int16_t nPunti, std::vector<float>& My, std::vector<float>& Mz,
                             bool& Procedi, std::string& msg) const {
    // On failure, each output is left as a single zero.
    My.assign(1, 0.0F);
    Mz.assign(1, 0.0F);
    conEsito(prefissoDominioMyMz, Procedi, msg, [&] {
        if (nPunti < 3)
            throw ErroreCalcolo(CodiceErrore::ArgomentoNonValido,
                                "Il dominio My-Mz richiede almeno 3 punti");
        const detail::SezioneDeviata sezione = modello(*this, contornoLordo(), larghezzaAnima());
        const detail::CurvaMyMz curva = curvaANed(sezione, NedNelCampo(sezione, Ned_x()), 0.0);
        // Index 0 stays zero and the points occupy 1 to nPunti, the same 1-based layout as the N-M
        // domain copies.
        std::vector<float> y(static_cast<std::size_t>(nPunti) + 1, 0.0F);
        std::vector<float> z(y.size(), 0.0F);
        for (int k = 1; k <= nPunti; ++k) {
            // Directions are equally spaced over one turn and stop short of 2 pi: nPunti = 4 gives
            // 0, pi/2, pi and 3 pi/2.
            const double beta = 2.0 * std::numbers::pi * (k - 1) / nPunti;
            const detail::PuntoMyMz r = curva.resistenza(beta);
            y[static_cast<std::size_t>(k)] = detail::R4(r.My / 1e6);
            z[static_cast<std::size_t>(k)] = detail::R4(r.Mz / 1e6);
        }
        // The vectors are moved in only after every point has been computed.
        My = std::move(y);
        Mz = std::move(z);
    });
}

} // namespace calvex
