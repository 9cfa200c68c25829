#pragma once

#include "section/CollezioneSezioni.h"
#include "section/Esportazione.h"
#include "section/clsSezRett.h"
#include "section/clsSezT.h"

#include <functional>
#include <memory>
#include <string>

namespace calvex {

// What the library would show or sound; the program installs it. With no
// hook installed nothing happens.
struct NotificheLibreria {
    // A modal message with the critical icon: text and title.
    std::function<void(const std::string& testo, const std::string& titolo)> messaggioCritico;
    // The system beep.
    std::function<void()> segnaleAcustico;
};

// The section manager: owns the sections and the reinforcement services.
class CALVEX_API clsGenCalvex {
public:
    clsGenCalvex();
    ~clsGenCalvex();
    clsGenCalvex(const clsGenCalvex&) = delete;
    clsGenCalvex& operator=(const clsGenCalvex&) = delete;

    std::shared_ptr<CollezioneSezioni> Sezioni() const { return sezioni_; }
    void setSezioni(std::shared_ptr<CollezioneSezioni> v) { sezioni_ = std::move(v); }

    std::shared_ptr<clsSezRett> SezRet(int16_t nSezione) const;
    std::shared_ptr<clsSezT> SezT(int16_t nSezione) const;

    void CreaSezRett(const std::string& TipoSezione, const std::string& DescrSez, float Base,
                     float Altezza, float Coprif_Inf, float Coprif_Sup, float Med_y, float Med_z,
                     float Ned_x, float Taglio_y, float Taglio_z, int16_t NferMin, int16_t DferMin,
                     int16_t DferMax);
    void CreaSezT(const std::string& TipoSezione, const std::string& DescrSez, float Base,
                  float BaseInf, float Altezza, float SpessoreAla, float Coprif_Inf,
                  float Coprif_Sup, float Med_y, float Med_z, float Ned_x, float Taglio_y,
                  float Taglio_z, int16_t NferMin, int16_t DferMin, int16_t DferMax);
    void CreaMateriale_Sezione(const std::string& ClasseCls, float Rck, float fck, float gammaC,
                               float alfaCC, float fcm, float fctm, float fctk05, float fctk95,
                               float Ec, float eps_c2, float eps_cu, float fcd, float fctd,
                               const std::string& ClasseAcciaio, float fyk, float gammaS, float Es,
                               float fyd, float eps_yd, float eps_ud);

    // Automatic reinforcement of the current section.
    void ImpostaFerriNorm(int16_t PosFer, bool& Procedi, std::string& msg);
    void aumentaFerri(int16_t PosFer, bool& Procedi, std::string& msg);
    void ImpostaStaffeNorm();

    int16_t SezioneCorrente() const { return sezioneCorrente_; }
    void setSezioneCorrente(int16_t v) { sezioneCorrente_ = v; }

    // Bar strings: smallest and largest diameter named, total area (mm2).
    float EstraiFmin(const std::string& strAs) const;
    float EstraiFmax(const std::string& strAs) const;
    float EstraiAs(const std::string& strAs) const;
    // False when a group of the string is unreadable (the three readers then
    // give 0): a count or diameter that is not a positive whole number.
    bool StringaFerriValida(const std::string& strAs) const;

    // Smallest bar set of the bar table reaching AreaFerri within Butile.
    std::string EstraiFerriMin(float AreaFerri, float Butile, int16_t minNfer, int16_t minDfer,
                               int16_t maxDFer, bool& Procedi, std::string& msg);

    // Hook for the message boxes and the beep of the reinforcement services.
    void setNotifiche(NotificheLibreria notifiche) { notifiche_ = std::move(notifiche); }

private:
    CollezioneSezioni& collezione() const;
    std::shared_ptr<clsSezBase> sezioneCorrente() const;
    void mostraErrore(const std::string& testo, const std::string& titolo) const;
    void segnale() const;

    std::shared_ptr<CollezioneSezioni> sezioni_;
    int16_t sezioneCorrente_ = 0;
    NotificheLibreria notifiche_;
};

} // namespace calvex
