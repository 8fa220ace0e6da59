// The "File" menu: cases read, checked on a program of their own, entered, saved safely.
#include "app/menu_file.h"

#include "app/lettura_casi.h"
#include "graphics/canvas_registrato.h"
#include "report/documento.h"
#include "report/rtf.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace velmor {

namespace {

// The largest case the reading takes: a larger file is refused before it is read.
constexpr auto DimensioneMassima = static_cast<off_t>(LimitiCaso.byte);

std::string TroppoGrande() { return "file troppo grande per essere un caso (" + TestoLimiti() + ")"; }

std::string NomeFile(const std::string& percorso) { return std::filesystem::path(percorso).filename().string(); }

}  // namespace

std::string LeggiFileCaso(const std::string& percorso) {
    auto errore = [&](const std::string& motivo) { return ErroreCaso("", motivo); };
#ifdef _WIN32
    // Windows names are UTF-16; the file is read in binary mode, as it is.
    namespace fs = std::filesystem;
    const fs::path nome(std::u8string(percorso.begin(), percorso.end()));
    std::error_code ec;
    const fs::file_status info = fs::status(nome, ec);
    if (ec) throw errore(MotivoErrore(ec.default_error_condition().value()));
    if (fs::is_directory(info)) throw errore(MotivoErrore(EISDIR));
    if (!fs::is_regular_file(info)) throw errore("non è un file regolare");
    const auto dimensione = fs::file_size(nome, ec);
    if (!ec && dimensione > static_cast<std::uintmax_t>(DimensioneMassima))
        throw errore(TroppoGrande());
    const int fd = ::_wopen(nome.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    struct stat info {};
    if (::stat(percorso.c_str(), &info) != 0) throw errore(MotivoErrore(errno));
    if (S_ISDIR(info.st_mode)) throw errore(MotivoErrore(EISDIR));
    if (!S_ISREG(info.st_mode)) throw errore("non è un file regolare");
    if (info.st_size > DimensioneMassima) throw errore(TroppoGrande());
    // Non-blocking, in case the name has meanwhile become a pipe.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
    if (fd < 0) throw errore(MotivoErrore(errno));
    std::string testo;
    char buf[8192];
    for (;;) {
        const ssize_t letti = ::read(fd, buf, sizeof buf);
        if (letti < 0 && errno == EINTR) continue;
        if (letti < 0) {
            const int e = errno;
            ::close(fd);
            throw errore(MotivoErrore(e));
        }
        if (letti == 0) break;
        testo.append(buf, static_cast<std::size_t>(letti));
        if (testo.size() > static_cast<std::size_t>(DimensioneMassima)) {
            ::close(fd);
            throw errore(TroppoGrande());
        }
    }
    ::close(fd);
    return testo;
}

std::string DomandaSolaLettura(const std::string& percorso) {
    return "Il file " + percorso + " è di sola lettura. Sostituirlo comunque?";
}

namespace {

std::string CartellaDi(const std::string& percorso) {
    return std::filesystem::path(percorso).parent_path().string();
}

}  // namespace

MenuFile::MenuFile(FinestraCaso finestra, DialoghiFile& dialoghi, ArchivioRecenti& archivio)
    : f_(finestra), dialoghi_(dialoghi), archivio_(archivio) {
    for (std::string& p : archivio_.Leggi())
        if (!p.empty() && recenti_.size() < MassimoRecenti &&
            std::find(recenti_.begin(), recenti_.end(), p) == recenti_.end())
            recenti_.push_back(std::move(p));
    riferimento_ = Istantanea();
    AggiornaTitolo();
}

std::string MenuFile::Istantanea() const {
    try {
        return TestoCaso(CasoDa(f_.modello));
    } catch (const ErroreCaso&) {
        return {};  // a field that is not a number is a change no file holds
    }
}

bool MenuFile::Modificato() const { return Istantanea() != riferimento_; }

std::string MenuFile::Titolo() const { return Titolo(Modificato()); }

std::string MenuFile::Titolo(bool modificato) const {
    std::string t = TitoloProgramma;
    if (!percorso_.empty()) t += " - " + NomeFile(percorso_);
    if (modificato) t += " *";
    return t;
}

bool MenuFile::AggiornaTitolo() {
    const bool modificato = Modificato();
    f_.modello.Caption = Titolo(modificato);
    return modificato;
}

// The main window put back as it was made, then started. The report belongs to the output
// window, not to the case: its entries and their numbering go on; its header's fields are the case's.
template <class F>
void MenuFile::Ricomincia(F&& avvia) {
    TFormMain& m = f_.modello;
    const int numero = m.Stato.NumVerifica;
    const TForm_DatiOutput uscita = m.Form_DatiOutput;
    m.Ricomincia();
    avvia(m);
    m.Stato.NumVerifica = numero;
    // The header's fields belong to the case: the new one's stay.
    const IntestazioneRelazione intestazione = m.Form_DatiOutput.Intestazione;
    m.Form_DatiOutput = uscita;
    m.Form_DatiOutput.Intestazione = intestazione;
}

bool MenuFile::ChiediSalvataggio() {
    if (!Modificato()) return true;
    switch (dialoghi_.SalvareModifiche()) {
        case DialoghiFile::Risposta::Si: return Salva();
        case DialoghiFile::Risposta::No: return true;
        case DialoghiFile::Risposta::Annulla: break;
    }
    return false;
}

bool MenuFile::Nuovo() {
    if (!ChiediSalvataggio()) return false;
    Ricomincia([](TFormMain& m) {
        m.Avvia();
        m.Esegui([&] { m.PaintBoxPaint(); });
    });
    percorso_.clear();
    riferimento_ = Istantanea();
    AggiornaTitolo();
    return true;
}

bool MenuFile::Apri() {
    if (!ChiediSalvataggio()) return false;
    const std::string percorso = dialoghi_.FileDaAprire();
    return !percorso.empty() && Carica(percorso);
}

namespace {

// Nothing at all under that name (a file moved or deleted since it was last opened).
bool Mancante(const std::string& percorso) {
    namespace fs = std::filesystem;
#ifdef _WIN32
    const fs::path nome(std::u8string(percorso.begin(), percorso.end()));
#else
    const fs::path nome(percorso);
#endif
    std::error_code ec;
    return fs::symlink_status(nome, ec).type() == fs::file_type::not_found;
}

}  // namespace

bool MenuFile::Apri(const std::string& percorso) {
    if (!ChiediSalvataggio()) return false;
    if (Carica(percorso)) return true;
    // The message has said the file is not there: it leaves the recent files too.
    if (std::find(recenti_.begin(), recenti_.end(), percorso) != recenti_.end() && Mancante(percorso)) {
        std::erase(recenti_, percorso);
        archivio_.Scrivi(recenti_);
    }
    return false;
}

bool MenuFile::Carica(const std::string& percorso) {
    const std::string inizio = "Impossibile aprire il file " + percorso + ": ";
    auto errore = [&](const std::string& chiave, const std::string& motivo) {
        dialoghi_.Errore(inizio + (chiave.empty() ? "" : "chiave \"" + chiave + "\": ") + motivo);
        return false;
    };
    // What saves killed in that folder left behind goes, whether this file opens or not.
    RimuoviTemporaneiOrfani(CartellaDi(percorso));
    Caso caso;
    try {
        caso = LeggiTestoCaso(LeggiFileCaso(percorso));
    } catch (const ErroreCaso& e) {
        return errore("", e.what());  // the reading names the line and the key
    }
    // Entered first into a program of its own: the window is touched only by a case that enters
    // whole, as the window would take each of its values.
    {
        CanvasRegistrato area;
        DocumentoRelazione relazione;
        DialoghiCaso dialoghi;
        FinestreCaso finestre;
        TFormMain prova(dialoghi, finestre, area, relazione, f_.modello.Separatori_());
        EsitoInserimento esito = InserisciCaso(prova, dialoghi, finestre, caso);
        if (esito.riuscito) esito = InserisciCasoNTC(prova, finestre, caso);
        if (!esito.riuscito)
            return errore(esito.chiave, dialoghi.messaggi.empty() ? "valore non accettato" : dialoghi.messaggi.back());
    }
    Ricomincia([&](TFormMain& m) {
        // The options dialogs filled from the case and every message kept back while it enters.
        const bool registra = f_.dialoghi.registra;
        f_.dialoghi.registra = true;
        InserisciCaso(m, f_.dialoghi, f_.finestre, caso);
        InserisciCasoNTC(m, f_.finestre, caso);
        // Back on the first tab, where a freshly started program shows itself.
        m.PageControl_SchedeVerifica = 0;
        m.Esegui([&] { m.PageControl_SchedeVerificaChange(); });
        f_.dialoghi.registra = registra;
        f_.dialoghi.messaggi.clear();
        f_.finestre.caso = nullptr;
    });
    Associa(percorso);
    return true;
}

bool MenuFile::SalvaSu(const std::string& percorso) {
    try {
        const Caso caso = CasoDa(f_.modello);
        const std::string testo = TestoCaso(caso);
        ControllaSalvabile(testo, caso.combinazioni.size());
        // A read-only file is replaced only when the user says so.
        if (SolaLettura(percorso) && !dialoghi_.SostituireSolaLettura(DomandaSolaLettura(percorso))) return false;
        SalvaSicuro(testo, percorso, SeSolaLettura::Sostituisci);
    } catch (const ErroreCaso& e) {
        dialoghi_.Errore("Impossibile salvare il file " + percorso + ": " + e.what());
        return false;
    } catch (const ErroreSalvataggio& e) {
        dialoghi_.Errore(e.what());
        return false;
    }
    Associa(percorso);
    return true;
}

bool MenuFile::Salva() { return percorso_.empty() ? SalvaConNome() : SalvaSu(percorso_); }

bool MenuFile::SalvaConNome() {
    std::string percorso = dialoghi_.FileDaSalvare(percorso_.empty() ? std::string("caso") + EstensioneCaso : percorso_);
    if (percorso.empty()) return false;
    // A name typed without an extension gets the case's.
    if (std::filesystem::path(percorso).extension().empty()) percorso += EstensioneCaso;
    return SalvaSu(percorso);
}

bool MenuFile::PuoChiudere() { return ChiediSalvataggio(); }

void MenuFile::Associa(const std::string& percorso) {
    percorso_ = std::filesystem::absolute(percorso).lexically_normal().string();
    riferimento_ = Istantanea();
    Ricorda(percorso_);
    AggiornaTitolo();
}

void MenuFile::Ricorda(const std::string& percorso) {
    std::erase(recenti_, percorso);
    recenti_.insert(recenti_.begin(), percorso);
    if (recenti_.size() > MassimoRecenti) recenti_.resize(MassimoRecenti);
    archivio_.Scrivi(recenti_);
}

}  // namespace velmor
