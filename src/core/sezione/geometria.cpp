// The generic section's outlines: their checks, orientation and properties.
#include "core/sezione/geometria.h"

#include "core/stato/errori.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace velmor::sezione {

namespace {

// Validates a section given by the user and integrates its areas and moments. Prepara copies the
// input into a new section: each outline is cleaned and turned counter-clockwise, then tested
// against the outlines already accepted, and bars are located last, against the finished regions.
// The first problem found throws ErroreCalcolo. The overlap and containment tests combine a search
// for crossing boundaries with sample points, and share one tolerance scaled to the section's
// size. The property functions do not check their input: they need at least one region and rely on
// the orientation that Prepara sets.
constexpr double Pi = std::numbers::pi;

// Bounds that keep the checks (pairs of edges, pairs of outlines) quick.
constexpr std::size_t VerticiMassimi = 10000;
constexpr std::size_t ContorniMassimi = 1000;
constexpr std::size_t BarreMassime = 10000;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the direction
// from o to a.
double Cross(Punto o, Punto a, Punto b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double Dist(Punto a, Punto b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance of p from the segment ab.
double DistSegmento(Punto p, Punto a, Punto b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // Parameter of the projection on the line, clamped next to stay between the ends. A segment of
    // zero length uses t = 0, so the result is the distance from a.
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Signed distance of p from the line through ab (positive on the left).
double Lato(Punto a, Punto b, Punto p) {
    const double l = Dist(a, b);
    // A degenerate line gives 0, which is within any tolerance, so it never counts as strictly on
    // one side.
    return l > 0 ? Cross(a, b, p) / l : 0.0;
}

// The two closed segments meet (touching included).
bool SegmentiToccano(Punto a, Punto b, Punto c, Punto d, double tol) {
    const double d1 = Lato(a, b, c), d2 = Lato(a, b, d), d3 = Lato(c, d, a), d4 = Lato(c, d, b);
    if (((d1 > tol && d2 < -tol) || (d1 < -tol && d2 > tol)) && ((d3 > tol && d4 < -tol) || (d3 < -tol && d4 > tol)))
        return true;
    // Ends lying on the other segment, and collinear overlaps, have no strict sign above; the
    // distance of each end from the other segment catches them.
    return DistSegmento(c, a, b) <= tol || DistSegmento(d, a, b) <= tol || DistSegmento(a, c, d) <= tol ||
           DistSegmento(b, c, d) <= tol;
}

// The two segments cross each other properly: each one's ends strictly on either side of the other.
bool SegmentiIncrociano(Punto a, Punto b, Punto c, Punto d, double tol) {
    const double d1 = Lato(a, b, c), d2 = Lato(a, b, d), d3 = Lato(c, d, a), d4 = Lato(c, d, b);
    // Ends within tol of the other line do not count as crossing, so outlines that share a side or
    // touch at a corner pass this test.
    return ((d1 > tol && d2 < -tol) || (d1 < -tol && d2 > tol)) && ((d3 > tol && d4 < -tol) || (d3 < -tol && d4 > tol));
}

// Shoelace sum, positive for counter-clockwise vertices. A rectangle 30 × 50 from the origin gets
// 1500 from each of two sides and 0 from the others: 3000 / 2 = 1500.
double AreaPoligono(const std::vector<Punto>& v) {
    double a = 0;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        const Punto& p = v[i];
        const Punto& q = v[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

bool Finito(Punto p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Compares each pair of edges once, so the cost grows with the square of the vertices;
// VerticiMassimi bounds it. Edges that are not neighbours may not even touch.
bool SiAutointerseca(const std::vector<Punto>& v, double tol) {
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Punto a = v[i], b = v[(i + 1) % n];
        for (std::size_t j = i + 1; j < n; ++j) {
            const Punto c = v[j], d = v[(j + 1) % n];
            // The last edge ends where the first begins, so that pair shares v[0] and is a
            // neighbour too.
            const bool adiacenti = j == i + 1 || (i == 0 && j == n - 1);
            if (!adiacenti) {
                if (SegmentiToccano(a, b, c, d, tol)) return true;
                continue;
            }
            // Adjacent edges share one vertex; they may not fold back over each other.
            const Punto comune = j == i + 1 ? b : a;
            const Punto altroAB = j == i + 1 ? a : b, altroCD = j == i + 1 ? d : c;
            const double dx1 = altroAB.x - comune.x, dy1 = altroAB.y - comune.y;
            const double dx2 = altroCD.x - comune.x, dy2 = altroCD.y - comune.y;
            const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
            // The cross product over the longer length is how far the shorter edge's end strays
            // from the other edge's line. Within tol the edges are aligned; a positive dot product
            // then means they fold back, while a negative one is a vertex in the middle of a
            // straight side, which is allowed.
            if (std::fabs(dx1 * dy2 - dy1 * dx2) <= tol * std::max(l1, l2) && dx1 * dx2 + dy1 * dy2 > 0) return true;
        }
    }
    return false;
}

// Points strictly inside an outline, near its boundary and within it, to tell overlaps apart from
// outlines that only touch.
std::vector<Punto> PuntiInterni(const Contorno& c, double L) {
    std::vector<Punto> p;
    if (!c.EPoligono()) {
        p.push_back(c.centro);
        for (int k = 0; k < 16; ++k) {
            const double t = 2 * Pi * k / 16;
            for (double f : {0.5, 0.999})
                p.push_back({c.centro.x + f * c.raggio * std::cos(t), c.centro.y + f * c.raggio * std::sin(t)});
        }
        return p;
    }
    const auto& v = c.vertici;  // counter-clockwise
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        const Punto a = v[i], b = v[(i + 1) % n];
        const double l = Dist(a, b);
        // Large against the tolerance yet tiny against the edge: with l = L = 50 the shift is 5e-5
        // and tol is 5e-8. The shift goes along the left normal, which points inwards only for
        // counter-clockwise vertices.
        const double delta = 1e-6 * std::min(l, L);
        for (double f : {0.25, 0.5, 0.75}) {
            const double mx = a.x + f * (b.x - a.x), my = a.y + f * (b.y - a.y);
            p.push_back({mx - delta * (b.y - a.y) / l, my + delta * (b.x - a.x) / l});
        }
    }
    return p;
}

// Boundary segments of one outline crossing the other's boundary properly.
bool BordiIncrociano(const Contorno& a, const Contorno& b, double tol) {
    if (!a.EPoligono() && !b.EPoligono()) {
        const double d = Dist(a.centro, b.centro);
        // Two circles cross when the distance between centres lies between the difference and the
        // sum of the radii: 30 and 10 cross from 20 to 40. Below that one contains the other,
        // above it they are apart.
        return d > std::fabs(a.raggio - b.raggio) + tol && d < a.raggio + b.raggio - tol;
    }
    // Swapped so that the polygon comes first; the swapped call cannot come back here, since its
    // first outline is a polygon.
    if (!a.EPoligono()) return BordiIncrociano(b, a, tol);
    const auto& v = a.vertici;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        const Punto p = v[i], q = v[(i + 1) % n];
        if (b.EPoligono()) {
            for (std::size_t j = 0, m = b.vertici.size(); j < m; ++j)
                if (SegmentiIncrociano(p, q, b.vertici[j], b.vertici[(j + 1) % m], tol)) return true;
        } else {
            // The distance from the centre is greatest at one of the segment's ends, so the
            // nearest point and the two ends are enough to tell whether the segment passes from
            // inside to outside the circle.
            const double dmin = DistSegmento(b.centro, p, q);
            const double dmax = std::max(Dist(b.centro, p), Dist(b.centro, q));
            if (dmin < b.raggio - tol && dmax > b.raggio + tol) return true;
        }
    }
    return false;
}

bool FuoriStretto(const Contorno& c, Punto p, double tol) { return !DentroContorno(c, p) && !SulBordo(c, p, tol); }

// inner lies within outer (touching its boundary allowed).
bool Contenuto(const Contorno& interno, const Contorno& esterno, double tol, double L) {
    // With no proper crossing left, the position of a few points decides the rest.
    if (BordiIncrociano(interno, esterno, tol)) return false;
    if (!interno.EPoligono()) {
        if (!esterno.EPoligono()) return Dist(interno.centro, esterno.centro) + interno.raggio <= esterno.raggio + tol;
        // A circle fits in a polygon when its centre is inside and no side comes closer than the
        // radius, less tol to allow tangency.
        if (!DentroContorno(esterno, interno.centro)) return false;
        const auto& v = esterno.vertici;
        for (std::size_t i = 0, n = v.size(); i < n; ++i)
            if (DistSegmento(interno.centro, v[i], v[(i + 1) % n]) < interno.raggio - tol) return false;
        return true;
    }
    const auto& v = interno.vertici;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        // Midpoints are tested as well because both ends of an edge can lie on the outer boundary
        // while the edge spans a recess outside it.
        const Punto m{(v[i].x + v[(i + 1) % n].x) / 2, (v[i].y + v[(i + 1) % n].y) / 2};
        if (FuoriStretto(esterno, v[i], tol) || FuoriStretto(esterno, m, tol)) return false;
    }
    // Vertices and midpoints on the boundary do not tell which side the interior is on; points
    // just inside the edges do.
    for (const Punto& p : PuntiInterni(interno, L))
        if (!DentroContorno(esterno, p)) return false;
    return true;
}

bool DentroRegione(const Regione& r, Punto p) {
    if (!DentroContorno(r.contorno, p)) return false;
    for (const Contorno& f : r.fori)
        if (DentroContorno(f, p) || SulBordo(f, p, 0)) return false;
    return true;
}

// The interiors of two outlines (holes of their regions taken out) meet.
bool Sovrapposti(const Regione& a, const Regione& b, double tol, double L) {
    // Crossing boundaries settle the question early. Without them, one outline contains the other,
    // coincides with it or only meets it along the boundary, and the sample points tell these
    // apart.
    if (BordiIncrociano(a.contorno, b.contorno, tol)) return true;
    const auto campione = [&](const Regione& r, const Regione& altra) {
        for (const Punto& p : PuntiInterni(r.contorno, L))
            if (DentroRegione(r, p) && DentroRegione(altra, p)) return true;
        return false;
    };
    // Tried both ways: when a small region lies within a large one, the large one's samples near
    // its own edge can miss it. A region sitting in the other's hole is not an overlap, since
    // DentroRegione leaves the holes out.
    return campione(a, b) || campione(b, a);
}

// A polygon or circle made ready, or ErroreCalcolo naming it.
Contorno PreparaContorno(const Contorno& c, const std::string& nome, double tol) {
    if (!c.EPoligono()) {
        if (!Finito(c.centro)) throw ErroreCalcolo("Attenzione: le coordinate " + nome + " devono essere numeri finiti");
        if (!(std::isfinite(c.raggio) && c.raggio > 0))
            throw ErroreCalcolo("Attenzione: il diametro del cerchio " + nome + " deve essere maggiore di zero");
        return c;
    }
    if (c.vertici.size() > VerticiMassimi)
        throw ErroreCalcolo("Attenzione: il poligono " + nome + " ha più di " + std::to_string(VerticiMassimi) +
                            " vertici");
    std::vector<Punto> v;
    for (const Punto& p : c.vertici) {
        if (!Finito(p)) throw ErroreCalcolo("Attenzione: le coordinate " + nome + " devono essere numeri finiti");
        // Only exact repeats are dropped. Edges of zero length have no direction, and the later
        // divisions by edge length need them gone.
        if (v.empty() || Dist(v.back(), p) > 0) v.push_back(p);
    }
    while (v.size() > 1 && Dist(v.front(), v.back()) == 0) v.pop_back();
    if (v.size() < 3) throw ErroreCalcolo("Attenzione: il poligono " + nome + " ha meno di 3 vertici");
    // Tested before the area, so a figure of eight whose two halves cancel is reported as crossing
    // itself, not as having no area.
    if (SiAutointerseca(v, tol)) throw ErroreCalcolo("Attenzione: il poligono " + nome + " interseca se stesso");
    const double a = AreaPoligono(v);
    if (!(std::fabs(a) > 0)) throw ErroreCalcolo("Attenzione: il poligono " + nome + " ha area nulla");
    // Counter-clockwise for regions and holes alike: PuntiInterni needs it to step inwards, and
    // MomentiDi to return positive areas.
    if (a < 0) std::reverse(v.begin(), v.end());
    return Contorno::Poligono(std::move(v));
}

// The largest extent of the outlines given, for the tolerances.
double Dimensione(const Sezione& s) {
    // Runs before the outlines are checked, so values that are not finite are skipped here and
    // reported later. With nothing usable the extent is not finite and 1.0 stands in, which keeps
    // the tolerance positive.
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    const auto punto = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    };
    for (const Regione& r : s.regioni) {
        if (r.contorno.EPoligono()) {
            for (const Punto& p : r.contorno.vertici) punto(p.x, p.y);
        } else if (std::isfinite(r.contorno.raggio)) {
            punto(r.contorno.centro.x - r.contorno.raggio, r.contorno.centro.y - r.contorno.raggio);
            punto(r.contorno.centro.x + r.contorno.raggio, r.contorno.centro.y + r.contorno.raggio);
        }
    }
    const double L = std::max(xmax - xmin, ymax - ymin);
    return std::isfinite(L) && L > 0 ? L : 1.0;
}

}  // namespace

double AreaBarra(double diametro_mm) { return Pi * diametro_mm * diametro_mm / 400; }

bool DentroContorno(const Contorno& c, Punto p) {
    if (!c.EPoligono()) return Dist(c.centro, p) < c.raggio;
    bool dentro = false;
    const auto& v = c.vertici;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        // Counts the edges crossed by a ray going right from p; an odd count means inside. The
        // strict comparison on one end only makes a vertex at the ray's height count consistently,
        // and excludes horizontal edges, so the division never has a zero denominator.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            dentro = !dentro;
    }
    // Ray counting can go either way on the boundary itself, so boundary points are taken out
    // explicitly.
    return dentro && !SulBordo(c, p, 0);
}

