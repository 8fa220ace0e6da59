// The generic section's keys read into a case (outlines, bars, or a model made by the generators)
// and written back, with the "Duttilita" object of both tabs; the limits of its stresses.
#include "app/caso_sezione.h"

#include "app/caso_file.h"

#include "app/citazione.h"

#include "core/materiali/materiali.h"
#include "core/ntc/materiali_ntc.h"
#include "core/sezione/generatori.h"
#include "core/stato/didascalie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace velmor {

using ErroreIngresso = ErroreCaso;

using nlohmann::json;
using sezione::Barra;
using sezione::Contorno;
using sezione::Regione;
using sezione::Sezione;

namespace {

// Turns a JSON integer or floating-point value into a finite double for the readers below. The key
// in chiave travels with the error, while dove is the place inside that key's value, such as
// "barra 3: ", and starts the message. Infinity and NaN stop here, so the later range tests deal
// with ordinary numbers only.
double Numero(const json& v, const std::string& chiave, const std::string& dove) {
    if (!v.is_number()) throw ErroreIngresso(chiave, dove + "deve essere un numero");
    const double x = v.get<double>();
    if (!std::isfinite(x)) throw ErroreIngresso(chiave, dove + "numero fuori scala");
    return x;
}

std::string Testo(const json& v, const std::string& chiave) {
    if (!v.is_string()) throw ErroreIngresso(chiave, "deve essere una stringa");
    return v.get<std::string>();
}

// Exactly two elements are accepted: [1, 2, 3] is refused rather than cut short. Both go through
// Numero with the same dove, so a bad coordinate is reported at the vertex or centre it belongs
// to.
sezione::Punto Coppia(const json& v, const std::string& chiave, const std::string& dove) {
    if (!v.is_array() || v.size() != 2) throw ErroreIngresso(chiave, dove + "deve essere una coppia [x, y]");
    return {Numero(v[0], chiave, dove), Numero(v[1], chiave, dove)};
}

// Returns quietly when valore equals one of voci exactly, case and spaces included. Otherwise it
// raises, listing the admitted values from voci itself, so the message follows the list when the
// list changes.
template <typename Voci>
void Ammesso(const std::string& chiave, const std::string& valore, const Voci& voci) {
    if (std::find(std::begin(voci), std::end(voci), valore) != std::end(voci)) return;
    std::string elenco;
    for (const auto& v : voci) elenco += (elenco.empty() ? "\"" : ", \"") + std::string(v) + "\"";
    throw ErroreIngresso(chiave, "valore non previsto: " + Citazione(valore) + " (ammessi: " + elenco + ")");
}

// Raises on a name outside ammesse. The error carries the enclosing key in chiave, and the stray
// inner name appears in the text. The json type keeps its names sorted, so with several strays the
// one that sorts first is reported, whatever the order in the input.
void SoloChiavi(const json& o, const std::string& chiave, const std::string& dove,
                std::initializer_list<const char*> ammesse) {
    for (const auto& voce : o.items()) {
        const std::string k = voce.key();
        if (std::none_of(ammesse.begin(), ammesse.end(), [&](const char* a) { return k == a; })) {
            std::string elenco;
            for (const char* a : ammesse) elenco += (elenco.empty() ? "\"" : ", \"") + std::string(a) + "\"";
            throw ErroreIngresso(chiave, dove + "chiave sconosciuta " + Citazione(k) + " (ammesse: " + elenco + ")");
        }
    }
}

// {"poligono": [[x, y], ...]} or {"cerchio": {"centro": [x, y], "diametro": D}}.
Contorno LeggiContorno(const json& o, const std::string& chiave, const std::string& dove, bool conFori) {
    if (!o.is_object()) throw ErroreIngresso(chiave, dove + "deve essere un oggetto JSON");
    // Holes are admitted only on a region's own outline. A hole or a confined core is read with
    // conFori false, so "fori" inside it is an unknown key and holes cannot nest.
    if (conFori) SoloChiavi(o, chiave, dove, {"poligono", "cerchio", "fori"});
    else SoloChiavi(o, chiave, dove, {"poligono", "cerchio"});
    const bool p = o.contains("poligono"), c = o.contains("cerchio");
    // One comparison covers both faults: neither key present (false == false) and both present
    // (true == true).
    if (p == c) throw ErroreIngresso(chiave, dove + "vuole \"poligono\" oppure \"cerchio\"");
    if (p) {
        const json& v = o["poligono"];
        if (!v.is_array()) throw ErroreIngresso(chiave, dove + "\"poligono\" deve essere un elenco di vertici [x, y]");
        std::vector<sezione::Punto> vertici;
        for (std::size_t i = 0; i < v.size(); ++i)
            vertici.push_back(Coppia(v[i], chiave, dove + "vertice " + std::to_string(i + 1) + ": "));
        return Contorno::Poligono(std::move(vertici));
    }
    const json& k = o["cerchio"];
    // The two keys must be known to exist before k is indexed below: k is const, and the const
    // operator[] of the JSON library cannot add a missing key, so its presence is a precondition.
    if (!k.is_object() || !k.contains("centro") || !k.contains("diametro"))
        throw ErroreIngresso(chiave, dove + "\"cerchio\" vuole {\"centro\": [x, y], \"diametro\": D}");
    SoloChiavi(k, chiave, dove + "cerchio: ", {"centro", "diametro"});
    return Contorno::Cerchio(Coppia(k["centro"], chiave, dove + "centro: "), Numero(k["diametro"], chiave, dove + "diametro: "));
}

// Reads each region's outline, then its holes, keeping the order of the input. Places are counted
// from 1 and chained: a fault in the second hole of the first region is announced as "regione 1:
// foro 2: ".
std::vector<Regione> LeggiRegioni(const json& v) {
    if (!v.is_array()) throw ErroreIngresso("regioni", "deve essere un elenco di regioni");
    std::vector<Regione> r;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string dove = "regione " + std::to_string(i + 1) + ": ";
        // LeggiContorno goes first because it also proves that the element is an object with known
        // keys. It admits "fori" but does not read it; the holes are collected just below.
        Regione reg{LeggiContorno(v[i], "regioni", dove, true), {}};
        if (v[i].contains("fori")) {
            const json& f = v[i]["fori"];
            if (!f.is_array()) throw ErroreIngresso("regioni", dove + "\"fori\" deve essere un elenco");
            for (std::size_t j = 0; j < f.size(); ++j)
                reg.fori.push_back(LeggiContorno(f[j], "regioni", dove + "foro " + std::to_string(j + 1) + ": ", false));
        }
        r.push_back(std::move(reg));
    }
    return r;
}

