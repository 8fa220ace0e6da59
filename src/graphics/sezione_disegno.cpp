// The generic section's drawings: the section to scale with its check, the Mx–My contour chart and
// the meridian N–M chart.
#include "graphics/sezione_disegno.h"

#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace velmor {

namespace {

using grafico::AltezzaTesto;
using grafico::LarghezzaCifra;
using grafico::Px;
using sezione::Contorno;
using PuntoCm = sezione::Punto;

constexpr Colore Calcestruzzo{205, 205, 205};
constexpr Colore ZonaCompressa{0, 255, 255};  // the first tab's compressed zone
constexpr Colore Assi{0, 0, 160};
constexpr Colore AsseNeutro{200, 0, 0};
constexpr Colore Segnati{200, 0, 0};  // the most stressed points
constexpr Colore Campitura{214, 232, 255};
constexpr Colore Bordo{0, 0, 160};
constexpr Colore Dentro{0, 150, 0};
constexpr Colore Fuori{255, 0, 0};
constexpr Colore Raggio{120, 120, 120};
constexpr int AltezzaNumeri = 9;  // the bars' numbers, px
constexpr int Margine = 22;       // around the section, px
// A side departs from the true arc by r·(1 − cos(π/96)), about 0.0005·r, so even a circle of 200
// px radius is off by about a tenth of a pixel.
constexpr int LatiCerchio = 96;   // a circle cut by the neutral axis, drawn as a polygon

bool Finito(double v) { return std::isfinite(v); }

// For a circle the centre and the radius are tested, since its shape comes from those. A polygon
// with no vertices passes here and adds nothing to the extent.
bool ContornoFinito(const Contorno& c) {
    if (!c.EPoligono()) return Finito(c.centro.x) && Finito(c.centro.y) && Finito(c.raggio);
    return std::all_of(c.vertici.begin(), c.vertici.end(), [](const PuntoCm& p) { return Finito(p.x) && Finito(p.y); });
}

// The area is in cm²: d = √(4·A/π) cm, and the factor 100 under the root turns it into mm. An area
// of 2.01 cm² gives √(804/π) ≈ 16 mm. A zero or negative area gives 0, so the root never sees a
// negative number.
double DiametroBarra(double area) { return area > 0 ? std::sqrt(400 * area / std::numbers::pi) : 0; }  // mm

// The outline as a polygon: a circle by LatiCerchio vertices.
std::vector<PuntoCm> ComePoligono(const Contorno& c) {
    if (c.EPoligono()) return c.vertici;
    std::vector<PuntoCm> v(LatiCerchio);
    for (int i = 0; i < LatiCerchio; ++i) {
        const double a = 2 * std::numbers::pi * i / LatiCerchio;
        v[static_cast<std::size_t>(i)] = {c.centro.x + c.raggio * std::cos(a), c.centro.y + c.raggio * std::sin(a)};
    }
    return v;
}

// A linear field f(x, y) = a + b·(y − yG) + c·(x − xG): the strain or the stress of a plane.
struct Campo {
    // a is the value at G, b the change per cm of y and c the change per cm of x, so the gradient
    // in (x, y) order is (c, b). The drawing reads the positive side as compressed.
    double a = 0, b = 0, c = 0, xG = 0, yG = 0;
    double operator()(PuntoCm p) const { return a + b * (p.y - yG) + c * (p.x - xG); }
};

// The part of a polygon where f > 0 (Sutherland–Hodgman against one half-plane: a concave polygon
// may keep bridges of no area along the cut, which fill nothing).
std::vector<PuntoCm> Taglia(const std::vector<PuntoCm>& v, const Campo& f) {
    std::vector<PuntoCm> r;
    // The polygon is taken as closed, the last vertex joining the first. Each edge gives its start
    // when that lies on the positive side, then the crossing when the sign changes. A vertex where
    // f is exactly 0 counts as not positive.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const PuntoCm p = v[i], q = v[(i + 1) % v.size()];
        const double fp = f(p), fq = f(q);
        if (fp > 0) r.push_back(p);
        if ((fp > 0) != (fq > 0)) {
            // The two values lie on opposite sides of the test, so the divisor cannot be zero.
            // With fp = 3 and fq = −1, t = 0.75: the cut is three quarters of the way to q.
            const double t = fp / (fp - fq);
            r.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return r;
}

// The concrete point where f is largest (a vertex, or a circle's point along f's gradient).
PuntoCm MassimoSu(const sezione::Sezione& s, const Campo& f) {
    PuntoCm migliore{};
    double fm = -INFINITY;
    // A linear field has its maximum over a polygon at a vertex, so the inner points need no
    // search. On a circle it lies one radius from the centre along the gradient: b = 3, c = 4 and
    // radius 10 give g = 5 and an offset of (8, 6). With no gradient the centre is taken, which
    // avoids dividing by zero.
    const double g = std::hypot(f.b, f.c);
    for (const sezione::Regione& r : s.regioni) {
        if (r.contorno.EPoligono()) {
            for (const PuntoCm& p : r.contorno.vertici)
                if (f(p) > fm) fm = f(p), migliore = p;
        } else {
            const PuntoCm p = g > 0 ? PuntoCm{r.contorno.centro.x + r.contorno.raggio * f.c / g,
                                          r.contorno.centro.y + r.contorno.raggio * f.b / g}
                                  : r.contorno.centro;
            if (f(p) > fm) fm = f(p), migliore = p;
        }
    }
    return migliore;
}

std::string Valore(double v, int decimali, const Separatori& sep) { return FormaRaggruppata(v, 15, decimali, sep); }

}  // namespace

// x0 and y0 here are the pixel position of the point (0, 0) cm. Pixels grow downwards while y
// grows upwards, hence the minus in Y: with scala = 10 and y0 = 300, y = 5 lands at 250.
int ScalaSezione::X(double x) const { return Px(x0 + scala * x); }
int ScalaSezione::Y(double y) const { return Px(y0 - scala * y); }

// Inverts X and Y apart from their rounding to whole pixels. Without a positive scale there is no
// drawing to refer to, and the division would be meaningless.
std::optional<PuntoCm> ScalaSezione::InCm(int px, int py) const {
    if (!(scala > 0)) return std::nullopt;
    return PuntoCm{(px - x0) / scala, (y0 - py) / scala};
}

// Works in layers, each painted over the one before, so the order of the steps decides what stays
// visible. The returned frame is the one used for the drawing; a section that cannot be drawn
// returns it before any scale is set, with just the background painted.
ScalaSezione DisegnaSezioneGenerica(Canvas& c, const sezione::Sezione& s, const sezione::EsitoSLU* slu,
                                    const sezione::EsitoElastico* elastico, const Separatori& sep) {
    grafico::Sfondo(c);
    ScalaSezione f;

    // The extent of the concrete and of the bars; nothing is drawn of what is not finite.
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    // r widens the box around a point: 0 for a vertex, the radius for a circle or a bar.
    auto estendi = [&](double x, double y, double r) {
        x0 = std::min(x0, x - r);
        x1 = std::max(x1, x + r);
        y0 = std::min(y0, y - r);
        y1 = std::max(y1, y + r);
    };
    // Finiteness is tested before extending the box because std::min and std::max would pass over
    // a NaN unnoticed. Holes are tested too, though they do not widen the extent.
    for (const sezione::Regione& r : s.regioni) {
        if (!ContornoFinito(r.contorno)) return f;
        for (const Contorno& h : r.fori)
            if (!ContornoFinito(h)) return f;
        if (r.contorno.EPoligono())
            for (const PuntoCm& p : r.contorno.vertici) estendi(p.x, p.y, 0);
        else
            estendi(r.contorno.centro.x, r.contorno.centro.y, std::fabs(r.contorno.raggio));
    }
    for (const sezione::Barra& b : s.barre) {
        if (!Finito(b.x) || !Finito(b.y) || !Finito(b.area)) return f;
        // Half the diameter, and mm to cm: dividing by 20 turns 16 mm into a radius of 0.8 cm.
        estendi(b.x, b.y, DiametroBarra(b.area) / 20);
    }
    // With no vertices, circles or bars the limits are still +∞ and −∞, so the comparison fails
    // and nothing is drawn.
    if (!(x1 >= x0) || !(y1 >= y0)) return f;

    // One scale on both axes, the section centred in the area.
    const double w = std::max(x1 - x0, 1e-6), h = std::max(y1 - y0, 1e-6);
    // The tighter direction decides. In a 600×400 px area the margins leave 556×356 px, so a 30×50
    // cm section gets min(18.5, 7.12) = 7.12 px/cm. An area no larger than its margins gives a
    // scale that is not positive, refused on the next line.
    const double scala = std::min((c.Larghezza() - 2.0 * Margine) / w, (c.Altezza() - 2.0 * Margine) / h);
    if (!(scala > 0) || !Finito(scala)) return f;
    f.scala = scala;
    // Puts the middle of the extent at the middle of the area. For x from 0 to 30 cm at 7.12 px/cm
    // in 600 px, f.x0 = 300 − 106.8 = 193.2, leaving 193.2 px on either side. The sign is reversed
    // for y because Y subtracts.
    f.x0 = c.Larghezza() / 2.0 - scala * (x0 + x1) / 2;
    f.y0 = c.Altezza() / 2.0 + scala * (y0 + y1) / 2;

    // Neighbouring vertices that fall on the same pixel are merged, so the size of the result
    // tells whether a shape still has any substance at this scale.
    auto pixel = [&](const std::vector<PuntoCm>& v) {
        std::vector<velmor::Punto> q;
        q.reserve(v.size());
        for (const PuntoCm& p : v) {
            const velmor::Punto r{f.X(p.x), f.Y(p.y)};
            if (q.empty() || !(q.back() == r)) q.push_back(r);
        }
        return q;
    };
    // Draws with whatever pen and brush are current, so the same helper fills the concrete, clears
    // the holes and redraws the outlines.
    auto contorno = [&](const Contorno& k) {
        if (k.EPoligono()) {
            if (k.vertici.size() >= 2) c.Poligono(pixel(k.vertici));
        } else {
            const double r = std::fabs(k.raggio);
            // The top left corner takes y + r, since the larger y is higher on the screen.
            c.Ellisse(f.X(k.centro.x - r), f.Y(k.centro.y + r), f.X(k.centro.x + r), f.Y(k.centro.y - r));
        }
    };

    // G and the results only for a section the calculation takes.
    std::optional<sezione::Proprieta> g;
    // A section refused with ErroreCalcolo is still drawn, but g stays empty: no axes, no
    // compressed zone, no neutral axis and no marked stresses or strains.
    try {
        g = sezione::ProprietaLorde(sezione::Prepara(s, false));
    } catch (const ErroreCalcolo&) {
    }

    // The field whose positive side is compressed: the elastic stresses, else the ultimate strains.
    Campo campo;
    bool conCampo = false;
    // Elastic results take precedence: when they are given but the section is Scarica, no field is
    // set, even if slu holds a result.
    if (g && elastico && elastico->stato != sezione::StatoSezione::Scarica) {
        // gx goes into the slot that multiplies y − yG and gy into the one that multiplies x − xG;
        // chix and chiy below follow the same order. Swapping them would turn the neutral axis the
        // wrong way.
        campo = Campo{elastico->sigma0, elastico->gx, elastico->gy, g->xG, g->yG};
        conCampo = true;
    } else if (g && !elastico && slu && slu->governante) {
        const sezione::Piano& p = slu->governante->piano;
        campo = Campo{p.eps0, p.chix, p.chiy, g->xG, g->yG};
        conCampo = true;
    }
    // A field with a non-finite coefficient is dropped, so everything that depends on it is
    // skipped together.
    conCampo = conCampo && Finito(campo.a) && Finito(campo.b) && Finito(campo.c);

    // The regions filled, their compressed part over them, the holes cleared, the outlines on top.
    c.ColorePenna(colori::Nero);
    c.ColorePennello(Calcestruzzo);
    c.ImpostaStilePennello(StilePennello::Pieno);
    for (const sezione::Regione& r : s.regioni) contorno(r.contorno);
    if (conCampo) {
        // The pen takes the fill's colour, otherwise a black line would run along the cut.
        c.ColorePenna(ZonaCompressa);
        c.ColorePennello(ZonaCompressa);
        for (const sezione::Regione& r : s.regioni) {
            // The cut is made on the outer contour alone and so runs across the holes; that is why
            // the holes are painted white afterwards. Slivers that collapse to fewer than three
            // pixels' worth of vertices are left out.
            const std::vector<velmor::Punto> zona = pixel(Taglia(ComePoligono(r.contorno), campo));
            if (zona.size() >= 3) c.Poligono(zona);
        }
    }
    c.ColorePenna(colori::Nero);
    c.ColorePennello(colori::Bianco);
    for (const sezione::Regione& r : s.regioni)
        for (const Contorno& h : r.fori) contorno(h);
    // The compressed zone has covered part of the black edges, so the outer contours are stroked
    // again with an empty brush, which leaves the fills as they are.
    c.ImpostaStilePennello(StilePennello::Vuoto);
    for (const sezione::Regione& r : s.regioni) contorno(r.contorno);

    // The axes through G, past the section on both sides, and G.
    const int sx = f.X(x0) - 12, dx = f.X(x1) + 12, al = f.Y(y1) - 12, ba = f.Y(y0) + 12;
    if (g) {
        const int gx = f.X(g->xG), gy = f.Y(g->yG);
        c.ColorePenna(Assi);
        grafico::Linea(c, sx, gy, dx, gy);
        grafico::Linea(c, gx, ba, gx, al);
        c.Testo(dx + 2, gy - AltezzaTesto, "x", AltezzaTesto);
        c.Testo(gx - 3 - LarghezzaCifra, al - AltezzaTesto + 2, "y", AltezzaTesto);
        c.ColorePennello(Assi);
        c.ImpostaStilePennello(StilePennello::Pieno);
        c.Ellisse(gx - 3, gy - 3, gx + 4, gy + 4);
        c.Testo(gx - 4 - LarghezzaCifra, gy - 2 - AltezzaTesto, "G", AltezzaTesto);  // the bars' numbers go above right
    }

    // The neutral axis across the section's box: where f = 0 meets the box's sides.
    if (conCampo && std::hypot(campo.b, campo.c) > 0) {
        // Back from pixels to cm. f.x0 and f.y0 are the frame's pixel origin, not the local x0 and
        // y0, which are the extent in cm. The bottom edge ba gives the smaller y.
        const double bx0 = (sx - f.x0) / scala, bx1 = (dx - f.x0) / scala;
        const double by0 = (f.y0 - ba) / scala, by1 = (f.y0 - al) / scala;
        std::vector<PuntoCm> tagli;
        const PuntoCm angoli[4] = {{bx0, by0}, {bx1, by0}, {bx1, by1}, {bx0, by1}};
        for (int i = 0; i < 4; ++i) {
            const PuntoCm p = angoli[i], q = angoli[(i + 1) % 4];
            const double fp = campo(p), fq = campo(q);
            // A straight line separates the corners of a rectangle along either none or two of its
            // sides, so tagli ends up with 0 or 2 points. With none, the neutral axis passes
            // outside the box and is not drawn.
            if ((fp > 0) != (fq > 0)) {
                const double t = fp / (fp - fq);
                tagli.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
        if (tagli.size() == 2) {
            // Drawn from left to right.
            if (std::tie(tagli[1].x, tagli[1].y) < std::tie(tagli[0].x, tagli[0].y)) std::swap(tagli[0], tagli[1]);
            c.ColorePenna(AsseNeutro);
            c.SpessorePenna(2);
            grafico::Linea(c, f.X(tagli[0].x), f.Y(tagli[0].y), f.X(tagli[1].x), f.Y(tagli[1].y));
            // The thickness goes back to 1, or the bars and rings that follow would be drawn with
            // a thick pen.
            c.SpessorePenna(1);
            // Its name at the end nearer the top.
            const PuntoCm e = tagli[0].y >= tagli[1].y ? tagli[0] : tagli[1];
            // The name is held 2 px from the left edge and stopped short of the right one, as the
            // axis may end close to either.
            c.Testo(std::clamp(f.X(e.x) + 3, 2, c.Larghezza() - 2 - 10 * LarghezzaCifra), f.Y(e.y) - AltezzaTesto,
                    "asse neutro", AltezzaTesto);
        }
    }

    // The bars to scale (at least a visible dot), numbered from 1.
    c.ColorePenna(colori::Nero);
    c.ColorePennello(colori::Nero);
    c.ImpostaStilePennello(StilePennello::Pieno);
    for (std::size_t i = 0; i < s.barre.size(); ++i) {
        const sezione::Barra& b = s.barre[i];
        const int x = f.X(b.x), y = f.Y(b.y);
        // At 7.12 px/cm a 16 mm bar has a radius of about 5.7 px before rounding; at 1 px/cm it
        // would be 0.8 px, and the minimum of 2 keeps it visible.
        const int r = std::max(2, Px(scala * DiametroBarra(b.area) / 20));  // Ø mm, the radius in cm
        c.Ellisse(x - r, y - r, x + r + 1, y + r + 1);
        c.Testo(x + r + 1, y - r - AltezzaNumeri, std::to_string(i + 1), AltezzaNumeri);
    }

    // The most stressed points, ringed, with their values (none that is not a number).
    auto segna = [&](PuntoCm p, const std::string& nome, double valore, const char* unita, bool sotto) {
        // A value or position that is not finite leaves out the ring as well as the label.
        if (!Finito(p.x) || !Finito(p.y) || !Finito(valore)) return;
        const std::string testo = nome + " = " + Valore(valore, 2, sep) + unita;
        const int x = f.X(p.x), y = f.Y(p.y);
        c.ColorePenna(Segnati);
        c.ImpostaStilePennello(StilePennello::Vuoto);
        c.Ellisse(x - 6, y - 6, x + 7, y + 7);
        // The estimate of a character's width, and a pixel more for the faces that set wider.
        const int larghezza = (LarghezzaCifra + 1) * grafico::Colonne(testo);
        // Beside the ring, on the right where it fits, else on the left; a little above or below.
        const int xt = x + 8 + larghezza <= c.Larghezza() - 2 ? x + 8 : std::max(2, x - 8 - larghezza);
        // Concrete labels go above their point and bar labels below, which helps keep them apart
        // where a bar lies near the stressed edge. The clamp holds the text 2 px inside the top
        // and bottom.
        c.Testo(xt, std::clamp(sotto ? y + 2 : y - 2 - AltezzaTesto, 2, c.Altezza() - 2 - AltezzaTesto), testo,
                AltezzaTesto);
    };
    // An index outside the list, such as −1, gives a null pointer, which the callers test before
    // marking anything.
    auto barra = [&](int i) -> const sezione::Barra* {
        return i >= 0 && static_cast<std::size_t>(i) < s.barre.size() ? &s.barre[static_cast<std::size_t>(i)] : nullptr;
    };
    // Which check is shown, in the top left corner.
    if (conCampo)
        c.Testo(4, 4,
                elastico ? "Tensioni di esercizio"
                         : (slu->governante->limite == sezione::Limite::Calcestruzzo ? "SLU, limite: calcestruzzo"
                                                                                      : "SLU, limite: acciaio"),
                AltezzaTesto);
    const char* tensione = " N/mm\u00b2";
    const char* millesimi = " \u2030";
    if (conCampo && elastico) {
        // The concrete is marked only when its largest stress is a compression, the positive sign
        // here.
        if (elastico->sigma_c_max > 0)
            segna(elastico->punto_c_max, "\u03c3c,max", elastico->sigma_c_max, tensione, false);
        for (int i : {elastico->barra_tesa, elastico->barra_compressa})
            if (const sezione::Barra* b = barra(i); b && static_cast<std::size_t>(i) < elastico->sigma_s.size())
                segna({b->x, b->y}, "\u03c3s" + std::to_string(i + 1), elastico->sigma_s[static_cast<std::size_t>(i)],
                      tensione, true);
    } else if (conCampo && slu) {
        // Safe to dereference: without elastic results conCampo is true only if slu->governante
        // was found when the field was chosen.
        const sezione::ConfigurazioneUltima& u = *slu->governante;
        // The position is found from the strain field, while the figure is the one in the result,
        // times 1000: 0.0035 is written as 3.50 ‰.
        segna(MassimoSu(s, campo), "\u03b5c", 1000 * u.eps_c, millesimi, false);
        // Compression is positive, so the bar most in tension has the smallest strain. If both
        // indices name the same bar, the second entry is skipped and the bar is labelled once.
        const std::pair<int, double> bb[2] = {{u.barra_tesa, u.eps_s_min}, {u.barra_compressa, u.eps_s_max}};
        for (std::size_t j = 0; j < 2; ++j)
            if (const sezione::Barra* b = barra(bb[j].first); b && (j == 0 || bb[1].first != bb[0].first))
                segna({b->x, b->y}, "\u03b5s" + std::to_string(bb[j].first + 1), 1000 * bb[j].second, millesimi, true);
    }
    // Leaves the canvas with a black pen and an empty brush for whatever is drawn next.
    c.ColorePenna(colori::Nero);
    c.ImpostaStilePennello(StilePennello::Vuoto);
    return f;
}

// Finds the bar or polygon vertex nearest to a pixel, measured on the screen so that the reach
// does not depend on the scale. Nothing is returned when none lies within raggio.
std::optional<ElementoSezione> ElementoSotto(const ScalaSezione& f, const sezione::Sezione& s, int px, int py,
                                             int raggio) {
    if (!(f.scala > 0)) return std::nullopt;
    std::optional<ElementoSezione> trovato;
    // Squared distances are compared, which spares the root; the conversion to double comes before
    // the product, so a large radius does not overflow int.
    double migliore = static_cast<double>(raggio) * raggio;
    auto prova = [&](double x, double y, const ElementoSezione& e) {
        const double dx = f.X(x) - px, dy = f.Y(y) - py, d = dx * dx + dy * dy;
        // The first candidate may lie exactly at raggio; later ones must be strictly nearer. With
        // raggio = 6 the limit is 36: a bar 3 and 4 px away has d = 25 and is taken, and a vertex
        // also at 25 does not replace it. Bars therefore win ties with vertices, being tried
        // first.
        if (d < migliore || (!trovato && d <= migliore)) {
            migliore = d;
            trovato = e;
        }
    };
    for (std::size_t i = 0; i < s.barre.size(); ++i)
        prova(s.barre[i].x, s.barre[i].y, {ElementoSezione::Tipo::Barra, static_cast<int>(i)});
    for (std::size_t r = 0; r < s.regioni.size(); ++r) {
        const sezione::Regione& reg = s.regioni[r];
        // −1 stands for the outer contour and 0 onwards for the holes; the same number is stored
        // in the element found.
        for (int h = -1; h < static_cast<int>(reg.fori.size()); ++h) {
            const Contorno& k = h < 0 ? reg.contorno : reg.fori[static_cast<std::size_t>(h)];
            if (!k.EPoligono()) continue;
            for (std::size_t v = 0; v < k.vertici.size(); ++v)
                prova(k.vertici[v].x, k.vertici[v].y,
                      {ElementoSezione::Tipo::Vertice, -1, static_cast<int>(r), h, static_cast<int>(v)});
        }
    }
    return trovato;
}

// Linear from the value range to the box, My growing upwards from basso. Both need a range wider
// than zero, which the drawing checks before using them.
int ScalaMxMy::X(double Mx) const { return Px(sinistra + (Mx - Mxmin) / (Mxmax - Mxmin) * (destra - sinistra)); }
int ScalaMxMy::Y(double My) const { return Px(basso - (My - Mymin) / (Mymax - Mymin) * (basso - alto)); }

ScalaMxMy DisegnaContornoMxMy(Canvas& c, const sezione::EsitoSLU& e, double NEd, double MEdx, double MEdy,
                              const std::vector<PuntoCombinazione>& combinazioni, int governante,
                              const Separatori& sep) {
    grafico::Sfondo(c);
    ScalaMxMy s;
    const auto& k = e.contorno;
    // A missing or non-finite resistance does not stop the chart; it leaves out the ray and the
    // MRd mark.
    const bool conMRd = e.rapporto && e.MRdx && e.MRdy && Finito(*e.MRdx) && Finito(*e.MRdy);
    if (k.size() < 3 || !Finito(NEd) || !Finito(MEdx) || !Finito(MEdy) ||
        !std::all_of(k.begin(), k.end(), [](const sezione::PuntoM& p) { return Finito(p.Mx) && Finito(p.My); }) ||
        !std::all_of(combinazioni.begin(), combinazioni.end(),
                     [](const PuntoCombinazione& p) { return Finito(p.MEdx) && Finito(p.MEdy); }))
        return s;

    // Extents: the contour, the points and the origin, a margin around, out to whole steps of one
    // grid step on both axes.
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    // The limits start from 0, so the origin is in the chart and the two axes drawn through it
    // fall inside the box.
    auto estendi = [&](double x, double y) {
        a0 = std::min(a0, x);
        a1 = std::max(a1, x);
        b0 = std::min(b0, y);
        b1 = std::max(b1, y);
    };
    for (const auto& p : k) estendi(p.Mx, p.My);
    for (const auto& p : combinazioni) estendi(p.MEdx, p.MEdy);
    estendi(MEdx, MEdy);
    if (conMRd) estendi(*e.MRdx, *e.MRdy);
    // The wider of the two ranges sets one margin and one step for both axes. The 1e-9 floor keeps
    // the step from being sought over a zero range.
    const double ampiezza = std::max({a1 - a0, b1 - b0, 1e-9});
    const double margine = 0.06 * ampiezza;
    s.passo = PassoGriglia(ampiezza + 2 * margine, 6);
    // Rounded outwards to whole steps: for Mx from −80 to 120 with a margin of 12 and a step of
    // 50, −92 becomes −100 and 132 becomes 150.
    s.Mxmin = std::floor((a0 - margine) / s.passo) * s.passo;
    s.Mxmax = std::ceil((a1 + margine) / s.passo) * s.passo;
    s.Mymin = std::floor((b0 - margine) / s.passo) * s.passo;
    s.Mymax = std::ceil((b1 + margine) / s.passo) * s.passo;
    // The comparisons are negated so that a NaN is refused too.
    if (!(s.Mxmax > s.Mxmin) || !(s.Mymax > s.Mymin) || !Finito(s.Mxmax - s.Mxmin) || !Finito(s.Mymax - s.Mymin))
        return ScalaMxMy{};
    const std::vector<double> valoriX = grafico::Multipli(s.Mxmin, s.Mxmax, s.passo);
    const std::vector<double> valoriY = grafico::Multipli(s.Mymin, s.Mymax, s.passo);
    // Assigns just the base part, the plotting box in pixels; the value limits and the step
    // already in s are kept.
    static_cast<grafico::Riquadro&>(s) = grafico::RiquadroPerValori(c, valoriY, sep);
    // One scale: the box narrowed along the axis that has room to spare, centred.
    const double kx = (s.destra - s.sinistra) / (s.Mxmax - s.Mxmin), ky = (s.basso - s.alto) / (s.Mymax - s.Mymin);
    // Both axes must have the same px per kNm, or directions and lengths of moments would be
    // distorted. A 500×300 px box over 250×200 kNm gives kx = 2 and ky = 1.5, so the width shrinks
    // to 375 px and the left side moves in by 62. This must come before X or Y is used.
    if (kx > ky) {
        const int largo = Px(ky * (s.Mxmax - s.Mxmin));
        s.sinistra += (s.destra - s.sinistra - largo) / 2;
        s.destra = s.sinistra + largo;
    } else if (ky > kx) {
        const int alto = Px(kx * (s.Mymax - s.Mymin));
        s.alto += (s.basso - s.alto - alto) / 2;
        s.basso = s.alto + alto;
    }

    std::vector<velmor::Punto> poligono;
    for (const auto& p : k) {
        const velmor::Punto q{s.X(p.Mx), s.Y(p.My)};
        if (poligono.empty() || !(poligono.back() == q)) poligono.push_back(q);
    }
    // The fill goes under the grid and the axes, so they remain readable inside the contour.
    c.ColorePenna(Campitura);
    c.ColorePennello(Campitura);
    c.ImpostaStilePennello(StilePennello::Pieno);
    c.Poligono(poligono);

    std::vector<grafico::Tacca> tx, ty;
    for (double v : valoriX) tx.push_back({v, s.X(v)});
    for (double v : valoriY) ty.push_back({v, s.Y(v)});
    grafico::GrigliaEValori(c, s, tx, ty, sep, "Mx [kNm]", "My [kNm]");
    const std::string titolo = "NEd = " + Valore(NEd, 1, sep) + " kN";
    c.Testo(s.destra - LarghezzaCifra * grafico::Colonne(titolo), 8, titolo, AltezzaTesto);
    grafico::Cornice(c, s);
    grafico::Linea(c, s.X(0), s.alto, s.X(0), s.basso);
    grafico::Linea(c, s.sinistra, s.Y(0), s.destra, s.Y(0));

    c.ColorePenna(Bordo);
    c.SpessorePenna(2);
    c.SpostaA(poligono.front().x, poligono.front().y);
    for (std::size_t i = 1; i < poligono.size(); ++i) c.LineaA(poligono[i].x, poligono[i].y);
    // Closes the contour back to its first vertex; the polygon is never empty here, since at least
    // three contour points were required.
    c.LineaA(poligono.front().x, poligono.front().y);
    c.SpessorePenna(1);

    // The ray along MEd to the contour, MRd a square on it.
    if (conMRd) {
        const int x = s.X(*e.MRdx), y = s.Y(*e.MRdy);
        c.ColorePenna(Raggio);
        grafico::Linea(c, s.X(0), s.Y(0), x, y);
        c.ColorePenna(Bordo);
        c.ColorePennello(Bordo);
        c.ImpostaStilePennello(StilePennello::Pieno);
        c.Rettangolo(x - 3, y - 3, x + 4, y + 4);
        c.Testo(x + 6, y + 2, "MRd", AltezzaTesto);
    }

    // The combinations, the governing one last, larger, ringed and labelled; the design point on top.
    auto disco = [&](int x, int y, int r, bool dentro) {
        const Colore colore = dentro ? Dentro : Fuori;
        c.ColorePenna(colore);
        c.ColorePennello(colore);
        c.ImpostaStilePennello(StilePennello::Pieno);
        c.Ellisse(x - r, y - r, x + r + 1, y + r + 1);
    };
    // A governing index outside the list, such as −1, makes the combinations all plain dots.
    const bool conGovernante = governante >= 0 && static_cast<std::size_t>(governante) < combinazioni.size();
    for (std::size_t i = 0; i < combinazioni.size(); ++i)
        if (!conGovernante || i != static_cast<std::size_t>(governante))
            disco(s.X(combinazioni[i].MEdx), s.Y(combinazioni[i].MEdy), 2, combinazioni[i].verificata);
    if (conGovernante) {
        const PuntoCombinazione& p = combinazioni[static_cast<std::size_t>(governante)];
        const int x = s.X(p.MEdx), y = s.Y(p.MEdy);
        disco(x, y, 3, p.verificata);
        c.ColorePenna(colori::Nero);
        c.ImpostaStilePennello(StilePennello::Vuoto);
        c.Ellisse(x - 8, y - 8, x + 9, y + 9);
        if (!p.etichetta.empty()) c.Testo(x + 9, y + 4, p.etichetta, AltezzaTesto);
    }
    // The design point takes its colour from the overall check, not from a combination. Its label
    // goes above, while MRd and the governing combination's label go below, so coinciding points
    // stay legible.
    const int x = s.X(MEdx), y = s.Y(MEdy);
    disco(x, y, 4, e.verificata);
    c.ColorePenna(colori::Nero);
    c.Testo(x + 7, y - 6 - AltezzaTesto, "Ed", AltezzaTesto);
    c.ImpostaStilePennello(StilePennello::Vuoto);
    return s;
}

// Reuses the N–M chart: the meridian's pairs are read as N first, then M, and the design point is
// passed as the governing one so that it is ringed and labelled.
ScalaDominio DisegnaMeridiano(Canvas& c, const sezione::EsitoSLU& e, double NEd, double MEdx, double MEdy,
                              const Separatori& sep) {
    std::vector<ntc::PuntoNM> curva;
    curva.reserve(e.meridiano.size());
    for (const auto& p : e.meridiano) curva.push_back({p[0], p[1]});
    // The design moment along its own direction: its length (along x, Mx itself, when it is zero).
    const double modulo = std::hypot(MEdx, MEdy);
    // Components of 30 and 40 kNm plot as 50 kNm; the sign of each is lost, because the chart lies
    // in the plane of the moment itself.
    const double M = modulo > 0 ? modulo : MEdx;
    std::vector<ntc::PuntoNM> resistenze;
    // The resistance, measured the same way and at the same NEd, becomes a vertex of the curve, so
    // rounding to pixels cannot show the design point on the wrong side of it.
    if (e.rapporto && e.MRdx && e.MRdy) resistenze.push_back({NEd, std::hypot(*e.MRdx, *e.MRdy)});
    return DisegnaDominioNTC(c, DominioConResistenze(curva, resistenze), {{NEd, M, true, e.verificata, "Ed"}}, sep);
}

// Draws on a part of another canvas, whose top left corner is at (x, y). The shapes below are
// shifted by that offset but not clipped to larghezza × altezza.
CanvasParziale::CanvasParziale(Canvas& base, int x, int y, int larghezza, int altezza)
    : base_(base), x_(x), y_(y), larghezza_(larghezza), altezza_(altezza) {}

// The pen colour is passed on and also remembered, as are the brush colour and style below, so
// that Riempi can put them back.
void CanvasParziale::ColorePenna(Colore colore) {
    penna_ = colore;
    base_.ColorePenna(colore);
}

void CanvasParziale::ColorePennello(Colore colore) {
    pennello_ = colore;
    base_.ColorePennello(colore);
}

void CanvasParziale::ImpostaStilePennello(StilePennello stile) {
    stile_ = stile;
    base_.ImpostaStilePennello(stile);
}

void CanvasParziale::Rettangolo(int x1, int y1, int x2, int y2) {
    base_.Rettangolo(x1 + x_, y1 + y_, x2 + x_, y2 + y_);
}

void CanvasParziale::Poligono(const std::vector<Punto>& punti) {
    // The caller's points are const, so the shift is made on a copy.
    std::vector<Punto> q = punti;
    for (Punto& p : q) p = {p.x + x_, p.y + y_};
    base_.Poligono(q);
}

void CanvasParziale::Ellisse(int x1, int y1, int x2, int y2) { base_.Ellisse(x1 + x_, y1 + y_, x2 + x_, y2 + y_); }

// Fills the part with a solid rectangle whose pen has the same colour, so no border shows. It then
// restores the pen and brush last set through this object, not settings made directly on the base
// canvas.
void CanvasParziale::Riempi(Colore colore) {
    base_.ColorePenna(colore);
    base_.ColorePennello(colore);
    base_.ImpostaStilePennello(StilePennello::Pieno);
    base_.Rettangolo(x_, y_, x_ + larghezza_, y_ + altezza_);
    base_.ColorePenna(penna_);
    base_.ColorePennello(pennello_);
    base_.ImpostaStilePennello(stile_);
}

}  // namespace velmor
