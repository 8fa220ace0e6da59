// The section drawn to scale: frame, outline and dimensions, compressed zone, shear-stress diagram.
#include "graphics/disegno.h"

#include "core/taglio/taglio.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace velmor {

namespace {

constexpr int AltezzaQuota = 16;  // font height of the dimension texts, px
constexpr double CentroArea = 187;

// Nearest integer, halves to even (the default rounding, which the program never changes); kept in
// double so that no value overflows before clamping.
double Arrotonda(double v) { return std::nearbyint(v); }

// A pixel coordinate: clamped to the drawable range, so the conversion to int is always defined.
int Px(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -double(LimitePixel), double(LimitePixel)));
}

bool Misure(std::initializer_list<double> valori) {
    return std::all_of(valori.begin(), valori.end(), [](double v) { return std::isfinite(v) && v >= 0; });
}

// The larger side of the bounding box, when the section can be drawn: sizes finite and not
// negative, and a box that is not a point.
std::optional<double> Lato(const TStatoCalcolo& st, FormaSezione forma) {
    double lato = 0;
    switch (forma) {
        case FormaSezione::Rettangolare:
            if (!Misure({st.bo, st.h})) return std::nullopt;
            lato = st.bo >= st.h ? st.bo : st.h;
            break;
        case FormaSezione::T:
        case FormaSezione::TRovescia:
            if (!Misure({st.bo, st.h, st.b, st.s})) return std::nullopt;
            lato = st.h + st.s > st.b ? st.h + st.s : st.b;
            break;
        case FormaSezione::Circolare:
            if (!Misure({st.Diam})) return std::nullopt;
            lato = st.Diam;
            break;
    }
    if (!(lato > 0) || !std::isfinite(lato)) return std::nullopt;
    return lato;
}

double Profondita(const TStatoCalcolo& st, FormaSezione forma) {
    switch (forma) {
        case FormaSezione::Rettangolare: return st.h;
        case FormaSezione::T:
        case FormaSezione::TRovescia: return st.h + st.s;
        case FormaSezione::Circolare: return st.Diam;
    }
    return 0;
}

// Scale and origin: the larger side about 250 px, the box centred on pixel (187, 187). A section
// that cannot be drawn leaves a zero scale at the centre and false.
bool ImpostaCornice(TStatoCalcolo& st, FormaSezione forma, double larghezza, double profondita) {
    const std::optional<double> lato = Lato(st, forma);
    if (!lato) {
        st.ScalaDisegno = 0;
        st.OrigineXDisegno = st.OrigineYDisegno = static_cast<int>(CentroArea);
        return false;
    }
    const double S = std::clamp(Arrotonda(250 / *lato), 0.0, double(ScalaMassima));
    st.ScalaDisegno = static_cast<int>(S);
    st.OrigineXDisegno = Px(CentroArea - Arrotonda(S * larghezza / 2));
    st.OrigineYDisegno = Px(CentroArea - Arrotonda(S * profondita / 2));
    return true;
}

// The frame as the state holds it, in double for the arithmetic.
struct Cornice {
    double S, X0, Y0;
    explicit Cornice(const TStatoCalcolo& st) : S(st.ScalaDisegno), X0(st.OrigineXDisegno), Y0(st.OrigineYDisegno) {}
    int P(double x) const { return Px(X0 + Arrotonda(S * x)); }
    int Q(double y) const { return Px(Y0 + Arrotonda(S * y)); }
    Punto PQ(double x, double y) const { return {P(x), Q(y)}; }
};

void Linea(Canvas& c, int x1, int y1, int x2, int y2) {
    c.SpostaA(x1, y1);
    c.LineaA(x2, y2);
}

// Through the points and back to the first.
void Spezzata(Canvas& c, const std::vector<Punto>& punti) {
    c.SpostaA(punti.front().x, punti.front().y);
    for (std::size_t i = 1; i < punti.size(); ++i) c.LineaA(punti[i].x, punti[i].y);
    c.LineaA(punti.front().x, punti.front().y);
}

// Dimension line with a 10-px tick and an oblique stroke rising to the right at each end.
void QuotaOrizzontale(Canvas& c, double yd, double xa, double xb) {
    Linea(c, Px(xa), Px(yd), Px(xb), Px(yd));
    for (double xe : {xa, xb}) {
        Linea(c, Px(xe), Px(yd - 5), Px(xe), Px(yd + 5));
        Linea(c, Px(xe - 4), Px(yd + 5), Px(xe + 4), Px(yd - 5));
    }
}