// Every bar ends up as a position and an area in cm²; a diameter in mm is converted by AreaBarra
// and not kept. JsonCasoSezione has to work it out again from the area when the case is written.
std::vector<Barra> LeggiBarre(const json& v) {
    if (!v.is_array()) throw ErroreIngresso("barre", "deve essere un elenco di barre {\"x\", \"y\", \"diametro\" | \"area\"}");
    std::vector<Barra> b;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string dove = "barra " + std::to_string(i + 1) + ": ";
        const json& o = v[i];
        if (!o.is_object()) throw ErroreIngresso("barre", dove + "deve essere un oggetto JSON");
        SoloChiavi(o, "barre", dove, {"x", "y", "diametro", "area"});
        if (!o.contains("x") || !o.contains("y")) throw ErroreIngresso("barre", dove + "mancano \"x\" e \"y\"");
        // Equal answers mean that both or neither were given. Past this point exactly one exists,
        // which the choice of area below relies on.
        if (o.contains("diametro") == o.contains("area"))
            throw ErroreIngresso("barre", dove + "vuole \"diametro\" (mm) oppure \"area\" (cm²)");
        const double x = Numero(o["x"], "barre", dove), y = Numero(o["y"], "barre", dove);
        const double area = o.contains("area") ? Numero(o["area"], "barre", dove)
                                               : sezione::AreaBarra(Numero(o["diametro"], "barre", dove));
        b.push_back({x, y, area});
    }
    return b;
}

