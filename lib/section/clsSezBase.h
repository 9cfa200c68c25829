#pragma once

#include "section/Esportazione.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace calvex {

// Edges of a section.
enum class TipoBordo : int16_t { Superiore = 1, Inferiore = 2, Sinistro = 3, Destro = 4 };

// The four layers of longitudinal bars.
enum class PosizioneFerri : int16_t { As_inf = 1, As_sup = 2, As_infY = 3, As_supY = 4 };

// Plain properties: a getter named as the member and a setter "set" + name.
#define CALVEX_R4(Nome)                                                                            \
public:                                                                                            \
    float Nome() const {                                                                           \
        return m_##Nome;                                                                           \
    }                                                                                              \
    void set##Nome(float v) {                                                                      \
        m_##Nome = v;                                                                              \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    float m_##Nome = 0.0F;

#define CALVEX_I2(Nome)                                                                            \
public:                                                                                            \
    int16_t Nome() const {                                                                         \
        return m_##Nome;                                                                           \
    }                                                                                              \
    void set##Nome(int16_t v) {                                                                    \
        m_##Nome = v;                                                                              \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    int16_t m_##Nome = 0;

#define CALVEX_TESTO(Nome)                                                                         \
public:                                                                                            \
    const std::string& Nome() const {                                                              \
        return m_##Nome;                                                                           \
    }                                                                                              \
    void set##Nome(const std::string& v) {                                                         \
        m_##Nome = v;                                                                              \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    std::string m_##Nome;

// Everything the rectangular and the T section have in common: the record,
// the code rules, the shear resistances, the crack width and the engine of the
// interaction domain. The subclasses supply only what differs by shape.
class CALVEX_API clsSezBase {
public:
    virtual ~clsSezBase();
    clsSezBase(const clsSezBase&) = delete;
    clsSezBase& operator=(const clsSezBase&) = delete;

    CALVEX_TESTO(TipoSezione)
    CALVEX_TESTO(DescrSezione)
    CALVEX_I2(NFerriMinimo)
    CALVEX_I2(dFerriMinimo)

public:
    int16_t dFerriMassimo() const { return m_dFerriMassimo; }
    // Stores at most 30 mm.
    void setdFerriMassimo(int16_t v);

    CALVEX_R4(Base)

public:
    float Altezza() const { return m_Altezza; }
    // Also sets H_Utile = v - Copriferro_Inf when the cover is not 0.
    void setAltezza(float v);
    float Copriferro_Inf() const { return m_Copriferro_Inf; }
    // Also sets H_Utile = Altezza - v when the height is not 0.
    void setCopriferro_Inf(float v);

    CALVEX_R4(Copriferro_Sup)
    CALVEX_R4(H_Utile)
    CALVEX_R4(As_sup)
    CALVEX_R4(As_inf)
    CALVEX_R4(As_supY)
    CALVEX_R4(As_infY)
    CALVEX_TESTO(stringaAs_sup)
    CALVEX_TESTO(stringaAs_inf)
    CALVEX_TESTO(stringaAs_supY)
    CALVEX_TESTO(stringaAs_infY)

public:
    // Stirrup diameter, held as a whole number (halves to even); a value
    // outside the 16-bit range fails with an overflow and keeps the old one.
    float fStaffe() const { return static_cast<float>(m_fStaffe); }
    void setfStaffe(float v);

    CALVEX_I2(nBracciaStaffe)
    CALVEX_R4(passoStaffe)
    CALVEX_R4(AlfaStaffe)
    CALVEX_R4(tetaBielle)
    CALVEX_R4(Ned_x)
    CALVEX_R4(Med_y)
    CALVEX_R4(Med_Fes)
    CALVEX_R4(Taglio_z)
    CALVEX_R4(Med_z)
    CALVEX_R4(Taglio_y)
    CALVEX_R4(DeltaN)
    CALVEX_R4(DeltaX)
    CALVEX_R4(MrdY)
    CALVEX_R4(MrdZ)
    CALVEX_TESTO(ClasseCls)
    CALVEX_TESTO(ClasseAcciaio)
    CALVEX_R4(Rck)
    CALVEX_R4(fck)
    CALVEX_R4(gammaC)
    CALVEX_R4(alfaCC)
    CALVEX_R4(fcm)
    CALVEX_R4(fctm)
    CALVEX_R4(fctk05)
    CALVEX_R4(fctk95)
    CALVEX_R4(Ec)
    CALVEX_R4(eps_c2)
    CALVEX_R4(eps_cu)
    CALVEX_R4(fcd)
    CALVEX_R4(fctd)
    CALVEX_R4(fyk)
    CALVEX_R4(gammaS)
    CALVEX_R4(Es)
    CALVEX_R4(eps_yd)
    CALVEX_R4(eps_ud)
    CALVEX_R4(fyd)

public:
    // Shear: design value and resistances (kN). "Z" is the vertical shear.
    float Ved(const std::string& Dir) const;
    int16_t NFerriMassimo(int16_t PosFer, int16_t dFer) const;
    float Vrd_cls(const std::string& Direz) const;
    float Vrsd(const std::string& Direz) const;
    float Vrcd(const std::string& Direz) const;

    // Gross concrete area Ac (mm2), as a 4-byte float: Base x Altezza, or the
    // flange plus the web of a T section.
    virtual float AreaLorda() const = 0;