bool SulBordo(const Contorno& c, Punto p, double tol) {
    if (!c.EPoligono()) return std::fabs(Dist(c.centro, p) - c.raggio) <= tol;
    const auto& v = c.vertici;
    for (std::size_t i = 0, n = v.size(); i < n; ++i)
        if (DistSegmento(p, v[i], v[(i + 1) % n]) <= tol) return true;
    return false;
}

Sezione Prepara(const Sezione& s, bool slu) {
    // The limits on counts come first because the checks that follow compare outlines in pairs.
    if (s.regioni.empty()) throw ErroreCalcolo("Attenzione: la sezione non ha regioni di calcestruzzo");
    if (s.regioni.size() > ContorniMassimi)
        throw ErroreCalcolo("Attenzione: la sezione ha più di " + std::to_string(ContorniMassimi) + " regioni");
    for (std::size_t i = 0; i < s.regioni.size(); ++i)
        if (s.regioni[i].fori.size() > ContorniMassimi)
            throw ErroreCalcolo("Attenzione: la regione " + std::to_string(i + 1) + " ha più di " +
                                std::to_string(ContorniMassimi) + " fori");
    if (s.barre.size() > BarreMassime)
        throw ErroreCalcolo("Attenzione: la sezione ha più di " + std::to_string(BarreMassime) + " barre");
    // Relative to the size, so the same shape passes or fails alike in any scale: a 60 cm section
    // gets tol = 6e-8 cm.
    const double L = Dimensione(s), tol = 1e-9 * L;
    Sezione p;
    for (std::size_t i = 0; i < s.regioni.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Regione r;
        r.contorno = PreparaContorno(s.regioni[i].contorno, "della regione " + n, tol);
        for (std::size_t j = 0; j < s.regioni[i].fori.size(); ++j) {
            const std::string nf = "del foro " + std::to_string(j + 1) + " della regione " + n;
            Contorno f = PreparaContorno(s.regioni[i].fori[j], nf, tol);
            if (!Contenuto(f, r.contorno, tol, L))
                throw ErroreCalcolo("Attenzione: il foro " + std::to_string(j + 1) + " della regione " + n +
                                    " non è interno alla regione");
            // Each new hole is compared with those accepted before it, which covers every pair
            // once. Accepted holes keep their input order, so k + 1 is the number the user knows.
            for (std::size_t k = 0; k < r.fori.size(); ++k)
                if (Sovrapposti(Regione{r.fori[k], {}}, Regione{f, {}}, tol, L))
                    throw ErroreCalcolo("Attenzione: i fori " + std::to_string(k + 1) + " e " + std::to_string(j + 1) +
                                        " della regione " + n + " si sovrappongono");
            r.fori.push_back(std::move(f));
        }
        for (std::size_t k = 0; k < p.regioni.size(); ++k)
            if (Sovrapposti(p.regioni[k], r, tol, L))
                throw ErroreCalcolo("Attenzione: le regioni " + std::to_string(k + 1) + " e " + n + " si sovrappongono");
        p.regioni.push_back(std::move(r));
    }
    for (std::size_t k = 0; k < s.barre.size(); ++k) {
        const Barra& b = s.barre[k];
        const std::string n = std::to_string(k + 1);
        if (!std::isfinite(b.x) || !std::isfinite(b.y))
            throw ErroreCalcolo("Attenzione: le coordinate della barra " + n + " devono essere numeri finiti");
        if (!(std::isfinite(b.area) && b.area > 0))
            throw ErroreCalcolo("Attenzione: l'area della barra " + n + " deve essere maggiore di zero");
        const Punto q{b.x, b.y};
        // Gathered over all the regions before deciding: a bar in one region's hole is still valid
        // when another region fills that spot.
        bool nelCls = false, inForo = false;
        for (const Regione& r : p.regioni) {
            if (!DentroContorno(r.contorno, q) && !SulBordo(r.contorno, q, tol)) continue;
            bool foro = false;
            // Strict test, so a bar centred on the edge of a hole counts as in the concrete, like
            // one on the outer edge.
            for (const Contorno& f : r.fori) foro = foro || DentroContorno(f, q);
            (foro ? inForo : nelCls) = true;
        }
        if (!nelCls) {
            throw ErroreCalcolo(inForo ? "Attenzione: la barra " + n + " cade in un foro"
                                       : "Attenzione: la barra " + n + " è fuori dal calcestruzzo");
        }
        p.barre.push_back(b);
    }
    if (slu && p.barre.empty())
        throw ErroreCalcolo(
            "Attenzione: la sezione non ha barre: la verifica allo stato limite ultimo richiede almeno una barra");
    return p;
}

