/*
 * Exercises the section manager clsGenCalvex: creating rectangle and T sections, numbering them
 * from 1 in creation order, typed lookup, removal, swapping the collection and assigning
 * materials. Each creation appends a section and makes it current. Lookups, removals and swaps
 * leave the current index as it was. Failures come as ErroreCalcolo codes read with codiceDi: an
 * index out of range, a section of the other shape, or no collection.
 */
#include "../SezioniEsempio.h"

#include <gtest/gtest.h>

using namespace calvex;
using esempi::codiceDi;

namespace {

// The arguments after the description are base, height, bottom and top cover, Med_y, Med_z, Ned_x,
// Taglio_y and Taglio_z. Then come the minimum bar count and the smallest and largest diameter, as
// the next test reads them back.
void creaRett(clsGenCalvex& g, const std::string& tipo = "Trave", float altezza = 500,
              float coprInf = 40, int16_t dMax = 20) {
    g.CreaSezRett(tipo, "Trave A", 300, altezza, coprInf, 35, 80, 10, 100, 20, 60, 2, 12, dMax);
}

// The T takes flange width (Base), web width (BaseInf), height and flange thickness, then covers
// and actions as for the rectangle.
void creaT(clsGenCalvex& g) {
    g.CreaSezT("Pilastro", "Trave T", 1000, 300, 600, 150, 40, 35, 80, 10, 100, 20, 60, 2, 12, 20);
}

} // namespace

TEST(Manager, StartsEmpty) {
    clsGenCalvex g;
    EXPECT_EQ(g.Sezioni()->Count(), 0);
    // With no sections the current index is 0, which is never a valid index.
    EXPECT_EQ(g.SezioneCorrente(), 0);
}

TEST(Manager, NewRectangleGetsItsArgumentsAndDefaults) {
    clsGenCalvex g;
    creaRett(g);
    const auto s = g.SezRet(1);
    EXPECT_EQ(s->TipoSezione(), "Trave");
    EXPECT_EQ(s->DescrSezione(), "Trave A");
    EXPECT_EQ(s->Base(), 300.0F);
    EXPECT_EQ(s->Altezza(), 500.0F);
    EXPECT_EQ(s->Copriferro_Inf(), 40.0F);
    EXPECT_EQ(s->Copriferro_Sup(), 35.0F);
    // d is not an argument; it is height minus bottom cover, 500 - 40.
    EXPECT_EQ(s->H_Utile(), 460.0F);
    EXPECT_EQ(s->Med_y(), 80.0F);
    EXPECT_EQ(s->Med_z(), 10.0F);
    EXPECT_EQ(s->Ned_x(), 100.0F);
    EXPECT_EQ(s->Taglio_y(), 20.0F);
    EXPECT_EQ(s->Taglio_z(), 60.0F);
    EXPECT_EQ(s->NFerriMinimo(), 2);
    EXPECT_EQ(s->dFerriMinimo(), 12);
    EXPECT_EQ(s->dFerriMassimo(), 20);
    EXPECT_EQ(s->As_inf(), 0.0F);
    EXPECT_EQ(s->stringaAs_sup(), "");
    // Values not passed get creation defaults: 8 mm stirrups, two legs, spacing 250 at 90 degrees,
    // strut angle 45 and the k coefficients. Material values stay 0 or empty until a material is
    // assigned.
    EXPECT_EQ(s->DeltaN(), 1.0F);
    EXPECT_EQ(s->DeltaX(), 1.0F);
    EXPECT_EQ(s->fStaffe(), 8.0F);
    EXPECT_EQ(s->nBracciaStaffe(), 2);
    EXPECT_EQ(s->passoStaffe(), 250.0F);
    EXPECT_EQ(s->AlfaStaffe(), 90.0F);
    EXPECT_EQ(s->tetaBielle(), 45.0F);
    EXPECT_EQ(s->CondizioniAmbientali(), 0);
    EXPECT_EQ(s->kt(), 0.6F);
    EXPECT_EQ(s->k1(), 0.8F);
    EXPECT_EQ(s->k2(), 0.5F);
    EXPECT_EQ(s->k3(), 3.4F);
    EXPECT_EQ(s->k4(), 0.425F);
    EXPECT_EQ(s->fck(), 0.0F);
    EXPECT_EQ(s->Med_Fes(), 0.0F);
    EXPECT_EQ(s->ClasseCls(), "");
}

