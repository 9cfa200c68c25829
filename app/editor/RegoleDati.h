#pragma once

// The input check of a section, as a table of rules over the texts of the
// editor's controls: the same rules judge the boxes of a window and the
// sections read from a file or a table of actions.

#include "editor/CampiSezione.h"

#include <QString>

#include <optional>

namespace calvex {
class clsGenCalvex;
}

namespace calvex::app {

// The texts the check reads: a control's text (a blank one reads as "0").
class TestiDati {
public:
    virtual ~TestiDati();
    virtual QString Testo(const Controllo& controllo) const = 0;
};

// The first fault found: the box to focus, the page to show (-1: the page is
// not changed) and the message. The stirrup faults show a box of their own,
// titled "Controllo Dati", with a beep.
struct GuastoDati {
    Controllo casella;
    int pagina = -1;
    QString messaggio;
    bool riquadroProprio = false;
};

// Runs every rule in order and gives the first fault, or none. The manager
// reads the bar strings.
std::optional<GuastoDati> ControllaDati(const TestiDati& testi, bool sezioneT,
                                        const clsGenCalvex& gestore);

// The texts of a section as the editor would show them (a blank box as
// "0"), with the window's limit crack width.
class TestiSezione : public TestiDati {
public:
    TestiSezione(const clsSezBase& s, QString Wlim) : s_(s), Wlim_(std::move(Wlim)) {}
    QString Testo(const Controllo& controllo) const override;

private:
    const clsSezBase& s_;
    QString Wlim_;
};

// Captions that the messages quote, exactly as the labels show them: the
// concrete rows (index 1 to 13), the steel rows (1 to 6) and the crack-width
// rows (1 to 6, and 8 for the environment).
QString DidascaliaCls(int i);
QString DidascaliaAcciaio(int j);
QString DidascaliaFessure(int k);

} // namespace calvex::app