Momenti MomentiDi(const Contorno& c) {
    Momenti m;
    if (!c.EPoligono()) {
        // J is the second moment about a diameter, moved to the origin below by the parallel axis
        // rule. A radius of 20 gives A = 1256.6 and J = 125 664. By symmetry Jxy has only the
        // transport term.
        const double r2 = c.raggio * c.raggio, A = Pi * r2, J = A * r2 / 4;
        m.A = A;
        m.Sx = A * c.centro.y;
        m.Sy = A * c.centro.x;
        m.Jxx = J + A * c.centro.y * c.centro.y;
        m.Jyy = J + A * c.centro.x * c.centro.x;
        m.Jxy = A * c.centro.x * c.centro.y;
        return m;
    }
    return MomentiPoligono(c.vertici);
}

Momenti MomentiPoligono(const std::vector<Punto>& v) {
    Momenti m;
    for (std::size_t i = 0, n = v.size(); i < n; ++i) {
        const Punto p = v[i], q = v[(i + 1) % n];
        // Each edge forms a signed triangle with the origin, k being twice its area; the parts
        // outside the polygon cancel. For a rectangle 30 × 50 from the origin Sx = 12 500 + 25 000
        // = 37 500 and Jxx = 312 500 + 937 500 = 1 250 000. Clockwise vertices would reverse the
        // sign of every sum.
        const double k = p.x * q.y - q.x * p.y;
        m.A += k / 2;
        m.Sx += (p.y + q.y) * k / 6;
        m.Sy += (p.x + q.x) * k / 6;
        m.Jxx += (p.y * p.y + p.y * q.y + q.y * q.y) * k / 12;
        m.Jyy += (p.x * p.x + p.x * q.x + q.x * q.x) * k / 12;
        m.Jxy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * k / 24;
    }
    return m;
}

