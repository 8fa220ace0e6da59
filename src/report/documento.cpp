// The in-memory report view.
#include "report/documento.h"

#include <utility>

namespace velmor {

namespace {

bool Vuota(const Riga& r) {
    for (const Pezzo& p : r)
        if (!p.testo.empty() || p.immagine) return false;
    return true;
}

}  // namespace

void AccodaPezzo(Riga& r, const std::string& testo, const Formato& f) {
    if (testo.empty()) return;
    if (!r.empty() && !r.back().immagine && r.back().formato == f)
        r.back().testo += testo;
    else
        r.push_back({testo, f});
}

DocumentoRelazione::DocumentoRelazione(Formato predefinito)
    : predefinito_(std::move(predefinito)), corrente_(predefinito_), righe_(1) {}

void DocumentoRelazione::AggiungiRiga(const std::string& testo) {
    if (Vuota(righe_.back())) {
        AccodaPezzo(righe_.back(), testo, corrente_);
        righe_.emplace_back();
    } else {
        righe_.emplace_back();
        AccodaPezzo(righe_.back(), testo, corrente_);
    }
}

void DocumentoRelazione::ScriviTesto(const std::string& testo) { AccodaPezzo(righe_.back(), testo, corrente_); }

void DocumentoRelazione::ImpostaFont(const std::string& nome) { corrente_.font = nome; }
void DocumentoRelazione::ImpostaDimensione(int punti) { corrente_.dimensione = punti; }
void DocumentoRelazione::ImpostaColore(ColoreTesto colore) { corrente_.colore = colore; }
void DocumentoRelazione::ImpostaGrassetto(bool grassetto) { corrente_.grassetto = grassetto; }
void DocumentoRelazione::ImpostaOffsetVerticale(int twip) { corrente_.offsetVerticale = twip; }

void DocumentoRelazione::AggiungiImmagine(std::shared_ptr<const Immagine> immagine) {
    if (!Vuota(righe_.back())) righe_.emplace_back();
    righe_.back().push_back({"", corrente_, std::move(immagine)});
    righe_.emplace_back();
}

void DocumentoRelazione::Svuota() {
    righe_.assign(1, Riga{});
    corrente_ = predefinito_;
}

void DocumentoRelazione::SostituisciRighe(std::vector<Riga> righe) {
    righe_ = std::move(righe);
    if (righe_.empty()) righe_.emplace_back();
}

std::string DocumentoRelazione::Testo(std::size_t i) const {
    std::string t;
    for (const Pezzo& p : righe_.at(i)) t += p.testo;
    return t;
}

std::vector<std::string> DocumentoRelazione::Testi() const {
    std::vector<std::string> r;
    r.reserve(righe_.size());
    for (std::size_t i = 0; i < righe_.size(); ++i) r.push_back(Testo(i));
    return r;
}

}  // namespace velmor
