// The report entry: geometry, materials, actions, reinforcement, properties, bending and shear.
#include "report/scrivi_verifica.h"

#include "core/stato/errori.h"
#include "core/taglio/taglio.h"
#include "report/colonne.h"

#include <array>
#include <cmath>
#include <string_view>

namespace velmor {

namespace {

constexpr std::string_view Sigma = "\u03C3";
constexpr std::string_view Tau = "\u03C4";

struct Acciaio {
    std::string_view normativa, combo, nome;
};
constexpr std::array<Acciaio, 6> NomiAcciaio{{
    {didascalia::NormativaTA, "FeB 22 k", "FeB22k"},
    {didascalia::NormativaTA, "FeB 32 k", "FeB32k"},
    {didascalia::NormativaTA, "FeB 38 k", "FeB38k"},
    {didascalia::NormativaTA, "FeB 44 k", "FeB44k"},
    {didascalia::NormativaSLE, "B450A", " B450A"},
    {didascalia::NormativaSLE, "B450C", " B450C"},
}};

std::string_view NomeAcciaio(const ControlliRelazione& c) {
    for (const Acciaio& a : NomiAcciaio)
        if (a.normativa == c.normativa && a.combo == c.acciaio) return a.nome;
    throw ErroreDidascalia("Acciaio sconosciuto: '" + c.acciaio + "' con '" + c.normativa + "'");
}

bool PiccolaEccentricita(ClasseVerifica c) {
    return c == ClasseVerifica::PFPiccolaEcc || c == ClasseVerifica::TFPiccolaEcc;
}

// Red above the limit, compression positive; a value equal to its limit is within it.
bool FuoriCalcestruzzo(double v, const TStatoCalcolo& st) {
    return (v > 0 && v > st.SigmaCr) || (v < 0 && -v > st.fctk);
}
bool FuoriAcciaio(double v, const TStatoCalcolo& st) { return std::fabs(v) > st.SigmaS; }

class Scrittore {
public:
    Scrittore(Relazione& r, const Separatori& sep) : r_(r), sep_(sep) {}

    void NuovaRiga() { r_.AggiungiRiga(""); }
    void Riga(const std::string& s) { r_.AggiungiRiga(s); }
    void Scrivi(const std::string& s) { r_.ScriviTesto(s); }
    void Colore(ColoreTesto c) { r_.ImpostaColore(c); }

    void Titolo(const std::string& h) {
        r_.ImpostaColore(colori_testo::Blu);
        r_.ImpostaGrassetto(true);
        Riga(h);
    }

    void V13(std::string_view label, std::string_view valore) { Scrivi(ASinistra(label, 66) + ADestra(valore, 13)); }
    void V14(std::string_view label, std::string_view valore) { Scrivi(ASinistra(label, 66) + ADestra(valore, 14)); }
    void AR(std::string_view label, std::string_view area, std::string_view copriferro) {
        Scrivi(ASinistra(label, 54) + ADestra(area, 18) + ADestra(copriferro, 7));
    }
    void TX(std::string_view label, std::string_view testo) { Scrivi(ASinistra(label, 42) + ADestra(testo, 37)); }
    void ST(std::string_view label, std::string_view testo) { Scrivi(ASinistra(label, 64) + ADestra(testo, 15)); }

    // Label padded so that label, letter and symbol fill 66 columns; the value is left to the caller.
    void GrecoSenzaValore(std::string_view label, std::string_view lettera, std::string_view simbolo) {
        const std::size_t w = 66 - 1 - Colonne(simbolo);
        Scrivi(ASinistra(label, w));
        r_.ImpostaFont(FontGreco);
        r_.ImpostaDimensione(8);
        Scrivi(std::string(lettera));
        r_.ImpostaFont(FontRelazione);
        r_.ImpostaDimensione(10);
        Scrivi(std::string(simbolo));
    }
    void GR(std::string_view label, std::string_view lettera, std::string_view simbolo, std::string_view valore) {
        GrecoSenzaValore(label, lettera, simbolo);
        Scrivi(ADestra(valore, 14));
    }

