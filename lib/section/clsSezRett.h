#pragma once

#include "section/clsSezBase.h"

namespace calvex {

// Rectangular section Base x Altezza.
class CALVEX_API clsSezRett : public clsSezBase {
public:
    clsSezRett();
    ~clsSezRett() override;

    // N-M interaction domain of the direction "Y" (or any other text: "Z").
    void CalcolaNMDominioSezRett(const std::string& Direz, bool& Procedi, std::string& msg);

    float AreaLorda() const override;
    // The gross area of a rectangle Base x Altezza, as AreaLorda gives it.
    static float AreaLordaRett(float Base, float Altezza);

protected:
    float larghezzaAnima() const override;
    float latoDellaFila(int16_t PosFer) const override;
    int16_t ferriInMenoPerFila() const override { return 1; }
    GeometriaTaglio geometriaTaglio(bool verticale) const override;
    std::vector<VerticeContorno> contornoLordo() const override;
};

} // namespace calvex