// A model: a shape of the generators with its sizes, and bars of "diametro" at "copriferro" along
// its sides ("passo" apart at most) or, for circles, "numero" of them.
Sezione LeggiModello(const json& m) {
    // The checks run from the type to its sizes, then to stray keys, and only then is the shape
    // generated and given its bars. The generators therefore receive sizes that are all present,
    // finite and greater than zero.
    const std::string k = "modello";
    if (!m.is_object() || !m.contains("tipo")) throw ErroreIngresso(k, "vuole un oggetto con \"tipo\" e le dimensioni");
    const std::string tipo = Testo(m["tipo"], k);
    struct Tipo {
        const char* nome;
        std::initializer_list<const char*> dimensioni;
    };
    // The order of the names in each row matters: the sizes are collected into d in this order and
    // handed to the generators by position. For "T", d[0] is b, d[1] is s, d[2] is bo and d[3] is
    // h, so swapping two names here would silently swap two sizes.
    static const Tipo tipi[] = {
        {"rettangolare", {"b", "h"}},          {"T", {"b", "s", "bo", "h"}},      {"T rovescia", {"b", "s", "bo", "h"}},
        {"circolare", {"D"}},                  {"L", {"b", "h", "ta", "tb"}},     {"C", {"b", "h", "tw", "tf"}},
        {"doppia T", {"b", "h", "tw", "tf"}},  {"cassone", {"b", "h", "t", "tf"}}, {"corona circolare", {"D", "Di"}},
        {"parete", {"L", "t", "bc", "hc"}},
    };
    const Tipo* t = nullptr;
    for (const Tipo& x : tipi)
        if (tipo == x.nome) t = &x;
    // With t null, tipo matches no name in the table, so Ammesso is certain to raise, with the
    // list of types taken from that table. The code after this block can use t without a further
    // test.
    if (!t) {
        std::vector<std::string> nomi;
        for (const Tipo& x : tipi) nomi.push_back(x.nome);
        Ammesso(k, tipo, nomi);
    }
    std::vector<double> d;
    for (const char* nome : t->dimensioni) {
        if (!m.contains(nome)) throw ErroreIngresso(k, "manca la dimensione \"" + std::string(nome) + "\" (cm)");
        const double v = Numero(m[nome], k, std::string(nome) + ": ");
        if (!(v > 0)) throw ErroreIngresso(k, std::string(nome) + ": deve essere maggiore di zero");
        d.push_back(v);
    }
    // The sizes admitted depend on the type: "ta" is known for "L" and refused for "T". The four
    // bar keys are admitted for every type, though a round outline reads "numero" and the others
    // read "passo".
    for (const auto& voce : m.items()) {
        const std::string chiave = voce.key();
        const bool nota = chiave == "tipo" || chiave == "copriferro" || chiave == "diametro" || chiave == "passo" ||
                          chiave == "numero" ||
                          std::any_of(t->dimensioni.begin(), t->dimensioni.end(), [&](const char* n) { return chiave == n; });
        if (!nota) throw ErroreIngresso(k, "chiave sconosciuta " + Citazione(chiave) + " per il tipo \"" + tipo + "\"");
    }
    Regione r;
    const std::string nome = t->nome;
    // The final branch takes whatever name is not tested before it, which with the table above is
    // "parete" alone. A type added to the table needs a branch of its own here, or it would be
    // built as a wall from the wrong sizes.
    if (nome == "rettangolare") r = sezione::Rettangolo(d[0], d[1]);
    else if (nome == "T") r = sezione::SezioneT(d[0], d[1], d[2], d[3]);
    else if (nome == "T rovescia") r = sezione::SezioneTRovescia(d[0], d[1], d[2], d[3]);
    else if (nome == "circolare") r = sezione::CerchioPieno(d[0]);
    else if (nome == "L") r = sezione::SezioneL(d[0], d[1], d[2], d[3]);
    else if (nome == "C") r = sezione::SezioneC(d[0], d[1], d[2], d[3]);
    else if (nome == "doppia T") r = sezione::DoppiaT(d[0], d[1], d[2], d[3]);
    else if (nome == "cassone") r = sezione::Cassone(d[0], d[1], d[2], d[3]);
    else if (nome == "corona circolare") r = sezione::CoronaCircolare(d[0], d[1]);
    else r = sezione::PareteConPilastri(d[0], d[1], d[2], d[3]);
    // The section starts with one region and no bars. Without "diametro" it is returned as it is,
    // and "copriferro", "passo" and "numero" are not even read.
    Sezione s{{r}, {}};
    if (!m.contains("diametro")) return s;  // the outline alone
    const double fi = Numero(m["diametro"], k, "diametro: ");
    if (!m.contains("copriferro")) throw ErroreIngresso(k, "manca \"copriferro\" (cm, al centro delle barre)");
    const double c = Numero(m["copriferro"], k, "copriferro: ");
    // The generated outline, not the type's name, decides how bars are asked for: by number along
    // circles, by greatest spacing along polygons.
    const bool cerchio = !r.contorno.EPoligono();
    if (cerchio) {
        // The order of the tests matters: presence, then kind, then range. The range is checked on
        // a long long before the cast, so 5000000000 is refused instead of being narrowed to some
        // other int. A number written as 8.0 is not an integer to the JSON library and is refused
        // too.
        if (!m.contains("numero") || !m["numero"].is_number_integer() || m["numero"].get<long long>() < 1 ||
            m["numero"].get<long long>() > 1000)
            throw ErroreIngresso(k, "numero: deve essere un numero intero di barre da 1 a 1000");
        const int n = static_cast<int>(m["numero"].get<long long>());
        s.barre = sezione::BarreLatiCerchio(r.contorno, c, n, fi);
        // The same n is passed for each outline, not shared out among them: with "numero" 12, a
        // shape with one circular hole asks for 12 bars along the outside and 12 more along the
        // hole. The outer bars come first in the list.
        for (const Contorno& f : r.fori) {
            const auto b = sezione::BarreLatiCerchio(f, c, n, fi, false);
            s.barre.insert(s.barre.end(), b.begin(), b.end());
        }
        return s;
    }
    if (!m.contains("passo")) throw ErroreIngresso(k, "manca \"passo\" (cm, distanza massima fra le barre)");
    const double passo = Numero(m["passo"], k, "passo: ");
    // The largest size gives a quick bound on the number of bars before any is generated. With b
    // 30, h 50 and passo 20, 4 * 50 / 20 = 10 passes; with passo 0.01 the result is 20000 and the
    // model is refused. Testing passo > 0 first keeps the division away from zero.
    double lmax = 0;
    for (double v : d) lmax = std::max(lmax, v);
    if (!(passo > 0) || 4 * lmax / passo > 10000) throw ErroreIngresso(k, "passo: deve essere maggiore di zero e dare al più 10000 barre");
    s.barre = sezione::BarreLati(r.contorno.vertici, c, passo, fi);
    for (const Contorno& f : r.fori) {
        const auto b = sezione::BarreLati(f.vertici, c, passo, fi, false);
        s.barre.insert(s.barre.end(), b.begin(), b.end());
    }
    return s;
}

// Reads the table row by row, in order. All four keys of a row are optional, and one left out
// keeps the initial value of CombinazioneSezione. Names are not compared, so two rows may share
// one.
std::vector<CombinazioneSezione> LeggiCombinazioni(const json& v) {
    const std::string k = "Combinazioni";
    if (!v.is_array()) throw ErroreIngresso(k, "deve essere un elenco di combinazioni {\"Nome\": ..., \"NEd\": ..., \"MEdx\": ..., \"MEdy\": ...}");
    std::vector<CombinazioneSezione> c;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string dove = "combinazione " + std::to_string(i + 1) + ": ";
        if (!v[i].is_object()) throw ErroreIngresso(k, dove + "deve essere un oggetto JSON");
        SoloChiavi(v[i], k, dove, {"Nome", "NEd", "MEdx", "MEdy"});
        CombinazioneSezione r;
        if (v[i].contains("Nome")) {
            // The kind is tested here rather than through Testo, whose message takes no place and
            // would not tell which row is at fault.
            if (!v[i]["Nome"].is_string()) throw ErroreIngresso(k, dove + "\"Nome\" deve essere una stringa");
            r.Nome = v[i]["Nome"].get<std::string>();
        }
        if (v[i].contains("NEd")) r.NEd = Numero(v[i]["NEd"], k, dove + "NEd: ");
        if (v[i].contains("MEdx")) r.MEdx = Numero(v[i]["MEdx"], k, dove + "MEdx: ");
        if (v[i].contains("MEdy")) r.MEdy = Numero(v[i]["MEdy"], k, dove + "MEdy: ");
        c.push_back(std::move(r));
    }
    return c;
}