namespace {

// Moments of the concrete about o, and of the bars weighted w.
Momenti Somma(const Sezione& s, Punto o, double w) {
    Momenti t;
    // Works on a copy moved so that o is the origin. Integrating near the section avoids losing
    // digits when its coordinates are large, as the transport terms would nearly cancel.
    const auto spostato = [&](Contorno c) {
        if (c.EPoligono()) {
            for (Punto& p : c.vertici) p = {p.x - o.x, p.y - o.y};
        } else {
            c.centro = {c.centro.x - o.x, c.centro.y - o.y};
        }
        return c;
    };
    for (const Regione& r : s.regioni) {
        t.Aggiungi(MomentiDi(spostato(r.contorno)), 1);
        // Holes come from Prepara counter-clockwise, with positive area, so the −1 is what
        // subtracts them.
        for (const Contorno& f : r.fori) t.Aggiungi(MomentiDi(spostato(f)), -1);
    }
    for (const Barra& b : s.barre) {
        // Bars act as points of area w·area, without a second moment of their own.
        const double A = w * b.area, x = b.x - o.x, y = b.y - o.y;
        t.Aggiungi({A, A * y, A * x, A * y * y, A * x * x, A * x * y}, 1);
    }
    return t;
}

Proprieta DaMomenti(const Momenti& m, Punto o) {
    Proprieta p;
    p.A = m.A;
    // Coordinates relative to o; o is added back only for the centroid, while the second moments
    // below are moved to the centroid with the relative values. The area must not be zero.
    const double xg = m.Sy / m.A, yg = m.Sx / m.A;
    p.xG = o.x + xg;
    p.yG = o.y + yg;
    p.Ixx = m.Jxx - m.A * yg * yg;
    p.Iyy = m.Jyy - m.A * xg * xg;
    p.Ixy = m.Jxy - m.A * xg * yg;
    // Centre and radius of Mohr's circle. For 30 × 50, Ixx = 312 500 and Iyy = 112 500 give c =
    // 212 500 and r = 100 000, so I1 = 312 500 and I2 = 112 500.
    const double c = (p.Ixx + p.Iyy) / 2, r = std::hypot((p.Ixx - p.Iyy) / 2, p.Ixy);
    p.I1 = c + r;
    p.I2 = c - r;
    // The axis about which the second moment is I1: angle θ with I(θ) = c + (Ixx−Iyy)/2·cos 2θ − Ixy·sin 2θ.
    double t = r > 0 ? 0.5 * std::atan2(-p.Ixy, (p.Ixx - p.Iyy) / 2) * 180 / Pi : 0.0;
    // Half of atan2 lies in [−90; 90], and −90 names the same axis as 90. A 50 × 30 rectangle,
    // wider than deep with Ixy = 0, can come out at −90 and is reported as 90. When r = 0 no axis
    // prevails and the angle is 0.
    if (t <= -90) t += 180;
    if (t > 90) t -= 180;
    p.angolo = t;
    return p;
}

Punto Origine(const Sezione& s) {
    // Any point close to the section would do as a reference; the first region must exist.
    const Contorno& c = s.regioni.front().contorno;
    return c.EPoligono() ? c.vertici.front() : c.centro;
}

}  // namespace

