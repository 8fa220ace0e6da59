// The report held in memory: lines of runs, each run a text with its character format.
#pragma once

#include "report/relazione.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

// A run of text, or a picture (with no text) on a line of its own.
struct Pezzo {
    std::string testo;
    Formato formato;
    std::shared_ptr<const Immagine> immagine = nullptr;
    friend bool operator==(const Pezzo&, const Pezzo&) = default;
};

using Riga = std::vector<Pezzo>;

// Appends a run to a line, merged into the last run when that has the same format.
void AccodaPezzo(Riga& r, const std::string& testo, const Formato& f);

class DocumentoRelazione : public Relazione {
public:
    explicit DocumentoRelazione(Formato predefinito = {});

    void AggiungiRiga(const std::string& testo) override;
    void ScriviTesto(const std::string& testo) override;
    void ImpostaFont(const std::string& nome) override;
    void ImpostaDimensione(int punti) override;
    void ImpostaColore(ColoreTesto colore) override;
    void ImpostaGrassetto(bool grassetto) override;
    void ImpostaOffsetVerticale(int twip) override;
    void AggiungiImmagine(std::shared_ptr<const Immagine> immagine) override;
    void Svuota() override;

    // The lines as the user edited them; the writer goes on at their end, in its own format.
    void SostituisciRighe(std::vector<Riga> righe);

    // Never empty: the last line is the current line, possibly without text. Adjacent runs of
    // the same format are merged.
    const std::vector<Riga>& Righe() const { return righe_; }
    const Formato& FormatoCorrente() const override { return corrente_; }
    const Formato& FormatoPredefinito() const { return predefinito_; }

    // The text of line i, and of every line.
    std::string Testo(std::size_t i) const;
    std::vector<std::string> Testi() const;

private:
    Formato predefinito_;
    Formato corrente_;
    std::vector<Riga> righe_;
};

}  // namespace velmor