double Positivo(const json& v, const std::string& chiave, const std::string& nome) {
    const double x = Numero(v, chiave, nome + ": ");
    if (!(x > 0)) throw ErroreIngresso(chiave, nome + ": deve essere maggiore di zero");
    return x;
}

// Both ends of the range are admitted. The comparison is made on long long before the cast, so a
// value too large for int is refused and never narrowed; a value with a decimal point, even 2.0,
// is refused as well.
int Intero(const json& v, const std::string& chiave, const std::string& nome, long long da, long long a) {
    if (!v.is_number_integer() || v.get<long long>() < da || v.get<long long>() > a)
        throw ErroreIngresso(chiave, nome + ": deve essere un numero intero da " + std::to_string(da) + " a " +
                                         std::to_string(a));
    return static_cast<int>(v.get<long long>());
}

}  // namespace

// Reads the object in three parts: the ductility demand, the confinement by "sigma2" or "staffe",
// and the size of the confined core. Each part is checked alone first, then the core is checked
// against the confinement, which can only be done once all keys are read. With conNucleo false,
// "nucleo" counts as an unknown key and a confined case may leave the core out.
DuttilitaSezione LeggiDuttilita(const json& o, bool conNucleo) {
    const std::string k = "Duttilita";
    if (!o.is_object()) throw ErroreIngresso(k, "deve essere un oggetto JSON");
    if (conNucleo) SoloChiavi(o, k, "", {"q0", "T1", "TC", "sigma2", "staffe", "b0", "h0", "D0", "nucleo", "punti"});
    else SoloChiavi(o, k, "", {"q0", "T1", "TC", "sigma2", "staffe", "b0", "h0", "D0", "punti"});
    DuttilitaSezione d;
    // Counts how many of the three keys are present; only 0 and 3 pass, so "q0" with "T1" gives 2
    // and is refused. OggettoDuttilita depends on this rule: it tests q0 alone and then
    // dereferences T1 and TC.
    const int domanda = static_cast<int>(o.contains("q0")) + o.contains("T1") + o.contains("TC");
    if (domanda != 0 && domanda != 3)
        throw ErroreIngresso(k, "la duttilità richiesta vuole insieme \"q0\", \"T1\" e \"TC\"");
    if (domanda == 3) {
        d.q0 = Numero(o["q0"], k, "q0: ");
        if (!(*d.q0 >= 1)) throw ErroreIngresso(k, "q0: deve essere almeno 1");
        d.T1 = Positivo(o["T1"], k, "T1");
        d.TC = Positivo(o["TC"], k, "TC");
    }
    if (o.contains("sigma2") && o.contains("staffe"))
        throw ErroreIngresso(k, "vuole \"sigma2\" oppure \"staffe\", non entrambi");
    if (o.contains("sigma2")) {
        d.sigma2 = Numero(o["sigma2"], k, "sigma2: ");
        if (!(*d.sigma2 >= 0)) throw ErroreIngresso(k, "sigma2: deve essere maggiore o uguale a zero");
    }
    if (o.contains("staffe")) {
        const json& st = o["staffe"];
        const std::string dove = "staffe: ";
        if (!st.is_object()) throw ErroreIngresso(k, dove + "deve essere un oggetto JSON");
        SoloChiavi(st, k, dove, {"diametro", "bracci_x", "bracci_y", "passo", "distanze_barre"});
        for (const char* n : {"diametro", "passo"})
            if (!st.contains(n)) throw ErroreIngresso(k, dove + "manca \"" + std::string(n) + "\"");
        sezione::Staffe s;
        s.diametro = Positivo(st["diametro"], k, dove + "diametro");
        s.passo = Positivo(st["passo"], k, dove + "passo");
        if (st.contains("bracci_x")) s.bracci_x = Intero(st["bracci_x"], k, dove + "bracci_x", 0, 100);
        if (st.contains("bracci_y")) s.bracci_y = Intero(st["bracci_y"], k, dove + "bracci_y", 0, 100);
        // The sum is tested after both keys have been read, because a count left out keeps the
        // initial value of Staffe. Giving 0 for one direction is allowed as long as the other has
        // at least one leg.
        if (s.bracci_x + s.bracci_y == 0) throw ErroreIngresso(k, dove + "almeno un braccio in tutto");
        if (st.contains("distanze_barre")) {
            const json& b = st["distanze_barre"];
            // The length is limited before the list is copied. An empty list is accepted, and so
            // is a distance of zero; a negative one is not.
            if (!b.is_array() || b.size() > 10000)
                throw ErroreIngresso(k, dove + "distanze_barre: deve essere un elenco di distanze (cm)");
            for (std::size_t i = 0; i < b.size(); ++i) {
                const double v = Numero(b[i], k, dove + "distanze_barre: ");
                if (!(v >= 0)) throw ErroreIngresso(k, dove + "distanze_barre: ogni distanza deve essere maggiore o uguale a zero");
                s.distanze_barre.push_back(v);
            }
        }
        d.staffe = s;
    }
    // The nested choice in the loop yields the field itself, not a copy, since all three have the
    // same type; the value is therefore stored straight into b0, h0 or D0. Its parentheses are
    // needed for the assignment to apply to the chosen field.
    for (const char* n : {"b0", "h0", "D0"}) {
        if (!o.contains(n)) continue;
        const double v = Positivo(o[n], k, n);
        (std::string(n) == "b0" ? d.b0 : std::string(n) == "h0" ? d.h0 : d.D0) = v;
    }
    if (o.contains("nucleo")) d.nucleo = LeggiContorno(o["nucleo"], k, "nucleo: ", false);
    if (o.contains("punti")) d.punti = Intero(o["punti"], k, "punti", 100, 10000);
    // rett is true with either side present, so that a lone "b0" reaches the check asking for both
    // instead of passing as no rectangle at all.
    const bool rett = d.b0 || d.h0, cerchio = d.D0.has_value();
    // Without confinement there is no core to size, so any core key is an error and the remaining
    // checks are skipped. A demand alone, or an empty object, returns here.
    if (!d.Confinato()) {
        if (rett || cerchio || d.nucleo)
            throw ErroreIngresso(k, "il nucleo confinato vale solo con \"sigma2\" o \"staffe\"");
        return d;
    }
    if (rett && cerchio) throw ErroreIngresso(k, "vuole \"b0\" e \"h0\" oppure \"D0\", non entrambi");
    if (rett && !(d.b0 && d.h0)) throw ErroreIngresso(k, "vuole insieme \"b0\" e \"h0\" (cm)");
    // Only a caller that admits "nucleo" insists on a core. With conNucleo false the missing sizes
    // are let through, and the result simply holds none.
    if (conNucleo && !rett && !cerchio && !d.nucleo)
        throw ErroreIngresso(k, "il nucleo confinato vuole \"b0\" e \"h0\", \"D0\" o \"nucleo\"");
    if (d.nucleo && (rett || cerchio)) {
        // The sizes of the hoops' formulas are the outline's own: given twice they could disagree.
        throw ErroreIngresso(k, "\"nucleo\" dà da sé le dimensioni del nucleo: non si dà con \"b0\", \"h0\" o \"D0\"");
    }
    return d;
}

