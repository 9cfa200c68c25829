#include "../SezioniEsempio.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace calvex;

namespace {

struct Messaggio {
    std::string testo, titolo;
};

// Beam 300 x 500, cover 40, C25/30 (fctm 2.56), B450C, bars 12 ... 20 mm, at
// least 2. The notification hook records what the library would show.
class Armatura : public ::testing::Test {
protected:
    void SetUp() override {
        g.setNotifiche({[this](const std::string& t, const std::string& ti) {
                            messaggi.push_back({t, ti});
                        },
                        [this] { ++beep; }});
        g.CreaSezRett("Trave", "Trave 1", 300, 500, 40, 40, 80, 0, 0, 0, 0, 2, 12, 20);
        esempi::materialeC25B450C(g);
        s = g.SezRet(g.SezioneCorrente());
    }
    clsGenCalvex g;
    std::shared_ptr<clsSezRett> s;
    std::vector<Messaggio> messaggi;
    int beep = 0;
    bool procedi = false;
    std::string msg;
};

} // namespace

TEST_F(Armatura, MinimumBarsThenTheNextSetsOfTheTable) {
    g.ImpostaFerriNorm(1, procedi, msg);
    ASSERT_TRUE(procedi);
    EXPECT_EQ(s->stringaAs_inf(), "2f12");
    EXPECT_EQ(s->As_inf(), 226.0F);
    const std::pair<const char*, float> passi[] = {
        {"2f14", 308}, {"3f12", 339}, {"2f16", 402}, {"4f12", 452}, {"3f14", 462}};
    for (const auto& [barre, area] : passi) {
        g.aumentaFerri(1, procedi, msg);
        ASSERT_TRUE(procedi);
        EXPECT_EQ(s->stringaAs_inf(), barre);
        EXPECT_EQ(s->As_inf(), area);
    }
    EXPECT_TRUE(messaggi.empty());
    EXPECT_EQ(s->stringaAs_sup(), "") << "only the named layer changes";
}

TEST_F(Armatura, EveryLayerByItsPosition) {
    const std::pair<int16_t, std::function<std::string()>> strati[] = {
        {1, [&] { return s->stringaAs_inf(); }},
        {2, [&] { return s->stringaAs_sup(); }},
        {3, [&] { return s->stringaAs_infY(); }},
        {4, [&] { return s->stringaAs_supY(); }}};
    for (const auto& [pos, barre] : strati) {
        g.ImpostaFerriNorm(pos, procedi, msg);
        EXPECT_TRUE(procedi);
        EXPECT_EQ(barre(), "2f12") << pos;
        g.aumentaFerri(pos, procedi, msg);
        EXPECT_EQ(barre(), "2f14") << pos;
    }
    // Any other position changes nothing.
    s->setAs_inf(0);
    g.ImpostaFerriNorm(7, procedi, msg);
    g.aumentaFerri(0, procedi, msg);
    EXPECT_EQ(s->As_inf(), 0.0F);
}

TEST_F(Armatura, NoQualifyingRowFails) {
    s->setdFerriMinimo(22);
    s->setdFerriMassimo(20);
    s->setAs_inf(100);
    procedi = true;
    g.ImpostaFerriNorm(1, procedi, msg);
    EXPECT_FALSE(procedi);
    EXPECT_EQ(msg, "Impossibile Procedere.\n\nTrave 1\nBase:    B = 0,30 m.\nAltezza: H = 0,50 m.\n"
                   "Per verificare la sezione Occorrono più di 100ø30");
    ASSERT_EQ(messaggi.size(), 1U);
    EXPECT_EQ(messaggi[0].testo, msg);
    EXPECT_EQ(messaggi[0].titolo, "Armatura Minima Trave 1");
    EXPECT_EQ(s->As_inf(), 100.0F) << "the layer keeps its bars";
}

TEST_F(Armatura, MinimumThatDoesNotFitInOneRow) {
    // 1000 x 500 beam, 30 mm bars only: AsMin = 0.26*2.56*1000*460/450 = 680,4;
    // a row of 30 mm holds (1000 - 80) / 60 - 1 = 14 bars, so 1f30 (707) fits.
    // With a 200 wide beam and 20 mm bars at least 4: (200-80)/40 - 1 = 2.
    s->setBase(200);
    s->setdFerriMinimo(20);
    s->setNFerriMinimo(4);
    g.ImpostaFerriNorm(1, procedi, msg);
    EXPECT_FALSE(procedi);
    // The first row taken, 4f20, already holds more than 2 bars.
    EXPECT_EQ(msg, "Impossibile Procedere.\n\nTrave 1\nBase:    B = 0,20 m.\nAltezza: H = 0,50 m.\n"
                   "Per verificare la sezione Occorrono più di 4f20");
}

TEST_F(Armatura, RowsThatDoNotFitButAreBelowTheMinimum) {
    // A row is tested even while its area is below AsMin: with only 1 bar per
    // row allowed, 2f12 is rejected although 226 < 1000.
    s->setAs_inf(0);
    s->setBase(112); // (112 - 80) / 24 - 1 = 0 bars of 12 in a row
    s->setfctm(5.0F);
    g.ImpostaFerriNorm(1, procedi, msg);
    EXPECT_FALSE(procedi);
    EXPECT_NE(msg.find("Occorrono più di 2f12"), std::string::npos) << msg;
}

