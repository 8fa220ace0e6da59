// RTF writer and atomic save.
#include "report/rtf.h"

#include "report/colonne.h"

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

namespace velmor {

namespace {

// Text in RTF: ASCII as is, the three special characters escaped, the rest as signed 16-bit
// UTF-16 units with "?" for readers without Unicode.
void Testo(std::string& out, std::string_view testo) {
    auto unita = [&](unsigned u) { out += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(u))) + '?'; };
    for (char32_t c : CodePoint(testo)) {
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c == '\n') {
            out += "\\line ";
        } else if (c < 0x20) {
            // Other control characters have no place in the report.
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x10000) {
            unita(c);
        } else {
            const char32_t v = c - 0x10000;
            unita(0xD800 + (v >> 10));
            unita(0xDC00 + (v & 0x3FF));
        }
    }
}

// A font name ends at ";" in the font table.
void NomeFont(std::string& out, std::string_view nome) {
    std::string t;
    Testo(t, nome);
    for (char ch : t) {
        if (ch == ';')
            out += "\\'3b";
        else
            out += ch;
    }
}

template <class T>
int Indice(std::vector<T>& tabella, const T& v) {
    auto it = std::find(tabella.begin(), tabella.end(), v);
    if (it == tabella.end()) it = tabella.insert(tabella.end(), v);
    return static_cast<int>(it - tabella.begin());
}

}  // namespace

std::string MotivoErrore(int errore) {
    switch (errore) {
        case ENOENT: return "file o cartella inesistente";
        case EACCES: return "permesso negato";
        case EPERM: return "operazione non permessa";
        case ENOSPC: return "spazio esaurito sul disco";
#ifdef EDQUOT
        case EDQUOT: return "quota disco superata";
#endif
        case EFBIG: return "file troppo grande";
        case EROFS: return "il disco è di sola lettura";
        case EISDIR: return "è una cartella";
        case ENOTDIR: return "una parte del percorso non è una cartella";
        case ENAMETOOLONG: return "nome del file troppo lungo";
        case ELOOP: return "troppi collegamenti simbolici nel percorso";
        case EEXIST: return "il file esiste già";
        case EBUSY: return "file o dispositivo occupato";
        case ETXTBSY: return "file in uso";
        case EMFILE:
        case ENFILE: return "troppi file aperti";
        case EIO: return "errore di lettura o scrittura sul disco";
        case EINVAL: return "nome del file non valido";
        case EXDEV: return "il file non può essere spostato su un altro disco";
        case ENOMEM: return "memoria insufficiente";
        default: return "errore di sistema " + std::to_string(errore);
    }
}

int LarghezzaTwip(const Riga& riga) {
    // 20 twips to the point, 0.6 em to the character.
    int twip = 0;
    for (const Pezzo& p : riga) twip += static_cast<int>(Colonne(p.testo)) * p.formato.dimensione * 12;
    return twip;
}

namespace {
constexpr int Gioco = 60;  // a reader's rounding of the advances
}

int PaginaRtf::Utile() const { return larghezza - sinistro - destro - Gioco; }

PaginaRtf PaginaA4(const std::vector<Riga>& righe) {
    PaginaRtf pagina;
    int larghezza = 0;
    for (const Riga& r : righe) larghezza = std::max(larghezza, LarghezzaTwip(r));
    const int margine =
        std::clamp((pagina.larghezza - larghezza - Gioco) / 2, MargineLateraleMinimo, MargineLateraleMassimo);
    pagina.sinistro = pagina.destro = margine;
    return pagina;
}

std::vector<Riga> RigheInPagina(const std::vector<Riga>& righe, const PaginaRtf& pagina) {
    std::vector<Riga> r = righe;
    const int utile = pagina.Utile();
    for (Riga& riga : r) {
        const long long larghezza = LarghezzaTwip(riga);
        if (larghezza <= utile) continue;
        // Each size times utile/larghezza, rounded down: the line's width can only come out narrower.
        for (Pezzo& p : riga)
            p.formato.dimensione = std::max(1, static_cast<int>(p.formato.dimensione * utile / larghezza));
    }
    return r;
}