// Builds a generic-section case from one object: the loop reads each key by itself, and the rules
// between keys are checked afterwards, when the whole object has been seen. Keys left out keep the
// initial values of CasoSezione. An error with an empty key concerns the case as a whole.
CasoSezione LeggiCasoSezione(const json& j) {
    if (!j.is_object()) throw ErroreIngresso("", "ogni caso deve essere un oggetto JSON");
    CasoSezione c;
    bool regioni = false, modello = false;
    // The library visits the keys in sorted order, capitals before small letters, not in the order
    // written. With both "n" and "NEd" wrong, "NEd" is the one reported. No branch may count on a
    // key having been read before it unless sorting guarantees it.
    for (const auto& [k, v] : j.items()) {
        if (k == "regioni") {
            c.sezione.regioni = LeggiRegioni(v);
            regioni = true;
        } else if (k == "barre") {
            // Given bars are added at the end and a model's bars at the beginning, so the result
            // does not depend on which key is read first. With 4 bars from the model and 2 given,
            // the model's are numbers 1 to 4 and the given ones 5 and 6, and the numbering of bars
            // in the output follows this list.
            const auto b = LeggiBarre(v);
            c.sezione.barre.insert(c.sezione.barre.end(), b.begin(), b.end());
        } else if (k == "modello") {
            const Sezione s = LeggiModello(v);
            c.sezione.regioni = s.regioni;
            c.sezione.barre.insert(c.sezione.barre.begin(), s.barre.begin(), s.barre.end());
            modello = true;
        } else if (k == "ClasseNTC") {
            c.ClasseNTC = Testo(v, k);
            Ammesso(k, c.ClasseNTC, ntc::ClassiCalcestruzzo);
        } else if (k == "AcciaioNTC") {
            c.AcciaioNTC = Testo(v, k);
            Ammesso(k, c.AcciaioNTC, ntc::Acciai);
        } else if (k == "gamma_c") c.gamma_c = Numero(v, k, "");
        else if (k == "gamma_s") c.gamma_s = Numero(v, k, "");
        else if (k == "alpha_cc") c.alpha_cc = Numero(v, k, "");
        else if (k == "NEd" || k == "MEdx" || k == "MEdy") {
            (k == "NEd" ? c.NEd : k == "MEdx" ? c.MEdx : c.MEdy) = Numero(v, k, "");
            // The presence of the key asks for the check, not its value: "NEd": 0 sets slu as
            // well. The same holds for sle and the service actions below.
            c.slu = true;
        } else if (k == "N" || k == "Mx" || k == "My") {
            (k == "N" ? c.N : k == "Mx" ? c.Mx : c.My) = Numero(v, k, "");
            c.sle = true;
        } else if (k == "n") c.n = Numero(v, k, "");
        else if (k == "Normativa") {
            c.Normativa = Testo(v, k);
            Ammesso(k, c.Normativa, std::array<std::string, 2>{NormativaTASezione, NormativaSLESezione});
        } else if (k == "Classe") c.Classe = Testo(v, k);
        else if (k == "Acciaio") c.Acciaio = Testo(v, k);
        else if (k == "CombinazioneSLE") {
            c.CombinazioneSLE = Testo(v, k);
            Ammesso(k, c.CombinazioneSLE, CombinazioniAzioni);
        } else if (k == "PuntoRiferimento") c.PuntoRiferimento = Coppia(v, k, "");
        else if (k == "Combinazioni") {
            // The table is enough by itself to ask for the ultimate check, without "NEd" beside
            // it, and so it also satisfies what "Duttilita" requires.
            c.Combinazioni = LeggiCombinazioni(v);
            c.slu = true;
        } else if (k == "Duttilita") {
            c.Duttilita = LeggiDuttilita(v, true);
        } else {
            throw ErroreIngresso(k, "chiave sconosciuta");
        }
    }
    // Both keys assign the list of regions, so one would overwrite the other. "barre" has no such
    // conflict and may go with either.
    if (regioni && modello) throw ErroreIngresso("modello", "non si può dare insieme a \"regioni\"");
    if (c.Duttilita && !c.slu)
        throw ErroreIngresso("Duttilita", "vuole le azioni SLU: \"NEd\" (con \"MEdx\", \"MEdy\" per il piano) o \"Combinazioni\"");
    // The allowable stresses' materials belong to the first tab's lists.
    if (c.Normativa == NormativaTASezione) {
        // These two can be checked only here: "Acciaio" and "Classe" sort before "Normativa", so
        // the loop reads them before it knows which lists apply. Values left at their initial
        // setting are checked too.
        Ammesso("Classe", c.Classe, ClassiCalcestruzzo(Normativa::TA1996));
        Ammesso("Acciaio", c.Acciaio, TipiAcciaio(Normativa::TA1996));
    } else if (j.contains("Classe") || j.contains("Acciaio")) {
        // The test looks at the object and not at the fields, because the fields hold initial
        // values and cannot tell whether the user gave them. Accepting the keys would let the user
        // believe that they had an effect.
        throw ErroreIngresso(j.contains("Classe") ? "Classe" : "Acciaio",
                             "vale solo con \"Normativa\": \"TA D.M. 9/1/1996\" (con SLE NTC 2018 si usano "
                             "\"ClasseNTC\" e \"AcciaioNTC\")");
    }
    return c;
}