void QuotaVerticale(Canvas& c, double xd, double ya, double yb, std::initializer_list<double> segni) {
    Linea(c, Px(xd), Px(ya), Px(xd), Px(yb));
    for (double ye : segni) {
        Linea(c, Px(xd - 5), Px(ye), Px(xd + 5), Px(ye));
        Linea(c, Px(xd - 5), Px(ye + 4), Px(xd + 5), Px(ye - 4));
    }
}

// The outline: thick black pen, no fill, so what was painted inside stays visible.
void PennaContorno(Canvas& c) {
    c.ColorePenna(colori::Nero);
    c.SpessorePenna(2);
    c.ImpostaStilePennello(StilePennello::Vuoto);
}

void Ripristina(Canvas& c) {
    c.ColorePenna(colori::Nero);
    c.ImpostaStilePennello(StilePennello::Vuoto);
}

void PennaAcqua(Canvas& c, StilePennello stile) {
    c.ColorePenna(colori::Acqua);
    c.ColorePennello(colori::Acqua);
    c.ImpostaStilePennello(stile);
}

// Vertices of the T with the flange on top, and of the inverted T, in cm.
struct Vertice {
    double x, y;
};

std::vector<Vertice> VerticiT(const TStatoCalcolo& st) {
    const double b = st.b, bo = st.bo, h = st.h, s = st.s;
    return {{0, 0}, {b, 0}, {b, s}, {(b + bo) / 2, s}, {(b + bo) / 2, h + s}, {(b - bo) / 2, h + s},
            {(b - bo) / 2, s}, {0, s}};
}

std::vector<Vertice> VerticiTRovescia(const TStatoCalcolo& st) {
    const double b = st.b, bo = st.bo, h = st.h, s = st.s;
    return {{(b - bo) / 2, 0}, {(b + bo) / 2, 0}, {(b + bo) / 2, h}, {b, h}, {b, h + s}, {0, h + s}, {0, h},
            {(b - bo) / 2, h}};
}

std::vector<Punto> Pixel(const Cornice& f, const std::vector<Vertice>& vertici) {
    std::vector<Punto> punti;
    for (const Vertice& v : vertici) punti.push_back(f.PQ(v.x, v.y));
    return punti;
}

// A filled rectangle of the zone: x range × y range in cm.
struct Fascia {
    double x1, x2, y1, y2;
};

std::vector<Fascia> FasceCompresse(const TStatoCalcolo& st, FormaSezione forma, double zb) {
    const double bo = st.bo, h = st.h, b = st.b, s = st.s;
    const double a1 = (b - bo) / 2, a2 = (b + bo) / 2;  // the web
    const bool positivo = !(st.M < 0);
    switch (forma) {
        case FormaSezione::Rettangolare:
            if (positivo) return {{0, bo, 0, zb}};
            return {{0, bo, h - zb, h}};
        case FormaSezione::T:
            if (positivo) {
                if (zb <= s) return {{0, b, 0, zb}};
                return {{0, b, 0, s}, {a1, a2, s, zb}};
            }
            if (zb <= h) return {{a1, a2, h + s - zb, h + s}};
            return {{a1, a2, s, h + s}, {0, b, h + s - zb, s}};
        case FormaSezione::TRovescia:
            if (positivo) {
                if (zb <= h) return {{a1, a2, 0, zb}};
                return {{a1, a2, 0, h}, {0, b, h, zb}};
            }
            if (zb <= s) return {{0, b, h + s - zb, h + s}};
            return {{0, b, h, h + s}, {a1, a2, h + s - zb, h}};
        case FormaSezione::Circolare: break;
    }
    return {};
}

void Quota(Canvas& c, int x, int y, double valore, const Separatori& sep) {
    c.Testo(x, y, FormaGenerale(valore, sep), AltezzaQuota);
}

}  // namespace

DisegnaSezione::DisegnaSezione(TStatoCalcolo& stato, Canvas& areaDisegno, const Separatori& separatori)
    : st(stato), area(areaDisegno), sep(separatori) {}

Canvas* DisegnaSezione::Seleziona() {
    if (st.SchedaCorrente == std::string_view("SchedaTA")) st.CanvasDisegno = &area;
    return st.CanvasDisegno;
}

