// The report written into a QTextDocument: the rich-text view of the output window. The user may
// edit it; the writer always appends at its end.
#pragma once

#include "report/documento.h"
#include "report/relazione.h"

#include <QTextCharFormat>

#include <vector>

class QTextDocument;

namespace velmor::qt {

// A report format as a character format, and back. The vertical offset travels as its own
// property, so raised text reads back exactly; a run without an attribute takes the base's.
QTextCharFormat FormatoQt(const Formato& f);
Formato FormatoDa(const QTextCharFormat& f, const Formato& base);

// The whole document as lines of runs, user edits included, for the RTF writer.
std::vector<Riga> Righe(const QTextDocument& documento, const Formato& base);

class RelazioneQt : public Relazione {
public:
    explicit RelazioneQt(QTextDocument& documento, Formato predefinito = {});

    void AggiungiRiga(const std::string& testo) override;
    void ScriviTesto(const std::string& testo) override;
    void ImpostaFont(const std::string& nome) override;
    void ImpostaDimensione(int punti) override;
    void ImpostaColore(ColoreTesto colore) override;
    void ImpostaGrassetto(bool grassetto) override;
    void ImpostaOffsetVerticale(int twip) override;
    void AggiungiImmagine(std::shared_ptr<const Immagine> immagine) override;
    void Svuota() override;

    const Formato& FormatoCorrente() const override { return corrente_; }
    const Formato& FormatoPredefinito() const { return predefinito_; }

private:
    void Accoda(const std::string& testo, bool nuovaRigaPrima, bool nuovaRigaDopo);

    QTextDocument& doc_;
    Formato predefinito_;
    Formato corrente_;
    int immagini_ = 0;  // names the pictures' resources, never reused within the run
};

}  // namespace velmor::qt