std::string AiutoSezione() {
    // The text is a raw string with no delimiter of its own: a closing parenthesis directly
    // followed by a double quote would end it, so keep something between the two when editing.
    // Nothing here is generated from the readers, so key names, limits and initial values must be
    // updated by hand along with them.
    return R"(Comando sezione (sezione generica; tutte le chiavi facoltative salvo la geometria):
  regioni         [{"poligono": [[x, y], ...], "fori": [...]} |
                   {"cerchio": {"centro": [x, y], "diametro": D}, "fori": [...]}, ...]
                  calcestruzzo: poligoni semplici (almeno 3 vertici, in un verso qualsiasi) o cerchi
                  (cm, x verso destra, y verso l'alto); fori: poligoni o cerchi interni alla regione
  barre           [{"x": ..., "y": ..., "diametro": mm | "area": cm²}, ...]
  modello         in alternativa a "regioni": {"tipo": "rettangolare" (b, h) | "T" (b, s, bo, h) |
                  "T rovescia" (b, s, bo, h) | "circolare" (D) | "L" (b, h, ta, tb) | "C" (b, h, tw, tf) |
                  "doppia T" (b, h, tw, tf) | "cassone" (b, h, t, tf) | "corona circolare" (D, Di) |
                  "parete" (L, t, bc, hc), dimensioni in cm; barre facoltative: "diametro" (mm),
                  "copriferro" (cm, al centro delle barre) e "passo" (cm, distanza massima lungo i lati)
                  oppure, per i cerchi, "numero"}; le "barre" date si aggiungono a quelle del modello
  ClasseNTC       "C12/15".."C90/105" (iniziale "C25/30");  AcciaioNTC  "B450C" | "B450A"
  gamma_c, gamma_s, alpha_cc             coefficienti (iniziali 1,5; 1,15; 0,85)
  NEd (kN, compressione positiva), MEdx, MEdy (kNm)         azioni SLU: danno il blocco "slu"
  N (kN), Mx, My (kNm)                   azioni in esercizio: danno il blocco "sle"
  n               coefficiente di omogeneizzazione (iniziale 15)
  Normativa       "SLE NTC 2018" (iniziale: sigma_c <= 0,60 fck in comb. rara, 0,45 fck in comb.
                  quasi permanente; sigma_s <= 0,80 fyk in comb. rara) | "TA D.M. 9/1/1996"
                  (tensioni ammissibili della prima scheda: Classe "15".."50", iniziale "30";
                  Acciaio "FeB 22 k".."FeB 44 k", iniziale "FeB 44 k")
  CombinazioneSLE "comb. rara" | "comb. quasi perman."  (con SLE NTC 2018)
  PuntoRiferimento [x0, y0]              polo dei momenti (iniziale: baricentro G del solo calcestruzzo)
  Combinazioni    [{"Nome", "NEd", "MEdx", "MEdy"}, ...]  una sola riga in uscita:
                  {"combinazioni": [{"Nome", "risultato"}, ...], "governante": indice da 0 | null};
                  ogni risultato e' la riga del caso con le sole NEd, MEdx, MEdy della combinazione,
                  senza contorno e meridiano (null); governa NEd fuori da [NRd_min, NRd_max], poi la
                  verifica non soddisfatta senza rapporto, poi il rapporto massimo
  Duttilita       {"q0", "T1" (s), "TC" (s), "sigma2" (N/mm²) | "staffe": {"diametro" (mm),
                   "bracci_x", "bracci_y" (bracci paralleli a x e a y, iniziali 2 e 2), "passo" (cm),
                   "distanze_barre": [bi, ...] (cm, fra le barre trattenute)},
                   "b0", "h0" | "D0" (cm, nucleo fra gli assi delle staffe, centrato in G) |
                   "nucleo": {"poligono": ...} | {"cerchio": ...}, "punti" (da 100, iniziale 100)}
                  curva momento-curvatura a NEd nel piano di (MEdx, MEdy) (MEd nullo: il piano di
                  Mx) e duttilita' in curvatura; tutte le chiavi facoltative: q0, T1 e TC insieme
                  danno la duttilita' richiesta; sigma2 o staffe danno il nucleo confinato (il
                  copriferro segue la legge non confinata e oltre εcu non porta tensioni)
Mx comprime le fibre con y > yG, My quelle con x > xG; momenti attorno al punto di riferimento.
Uscita di "sezione", una riga per caso (kN, kNm, cm, cm², N/mm²; deformazioni come numeri puri):
  {"esito": "ok" | "errore", "messaggi": [...],
   "proprieta": {"riferimento": [x0, y0], "Ac", "xG", "yG", "Ixx", "Iyy", "Ixy", "I1", "I2",
                 "angolo_principale", "As", "omogeneizzata": {"n", "A", "xG", "yG", "Ixx", "Iyy",
                 "Ixy", "I1", "I2", "angolo_principale"}},
   "slu": {"NRd_min", "NRd_max", "MRdx", "MRdy", "rapporto", "verificata",
           "asse_neutro": {"angolo", "distanza", "x", "d", "eps_c", "eps_s_min", "eps_s_max",
                           "barra_tesa", "sigma_s_tesa", "barra_compressa", "sigma_s_compressa"},
           "limite": "calcestruzzo" | "acciaio", "contorno": [[Mx, My], ...],
           "meridiano": [[N, M], ...], "semplificata": {"nu", "alfa", "MRdx", "MRdy", "valore",
           "verificata"} | null},
   "sle": {"sigma_c_max", "barre": [{"x", "y", "sigma_s"}, ...],
           "asse_neutro": {"angolo", "distanza", "stato": "parzializzata" | "interamente compressa" |
                           "interamente tesa" | "scarica", "punto_c_max": [x, y] | null,
                           "barra_tesa", "barra_compressa"}, "verificata"},
   "duttilita": {"NEd", "direzione": [vx, vy], "confinamento": {"sigma2", "rho_w", "alfa_n",
                 "alfa_s", "fck_c", "fcd_c", "eps_c2_c", "eps_cu_c", "b0", "h0", "D0"} | null,
                 "chi_yd_primo", "M_yd_primo", "snervamento": "acciaio" | "calcestruzzo", "MRd",
                 "chi_yd", "chi_u", "M_u", "fine", "chi_max", "M_max", "mu_chi", "mu_chi_dom",
                 "verificata", "bilineare": [[chi, M], ...], "curva": [[chi, M], ...]}}
  slu e sle null quando le loro azioni mancano o la sezione e' rifiutata (il motivo fra i
  messaggi). MRdx, MRdy: il momento resistente lungo la direzione di (MEdx, MEdy) a NEd;
  rapporto = |MEd|/|MRd|; null con NEd fuori dal dominio o con l'origine esterna al contorno a NEd
  (allora decide se (MEdx, MEdy) e' interno al contorno). angolo: dell'asse neutro dall'asse x
  (gradi); distanza: da G lungo la normale verso il lembo compresso; x: profondita' dell'asse
  neutro dal punto piu' compresso; barre numerate da 1 (barra_tesa, barra_compressa: le piu'
  sollecitate a trazione e a compressione, null se nessuna lo e'). "contorno": la curva Mx-My
  chiusa a NEd (antioraria); "meridiano": la curva N-M nel piano di MEd (M positivo nel verso di
  MEd; MEd nullo: il piano di Mx). "semplificata": la verifica [4.1.19] delle NTC 2018 (solo
  rettangoli e cerchi).
  "duttilita" solo con la chiave Duttilita (null se la curva non si puo' calcolare, il motivo fra
  i messaggi): curvature chi in 1/m, momenti M lungo la direzione attorno al punto di
  riferimento; chi_yd_primo e M_yd_primo al primo snervamento (la barra piu' tesa a fyd/Es o εc2
  nel punto piu' compresso, il primo dei due: "snervamento"); MRd: la resistenza a NEd con l'asse
  neutro della curva; chi_yd = (MRd/M_yd_primo)·chi_yd_primo; chi_u: fine della curva ("fine": il
  motivo); mu_chi = chi_u/chi_yd; mu_chi_dom = 1,2·(2·q0 − 1) per T1 >= TC, 1,2·[1 + 2·(q0 − 1)·
  TC/T1] altrimenti (null senza q0, T1, TC); verificata: mu_chi >= mu_chi_dom (null senza domanda);
  "bilineare": l'origine, (chi_yd, MRd), (chi_u, MRd). Con le Combinazioni, la duttilita' a NEd e
  nel piano di ciascuna, senza curva (null).
)";
}