void DisegnaSezione::DisegnaSezioneRettangolare() {
    Canvas* c = Seleziona();
    const double bo = st.bo, h = st.h;
    if (!ImpostaCornice(st, FormaSezione::Rettangolare, bo, h) || !c || !c->Mostrato()) return;
    const Cornice f(st);
    const double S = f.S, X0 = f.X0, Y0 = f.Y0;
    const double W = Arrotonda(S * bo), D = Arrotonda(S * h);

    PennaContorno(*c);
    c->Rettangolo(Px(X0), Px(Y0), Px(X0 + W), Px(Y0 + D));
    c->SpessorePenna(1);

    QuotaOrizzontale(*c, Y0 + D + 25, X0, X0 + W);
    Quota(*c, Px(X0 + Arrotonda(S * bo / 2) - 5), Px(Y0 + Arrotonda(S * h + 9)), bo, sep);
    QuotaVerticale(*c, X0 + W + 25, Y0, Y0 + D, {Y0, Y0 + D});
    Quota(*c, Px(X0 + W + 30), Px(Y0 + Arrotonda(S * h / 2) - 5), h, sep);
}

void DisegnaSezione::DisegnaSezioneT() {
    Canvas* c = Seleziona();
    const double bo = st.bo, h = st.h, b = st.b, s = st.s;
    if (!ImpostaCornice(st, FormaSezione::T, b, h + s) || !c || !c->Mostrato()) return;
    const Cornice f(st);
    const double S = f.S, X0 = f.X0, Y0 = f.Y0;
    const double W = Arrotonda(S * b), D = Arrotonda(S * (h + s));

    PennaContorno(*c);
    Spezzata(*c, Pixel(f, VerticiT(st)));
    c->SpessorePenna(1);

    // Flange width above, web width below, flange and web depths to the right.
    QuotaOrizzontale(*c, Y0 - 25, X0, X0 + W);
    Quota(*c, Px(X0 + Arrotonda(S * b / 2) - 5), Px(Y0 - 42), b, sep);
    QuotaOrizzontale(*c, Y0 + Arrotonda(S * (h + s) + 25), X0 + Arrotonda(S * (b - bo) / 2),
                     X0 + Arrotonda(S * (b + bo) / 2));
    Quota(*c, Px(X0 + Arrotonda(S * b / 2) - 5), Px(Y0 + Arrotonda(S * (h + s) + 9)), bo, sep);
    const double xd = X0 + W + 25;
    QuotaVerticale(*c, xd, Y0, Y0 + D, {Y0, Y0 + Arrotonda(S * s), Y0 + D});
    Quota(*c, Px(xd + 5), Px(Y0 + Arrotonda(S * s / 2) - 5), s, sep);
    Quota(*c, Px(xd + 5), Px(Y0 + Arrotonda(S * (h / 2 + s)) - 5), h, sep);
}

void DisegnaSezione::DisegnaSezioneTRovescia() {
    Canvas* c = Seleziona();
    const double bo = st.bo, h = st.h, b = st.b, s = st.s;
    if (!ImpostaCornice(st, FormaSezione::TRovescia, b, h + s) || !c || !c->Mostrato()) return;
    const Cornice f(st);
    const double S = f.S, X0 = f.X0, Y0 = f.Y0;
    const double W = Arrotonda(S * b), D = Arrotonda(S * (h + s));

    PennaContorno(*c);
    Spezzata(*c, Pixel(f, VerticiTRovescia(st)));
    c->SpessorePenna(1);

    // Web width above, flange width below, web and flange depths to the right.
    QuotaOrizzontale(*c, Y0 - 25, X0 + Arrotonda(S * (b - bo) / 2), X0 + Arrotonda(S * (b + bo) / 2));
    Quota(*c, Px(X0 + Arrotonda(S * b / 2) - 5), Px(Y0 - 42), bo, sep);
    QuotaOrizzontale(*c, Y0 + Arrotonda(S * (h + s) + 25), X0, X0 + W);
    Quota(*c, Px(X0 + Arrotonda(S * b / 2) - 5), Px(Y0 + Arrotonda(S * (h + s) + 9)), b, sep);
    const double xd = X0 + W + 25;
    QuotaVerticale(*c, xd, Y0, Y0 + D, {Y0, Y0 + Arrotonda(S * h), Y0 + D});
    Quota(*c, Px(xd + 5), Px(Y0 + Arrotonda(S * h / 2) - 5), h, sep);
    Quota(*c, Px(xd + 5), Px(Y0 + Arrotonda(S * (s / 2 + h)) - 5), s, sep);
}