TEST(Manager, KindOfMemberIsTraveUnlessExactlyPilastro) {
    // Only the exact, case-sensitive "Pilastro" is kept; every other string is stored as "Trave".
    const std::pair<std::string, std::string> casi[] = {
        {"Pilastro", "Pilastro"}, {"Trave", "Trave"},   {"trave", "Trave"}, {"", "Trave"},
        {"Colonna", "Trave"},     {"PILASTRO", "Trave"}};
    for (const auto& [dato, atteso] : casi) {
        clsGenCalvex g;
        creaRett(g, dato);
        EXPECT_EQ(g.SezRet(1)->TipoSezione(), atteso) << dato;
    }
}

TEST(Manager, DiameterCapAndEffectiveDepthAtCreation) {
    clsGenCalvex g;
    // Largest diameter 32 is stored as 30.
    creaRett(g, "Trave", 500, 40, 32);
    EXPECT_EQ(g.SezRet(1)->H_Utile(), 460.0F);
    EXPECT_EQ(g.SezRet(1)->dFerriMassimo(), 30);
    // The cover 0 still gives d = h.
    creaRett(g, "Trave", 500, 0, 16);
    EXPECT_EQ(g.SezRet(2)->H_Utile(), 500.0F);
}

TEST(Manager, NewTSectionStoresWebAndFlange) {
    clsGenCalvex g;
    creaT(g);
    const auto t = g.SezT(1);
    EXPECT_EQ(t->TipoSezione(), "Pilastro");
    EXPECT_EQ(t->Base(), 1000.0F);
    EXPECT_EQ(t->BaseInf(), 300.0F);
    EXPECT_EQ(t->SpessoreT(), 150.0F);
    EXPECT_EQ(t->Altezza(), 600.0F);
    EXPECT_EQ(t->H_Utile(), 560.0F);
}

TEST(Manager, SectionsAreNumberedInCreationOrderAndTyped) {
    clsGenCalvex g;
    creaRett(g);
    creaRett(g);
    creaT(g);
    EXPECT_EQ(g.Sezioni()->Count(), 3);
    // Three creations leave the third section current.
    EXPECT_EQ(g.SezioneCorrente(), 3);
    EXPECT_NE(g.SezT(3), nullptr);
    EXPECT_NE(g.SezRet(2), nullptr);
    // Lookups check the stored shape: section 3 is a T and section 1 a rectangle.
    EXPECT_EQ(codiceDi([&] { g.SezRet(3); }), CodiceErrore::TipoNonCorrispondente);
    EXPECT_EQ(codiceDi([&] { g.SezT(1); }), CodiceErrore::TipoNonCorrispondente);
    // Indices start at 1, and 0, negatives and anything past Count are rejected.
    for (const int16_t fuori : {0, 4, -1, 32767}) {
        EXPECT_EQ(codiceDi([&] { g.SezRet(fuori); }), CodiceErrore::IndiceFuoriIntervallo);
        EXPECT_EQ(codiceDi([&] { g.SezT(fuori); }), CodiceErrore::IndiceFuoriIntervallo);
    }
    // Looking a section up never changes the current one.
    EXPECT_EQ(g.SezioneCorrente(), 3);
}