std::pair<int, int> DimensioniImmagine(const Immagine& immagine, const PaginaRtf& pagina) {
    long long w = static_cast<long long>(immagine.larghezza) * 15, h = static_cast<long long>(immagine.altezza) * 15;
    if (w > pagina.Utile() && w > 0) {
        h = h * pagina.Utile() / w;
        w = pagina.Utile();
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

namespace {

// A picture as RTF: its PNG bytes in hexadecimal, 64 bytes to a line.
void Immagine_(std::string& out, const Immagine& img, const PaginaRtf& pagina) {
    const auto [w, h] = DimensioniImmagine(img, pagina);
    out += "{\\pict\\pngblip\\picw" + std::to_string(img.larghezza) + "\\pich" + std::to_string(img.altezza) +
           "\\picwgoal" + std::to_string(w) + "\\pichgoal" + std::to_string(h) + "\n";
    static constexpr char cifre[] = "0123456789abcdef";
    out.reserve(out.size() + img.png.size() * 2 + img.png.size() / 32 + 4);
    for (std::size_t i = 0; i < img.png.size(); ++i) {
        const auto b = static_cast<unsigned char>(img.png[i]);
        out += cifre[b >> 4];
        out += cifre[b & 15];
        if (i % 64 == 63) out += '\n';
    }
    out += '}';
}

// A paragraph of the page's header or footer: centred, in the base face at 8 pt.
std::string Margine(const char* gruppo, const std::string& contenuto) {
    return std::string("{\\") + gruppo + "\\pard\\plain\\qc\\f0\\fs16\\cf1 " + contenuto + "\\par}\n";
}

}  // namespace

std::string Rtf(const std::vector<Riga>& righeVista, const Formato& predefinito,
                const IntestazioneRelazione& intestazione) {
    const PaginaRtf pagina = PaginaA4(righeVista);
    const std::vector<Riga> righe = RigheInPagina(righeVista, pagina);
    // Tables first: the default font is \f0; colour 0 is "auto", so colours count from 1.
    std::vector<std::string> fonts{predefinito.font};
    std::vector<ColoreTesto> colori{predefinito.colore};
    for (const Riga& r : righe)
        for (const Pezzo& p : r) {
            Indice(fonts, p.formato.font);
            Indice(colori, p.formato.colore);
        }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deflang1040\n{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + (fonts[i] == FontRelazione ? "\\fmodern" : "\\fnil") + "\\fcharset0 ";
        NomeFont(out, fonts[i]);
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (const ColoreTesto& c : colori)
        out += "\\red" + std::to_string(c.r) + "\\green" + std::to_string(c.g) + "\\blue" + std::to_string(c.b) + ';';
    out += "}\n";
    out += "\\paperw" + std::to_string(pagina.larghezza) + "\\paperh" + std::to_string(pagina.altezza) + "\\margl" +
           std::to_string(pagina.sinistro) + "\\margr" + std::to_string(pagina.destro) + "\\margt" +
           std::to_string(pagina.sopra) + "\\margb" + std::to_string(pagina.sotto) + "\n";
    if (!intestazione.Vuota()) {
        std::string testata;
        Testo(testata, TestataPagina(intestazione));
        out += Margine("header", testata);
    }
    out += Margine("footer", "Pagina {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} di {\\field{\\*\\fldinst NUMPAGES}"
                             "{\\fldrslt 1}}");
    out += "\\pard\\plain\\f0\\fs" + std::to_string(2 * predefinito.dimensione) + "\\cf1\n";

    for (std::size_t i = 0; i < righe.size(); ++i) {
        for (const Pezzo& p : righe[i]) {
            const Formato& f = p.formato;
            out += "{\\f" + std::to_string(Indice(fonts, f.font)) + "\\fs" + std::to_string(2 * f.dimensione) +
                   "\\cf" + std::to_string(Indice(colori, f.colore) + 1) + (f.grassetto ? "\\b" : "\\b0");
            // Italic, underline and strike-out only where a run has them: the group starts plain.
            if (f.corsivo) out += "\\i";
            if (f.sottolineato) out += "\\ul";
            if (f.barrato) out += "\\strike";
            // Offsets in twips, RTF's in half-points.
            const int mezziPunti = (std::abs(f.offsetVerticale) + 5) / 10;
            if (f.offsetVerticale > 0)
                out += "\\up" + std::to_string(mezziPunti);
            else if (f.offsetVerticale < 0)
                out += "\\dn" + std::to_string(mezziPunti);
            out += ' ';
            if (p.immagine) Immagine_(out, *p.immagine, pagina);
            Testo(out, p.testo);
            out += '}';
        }
        if (i + 1 < righe.size()) out += "\\par\n";
    }
    out += "}\n";
    return out;
}

std::string Rtf(const DocumentoRelazione& documento, const IntestazioneRelazione& intestazione) {
    return Rtf(documento.Righe(), documento.FormatoPredefinito(), intestazione);
}

namespace {

// Writes the whole of contenuto to fd; false with errno set on failure.
bool ScriviTutto(int fd, const std::string& contenuto) {
    const char* p = contenuto.data();
    std::size_t resto = contenuto.size();
    while (resto > 0) {
#ifdef _WIN32
        const int scritti = ::_write(fd, p, static_cast<unsigned>(std::min<std::size_t>(resto, 1u << 30)));
#else
        const ssize_t scritti = ::write(fd, p, resto);
#endif
        if (scritti < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += scritti;
        resto -= static_cast<std::size_t>(scritti);
    }
    return true;
}

// The temporaries of a save are ".velmor-tmp-<pid>-<random>" beside the target, short whatever the
// target's name; earlier saves named them ".<target>.velmor-tmp-<pid>-<random>". The pid of the
// saving process, or 0 for any other name.
unsigned long PidTemporaneo(const std::string& nome) {
    constexpr std::string_view segno = "velmor-tmp-";
    const std::size_t k = nome.rfind(segno);
    if (nome.empty() || nome[0] != '.' || k == std::string::npos || k == 0 || nome[k - 1] != '.') return 0;
    const std::string_view resto = std::string_view(nome).substr(k + segno.size());
    const std::size_t trattino = resto.find('-');
    if (trattino == 0 || trattino == std::string_view::npos || trattino > 9 ||
        resto.find_first_not_of("0123456789") != trattino || trattino + 1 == resto.size() ||
        resto.find_first_not_of("0123456789", trattino + 1) != std::string_view::npos)
        return 0;
    unsigned long pid = 0;
    for (const char c : resto.substr(0, trattino)) pid = pid * 10 + static_cast<unsigned long>(c - '0');
    return pid;
}

bool ProcessoFinito(unsigned long pid);

void RimuoviOrfani(const std::filesystem::path& cartella) {
    std::error_code ec;
    std::filesystem::directory_iterator it(cartella, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::u8string nome = it->path().filename().u8string();
        const unsigned long pid = PidTemporaneo(std::string(nome.begin(), nome.end()));
        if (pid != 0 && ProcessoFinito(pid)) {
            std::error_code ignora;
            std::filesystem::remove(it->path(), ignora);
        }
    }
}

#ifndef _WIN32

// The file a chain of symbolic links ends at, existing or not; relative targets are taken from the
// link's own folder. -1 with errno on a loop or an unreadable link.
int SeguiCollegamenti(std::filesystem::path& p) {
    for (int salti = 0; salti < 40; ++salti) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::error_code ec;
        const std::filesystem::path bersaglio = std::filesystem::read_symlink(p, ec);
        if (ec) {
            errno = ec.value();
            return -1;
        }
        p = bersaglio.is_absolute() ? bersaglio : p.parent_path() / bersaglio;
    }
    errno = ELOOP;
    return -1;
}

bool ProcessoFinito(unsigned long pid) {
    const auto p = static_cast<pid_t>(pid);
    return p > 0 && p != ::getpid() && ::kill(p, 0) != 0 && errno == ESRCH;
}

}  // namespace

bool SolaLettura(const std::string& percorso) {
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // No write permission for anyone, as "chmod a-w" leaves it (even for root), or none for us.
    return (st.st_mode & 0222) == 0 || (::access(percorso.c_str(), W_OK) != 0 && errno == EACCES);
}

void RimuoviTemporaneiOrfani(const std::string& cartella) { RimuoviOrfani(cartella.empty() ? "." : cartella); }

void SalvaSicuro(const std::string& contenuto, const std::string& percorso, SeSolaLettura solaLettura) {
    namespace fs = std::filesystem;
    if (percorso.empty()) throw ErroreSalvataggio(percorso, MotivoErrore(ENOENT));

    // A character device or a pipe (a terminal, /dev/null, /dev/stdout, a fifo) takes the bytes
    // as they come: there is nothing to replace.
    struct stat esistente {};
    const bool esiste = ::stat(percorso.c_str(), &esistente) == 0;
    if (!esiste && errno != ENOENT) throw ErroreSalvataggio(percorso, MotivoErrore(errno));
    if (esiste && S_ISDIR(esistente.st_mode)) throw ErroreSalvataggio(percorso, MotivoErrore(EISDIR));
    if (esiste && (S_ISCHR(esistente.st_mode) || S_ISFIFO(esistente.st_mode))) {
        const int fd = ::open(percorso.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) throw ErroreSalvataggio(percorso, MotivoErrore(errno));
        if (!ScriviTutto(fd, contenuto)) {
            const int errore = errno;
            ::close(fd);
            throw ErroreSalvataggio(percorso, MotivoErrore(errore));
        }
        if (::close(fd) != 0) throw ErroreSalvataggio(percorso, MotivoErrore(errno));
        return;
    }
    if (esiste && !S_ISREG(esistente.st_mode)) throw ErroreSalvataggio(percorso, MotivoFileNonOrdinario);
    // The rename would replace a read-only file as well: only when the user has said so.
    if (solaLettura == SeSolaLettura::Rifiuta && SolaLettura(percorso))
        throw ErroreSalvataggio(percorso, MotivoSolaLettura);

    // A link is written through: the file it ends at is replaced, or created when it dangles.
    fs::path destinazione(percorso);
    if (SeguiCollegamenti(destinazione) != 0) throw ErroreSalvataggio(percorso, MotivoErrore(errno));

    fs::path cartella = destinazione.parent_path();
    if (cartella.empty()) cartella = ".";
    RimuoviOrfani(cartella);
    std::random_device casuale;
    std::string temporaneo;
    int fd = -1;
    for (int tentativo = 0; fd < 0 && tentativo < 100; ++tentativo) {
        temporaneo =
            (cartella / (".velmor-tmp-" + std::to_string(::getpid()) + '-' + std::to_string(casuale()))).string();
        fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw ErroreSalvataggio(percorso, MotivoErrore(errno));

    auto fallito = [&](int errore) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporaneo.c_str());
        throw ErroreSalvataggio(percorso, MotivoErrore(errore));
    };

    if (esiste) ::fchmod(fd, esistente.st_mode & 07777);
    if (!ScriviTutto(fd, contenuto)) fallito(errno);
    if (::fsync(fd) != 0) fallito(errno);
    const int chiusura = ::close(fd);
    fd = -1;
    if (chiusura != 0) fallito(errno);
    if (::rename(temporaneo.c_str(), destinazione.c_str()) != 0) fallito(errno);

    // Make the rename itself durable; a failure here loses nothing already on disk.
    const int dir = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

#else

// Windows: the same save through its own calls. Names are UTF-8 in the program and UTF-16 for
// Windows; the file is written in binary mode (no "\r\n"), flushed to the disk with _commit and
// moved over the target in one step that is itself written through.

std::filesystem::path Percorso(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The reason of a Windows error, in the words of the C library's code for it where there is one.
std::string MotivoWindows(DWORD errore) {
    switch (errore) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return MotivoErrore(ENOENT);
        case ERROR_ACCESS_DENIED: return MotivoErrore(EACCES);
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return MotivoErrore(EBUSY);
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return MotivoErrore(ENOSPC);
        case ERROR_WRITE_PROTECT: return MotivoErrore(EROFS);
        case ERROR_NOT_SAME_DEVICE: return MotivoErrore(EXDEV);
        case ERROR_FILENAME_EXCED_RANGE: return MotivoErrore(ENAMETOOLONG);
        case ERROR_INVALID_NAME: return MotivoErrore(EINVAL);
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return MotivoErrore(ENOMEM);
        default: return "errore di sistema Windows " + std::to_string(errore);
    }
}

bool ProcessoFinito(unsigned long pid) {
    if (pid == static_cast<unsigned long>(::_getpid())) return false;
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (h) {
        DWORD codice = 0;
        const bool finito = GetExitCodeProcess(h, &codice) && codice != STILL_ACTIVE;
        CloseHandle(h);
        return finito;
    }
    return GetLastError() == ERROR_INVALID_PARAMETER;
}

}  // namespace

bool SolaLettura(const std::string& percorso) {
    std::error_code ec;
    const std::filesystem::file_status stato = std::filesystem::status(Percorso(percorso), ec);
    return !ec && std::filesystem::is_regular_file(stato) &&
           (stato.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

void RimuoviTemporaneiOrfani(const std::string& cartella) {
    RimuoviOrfani(cartella.empty() ? std::filesystem::path(".") : Percorso(cartella));
}

void SalvaSicuro(const std::string& contenuto, const std::string& percorso, SeSolaLettura solaLettura) {
    namespace fs = std::filesystem;
    if (percorso.empty()) throw ErroreSalvataggio(percorso, MotivoErrore(ENOENT));
    const fs::path destinazione = Percorso(percorso);
    std::error_code ec;
    const fs::file_status stato = fs::status(destinazione, ec);
    if (fs::is_directory(stato)) throw ErroreSalvataggio(percorso, MotivoErrore(EISDIR));
    if (fs::exists(stato) && !fs::is_regular_file(stato)) throw ErroreSalvataggio(percorso, MotivoFileNonOrdinario);
    const bool protetto = SolaLettura(percorso);
    if (protetto && solaLettura == SeSolaLettura::Rifiuta) throw ErroreSalvataggio(percorso, MotivoSolaLettura);

    fs::path cartella = destinazione.parent_path();
    if (cartella.empty()) cartella = L".";
    RimuoviOrfani(cartella);
    std::random_device casuale;
    std::wstring temporaneo;
    int fd = -1;
    for (int tentativo = 0; fd < 0 && tentativo < 100; ++tentativo) {
        temporaneo =
            (cartella / (L".velmor-tmp-" + std::to_wstring(::_getpid()) + L'-' + std::to_wstring(casuale()))).wstring();
        fd = ::_wopen(temporaneo.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                      _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw ErroreSalvataggio(percorso, MotivoErrore(errno));

    auto fallito = [&](const std::string& motivo) {
        if (fd >= 0) ::_close(fd);
        ::_wunlink(temporaneo.c_str());
        throw ErroreSalvataggio(percorso, motivo);
    };

    if (!ScriviTutto(fd, contenuto)) fallito(MotivoErrore(errno));
    if (::_commit(fd) != 0) fallito(MotivoErrore(errno));
    const int chiusura = ::_close(fd);
    fd = -1;
    if (chiusura != 0) fallito(MotivoErrore(errno));
    // Windows will not replace a read-only file: the user has said to, so it is made writable first.
    if (protetto) {
        std::error_code ignora;
        fs::permissions(destinazione, fs::perms::owner_write, fs::perm_options::add, ignora);
    }
    if (!MoveFileExW(temporaneo.c_str(), destinazione.wstring().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fallito(MotivoWindows(GetLastError()));
}

#endif

void SalvaRtf(const DocumentoRelazione& documento, const std::string& percorso,
              const IntestazioneRelazione& intestazione) {
    SalvaSicuro(Rtf(documento, intestazione), percorso);
}

}  // namespace velmor