void DisegnaSezione::DisegnaSezioneCircolare() {
    Canvas* c = Seleziona();
    const double Diam = st.Diam;
    if (!ImpostaCornice(st, FormaSezione::Circolare, Diam, Diam) || !c || !c->Mostrato()) return;
    const Cornice f(st);
    const double S = f.S, X0 = f.X0, Y0 = f.Y0;
    const double D = Arrotonda(S * Diam);

    PennaContorno(*c);
    c->Ellisse(Px(X0), Px(Y0), Px(X0 + D), Px(Y0 + D));
    c->SpessorePenna(1);

    QuotaOrizzontale(*c, Y0 + D + 25, X0, X0 + D);
    Quota(*c, Px(X0 + Arrotonda(S * Diam / 2) - 5), Px(Y0 + Arrotonda(S * Diam + 9)), Diam, sep);
}

void DisegnaSezione::DisegnaZonaReagente() {
    Canvas* c = Seleziona();
    const std::optional<FormaSezione> forma = st.TipoSezione.Opzione();
    if (forma == FormaSezione::Circolare) st.Raggio = st.Diam / 2;
    if (!c || !forma || !c->Mostrato()) return;
    // A section that cannot be drawn, or a frame collapsed to a point, shows no zone.
    if (!Lato(st, *forma) || st.ScalaDisegno <= 0) return;
    const Cornice f(st);
    const double H = Profondita(st, *forma);
    // The depth of the zone, kept within the section.
    const double zb = std::isnan(st.ynDisegno) ? 0.0 : std::clamp(st.ynDisegno, 0.0, H);

    if (st.DisegnaZonaTesa == 1) {
        PennaAcqua(*c, StilePennello::CroceDiagonale);
        switch (*forma) {
            case FormaSezione::Rettangolare: c->Rettangolo(f.P(0), f.Q(0), f.P(st.bo), f.Q(st.h)); break;
            case FormaSezione::T: c->Poligono(Pixel(f, VerticiT(st))); break;
            case FormaSezione::TRovescia: c->Poligono(Pixel(f, VerticiTRovescia(st))); break;
            case FormaSezione::Circolare: c->Ellisse(f.P(0), f.Q(0), f.P(st.Diam), f.Q(st.Diam)); break;
        }
        Ripristina(*c);
    }

    PennaAcqua(*c, StilePennello::Pieno);
    if (*forma != FormaSezione::Circolare) {
        for (const Fascia& r : FasceCompresse(st, *forma, zb))
            c->Rettangolo(f.P(r.x1), f.Q(r.y1), f.P(r.x2), f.Q(r.y2));
    } else {
        // The circular segment as horizontal chords, one every 0.001 rad of the half-angle
        // (at most π / 0.001 chords).
        const double R = st.Diam / 2;
        const double r = f.S * R;
        const double cx = f.X0 + Arrotonda(r);
        const double yb = f.Y0 + 2 * Arrotonda(r);
        const double thetaMax = std::acos(std::clamp(1 - zb / R, -1.0, 1.0));
        const bool positivo = !(st.M < 0);
        for (double theta = 0; theta <= thetaMax; theta += 0.001) {
            const double p = Arrotonda(r * std::sin(theta));
            const double q = Arrotonda(r * (1 - std::cos(theta)));
            if (positivo)
                Linea(*c, Px(cx + p), Px(f.Y0 + q), Px(cx - p), Px(f.Y0 + q));
            else
                Linea(*c, Px(cx - p), Px(yb - q), Px(cx + p), Px(yb - q));
        }
    }
    Ripristina(*c);
}