TEST(Manager, CollectionRemovesByIndexAndCanBeReplaced) {
    clsGenCalvex g;
    creaRett(g);
    creaT(g);
    creaRett(g, "Pilastro");
    auto c = g.Sezioni();
    // Removing item 2 drops the T and shifts the column created third down to index 2.
    c->Remove(2);
    EXPECT_EQ(c->Count(), 2);
    EXPECT_EQ(c->Item(2)->TipoSezione(), "Pilastro");
    EXPECT_EQ(g.SezioneCorrente(), 3) << "removing does not touch the current section";
    EXPECT_EQ(codiceDi([&] { c->Remove(3); }), CodiceErrore::IndiceFuoriIntervallo);
    EXPECT_EQ(codiceDi([&] { c->Item(0); }), CodiceErrore::IndiceFuoriIntervallo);

    // c still shares the old collection, so it keeps its two sections after the swap.
    g.setSezioni(std::make_shared<CollezioneSezioni>());
    EXPECT_EQ(g.Sezioni()->Count(), 0);
    EXPECT_EQ(c->Count(), 2) << "the old collection lives while someone holds it";
    g.setSezioni(nullptr);
    // With no collection at all, lookups report a missing object, not an index error.
    EXPECT_EQ(codiceDi([&] { g.SezRet(1); }), CodiceErrore::OggettoNonImpostato);
}

TEST(Manager, MaterialGoesToTheCurrentSection) {
    clsGenCalvex g;
    creaRett(g);
    creaT(g);
    // The material lands on the T, section 2, because it was created last; section 1 keeps Rck 0.
    esempi::materialeC25B450C(g, 30);
    const auto t = g.SezT(2);
    EXPECT_EQ(t->ClasseCls(), "C25/30");
    EXPECT_EQ(t->Rck(), 30.0F);
    EXPECT_EQ(t->fck(), 24.9F);
    EXPECT_EQ(t->gammaC(), 1.5F);
    EXPECT_EQ(t->alfaCC(), 0.85F);
    EXPECT_EQ(t->fcm(), 32.9F);
    EXPECT_EQ(t->fctm(), 2.56F);
    EXPECT_EQ(t->fctk05(), 1.79F);
    EXPECT_EQ(t->fctk95(), 3.33F);
    EXPECT_EQ(t->Ec(), 31447.16F);
    EXPECT_EQ(t->eps_c2(), 0.002F);
    EXPECT_EQ(t->eps_cu(), 0.0035F);
    EXPECT_EQ(t->fcd(), 14.11F);
    EXPECT_EQ(t->fctd(), 1.19F);
    EXPECT_EQ(t->ClasseAcciaio(), "B450C");
    EXPECT_EQ(t->fyk(), 450.0F);
    EXPECT_EQ(t->gammaS(), 1.15F);
    EXPECT_EQ(t->Es(), 210000.0F);
    EXPECT_EQ(t->fyd(), 391.3F);
    EXPECT_EQ(t->eps_yd(), 391.3F / 210000);
    EXPECT_EQ(t->eps_ud(), 0.01F);
    EXPECT_EQ(g.SezRet(1)->Rck(), 0.0F);

    // Redirecting the current index sends the next material to section 1 only.
    g.setSezioneCorrente(1);
    esempi::materialeC25B450C(g, 45);
    EXPECT_EQ(g.SezRet(1)->Rck(), 45.0F);
    EXPECT_EQ(t->Rck(), 30.0F);
}

TEST(Manager, MaterialWithoutCurrentSectionFailsAndAssignsNothing) {
    clsGenCalvex g;
    // With no sections the current index 0 is out of range.
    EXPECT_EQ(codiceDi([&] { esempi::materialeC25B450C(g, 30); }),
              CodiceErrore::IndiceFuoriIntervallo);
    creaRett(g);
    // 2 is past the only section, so it fails like 0 and -3.
    for (const int16_t indice : {0, 2, -3}) {
        g.setSezioneCorrente(indice);
        EXPECT_EQ(codiceDi([&] { esempi::materialeC25B450C(g, 30); }),
                  CodiceErrore::IndiceFuoriIntervallo);
    }
    EXPECT_EQ(g.SezRet(1)->Rck(), 0.0F);
}

TEST(Manager, GeometryIsStoredUnchecked) {
    clsGenCalvex g;
    // Negative and zero geometry is stored as given, and d follows the usual rule: 0 - (-5) = 5.
    g.CreaSezRett("Trave", "", -300, 0, -5, 0, 0, 0, 0, 0, 0, -2, 0, -1);
    const auto s = g.SezRet(1);
    EXPECT_EQ(s->Base(), -300.0F);
    EXPECT_EQ(s->H_Utile(), 5.0F);
    EXPECT_EQ(s->dFerriMassimo(), -1);
}
