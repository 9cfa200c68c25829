#pragma once

// Exact ultimate resistance of a section under axial force and biaxial
// bending: the gross concrete polygon with the parabola-rectangle law (no
// tension), point bars with the elastic-perfectly-plastic law, strain planes
// at any angle bounded by the failure limits. Forces in N, moments in N mm,
// compression positive; moments about the centroid of the gross section, My
// positive when it stretches the bottom, Mz positive when it stretches the
// right-hand side.

#include "uls/PoligonoSezione.h"

#include <vector>

namespace calvex::detail {

// u from the left edge, v depth from the top edge (mm); A in mm2.
struct VerticeSezione {
    double u, v;
};
struct BarraSezione {
    double u, v, A;
};

struct MaterialiDeviata {
    double fcd, eps_c2, eps_cu; // concrete
    double fyd, Es, eps_ud;     // steel
};

struct PuntoMyMz {
    double My, Mz;
};

class SezioneDeviata {
public:
    // Throws ErroreCalcolo when the outline has no area.
    SezioneDeviata(const std::vector<VerticeSezione>& contorno,
                   const std::vector<BarraSezione>& barre, const MaterialiDeviata& materiali);

    // Axial range: every bar and fibre at -eps_ud, and at eps_cu.
    double Nmin() const { return Nmin_; }
    double Nmax() const { return Nmax_; }
    // Largest distance of a corner from the centroid (mm).
    double raggio() const { return raggio_; }

private:
    friend class DirezioneDeviata;

    struct Punto {
        double a, b; // from the centroid: uG - u and vG - v
    };
    double sigmaCls(double eps) const;
    double sigmaAcciaio(double eps) const;

    std::vector<Punto> contorno_;
    struct Barra {
        Punto p;
        double A;
    };
    std::vector<Barra> barre_;
    MaterialiDeviata m_;
    double Nmin_ = 0.0, Nmax_ = 0.0;
    double raggio_ = 0.0;
};

// Resultants of a strain plane: N and the moments in both frames (Mh about the
// neutral axis direction, i.e. along the curvature).
struct Risultanti {
    double N, My, Mz, Mh;
};

// The section with the compression side towards the angle phi (radians):
// phi = 0 compresses the top edge, pi/2 the left edge. The failure planes
// are numbered by t in [0, 2]: t = 0 every fibre at -eps_ud; up to 1 the most
// stretched bar stays at -eps_ud while the most compressed corner goes from
// -eps_ud to eps_cu; from 1 to 2 that corner stays at eps_cu while the bar goes
// up to eps_cu. N never decreases with t.
class DirezioneDeviata {
public:
    DirezioneDeviata(const SezioneDeviata& s, double phi);

    Risultanti piano(double t) const;
    // The failure plane with N = Ned, Ned within the axial range.
    Risultanti pianoConN(double Ned) const;

private:
    const SezioneDeviata& s_;
    double cos_, sin_;
    Poligono poligono_;
    IntegraliPoligono totale_;
    struct BarraHQ {
        double h, q, A;
    };
    std::vector<BarraHQ> barre_;
    double hMax_ = 0.0, D_ = 0.0;
    mutable Poligono compresso_, costante_;
};

// The My-Mz section of the resistance domain at the axial force Ned, through
// the failure planes of every direction.
class CurvaMyMz {
public:
    // The sweep of directions starts at phi0 (radians).
    CurvaMyMz(const SezioneDeviata& s, double Ned, double phi0);

    // Whether the curve winds once around the origin, the moment turning with
    // the direction of the plane: false when Ned is so close to either end of
    // the axial range that the section cannot take it with zero moments
    // (bars not symmetric about the centroid), or has no bending resistance.
    bool racchiudeOrigine() const { return racchiude_; }

    // The resisting moment along the direction beta (radians from +My
    // towards +Mz): exactly parallel to it.
    PuntoMyMz resistenza(double beta) const;

private:
    struct Campione {
        double phi, beta; // beta unwrapped, never decreasing along the sweep
        double My, Mz, Mh;
    };
    Campione campione(double phi) const;

    const SezioneDeviata& s_;
    double Ned_;
    std::vector<Campione> campioni_; // one turn of phi, the last one closes it
    bool racchiude_ = false;
};

} // namespace calvex::detail