    std::string G(double v) const { return FormaGenerale(v, sep_); }
    std::string N(double v, int p, int d) const { return FormaRaggruppata(v, p, d, sep_); }

private:
    Relazione& r_;
    const Separatori& sep_;
};

// SGi(yt): the static moment at the fibre yt, measured from the compressed edge.
double MomentoStaticoYt(TStatoCalcolo& st) {
    const double u = st.M < 0 ? st.AltezzaTotale - st.yt : st.yt;
    return CalcoloTaglio(st).MomentoStaticoTaglio(u);
}

}  // namespace

std::string_view ParolaForma(FormaSezione f) {
    switch (f) {
        case FormaSezione::Rettangolare: return "rettangolare";
        case FormaSezione::T: return "T";
        case FormaSezione::TRovescia: return "T rovescia";
        case FormaSezione::Circolare: return "circolare";
    }
    return {};
}

void ControllaVerifica(const TStatoCalcolo& stato, const ControlliRelazione& controlli) {
    stato.TipoSezione.Valore();
    stato.TipoVerifica.Valore();
    NomeAcciaio(controlli);
    if (controlli.taglio) {
        TStatoCalcolo copia = stato;
        if (!std::isfinite(MomentoStaticoYt(copia))) throw ErroreCalcolo(MessaggioTaglioNonDisponibile);
    }
}

void ScriviGeometriaMateriali(Relazione& relazione, const TStatoCalcolo& st, const ControlliRelazione& c,
                              const Separatori& sep) {
    const FormaSezione forma = st.TipoSezione.Valore();
    const bool cerchio = forma == FormaSezione::Circolare;
    const std::string nmm = " N/mm\u00B2";
    Scrittore w(relazione, sep);
    auto N62 = [&](double v) { return w.N(v, 6, 2); };
    w.Titolo("Geometria della sezione");
    w.V13("Forma della sezione ............................................ :", ParolaForma(forma));
    auto dimensione = [&](std::string_view label, double v) {
        w.NuovaRiga();
        w.V13(label, w.G(v) + " cm");
    };
    if (cerchio) {
        dimensione("Diametro ................................................... Diam:", st.Diam);
    } else {
        dimensione("Larghezza anima .............................................. bo:", st.bo);
        dimensione("Altezza Anima ................................................. h:", st.h);
        if (forma != FormaSezione::Rettangolare) {
            dimensione("Larghezza ala ................................................. b:", st.b);
            dimensione("Spessore ala .................................................. s:", st.s);
        }
    }
    w.NuovaRiga();
    w.NuovaRiga();

    // Materials.
    const std::string rientro(22, ' ');
    w.Titolo("Materiali");
    w.V14("Calcestruzzo    -     Classe ................................ Rck:", w.G(st.Rck) + nmm);
    w.NuovaRiga();
    w.GR(rientro + "Tensione Normale Ammiss. ............... ", Sigma, "c:", N62(st.SigmaC) + nmm);
    w.NuovaRiga();
    w.GR(rientro + "Tensione Normale Ammiss. ridotta ...... ", Sigma, "cr:", N62(st.SigmaCr) + nmm);
    w.NuovaRiga();
    w.V14(rientro + "Resis. caratterist.a trazione ........ fctk:", N62(st.fctk) + nmm);
    w.NuovaRiga();
    w.V14(rientro + "Tensione Tangenz. Amm. .............. TauC0:", N62(st.TauC0) + nmm);
    w.NuovaRiga();
    w.V14(rientro + "Tensione Tangenz. Amm. .............. TauC1:", N62(st.TauC1) + nmm);
    w.NuovaRiga();
    w.V14(rientro + "Modulo Elastico Normale  ............... Ec:", w.N(st.Ec, 6, 0) + nmm);
    w.NuovaRiga();
    w.NuovaRiga();
    w.V13("Acciaio         -     Tipo ..................................... :", NomeAcciaio(c));
    w.NuovaRiga();
    w.GR(rientro + "Tensione Ammiss. ....................... ", Sigma, "s:", N62(st.SigmaS) + nmm);
    w.NuovaRiga();
    w.V14(rientro + "Modulo Elastico ........................ Es:", w.N(st.Es, 6, 0) + nmm);
    w.NuovaRiga();
    w.NuovaRiga();
    w.V13(rientro + "Coeff. n di omogeneizzazione ............. :", w.N(st.n, 14, 2));
    w.NuovaRiga();
    w.V13(rientro + "Coeff. csi di omogeneizzazione ........... :", w.N(st.Csi, 14, 2));
    w.NuovaRiga();
    w.NuovaRiga();
}

void ScriviArmature(Relazione& relazione, const TStatoCalcolo& st, const Separatori& sep) {
    const bool cerchio = st.TipoSezione.Valore() == FormaSezione::Circolare;
    const std::string cm2 = " cm\u00B2";
    Scrittore w(relazione, sep);
    // Each line goes into the current line; the new line, where there is one, follows it, so the
    // block's last line decides the blank lines before the next heading.
    w.Titolo("Armatura della sezione");
    auto armatura = [&](std::string_view label, double area, std::string_view nomeCopriferro, double copriferro) {
        w.AR(label, w.N(area, 4, 2) + cm2 + "  " + std::string(nomeCopriferro) + ": ", w.N(copriferro, 4, 2) + " cm");
    };
    if (!cerchio) {
        if (st.Asup != 0) {
            armatura("Armatura e copriferro superiore: ............... Asup:", st.Asup, "Csup", st.Csup);
            w.NuovaRiga();
        }
        if (st.Ainf != 0)
            armatura("Armatura e copriferro inferiore: ............... Ainf:", st.Ainf, "Cinf", st.Cinf);
    } else {
        if (st.Asup != 0) {
            armatura("Armatura aggiuntiva e copriferro superiore: .... Asup:", st.Asup, "Csup", st.Csup);
            w.NuovaRiga();
        }
        if (st.Ainf != 0) {
            armatura("Armatura aggiuntiva e copriferro inferiore: .... Ainf:", st.Ainf, "Cinf", st.Cinf);
            w.NuovaRiga();
        }
        if (st.Acir != 0)
            armatura("Armat. circ. uniform. diffusa e copriferro: .... Acir:", st.Acir, "Ccir", st.Ccir);
    }
}

void ScriviVerifica(Relazione& relazione, TStatoCalcolo& st, const ControlliRelazione& c, const Separatori& sep) {
    ControllaVerifica(st, c);
    const FormaSezione forma = st.TipoSezione.Valore();
    const ClasseVerifica classe = st.TipoVerifica.Valore();
    const bool cerchio = forma == FormaSezione::Circolare;
    const std::string nmm = " N/mm\u00B2";
    const std::string cm2 = " cm\u00B2";
    Scrittore w(relazione, sep);
    auto N62 = [&](double v) { return w.N(v, 6, 2); };
    auto Quarta = [&] {
        relazione.ImpostaDimensione(7);
        relazione.ImpostaApicePedice(0);
        w.Scrivi("4");
        relazione.ImpostaDimensione(10);
        relazione.ImpostaApicePedice(2);
    };

    // Number, geometry and materials.
    w.NuovaRiga();
    w.Titolo("VERIFICA n\u00B0" + std::to_string(st.NumVerifica));
    w.NuovaRiga();
    ScriviGeometriaMateriali(relazione, st, c, sep);

    // Design actions.
    w.Titolo("Azioni di calcolo");
    w.Riga("Momento flettente applicato all'asse x baric. della sezione");
    w.V13("(positivo se viene compresso il bordo sup. della sezione) ..... M:", N62(st.M) + " kNm");
    w.NuovaRiga();
    w.V13("Sforzo normale applicato nel baric.(posit. se di compress.) ... N:", N62(st.N) + "  kN");
    w.NuovaRiga();
    w.V13("Taglio in direz. parallela all'asse y baric. della sezione .... T:", N62(st.T) + "  kN");
    w.NuovaRiga();
    w.NuovaRiga();

    // Reinforcement.
    ScriviArmature(relazione, st, sep);

    const std::string_view labelTipo = "Tipo di verifica: ...................... :";

    // Mechanical properties of the section.
    if (c.estesa) {
        w.NuovaRiga();
        w.NuovaRiga();
        w.Titolo("Caratteristiche meccaniche della sezione");
        w.V14("Area della sezione solo in calcestruzzo: .................. Acalc:", N62(st.Acalc) + cm2);
        w.NuovaRiga();
        w.V14("Armatura longitudinale complessiva della sezione: .......... Atot:", N62(st.Atot) + cm2);
        w.NuovaRiga();
        w.V14("Area della sezione omogeneizzata in calcestruzzo: ........... Aic:", N62(st.Aic) + cm2);
        w.NuovaRiga();
        w.V13("Baricentro della sezione solo in calcestruzzo: .............. yGC:", N62(st.yGC) + " cm");
        w.NuovaRiga();
        w.V13("Baricentro della sez. omogeneizzata ed integra: .............. yG:", N62(st.yG) + " cm");
        w.NuovaRiga();
        w.V13("Momento di inerzia della sez. omogeneizzata ed integra: ......Jic:", N62(st.Jic) + " cm");
        Quarta();
        w.NuovaRiga();
        w.V13("Eccentr. del centro di pressione X rispetto al baric. G: ......ex:", N62(st.ex) + " cm");
        w.NuovaRiga();
        w.V13("Raggio del nocciolo centrale di inerzia: ......................w1:", N62(st.w1) + " cm");
        w.NuovaRiga();
        w.V13("Raggio del nocciolo centrale di inerzia: ......................w2:", N62(st.w2) + " cm");
        w.NuovaRiga();
        w.TX(labelTipo, std::string(st.TipoVerifica.Testo()));
        if (!PiccolaEccentricita(classe)) {
            w.NuovaRiga();
            w.V13("Asse neutro (distanza valutata dal bordo compresso): ......... yn:", N62(st.yn) + " cm");
        }
        if (c.taglio) {
            const double S = MomentoStaticoYt(st);
            w.NuovaRiga();
            w.V14("Area della sezione reagente: ................................ AGi:", N62(st.AGi) + cm2);
            w.NuovaRiga();
            w.V13("Baricentro della sezione reagente: .......................... YGi:", N62(st.YGi) + " cm");
            w.NuovaRiga();
            w.V13("Ordinata della sezione per la quale Tau=TauMax: .............. yt:", N62(st.yt) + " cm");
            w.NuovaRiga();
            w.V14("Momento statico della sezione reagente per Tau=TauMax: .. SGi(yt):", N62(S) + " cm\u00B3");
            w.NuovaRiga();
            w.V13("Momento di inerzia della sezione reagente rispetto a YGi: ... JGi:", N62(st.JGi) + " cm");
            Quarta();
        }
    }

    // Bending with axial force.
    w.NuovaRiga();
    w.NuovaRiga();
    w.Titolo("Verifica a PressoTensoFlessione retta");
    w.TX(labelTipo, std::string(st.TipoVerifica.Testo()));
    w.NuovaRiga();
    w.TX("Normativa di riferimento ............... :", c.normativa == didascalia::NormativaTA
                                                         ? "   Tensioni Ammissibili D.M. 9/1/1996"
                                                         : "                   SLE D.M. 14/1/2008");
    if (!PiccolaEccentricita(classe)) {
        w.NuovaRiga();
        w.NuovaRiga();
        w.V13("Asse neutro (distanza valutata dal bordo compresso)........... yn:", N62(st.yn) + "   cm");
    }
    auto tensione = [&](std::string_view label, std::string_view simbolo, double v, bool fuori) {
        w.NuovaRiga();
        w.GrecoSenzaValore(label, Sigma, simbolo);
        // Black within the limit: the first value must not stay in the headings' blue.
        w.Colore(fuori ? colori_testo::Rosso : colori_testo::Nero);
        w.Scrivi(ADestra(N62(v) + nmm, 14));
        w.Colore(colori_testo::Nero);
    };
    auto calcestruzzo = [&](std::string_view label, std::string_view simbolo, double v) {
        tensione(label, simbolo, v, FuoriCalcestruzzo(v, st));
    };
    auto acciaio = [&](std::string_view label, std::string_view simbolo, double v) {
        tensione(label, simbolo, v, FuoriAcciaio(v, st));
    };
    calcestruzzo("Sforzo calcestruzzo bordo superiore ......................... ", "cs:", st.SigmaCSup);
    if (!cerchio && st.Asup != 0)
        acciaio("Sforzo acciaio bordo superiore .............................. ", "as:", st.SigmaSSup);
    if (cerchio && st.Asup != 0)
        acciaio("Sforzo acciaio aggiunt. bordo superiore .................... ", "aas:", st.SigmaSSup);
    if (cerchio && st.Acir != 0) {
        acciaio("Sforzo acciaio circonf. bordo superiore .................... ", "acs:", st.SigmaCircSup);
        acciaio("Sforzo acciaio circonf. bordo inferiore .................... ", "aci:", st.SigmaCircInf);
    }
    if (cerchio && st.Ainf != 0)
        acciaio("Sforzo acciaio aggiunt. bordo inferiore .................... ", "aai:", st.SigmaSInf);
    if (!cerchio && st.Ainf != 0)
        acciaio("Sforzo acciaio bordo inferiore .............................. ", "ai:", st.SigmaSInf);
    calcestruzzo("Sforzo calcestruzzo bordo inferiore ......................... ", "ci:", st.SigmaCInf);
    w.NuovaRiga();

    // Shear.
    if (c.taglio) {
        w.NuovaRiga();
        w.Titolo("Verifica a Taglio");
        w.V13("Taglio resistente .......................................... Tres:", N62(st.Tres) + "   kN");
        w.NuovaRiga();
        w.GrecoSenzaValore("Tensione tang. max ......................................... ", Tau, "max:");
        const std::string V = ADestra(N62(st.TauMax) + nmm, 14);
        // The same verdict as the window's: a value equal to a limit belongs to the lower case.
        switch (Giudizio(st.TauMax, st.TauC0, st.TauC1)) {
            case GiudizioTaglio::SenzaArmature:
                w.Scrivi(V);
                w.NuovaRiga();
                break;
            case GiudizioTaglio::ArmatureNecessarie:
                w.Colore(colori_testo::Arancio);
                w.Scrivi(V);
                w.Colore(colori_testo::Nero);
                w.Riga("E' necessario progettare apposite armature a taglio.");
                w.NuovaRiga();
                if (!c.Rigo3.empty()) {
                    w.ST("Armatura staffe ..............................................:", c.Rigo3);
                    w.NuovaRiga();
                }
                if (!c.Rigo4.empty()) {
                    w.ST("Armatura ferri piegati .......................................:", c.Rigo4);
                    w.NuovaRiga();
                }
                break;
            case GiudizioTaglio::Insufficiente:
                w.Colore(colori_testo::Rosso);
                w.Scrivi(V);
                w.Colore(colori_testo::Nero);
                w.Riga("E' necessario cambiare Rck o riprogettare la sezione.");
                w.NuovaRiga();
                break;
        }
    }
}

}  // namespace velmor