Proprieta ProprietaLorde(const Sezione& s) {
    const Punto o = Origine(s);
    // The bars are left out of the temporary section, so their weight of 0 has no effect.
    return DaMomenti(Somma(Sezione{s.regioni, {}}, o, 0), o);
}

Proprieta ProprietaOmogeneizzate(const Sezione& s, double n) {
    const Punto o = Origine(s);
    // The concrete under the bars is not deducted, so a bar adds its full n·area.
    return DaMomenti(Somma(s, o, n), o);
}

void Estensione(const Sezione& s, double ux, double uy, double x0, double y0, double& smin, double& smax) {
    // Starting from infinities lets the first outline set both limits; a section without regions
    // leaves them infinite. Holes are skipped because they lie inside their region and cannot
    // extend it.
    smin = HUGE_VAL;
    smax = -HUGE_VAL;
    for (const Regione& r : s.regioni) {
        const Contorno& c = r.contorno;
        if (c.EPoligono()) {
            for (const Punto& p : c.vertici) {
                const double v = ux * (p.x - x0) + uy * (p.y - y0);
                smin = std::min(smin, v);
                smax = std::max(smax, v);
            }
        } else {
            const double v = ux * (c.centro.x - x0) + uy * (c.centro.y - y0);
            // A circle reaches exactly one radius either side of its centre, which holds only if
            // (ux, uy) has length 1.
            smin = std::min(smin, v - c.raggio);
            smax = std::max(smax, v + c.raggio);
        }
    }
}

}  // namespace velmor::sezione
