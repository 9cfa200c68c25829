#pragma once

#include "section/clsSezBase.h"

namespace calvex {

// T section: a flange Base x SpessoreT whose top face is the top edge, on a
// web of width BaseInf centred under it, down to the depth Altezza.
class CALVEX_API clsSezT : public clsSezBase {
public:
    clsSezT();
    ~clsSezT() override;

    float BaseInf() const { return m_BaseInf; }
    void setBaseInf(float v) { m_BaseInf = v; }
    float SpessoreT() const { return m_SpessoreT; }
    void setSpessoreT(float v) { m_SpessoreT = v; }

    // N-M interaction domain of the direction "Y" (or any other text: "Z").
    void CalcolaNMDominioSezT(const std::string& Direz, bool& Procedi, std::string& msg);

    // Width of the fibre at the distance X from the edge Bordo (a TipoBordo).
    float bX(int16_t Bordo, float X) const;

    float AreaLorda() const override;
    // The gross area of a T section, flange Base x SpessoreT plus web
    // BaseInf x (Altezza - SpessoreT), as AreaLorda gives it.
    static float AreaLordaT(float Base, float BaseInf, float Altezza, float SpessoreT);

protected:
    float larghezzaAnima() const override;
    float latoDellaFila(int16_t PosFer) const override;
    int16_t ferriInMenoPerFila() const override { return 0; }
    GeometriaTaglio geometriaTaglio(bool verticale) const override;
    std::vector<VerticeContorno> contornoLordo() const override;

private:
    float m_BaseInf = 0.0F;
    float m_SpessoreT = 0.0F;
};

} // namespace calvex
