/*
 * Holds a shared collection of sections and the 1-based index of the current one. Each creation
 * fills a new section with the manager's defaults, appends it and makes it current, so
 * CreaMateriale_Sezione writes its material data to the section created last. The constructor sets
 * the library-wide pi that bar and stirrup areas read. The bar-string queries hand the text to the
 * shared readers, and error boxes and beeps go to optional callbacks.
 */
#include "section/clsGenCalvex.h"

#include "rules/StringheFerri.h"
#include "section/Aritmetica.h"
#include "section/PiGreco.h"

namespace calvex {

namespace {

// The manager's defaults for a new section of either kind.
void impostaValoriIniziali(clsSezBase& s, const std::string& TipoSezione,
                           const std::string& DescrSez, float Base, float Altezza, float Coprif_Inf,
                           float Coprif_Sup, float Med_y, float Med_z, float Ned_x, float Taglio_y,
                           float Taglio_z, int16_t NferMin, int16_t DferMin, int16_t DferMax) {
    // Any kind other than exactly "Trave" or "Pilastro" becomes "Trave". Because ePilastro
    // compares exactly, a text such as "pilastro" is stored and treated as a beam.
    s.setTipoSezione(TipoSezione == "Trave" || TipoSezione == "Pilastro" ? TipoSezione : "Trave");
    s.setDescrSezione(DescrSez);
    s.setNFerriMinimo(NferMin);
    s.setdFerriMinimo(DferMin);
    s.setdFerriMassimo(DferMax);
    s.setBase(Base);
    s.setAltezza(Altezza);
    s.setCopriferro_Inf(Coprif_Inf);
    s.setCopriferro_Sup(Coprif_Sup);
    // The effective depth is worked out once, here, from the values given: a height of 500 with a
    // bottom cover of 40 gives 460.
    s.setH_Utile(Altezza - Coprif_Inf);
    s.setNed_x(Ned_x);
    s.setMed_y(Med_y);
    s.setMed_z(Med_z);
    s.setTaglio_y(Taglio_y);
    s.setTaglio_z(Taglio_z);
    s.setDeltaN(1.0F);
    s.setDeltaX(1.0F);
    // The default stirrups are 8 mm bars with two legs at 250 spacing. These are the values that
    // Astaffa and Astaffe_ml use until the caller changes them.
    s.setfStaffe(8.0F);
    s.setnBracciaStaffe(2);
    s.setpassoStaffe(250.0F);
    s.setAlfaStaffe(90.0F);
    s.settetaBielle(45.0F);
    s.setCondizioniAmbientali(0);
    s.setkt(0.6F);
    s.setk1(0.8F);
    s.setk2(0.5F);
    s.setk3(3.4F);
    s.setk4(0.425F);
}

} // namespace

// Stores 4*atan(1) as a float in the shared pi. Until the first manager exists, piGreco returns 0,
// so bar and stirrup areas would come out as 0.
clsGenCalvex::clsGenCalvex() : sezioni_(std::make_shared<CollezioneSezioni>()) {
    detail::impostaPiGreco();
}

clsGenCalvex::~clsGenCalvex() = default;

// An empty collection pointer fails with OggettoNonImpostato instead of being dereferenced.
CollezioneSezioni& clsGenCalvex::collezione() const {
    if (!sezioni_)
        detail::fallisci(CodiceErrore::OggettoNonImpostato);
    return *sezioni_;
}

std::shared_ptr<clsSezBase> clsGenCalvex::sezioneCorrente() const {
    return collezione().Item(sezioneCorrente_);
}

std::shared_ptr<clsSezRett> clsGenCalvex::SezRet(int16_t nSezione) const {
    // dynamic_pointer_cast gives null when the section at this index is of the other kind, and
    // that null becomes TipoNonCorrispondente. An index out of range has already failed inside
    // Item.
    auto s = std::dynamic_pointer_cast<clsSezRett>(collezione().Item(nSezione));
    if (!s)
        detail::fallisci(CodiceErrore::TipoNonCorrispondente);
    return s;
}

std::shared_ptr<clsSezT> clsGenCalvex::SezT(int16_t nSezione) const {
    auto s = std::dynamic_pointer_cast<clsSezT>(collezione().Item(nSezione));
    if (!s)
        detail::fallisci(CodiceErrore::TipoNonCorrispondente);
    return s;
}

void clsGenCalvex::CreaSezRett(const std::string& TipoSezione, const std::string& DescrSez,
                               float Base, float Altezza, float Coprif_Inf, float Coprif_Sup,
                               float Med_y, float Med_z, float Ned_x, float Taglio_y,
                               float Taglio_z, int16_t NferMin, int16_t DferMin, int16_t DferMax) {
    auto s = std::make_shared<clsSezRett>();
    impostaValoriIniziali(*s, TipoSezione, DescrSez, Base, Altezza, Coprif_Inf, Coprif_Sup, Med_y,
                          Med_z, Ned_x, Taglio_y, Taglio_z, NferMin, DferMin, DferMax);
    auto& c = collezione();
    c.Add(std::move(s));
    // After Add, the new section's 1-based index equals Count. I2 fails with Overflow once the
    // collection grows past 32767 sections.
    sezioneCorrente_ = detail::I2(c.Count());
}

void clsGenCalvex::CreaSezT(const std::string& TipoSezione, const std::string& DescrSez, float Base,
                            float BaseInf, float Altezza, float SpessoreAla, float Coprif_Inf,
                            float Coprif_Sup, float Med_y, float Med_z, float Ned_x, float Taglio_y,
                            float Taglio_z, int16_t NferMin, int16_t DferMin, int16_t DferMax) {
    auto s = std::make_shared<clsSezT>();
    impostaValoriIniziali(*s, TipoSezione, DescrSez, Base, Altezza, Coprif_Inf, Coprif_Sup, Med_y,
                          Med_z, Ned_x, Taglio_y, Taglio_z, NferMin, DferMin, DferMax);
    // The two T-only dimensions are set after the shared defaults.
    s->setBaseInf(BaseInf);
    s->setSpessoreT(SpessoreAla);
    auto& c = collezione();
    c.Add(std::move(s));
    sezioneCorrente_ = detail::I2(c.Count());
}

void clsGenCalvex::CreaMateriale_Sezione(const std::string& ClasseCls, float Rck, float fck,
                                         float gammaC, float alfaCC, float fcm, float fctm,
                                         float fctk05, float fctk95, float Ec, float eps_c2,
                                         float eps_cu, float fcd, float fctd,
                                         const std::string& ClasseAcciaio, float fyk, float gammaS,
                                         float Es, float fyd, float eps_yd, float eps_ud) {
    // Item fails when the current index lies outside the collection. The setters act on the shared
    // object that the collection holds.
    const auto s = sezioneCorrente();
    s->setClasseCls(ClasseCls);
    s->setRck(Rck);
    s->setfck(fck);
    s->setgammaC(gammaC);
    s->setalfaCC(alfaCC);
    s->setfcm(fcm);
    s->setfctm(fctm);
    s->setfctk05(fctk05);
    s->setfctk95(fctk95);
    s->setEc(Ec);
    s->seteps_c2(eps_c2);
    s->seteps_cu(eps_cu);
    s->setfcd(fcd);
    s->setfctd(fctd);
    s->setClasseAcciaio(ClasseAcciaio);
    s->setfyk(fyk);
    s->setgammaS(gammaS);
    s->setEs(Es);
    s->setfyd(fyd);
    s->seteps_yd(eps_yd);
    s->seteps_ud(eps_ud);
}

// The diameter comes back as a float; an unreadable string or a string with no bar groups gives 0.
float clsGenCalvex::EstraiFmin(const std::string& strAs) const {
    return detail::FminStringa(strAs);
}

float clsGenCalvex::EstraiFmax(const std::string& strAs) const {
    return detail::FmaxStringa(strAs);
}

// Each bar's area is rounded to a whole mm2 before the sum: "2f16+1f12" gives 2*201 + 113 = 515.
// R4 then converts the sum to a float.
float clsGenCalvex::EstraiAs(const std::string& strAs) const {
    return detail::R4(detail::AsStringa(strAs));
}

bool clsGenCalvex::StringaFerriValida(const std::string& strAs) const {
    return detail::stringaFerriValida(strAs);
}

// With no callback set, the message is dropped without any output.
void clsGenCalvex::mostraErrore(const std::string& testo, const std::string& titolo) const {
    if (notifiche_.messaggioCritico)
        notifiche_.messaggioCritico(testo, titolo);
}

// With no callback set, nothing sounds.
void clsGenCalvex::segnale() const {
    if (notifiche_.segnaleAcustico)
        notifiche_.segnaleAcustico();
}

} // namespace calvex