// Gives the limits for the service stresses by one of two routes. Under the allowable-stress rules
// they come from the first tab's own CalcolaMateriali, so both tabs share one source; otherwise
// they are fractions of the characteristic strengths.
LimitiTensioni LimitiSezione(const CasoSezione& c) {
    if (c.Normativa == NormativaTASezione) {
        // The first tab's allowable stresses in bending, for its Rck and steel.
        TStatoCalcolo st;
        // A stand-alone state with a nominal 100 by 100 rectangle and a unit moment, there only to
        // run the materials calculation. Neither the case's outline nor its actions enter, and
        // only SigmaC and SigmaS are taken from the result.
        st.TipoSezione = FormaSezione::Rettangolare;
        st.bo = st.h = 100;
        st.M = 1;
        SceltaMateriali scelta;
        scelta.normativa = Normativa::TA1996;
        scelta.classe = c.Classe;
        scelta.acciaio = c.Acciaio;
        CalcolaMateriali(st, scelta);
        return {st.SigmaC, st.SigmaS};
    }
    // Characteristic values only: the partial factors play no part (they are checked by the SLU).
    const ntc::MaterialiNTC m = ntc::MaterialiDa(c.ClasseNTC, c.AcciaioNTC);
    // Whatever is not the rare combination gets the factor 0.45; LeggiCasoSezione has already
    // refused captions outside the list. With an fck of 25 the concrete limit is 0.60 * 25 = 15
    // N/mm² for the rare combination and 11.25 otherwise.
    const bool rara = c.CombinazioneSLE == didascalia::CombRara;
    LimitiTensioni l{(rara ? 0.60 : 0.45) * m.fck, {}};
    // Steel is given a limit for the rare combination only: with an fyk of 450 it is 360 N/mm².
    if (rara) l.sigma_s = 0.80 * m.fyk;
    return l;
}

