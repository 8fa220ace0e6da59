// The findings of the fuzzers that are not crashes: numbers that are not numbers.
#include "controlli_fuzz.h"

#include "cli/uscita.h"
#include "graphics/disegno.h"
#include "report/rtf.h"
#include "report/testo.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmor::fuzz {

namespace {

bool Lettera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool Parola(std::string_view t, std::string_view parola) {
    for (std::size_t i = t.find(parola); i != std::string_view::npos; i = t.find(parola, i + 1)) {
        const bool prima = i == 0 || !Lettera(t[i - 1]);
        const bool dopo = i + parola.size() >= t.size() || !Lettera(t[i + parola.size()]);
        if (prima && dopo) return true;
    }
    return false;
}

}  // namespace

void Reperto(std::string_view dove, std::string_view cosa) {
    std::fprintf(stderr, "\n*** REPERTO in %.*s: %.*s\n", static_cast<int>(dove.size()), dove.data(),
                 static_cast<int>(cosa.size()), cosa.data());
    std::abort();
}

void Cronometro::Controlla(std::string_view dove) {
    const auto ora = std::chrono::steady_clock::now();
    const auto durata = std::chrono::duration_cast<std::chrono::milliseconds>(ora - inizio_);
    if (durata > DurataMassima) Reperto(dove, "comando lento: " + std::to_string(durata.count()) + " ms");
    inizio_ = ora;
}

bool NumeroNonFinito(std::string_view testo) { return Parola(testo, "NAN") || Parola(testo, "INF"); }

void ControllaTesto(std::string_view dove, std::string_view testo) {
    if (NumeroNonFinito(testo)) Reperto(dove, "numero non finito nel testo \"" + std::string(testo) + "\"");
}

void ControllaStato(std::string_view dove, const TStatoCalcolo& st) {
    const auto stato = cli::StatoJson(st);
    for (const auto& [nome, valore] : stato.items())
        if (valore.is_null()) Reperto(dove, "campo dello stato non finito: " + nome);
}

void ControllaDisegno(std::string_view dove, const CanvasRegistrato& area) {
    for (const Chiamata& c : area.Chiamate()) {
        ControllaTesto(dove, c.testo);
        for (const Punto& p : c.punti)
            if (std::abs(p.x) > LimitePixel || std::abs(p.y) > LimitePixel)
                Reperto(dove, "coordinata fuori dal disegno: " + std::to_string(p.x) + ", " + std::to_string(p.y));
    }
}

void ControllaRelazione(std::string_view dove, const DocumentoRelazione& relazione) {
    for (const std::string& riga : relazione.Testi()) ControllaTesto(dove, riga);
    ControllaTesto(dove, TestoSemplice(relazione));
    ControllaTesto(dove, Rtf(relazione));
}

}  // namespace velmor::fuzz