    // Code rules for longitudinal bars and stirrups.
    // The layers the design moment My stretches and compresses: the bottom
    // one is in tension under a sagging moment; a zero moment counts as
    // hogging (the top layer in tension).
    float AsTesa() const;
    float AsCompressa() const;
    float percMinAs() const;
    float percA1s() const;
    float percMaxAs() const;
    float percAs() const;
    float AsMin() const;
    float AsMax() const;
    float AstaffeMin() const;
    float fStaffeMinNorm() const;
    float passoStaffeMinNorm() const;
    float passoStaffeMaxNorm() const;
    // Writes 333 into passoStaffe when it is 0.
    float Astaffe_ml();
    float Astaffa() const;

    // Copies of the stored domain points: element 0 unused, N in kN, M in kNm.
    void Ny_Dominio(std::vector<float>& Matr) const;
    void My_Dominio(std::vector<float>& Matr) const;
    void Nz_Dominio(std::vector<float>& Matr) const;
    void Mz_Dominio(std::vector<float>& Matr) const;

    CALVEX_R4(SigmaInfY)
    CALVEX_R4(SigmaSupY)
    CALVEX_R4(xnY)
    CALVEX_R4(SigmaInfZ)
    CALVEX_R4(SigmaSupZ)
    CALVEX_R4(xnZ)

public:
    // Exact biaxial bending at N = Ned_x, every bar at its place: the
    // resisting moment parallel to (Med_y, Med_z), its components and
    // magnitude (kNm) and the utilisation |Med| / |Mrd| (0 for zero moments).
    void CalcolaMrdDeviata(bool& Procedi, std::string& msg);
    float MrdDeviataY() const { return m_MrdDeviataY; }
    float MrdDeviataZ() const { return m_MrdDeviataZ; }
    float MrdDeviata() const { return m_MrdDeviata; }
    float UtilizzoDeviata() const { return m_UtilizzoDeviata; }
    // The My-Mz resistance curve at N = Ned_x: nPunti points, the k-th along
    // the moment direction (k - 1) * 360 / nPunti degrees from +My towards
    // +Mz; element 0 unused, kNm. On failure both arrays hold one element 0.
    void DominioMyMz(int16_t nPunti, std::vector<float>& My, std::vector<float>& Mz, bool& Procedi,
                     std::string& msg) const;

public:
    // Serviceability crack width (bottom layer in tension, n = 15).
    void CalcolaWkFessure(bool& Procedi, std::string& msg_err);

    CALVEX_R4(EPSsm)
    CALVEX_R4(DELTAsm)
    CALVEX_I2(CondizioniAmbientali)
    CALVEX_R4(kt)
    CALVEX_R4(k1)
    CALVEX_R4(k2)
    CALVEX_R4(k3)
    CALVEX_R4(k4)
    CALVEX_R4(Wk)

protected:
    clsSezBase();

    // Shape-dependent quantities.
    virtual float larghezzaAnima() const = 0;              // bw
    virtual float latoDellaFila(int16_t PosFer) const = 0; // edge carrying a layer
    virtual int16_t ferriInMenoPerFila() const = 0;        // 1 rectangle, 0 T
    // Shear geometry of a direction; each member rounds what it uses.
    struct GeometriaTaglio {
        double bwCls, dCls;       // Vrd_cls
        double dStaffe;           // Vrsd
        double bwBielle, dBielle; // Vrcd
        double AcBielle;          // Vrcd, area for the mean axial stress
    };
    virtual GeometriaTaglio geometriaTaglio(bool verticale) const = 0;
    // Outline of the gross concrete section: u from the left edge, v depth
    // from the top edge (mm). Fails when the shape's dimensions give none.
    struct VerticeContorno {
        double u, v;
    };
    virtual std::vector<VerticeContorno> contornoLordo() const = 0;

    // Stored domain of one direction; absent until its first computation.
    struct Dominio {
        bool calcolato = false;
        std::vector<float> N;
        std::vector<float> M;
    };
    Dominio& dominio(bool direzioneY) { return direzioneY ? m_dominioY : m_dominioZ; }
    const Dominio& dominio(bool direzioneY) const { return direzioneY ? m_dominioY : m_dominioZ; }

    // What a shape gives the domain sweep for one direction and moment sign.
    struct ImpostazioneDominio {
        float H;             // depth in the direction of bending
        float As, c;         // tensioned-side layer and its cover
        float Asp, cp;       // compressed-side layer and its cover
        float centro;        // depth of the moment axis from the compressed edge
        float centroLontano; // distance of the moment axis from the far edge
        std::function<float(float y)> larghezza; // strip width at depth y
    };
    // Empties the domain and results of a direction.
    void azzeraDominio(bool direzioneY);
    // The domain of a direction and its resisting state for Ned_x, the same
    // for both shapes; a failed sweep is reported through Procedi and msg.
    void calcolaDominio(bool direzioneY, const ImpostazioneDominio& imp, bool& Procedi,
                        std::string& msg);

private:
    // The two steps of calcolaDominio: the sweep of the neutral axis, which
    // throws on failure, and the resisting state, stored with the points.
    struct PuntiDominio;
    PuntiDominio spazzaDominio(const ImpostazioneDominio& imp) const;
    void registraStatoResistente(bool direzioneY, const ImpostazioneDominio& imp,
                                 PuntiDominio&& punti);

    int16_t m_dFerriMassimo = 0;
    float m_Altezza = 0.0F;
    float m_Copriferro_Inf = 0.0F;
    int16_t m_fStaffe = 0;
    Dominio m_dominioY;
    Dominio m_dominioZ;
    float m_MrdDeviataY = 0.0F;
    float m_MrdDeviataZ = 0.0F;
    float m_MrdDeviata = 0.0F;
    float m_UtilizzoDeviata = 0.0F;
};

#undef CALVEX_R4
#undef CALVEX_I2
#undef CALVEX_TESTO

} // namespace calvex