namespace {

// The inverse of LeggiContorno for an outline without its holes, which the caller adds. The radius
// is doubled because the key is a diameter. The nested braces become a JSON object when every
// element is a pair starting with a string, and an array otherwise, which is why a point comes out
// as [x, y].
json JsonContorno(const Contorno& c) {
    if (!c.EPoligono()) return {{"cerchio", {{"centro", {c.centro.x, c.centro.y}}, {"diametro", 2 * c.raggio}}}};
    json v = json::array();
    for (const sezione::Punto& p : c.vertici) v.push_back({p.x, p.y});
    return {{"poligono", std::move(v)}};
}

}  // namespace

// Writes back only what is set, so the object can be read again by LeggiDuttilita. The ordered
// type keeps the keys in the order they are added here. The core's outline is an argument of its
// own and is left out when empty.
nlohmann::ordered_json OggettoDuttilita(const ntc::DatiDuttilita& d, const std::optional<Contorno>& nucleo) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (d.q0) {
        j["q0"] = *d.q0;
        j["T1"] = *d.T1;
        j["TC"] = *d.TC;
    }
    if (d.sigma2) j["sigma2"] = *d.sigma2;
    if (d.staffe) {
        j["staffe"] = {{"diametro", d.staffe->diametro},
                       {"bracci_x", d.staffe->bracci_x},
                       {"bracci_y", d.staffe->bracci_y},
                       {"passo", d.staffe->passo},
                       {"distanze_barre", d.staffe->distanze_barre}};
    }
    // The loop carries pointers to the three optional fields: *v is the optional itself, tested
    // for a value, and **v is the number inside it.
    for (const auto& [n, v] : {std::pair{"b0", &d.b0}, std::pair{"h0", &d.h0}, std::pair{"D0", &d.D0}})
        if (*v) j[n] = **v;
    if (nucleo) j["nucleo"] = nlohmann::ordered_json(JsonContorno(*nucleo));
    // Left out at 100, the initial value, so that reading the object back gives the same number.
    if (d.punti != 100) j["punti"] = d.punti;
    return j;
}

// Writes a case with the keys that LeggiCasoSezione reads. A case made from "modello" comes out as
// plain "regioni" and "barre", since CasoSezione keeps the generated geometry and not the model's
// sizes.
json JsonCasoSezione(const CasoSezione& c) {
    json j = json::object();
    json regioni = json::array();
    for (const Regione& r : c.sezione.regioni) {
        json o = JsonContorno(r.contorno);
        if (!r.fori.empty()) {
            json f = json::array();
            for (const Contorno& k : r.fori) f.push_back(JsonContorno(k));
            o["fori"] = std::move(f);
        }
        regioni.push_back(std::move(o));
    }
    j["regioni"] = std::move(regioni);
    json barre = json::array();
    for (const Barra& b : c.sezione.barre) {
        // A bar of a diameter given to the thousandth of a millimetre keeps it; any other, its area.
        const double d = std::round(std::sqrt(400 * b.area / std::numbers::pi) * 1000) / 1000;
        // The exact comparison is deliberate, so that reading back gives the identical area. A 16
        // mm bar has π * 16² / 400 = 2.0106 cm²; the root and the rounding give 16 again, and
        // "diametro" is written. An area of 2 gives 15.958 mm, whose area is about 2.00008, so
        // "area" is written instead.
        if (sezione::AreaBarra(d) == b.area) barre.push_back({{"x", b.x}, {"y", b.y}, {"diametro", d}});
        else barre.push_back({{"x", b.x}, {"y", b.y}, {"area", b.area}});
    }
    j["barre"] = std::move(barre);
    j["ClasseNTC"] = c.ClasseNTC;
    j["AcciaioNTC"] = c.AcciaioNTC;
    j["gamma_c"] = c.gamma_c;
    j["gamma_s"] = c.gamma_s;
    j["alpha_cc"] = c.alpha_cc;
    j["NEd"] = c.NEd;
    j["MEdx"] = c.MEdx;
    j["MEdy"] = c.MEdy;
    j["N"] = c.N;
    j["Mx"] = c.Mx;
    j["My"] = c.My;
    j["n"] = c.n;
    j["Normativa"] = c.Normativa;
    // The two materials are written only under the allowable-stress rules, because
    // LeggiCasoSezione refuses these keys with any other "Normativa" and the written object could
    // not be read again.
    if (c.Normativa == NormativaTASezione) {
        j["Classe"] = c.Classe;
        j["Acciaio"] = c.Acciaio;
    }
    j["CombinazioneSLE"] = c.CombinazioneSLE;
    // Left out when not set, because its absence has a meaning of its own: the moments then refer
    // to the centroid of the concrete.
    if (c.PuntoRiferimento) j["PuntoRiferimento"] = {c.PuntoRiferimento->x, c.PuntoRiferimento->y};
    if (c.Duttilita) j["Duttilita"] = JsonDuttilitaSezione(*c.Duttilita);
    if (!c.Combinazioni.empty()) {
        json k = json::array();
        for (const CombinazioneSezione& r : c.Combinazioni)
            k.push_back({{"Nome", r.Nome}, {"NEd", r.NEd}, {"MEdx", r.MEdx}, {"MEdy", r.MEdy}});
        j["Combinazioni"] = std::move(k);
    }
    return j;
}

}  // namespace velmor
