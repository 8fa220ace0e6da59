// The load combinations' report entry.
#include "report/scrivi_combinazioni.h"

#include "core/stato/didascalie.h"
#include "report/colonne.h"

#include <string_view>

namespace velmor {

namespace {

// A cell: the text cut to its column, less one for the space between columns.
std::string Cella(std::string_view testo, std::size_t larghezza, bool destra) {
    std::u32string c = CodePoint(testo);
    if (c.size() > larghezza - 1) c.resize(larghezza - 1);
    std::string t;
    for (char32_t x : c) t += Utf8(x);
    return destra ? ADestra(t, larghezza) : ASinistra(t, larghezza);
}

ColoreTesto ColoreDi(ColoreCampo c) {
    switch (c) {
        case ColoreCampo::Rosso: return colori_testo::Rosso;
        case ColoreCampo::Arancio: return colori_testo::Arancio;
        case ColoreCampo::Finestra: break;
    }
    return colori_testo::Nero;
}

// A wholly compressed or stretched section has no neutral axis depth: a short word stands for it.
std::string AsseNeutro(const std::string& testo) {
    if (testo == "Sez. int. compr.") return "compr.";
    if (testo == "Sez. int. tesa") return "tesa";
    return testo;
}

}  // namespace

void ScriviCombinazioni(Relazione& r, const TStatoCalcolo& st, const ControlliRelazione& c,
                        const std::vector<RigaRelazioneCombinazione>& righe, const Separatori& sep) {
    auto titolo = [&](const std::string& t) {
        r.ImpostaColore(colori_testo::Blu);
        r.ImpostaGrassetto(true);
        r.AggiungiRiga(t);
    };
    auto scrivi = [&](const std::string& t, ColoreTesto colore) {
        r.ImpostaColore(colore);
        r.ScriviTesto(t);
    };
    r.AggiungiRiga("");
    titolo("VERIFICA n\u00B0" + std::to_string(st.NumVerifica) + " - COMBINAZIONI DI CARICO");
    r.AggiungiRiga("");
    ScriviGeometriaMateriali(r, st, c, sep);
    ScriviArmature(r, st, sep);
    r.AggiungiRiga("");
    r.AggiungiRiga("");

    titolo(c.taglio ? "Combinazioni di carico - Verifica a Taglio"
                    : "Combinazioni di carico - Verifica a PressoTensoFlessione retta");
    r.ImpostaGrassetto(false);
    r.ImpostaColore(colori_testo::Nero);
    r.ScriviTesto(ASinistra("Normativa di riferimento ............... :", 42) +
                  ADestra(c.normativa == didascalia::NormativaTA ? "   Tensioni Ammissibili D.M. 9/1/1996"
                                                                 : "                   SLE D.M. 14/1/2008",
                          37));
    r.AggiungiRiga("");
    r.AggiungiRiga("");

    // Columns: name, actions, then the panel's rows.
    const std::size_t larghezze[] = {9, 9, 9, 8, 8, 9, 9, 9, 9};
    const char* intestazione[2][9] = {
        {"Nome", "M", "N", "T", "yn", "\u03c3cs", "\u03c3as", "\u03c3ai", "\u03c3ci"},
        {"", "kNm", "kN", "kN", "cm", "N/mm\u00b2", "N/mm\u00b2", "N/mm\u00b2", "N/mm\u00b2"},
    };
    const char* intestazioneTaglio[2][6] = {
        {"Nome", "M", "N", "T", "Tres", "\u03c4max"},
        {"", "kNm", "kN", "kN", "kN", "N/mm\u00b2"},
    };
    for (int k = 0; k < 2; ++k) {
        std::string riga;
        if (c.taglio) {
            for (std::size_t i = 0; i < 6; ++i) riga += Cella(intestazioneTaglio[k][i], larghezze[i], i > 0);
            riga += k == 0 ? "  Armature a taglio" : "";
        } else {
            for (std::size_t i = 0; i < 9; ++i) riga += Cella(intestazione[k][i], larghezze[i], i > 0);
        }
        r.ScriviTesto(riga);
        r.AggiungiRiga("");
    }
    r.ScriviTesto(std::string(79, '-'));
    r.AggiungiRiga("");

    const RigaRelazioneCombinazione* governante = nullptr;
    for (const RigaRelazioneCombinazione& g : righe) {
        if (g.governante) governante = &g;
        // A name wider than its column goes whole on a line of its own, its values on the next.
        const bool nomeLungo = Colonne(g.Nome) > larghezze[0] - 1;
        if (nomeLungo) {
            scrivi(g.Nome, colori_testo::Nero);
            r.AggiungiRiga("");
        }
        scrivi(Cella(nomeLungo ? std::string() : g.Nome, larghezze[0], false) + Cella(g.M, larghezze[1], true) +
                   Cella(g.N, larghezze[2], true) + Cella(g.T, larghezze[3], true),
               colori_testo::Nero);
        if (!g.calcolata) {
            scrivi("  " + g.messaggio, colori_testo::Rosso);
        } else if (c.taglio) {
            // Resisting shear and TauMax, then the designed reinforcement.
            if (g.valori.size() == 5) {
                scrivi(Cella(g.valori[1].first, larghezze[4], true), ColoreDi(g.valori[1].second));
                scrivi(Cella(g.valori[2].first, larghezze[5], true), ColoreDi(g.valori[2].second));
                std::string armature;
                for (std::size_t i = 3; i < 5; ++i)
                    if (g.valori[i].first != "--" && !g.valori[i].first.empty())
                        armature += (armature.empty() ? "" : "; ") + g.valori[i].first;
                scrivi("  " + armature, colori_testo::Nero);
            }
        } else if (g.valori.size() == 5) {
            scrivi(Cella(AsseNeutro(g.valori[0].first), larghezze[4], true), colori_testo::Nero);
            for (std::size_t i = 1; i < 5; ++i)
                scrivi(Cella(g.valori[i].first, larghezze[4 + i], true), ColoreDi(g.valori[i].second));
        }
        r.ImpostaColore(colori_testo::Nero);
        r.AggiungiRiga("");
    }
    r.ScriviTesto(std::string(79, '-'));
    r.AggiungiRiga("");
    if (!c.taglio) {
        r.ScriviTesto("compr./tesa: sezione interamente compressa/tesa; -- : nessuna armatura");
        r.AggiungiRiga("");
    }
    r.AggiungiRiga("");
    r.ImpostaGrassetto(true);
    r.ScriviTesto(ASinistra("Combinazione governante ................ :", 42) +
                  ADestra(governante ? governante->Nome : std::string("--"), 37));
    r.ImpostaGrassetto(false);
    r.AggiungiRiga("");
}

}  // namespace velmor