TEST_F(Armatura, MinimumZeroEmptiesTheLayer) {
    s->setAs_inf(500);
    s->setstringaAs_inf("3f16");
    s->setfctm(0);
    s->setH_Utile(0);
    g.ImpostaFerriNorm(1, procedi, msg);
    EXPECT_TRUE(procedi);
    EXPECT_EQ(s->As_inf(), 0.0F);
    EXPECT_EQ(s->stringaAs_inf(), "");
}

TEST_F(Armatura, GrowingBeyondTheLargestDiameterFails) {
    // 12 ... 14 mm on a 200 wide beam: a row holds (200 - 80) / 28 - 1 = 3 bars
    // of 14. aumentaFerri walks up to the first row of 14 mm with more bars.
    s->setBase(200);
    s->setdFerriMassimo(14);
    s->setAs_inf(462); // 3f14
    s->setstringaAs_inf("3f14");
    g.aumentaFerri(1, procedi, msg);
    // 5f12 (565) has more bars than a row but 12 < 14: accepted.
    EXPECT_TRUE(procedi);
    EXPECT_EQ(s->stringaAs_inf(), "5f12");
    g.aumentaFerri(1, procedi, msg);
    EXPECT_FALSE(procedi);
    EXPECT_EQ(msg, "Impossibile Procedere.\n\nTrave:  Trave 1\nBase:     B = 0,20 m.\n"
                   "Altezza: H = 0,50 m.\nPer verificare la sezione Occorrono più di 4f14\n\n"
                   "Per (f=fmax=14mm.), il N° massimo di Ferri su una Fila è pari a 3\n");
    EXPECT_EQ(s->stringaAs_inf(), "5f12");
    ASSERT_EQ(messaggi.size(), 1U);
    EXPECT_EQ(messaggi[0].titolo, "Armatura Minima Trave 1");
}

TEST_F(Armatura, TheBottomLayerOfATGrowsWithinItsWeb) {
    // A flange 800 wide on a web 300 wide, 14 mm bars only: a row of the web
    // holds (300 - 80) / 28 - 1 = 6 bars, a row of the flange 25.
    g.CreaSezT("Trave", "T 1", 800, 300, 600, 150, 40, 40, 900, 0, 0, 0, 0, 2, 14, 14);
    esempi::materialeC25B450C(g);
    auto t = g.SezT(g.SezioneCorrente());
    t->setAs_inf(924); // 6f14
    t->setstringaAs_inf("6f14");
    g.aumentaFerri(1, procedi, msg);
    EXPECT_FALSE(procedi);
    EXPECT_NE(msg.find("Occorrono più di 7f14"), std::string::npos) << msg;
    EXPECT_NE(msg.find("il N° massimo di Ferri su una Fila è pari a 6"), std::string::npos) << msg;
    EXPECT_EQ(t->stringaAs_inf(), "6f14");
    // The top layer lies in the flange: counted on its width.
    t->setAs_sup(924);
    t->setstringaAs_sup("6f14");
    g.aumentaFerri(2, procedi, msg);
    EXPECT_TRUE(procedi);
    EXPECT_EQ(t->stringaAs_sup(), "7f14");
}

TEST_F(Armatura, NaNWidthFitsNoRowOfTheLargestDiameter) {
    // From 5f12 with 12 ... 14 mm the next row is 4f14: it fits a 1000 wide
    // beam; with a NaN base or cover the row test must fail, not pass.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float base, copriferro;
        bool accettato;
    } casi[] = {{1000, 40, true}, {nan, 40, false}, {1000, nan, false}};
    for (const auto& c : casi) {
        s->setBase(c.base);
        s->setCopriferro_Inf(c.copriferro);
        s->setdFerriMassimo(14);
        s->setAs_inf(565);
        s->setstringaAs_inf("5f12");
        g.aumentaFerri(1, procedi, msg);
        EXPECT_EQ(procedi, c.accettato) << c.base << " " << c.copriferro;
        EXPECT_EQ(s->stringaAs_inf(), c.accettato ? "4f14" : "5f12");
    }
}

TEST_F(Armatura, HugeRequiredAreaEndsAtTheTableEnd) {
    // A very wide section: every row fits, none is larger than the current area.
    s->setBase(60000);
    s->setdFerriMassimo(30);
    s->setAs_inf(1e6F);
    g.aumentaFerri(1, procedi, msg);
    EXPECT_FALSE(procedi);
    EXPECT_NE(msg.find("L'Armatura Minima da normativa: As,min= "), std::string::npos) << msg;
    EXPECT_NE(msg.find("Con (100f30) si avrebbe As= 706,86cm² < As,min"), std::string::npos);
    s->setfctm(1e6F);
    g.ImpostaFerriNorm(1, procedi, msg);
    EXPECT_FALSE(procedi);
    // The last row taken (100f30) still fits in a row: the As,min text, with
    // the table's last row written with ø.
    EXPECT_NE(msg.find("Con (100ø30) si avrebbe As= 706,86cm² < As,min"), std::string::npos) << msg;
}