void DisegnaSezione::DisegnaDiagrammaTau() {
    Canvas* c = Seleziona();
    if (st.DisegnaTaglio != 1 || !c || !c->Mostrato()) return;
    const std::optional<FormaSezione> forma = st.TipoSezione.Opzione();
    if (!forma || !Lato(st, *forma) || st.ScalaDisegno <= 0) return;
    // Without a maximum stress or an inertia there is no scale for the stresses: no diagram.
    if (st.TauMax == 0 || !std::isfinite(st.TauMax) || st.JGi == 0 || !std::isfinite(st.JGi)) return;

    double W = st.bo;
    if (*forma == FormaSezione::T || *forma == FormaSezione::TRovescia) W = st.b;
    if (*forma == FormaSezione::Circolare) W = st.Diam;
    const Cornice f(st);
    const double k = f.S * 1.1 * W / (2 * st.TauMax);  // px per N/mm²
    if (!std::isfinite(k)) return;
    const double H = st.AltezzaTotale;
    const double x0 = f.X0 + Arrotonda(f.S * W / 2);

    CalcoloTaglio taglio(st);
    auto lunghezza = [&](double y) {
        const double l = Arrotonda(taglio.TensioneTangenziale(y) * k);
        return std::isfinite(l) ? l : 0.0;
    };
    auto linea = [&](double yp, double l) { Linea(*c, Px(x0), Px(yp), Px(x0 + l), Px(yp)); };

    c->ColorePenna(colori::Arancio);
    if (H <= AltezzaMassimaDiagrammaFine) {
        for (double y = 0.001; y <= H; y += 0.01) linea(f.Y0 + Arrotonda(f.S * y), lunghezza(y));
    } else if (std::isfinite(H)) {
        // The 0.01-cm lines of one pixel row all start on the centre line, so together they show
        // as the longest of them (and the longest leftward one, were there any): one line per row
        // of the area, as long as the longest. At most PassiPerRiga depths are evaluated in a row.
        auto passo = [](double n) { return 0.001 + 0.01 * n; };
        const double ultimoPasso = std::floor((H - 0.001) / 0.01 + 1e-9);
        const int primo = std::max(f.Q(0.001), 0);
        const int ultimo = std::min(f.Q(H), c->Altezza() - 1);
        for (int riga = primo; riga <= ultimo; ++riga) {
            double da = std::max(0.0, std::ceil(((riga - f.Y0 - 0.5) / f.S - 0.001) / 0.01));
            while (da > 0 && f.Q(passo(da - 1)) >= riga) --da;
            while (da <= ultimoPasso && f.Q(passo(da)) < riga) ++da;
            double a = std::min(ultimoPasso, std::floor(((riga - f.Y0 + 0.5) / f.S - 0.001) / 0.01));
            while (a < ultimoPasso && f.Q(passo(a + 1)) <= riga) ++a;
            while (a >= da && f.Q(passo(a)) > riga) --a;
            if (da > a) continue;  // no depth of the sequence falls in this row
            const double salto = std::max(1.0, std::ceil((a - da + 1) / PassiPerRiga));
            double piuLunga = 0, piuCorta = 0;
            for (double n = da; n <= a; n += salto) {
                const double l = lunghezza(passo(n));
                piuLunga = std::max(piuLunga, l);
                piuCorta = std::min(piuCorta, l);
            }
            linea(riga, piuLunga);
            if (piuCorta < 0) linea(riga, piuCorta);
        }
    }
    Ripristina(*c);
}

void DisegnaAreaSezione(TStatoCalcolo& st, Canvas& area, FormaSezione forma, bool ptFlessione, bool taglio,
                        bool asseNeutroT, const Separatori& sep) {
    // The area painted white with a thin black border.
    if (area.Mostrato()) {
        area.ColorePenna(colori::Nero);
        area.SpessorePenna(1);
        area.ColorePennello(colori::Bianco);
        area.ImpostaStilePennello(StilePennello::Pieno);
        area.Rettangolo(0, 0, area.Larghezza(), area.Altezza());
    }

    DisegnaSezione d(st, area, sep);
    auto contorno = [&] {
        switch (forma) {
            case FormaSezione::Rettangolare: d.DisegnaSezioneRettangolare(); break;
            case FormaSezione::T: d.DisegnaSezioneT(); break;
            case FormaSezione::TRovescia: d.DisegnaSezioneTRovescia(); break;
            case FormaSezione::Circolare: d.DisegnaSezioneCircolare(); break;
        }
    };
    // Zone and diagram first, the outline on top.
    if (ptFlessione) {
        d.DisegnaZonaReagente();
        contorno();
    }
    if (taglio) {
        if (asseNeutroT) d.DisegnaZonaReagente();
        d.DisegnaDiagrammaTau();
        contorno();
    }
}

}  // namespace velmor