TEST_F(Armatura, StirrupsOfABeam) {
    // AstaffeMin = 450; 8 mm, 2 legs at 250 give 402: down to 223 (450,8).
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 223.0F);
    EXPECT_EQ(s->fStaffe(), 8.0F);
    EXPECT_NEAR(s->Astaffe_ml(), 450.8, 0.05);
    EXPECT_EQ(beep, 0);
}

TEST_F(Armatura, StirrupsDiameterRisesAfterTheSpacing) {
    // 2000 wide: 3000 mm2/m. At pMin = 10 mm, 8 mm gives 10053: the spacing
    // alone suffices. With 6 mm stirrups on 6000 wide (9000 mm2/m):
    // 6 mm at 10 = 5655, so the diameter rises to 8 (10053).
    s->setBase(6000);
    s->setfStaffe(6);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 10.0F);
    EXPECT_EQ(s->fStaffe(), 8.0F);
    EXPECT_EQ(beep, 0);
}

TEST_F(Armatura, StirrupsGiveUpWithABeep) {
    s->setBase(1e6F);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->fStaffe(), 30.0F);
    EXPECT_EQ(s->passoStaffe(), 10.0F) << "pMin is read once, with the 8 mm diameter";
    EXPECT_EQ(beep, 1);
}

TEST_F(Armatura, StirrupsOfAColumn) {
    s->setTipoSezione("Pilastro");
    s->setstringaAs_inf("4f16");
    s->setpassoStaffe(400);
    s->setfStaffe(5);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 192.0F);
    EXPECT_EQ(s->fStaffe(), 6.0F);
    s->setfStaffe(8);
    s->setpassoStaffe(150);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 150.0F) << "within the limits, no minimum area";
    EXPECT_EQ(s->fStaffe(), 8.0F);
    // Below pMin (Fmax/4 = 4, not above fStaffe 8: pMin = 8).
    s->setpassoStaffe(5);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 8.0F);
}

TEST_F(Armatura, WorksOnTheCurrentSectionOfEitherKind) {
    g.CreaSezT("Trave", "T 2", 1000, 300, 500, 150, 40, 40, 80, 0, 0, 0, 0, 2, 12, 20);
    esempi::materialeC25B450C(g);
    const auto t = g.SezT(2);
    g.ImpostaFerriNorm(1, procedi, msg);
    EXPECT_TRUE(procedi);
    EXPECT_EQ(t->stringaAs_inf(), "2f12");
    EXPECT_EQ(s->stringaAs_inf(), "") << "the rectangle is not current";
    g.setSezioneCorrente(5);
    EXPECT_THROW(g.ImpostaFerriNorm(1, procedi, msg), ErroreCalcolo);
    EXPECT_THROW(g.ImpostaStaffeNorm(), ErroreCalcolo);
}

TEST_F(Armatura, NoHookShowsNothing) {
    clsGenCalvex senza;
    senza.CreaSezRett("Trave", "X", 300, 500, 40, 40, 80, 0, 0, 0, 0, 2, 22, 20);
    esempi::materialeC25B450C(senza);
    senza.ImpostaFerriNorm(1, procedi, msg);
    EXPECT_FALSE(procedi);
    senza.SezRet(1)->setBase(1e6F);
    EXPECT_NO_THROW(senza.ImpostaStaffeNorm());
}

// The design sequence of the program's design run, on the library alone: a
// beam with only My gets its minimum bars, grows them until MrdY >= Med_y,
// then its code stirrups.
TEST_F(Armatura, DesignSequenceReachesAPassingSection) {
    s->setMed_y(150);
    g.ImpostaFerriNorm(1, procedi, msg);
    ASSERT_TRUE(procedi);
    s->setAs_sup(s->As_inf());
    s->setstringaAs_sup(s->stringaAs_inf());
    s->CalcolaNMDominioSezRett("Y", procedi, msg);
    ASSERT_TRUE(procedi);
    int giri = 0;
    while (s->MrdY() < s->Med_y() && giri++ < 100) {
        g.aumentaFerri(1, procedi, msg);
        ASSERT_TRUE(procedi) << msg;
        s->CalcolaNMDominioSezRett("Y", procedi, msg);
        ASSERT_TRUE(procedi) << msg;
    }
    g.ImpostaStaffeNorm();
    // 4f16 (804) gives about 130 kNm; the next sets up the table reach 150.
    EXPECT_EQ(s->stringaAs_inf(), "6f14");
    EXPECT_EQ(s->As_inf(), 924.0F);
    EXPECT_GE(s->MrdY(), 150.0F);
    EXPECT_EQ(s->passoStaffe(), 223.0F);
    EXPECT_GE(s->Astaffe_ml(), s->AstaffeMin());
    EXPECT_GE(s->As_inf(), s->AsMin());
    EXPECT_LE(s->As_inf(), s->AsMax());
    EXPECT_GE(s->passoStaffe(), s->passoStaffeMinNorm());
    EXPECT_LE(s->passoStaffe(), s->passoStaffeMaxNorm());
}
