// The case's keys: checking a case, reading one from JSON, writing one as the case file keeps it.
#include "app/caso_file.h"

#include "app/blocco_duttilita.h"
#include "app/caso_interno.h"
#include "app/caso_sezione.h"

#include "app/citazione.h"
#include "app/tabella_form_main.h"
#include "app/tabella_scheda_ntc.h"
#include "dialogs/tabelle_calcolo_aree.h"
#include "dialogs/tabelle_opzioni.h"

#include "core/formato/formato.h"
#include "core/materiali/materiali.h"
#include "core/ntc/fessurazione_ntc.h"
#include "core/ntc/materiali_ntc.h"
#include "core/ntc/taglio_ntc.h"
#include "core/stato/didascalie.h"
#include "core/stato/errori.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

namespace velmor {

using namespace caso_interno;

namespace {

using json = nlohmann::json;

// Reads, checks and writes the keys of a case. One list, built once from the windows' tables and
// the file's own keys, gives each key its type and its place, and readers and writer alike look
// keys up there. LeggiCaso takes a whole JSON object and throws ErroreCaso at the first fault;
// CasoPerChiavi takes one key at a time, answers false for what it declines and must be closed
// with Fine. Both end in ControllaValori, because some values can be judged only once the others
// are known. TestoCaso goes the other way and walks the same list, so the file keeps a fixed
// order.
enum class Tipo { Numero, Testo, Scelta, Barre, Combinazioni, Intestazione, Formato, Versione, Duttilita, Sezione };

// nome is a borrowed pointer, so the text behind it must live as long as the static list in
// Chiavi().
struct Chiave {
    const char* nome;
    Tipo tipo;
    int posto;  // in the file, from 1
};

// The keys of the rows of a window's table: a field a number, a list or a radio button a caption
// (a list of diameters a number), a check box true or false, a title of a row of bars its four
// numbers. Two radio buttons share their key.
template <class M>
void ChiaviDi(const Tabella<M>& tabella, std::vector<Chiave>& chiavi) {
    for (const RigaControllo<M>& r : tabella) {
        if (!r.chiave) continue;
        // Names are compared as text, not as pointers. The first row with a key settles its type
        // and place; later rows with the same key, such as a second radio button, add nothing, and
        // neither does a row whose key Chiavi() has already put in by hand.
        if (std::any_of(chiavi.begin(), chiavi.end(),
                        [&](const Chiave& k) { return std::string_view(k.nome) == r.chiave; }))
            continue;
        // Text is the fallback, which is what lists and radio buttons get. The row's declared
        // value is tested before the kind of control, so a list marked Numero becomes a number and
        // a title marked Barre becomes a row of bars whatever its kind.
        Tipo tipo = Tipo::Testo;
        if (r.valore == ValoreChiave::Barre) tipo = Tipo::Barre;
        else if (r.valore == ValoreChiave::Numero || r.genere == Genere::Campo) tipo = Tipo::Numero;
        else if (r.genere == Genere::Casella) tipo = Tipo::Scelta;
        chiavi.push_back({r.chiave, tipo, r.postoNelCaso});
    }
}

// Every key, in the order of the file: those of the windows' tables, and those of no table's row:
// the file's own, the NTC tab's ductility block (its inputs one object, read and written whole),
// the combinations' rows (typed in the tab's grid), the generic section (its tab's own keys, in one
// object), the report's heading (a dialog of the output window). ProgettaTaglio answers a question,
// it is no input: it is read but never written.
const std::vector<Chiave>& Chiavi() {
    // Built on the first call and never changed afterwards, so pointers and indexes into it stay
    // valid; TrovaChiave and CasoPerChiavi rely on that.
    static const std::vector<Chiave> chiavi = [] {
        std::vector<Chiave> v = {
            {"formato", Tipo::Formato, 1},
            {"versione", Tipo::Versione, 2},
            {"Duttilita", Tipo::Duttilita, 53},
            {"Combinazioni", Tipo::Combinazioni, 59},
            {"SezioneGenerica", Tipo::Sezione, 60},
            {"Intestazione", Tipo::Intestazione, 61},
            {"ProgettaTaglio", Tipo::Scelta, 62},
        };
        ChiaviDi(TabellaFormMain(), v);
        ChiaviDi(TabellaSchedaNTC(), v);
        ChiaviDi(TabellaOpzioniPTF(), v);
        ChiaviDi(TabellaOpzioniT(), v);
        ChiaviDi(TabellaOpzioniNTC(), v);
        ChiaviDi(TabellaCalcoloAreaDoppia(), v);
        ChiaviDi(TabellaCalcoloAreaCircolare(), v);
        // Tables are added window by window, so the order of the file comes from posto alone. The
        // sort is stable: keys with an equal posto stay in the order they were added.
        std::stable_sort(v.begin(), v.end(), [](const Chiave& a, const Chiave& b) { return a.posto < b.posto; });
        return v;
    }();
    return chiavi;
}

// Exact, case-sensitive search; null for an unknown key. The pointer leads into Chiavi() itself,
// which lets Prendi turn it into an index by subtraction.
const Chiave* TrovaChiave(std::string_view nome) {
    for (const Chiave& k : Chiavi())
        if (nome == k.nome) return &k;
    return nullptr;
}

// Works for lists of std::string and of C strings alike: each item is viewed as text, so
// characters are compared and not addresses.
template <typename Voci>
bool Contiene(const Voci& v, std::string_view s) {
    for (const auto& x : v)
        if (std::string_view(x) == s) return true;
    return false;
}

// Quotes and joins the items for an error message: Breve and Estesa come out as "Breve", "Estesa".
// An empty list gives an empty text.
template <typename Voci>
std::string Elenco(const Voci& v) {
    std::string s;
    for (const auto& x : v) {
        s += s.empty() ? "\"" : ", \"";
        s += x;
        s += '"';
    }
    return s;
}

// ControllaValori compares these exactly, accents and spaces included. AiutoChiavi spells the same
// values by hand, so a change here needs the same change there.
const std::vector<std::string> Verifiche = {"P.T. Flessione", "Taglio"};
const std::vector<std::string> Stampe = {"Breve", "Estesa"};
const std::vector<std::string> IpotesiCompCalc = {"Sezione parzializzata", "Sezione reagente a trazione"};
const std::vector<std::string> IpotesiPeriodo = {"A tempo differito", "Immediatamente al carico"};
const std::vector<std::string> ArmatureTaglio = {"Solo staffe", "Staffe e ferri piegati"};

// A diameter given as a number must be one of the items of its list.
template <typename Voci>
std::string Diametro(const std::string& chiave, double v, const Voci& voci) {
    // The comparison is made on text: 12.0 has to come out as "12" to match an item, while 12.5
    // matches none of the diameter lists defined in this file. The text found is returned, ready
    // to be looked up among a list's items.
    const std::string testo = FormaGenerale(v, SeparatoriItaliani());
    if (!Contiene(voci, testo))
        throw ErroreCaso(chiave, "diametro non previsto: " + testo + " (ammessi: " + Elenco(voci) + ")");
    return testo;
}


// Checks only the shape and the range of the four numbers; whether a diameter exists or a count
// makes sense is not judged here. A wrong length and a wrong type share one message.
RigaBarre LeggiBarre(const std::string& chiave, const json& valore) {
    const char* motivo = "deve essere un elenco di quattro numeri interi: numero, diametro, numero, diametro";
    if (!valore.is_array() || valore.size() != 4) throw ErroreCaso(chiave, motivo);
    RigaBarre r{};
    for (std::size_t i = 0; i < 4; ++i) {
        const json& v = valore[i];
        // A number written with a decimal point is a floating one for the JSON library, so 12.0 is
        // refused here although its value is whole.
        if (!v.is_number_integer()) throw ErroreCaso(chiave, motivo);
        // What a calculator's box can hold: a signed 32-bit whole number.
        const bool fuori = v.is_number_unsigned()
                               ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                     v.get<std::int64_t>() > std::numeric_limits<int>::max();
        // Must come before the cast to int, which would change a larger number: 3000000000 stops
        // here. Unsigned values are compared as unsigned because 18446744073709551615 read as a
        // signed 64-bit number would turn into -1 and pass.
        if (fuori) throw ErroreCaso(chiave, "numero fuori scala: " + v.dump());
        r[i] = static_cast<int>(v.get<std::int64_t>());
    }
    return r;
}

// The load combinations: an array of objects with "Nome" (text) and "M", "N", "T" (numbers), each
// optional (an empty name, a zero action); a bad row is named by its number, from 1.
std::vector<CombinazioneCaso> LeggiCombinazioni(const std::string& chiave, const json& valore) {
    if (!valore.is_array())
        throw ErroreCaso(chiave, "deve essere un elenco di combinazioni {\"Nome\": ..., \"M\": ..., \"N\": ..., \"T\": ...}");
    std::vector<CombinazioneCaso> righe;
    righe.reserve(valore.size());
    for (std::size_t i = 0; i < valore.size(); ++i) {
        const std::string dove = "combinazione " + std::to_string(i + 1);
        const json& r = valore[i];
        if (!r.is_object()) throw ErroreCaso(chiave, dove + ": deve essere un oggetto JSON");
        CombinazioneCaso c;
        // Keys may come in any order and any of them may be missing, but an unknown one refuses
        // the whole list, so a misspelt "m" is reported instead of leaving a zero moment.
        for (const auto& [nome, v] : r.items()) {
            const std::string qui = dove + ", chiave " + Citazione(nome);
            if (nome == "Nome") {
                if (!v.is_string()) throw ErroreCaso(chiave, qui + ": deve essere una stringa");
                c.Nome = v.get<std::string>();
            } else if (nome == "M" || nome == "N" || nome == "T") {
                if (!v.is_number()) throw ErroreCaso(chiave, qui + ": deve essere un numero");
                const double x = v.get<double>();
                if (!std::isfinite(x)) throw ErroreCaso(chiave, qui + ": numero fuori scala");
                (nome == "M" ? c.M : nome == "N" ? c.N : c.T) = x;
            } else {
                throw ErroreCaso(chiave, qui + ": chiave sconosciuta (ammesse: \"Nome\", \"M\", \"N\", \"T\")");
            }
        }
        righe.push_back(std::move(c));
    }
    return righe;
}

// The report's header: an object of texts, each field optional.
IntestazioneRelazione LeggiIntestazione(const std::string& chiave, const json& valore) {
    const char* motivo =
        "deve essere un oggetto {\"Progetto\", \"Committente\", \"Elemento\", \"Progettista\", \"Data\"} di testi";
    if (!valore.is_object()) throw ErroreCaso(chiave, motivo);
    IntestazioneRelazione r;
    for (const auto& [nome, v] : valore.items()) {
        // The key picks the member to fill, and null marks an unknown key. A new field needs a
        // branch here, its name in motivo, and a place in what CampiIntestazione returns, since
        // TestoCaso writes the heading from that.
        std::string* campo = nome == "Progetto"      ? &r.Progetto
                             : nome == "Committente" ? &r.Committente
                             : nome == "Elemento"    ? &r.Elemento
                             : nome == "Progettista" ? &r.Progettista
                             : nome == "Data"        ? &r.Data
                                                     : nullptr;
        if (!campo) throw ErroreCaso(chiave, "chiave " + Citazione(nome) + " sconosciuta: " + motivo);
        if (!v.is_string()) throw ErroreCaso(chiave, "chiave " + Citazione(nome) + ": deve essere una stringa");
        *campo = v.get<std::string>();
    }
    return r;
}

// The checks across keys, once every key has been taken: captions against their lists (the
// concrete's and the steel's against the code's), shear only with TA, the diameters against their
// lists, the stirrups' legs a whole number.
void ControllaValori(const Caso& c) {
    // Most cases give none of the keys checked here.
    constexpr const char* numeriControllati[] = {"DiamMinArm",           "DiamStaffa", "DiametroStaffe",
                                                 "DiametroFerriPiegati", "StaffeDiam", "StaffeBracci"};
    // The shortcut holds only while numeriControllati names every number tested further down. A
    // new numeric check whose key is not added there would be skipped for a case that gives no
    // texts.
    if (c.testi.empty() && std::none_of(std::begin(numeriControllati), std::end(numeriControllati),
                                        [&](const char* k) { return c.numeri.count(k) > 0; }))
        return;
    auto testo = [&](const char* k) -> const std::string* {
        const auto it = c.testi.find(k);
        return it == c.testi.end() ? nullptr : &it->second;
    };
    // A key that was not given passes: only values present are compared with their list.
    auto ammesso = [&](const char* k, const auto& voci) {
        if (const std::string* t = testo(k); t && !Contiene(voci, *t))
            throw ErroreCaso(k, "valore non previsto: " + Citazione(*t) + " (ammessi: " + Elenco(voci) + ")");
    };
    ammesso("TipoSezione", FormeSezione);
    ammesso("Normativa", Normative);
    // Normativa has passed its own list by now, so NormativaDa receives a listed caption. Without
    // the key the TA code applies, and the lists of Classe and Acciaio follow it: "C25/30", which
    // the help gives for SLE, needs Normativa in the same case.
    const std::string* n = testo("Normativa");
    const Normativa normativa = n ? NormativaDa(*n) : Normativa::TA1996;
    ammesso("Classe", ClassiCalcestruzzo(normativa));
    ammesso("Acciaio", TipiAcciaio(normativa));
    ammesso("Combinazione", CombinazioniAzioni);
    ammesso("Verifica", Verifiche);
    ammesso("ArmatureTaglio", ArmatureTaglio);
    ammesso("Stampa", Stampe);
    ammesso("IpotesiCompCalc", IpotesiCompCalc);
    ammesso("IpotesiPeriodo", IpotesiPeriodo);
    ammesso("ClasseNTC", ntc::ClassiCalcestruzzo);
    ammesso("AcciaioNTC", ntc::Acciai);
    ammesso("CombinazioneSLE", ntc::CombinazioniSLE);
    ammesso("Ambiente", ntc::Ambienti);
    // Each of the two captions is valid alone, so only a test on the pair can refuse them
    // together. "Taglio" without Normativa passes, since the code is then TA.
    if (const std::string* v = testo("Verifica"); normativa == Normativa::SLE2008 && v && *v == "Taglio")
        throw ErroreCaso("Verifica", "la verifica a taglio non è prevista da SLE D.M. 14/1/2008");
    auto numero = [&](const char* k) -> const double* {
        const auto it = c.numeri.find(k);
        return it == c.numeri.end() ? nullptr : &it->second;
    };
    auto diametro = [&](const char* k, const auto& voci) {
        // The text returned is dropped; the call is made for the exception it throws when the
        // diameter is not in the list.
        if (const double* v = numero(k)) Diametro(k, *v, voci);
    };
    diametro("DiamMinArm", DiametriMinimi);
    diametro("DiamStaffa", DiametriStaffaPTF);
    diametro("DiametroStaffe", DiametriTaglio);
    diametro("DiametroFerriPiegati", DiametriTaglio);
    diametro("StaffeDiam", ntc::DiametriStaffe);
    // 2 and 1000 pass, 2.5 and 1001 do not. Zero is accepted, and the help gives it the meaning of
    // no stirrups. The value is already finite here, since both readers refuse infinities and NaN.
    if (const double* v = numero("StaffeBracci"); v && (*v != std::floor(*v) || std::fabs(*v) > 1000))
        throw ErroreCaso("StaffeBracci", "deve essere un numero intero (al pi\u00f9 1000 in valore assoluto)");
}

}  // namespace

namespace caso_interno {

// Kept as text because Diametro turns the number into text before looking it up, so an item must
// be spelled exactly as FormaGenerale writes it.
const std::vector<std::string> DiametriMinimi = {"12", "14", "16", "18", "20", "22", "24", "26", "28", "30"};
const std::vector<std::string> DiametriStaffaPTF = {"8", "10", "12", "14", "16"};
const std::vector<std::string> DiametriTaglio = {"8", "10", "12", "14", "16", "18", "20", "22", "24", "26"};

// False also for an unknown key. CasoDa uses it to decide whether a list's item goes into numeri
// or testi, so that the value lands where LeggiCaso would put it for the same key.
bool ChiaveDiNumero(std::string_view chiave) {
    const Chiave* k = TrovaChiave(chiave);
    return k && k->tipo == Tipo::Numero;
}

// The key must be present in numeri: at() throws std::out_of_range otherwise. The qualified name
// is needed to reach the template above; a plain Diametro would find only this function.
std::string Diametro(const Caso& c, const std::string& chiave, const std::vector<std::string>& voci) {
    return velmor::Diametro(chiave, c.numeri.at(chiave), voci);
}

// voce must be one of the items: for an absent one the index passed on is Items.size(), one past
// the last.
void Seleziona(ComboBox& c, const std::string& voce) {
    const auto it = std::find(c.Items.begin(), c.Items.end(), voce);
    c.Seleziona(static_cast<int>(it - c.Items.begin()));
}

// Unlike Seleziona, accepts a value outside the list. With items 8, 10 and 12, the value 10 gives
// index 1, while 9 gives index -1 and still shows "9", because Text is written in both cases.
void Imposta(ComboBox& c, int valore) {
    const std::string testo = std::to_string(valore);
    const auto it = std::find(c.Items.begin(), c.Items.end(), testo);
    c.ItemIndex = it == c.Items.end() ? -1 : static_cast<int>(it - c.Items.begin());
    c.Text = testo;
}

}  // namespace caso_interno

// The names in the order of the file, without ProgettaTaglio, which is an answer and not an input.
// Built once, so the reference stays valid.
const std::vector<std::string>& ChiaviCaso() {
    static const std::vector<std::string> chiavi = [] {
        std::vector<std::string> v;
        for (const Chiave& c : Chiavi())
            if (std::string(c.nome) != "ProgettaTaglio") v.emplace_back(c.nome);
        return v;
    }();
    return chiavi;
}

// A key that is not given leaves no entry in the case, which keeps "absent" distinct from zero or
// empty. The JSON object hands over its keys sorted by name, so of two faulty keys the first by
// name is reported, not the first in the text.
Caso LeggiCaso(const json& o) {
    if (!o.is_object()) throw ErroreCaso("", "ogni caso deve essere un oggetto JSON");
    Caso c;
    for (const auto& [chiave, valore] : o.items()) {
        const Chiave* k = TrovaChiave(chiave);
        if (!k) throw ErroreCaso(chiave, "chiave sconosciuta");
        switch (k->tipo) {
            case Tipo::Numero: {
                if (!valore.is_number()) throw ErroreCaso(chiave, "deve essere un numero");
                const double v = valore.get<double>();
                // is_number also accepts an infinity or a NaN held by a JSON value built in
                // memory, so being a number is not enough.
                if (!std::isfinite(v)) throw ErroreCaso(chiave, "numero fuori scala");
                c.numeri[chiave] = v;
                break;
            }
            case Tipo::Testo:
                if (!valore.is_string()) throw ErroreCaso(chiave, "deve essere una stringa");
                c.testi[chiave] = valore.get<std::string>();
                break;
            case Tipo::Scelta:
                if (!valore.is_boolean()) throw ErroreCaso(chiave, "deve essere true o false");
                c.scelte[chiave] = valore.get<bool>();
                break;
            case Tipo::Barre:
                c.barre[chiave] = LeggiBarre(chiave, valore);
                break;
            case Tipo::Combinazioni:
                c.combinazioni = LeggiCombinazioni(chiave, valore);
                break;
            case Tipo::Intestazione:
                c.intestazione = LeggiIntestazione(chiave, valore);
                break;
            // The cast keeps just the ntc::DatiDuttilita part of what LeggiDuttilita returns.
            case Tipo::Duttilita:
                // No core's outline in the NTC tab: its check asks for the sizes its shape needs.
                c.duttilita = static_cast<const ntc::DatiDuttilita&>(LeggiDuttilita(valore, false));
                break;
            case Tipo::Sezione:
                // Checked by the one reader of its keys, the command sezione's; kept as given.
                try {
                    // Called for its checks alone; the result is dropped and the JSON itself is
                    // stored, which TestoCaso later writes back.
                    LeggiCasoSezione(valore);
                } catch (const ErroreCaso& e) {
                    // Thrown again under the outer key, so that the caller sees a key of the case.
                    // The inner key, when there is one, moves into the message as a quoted prefix.
                    throw ErroreCaso(chiave, (e.Chiave().empty() ? "" : Citazione(e.Chiave()) + ": ") + e.what());
                }
                c.sezione = valore;
                break;
            case Tipo::Formato:
                // The type is tested first because get<std::string>() throws the JSON library's
                // own exception on anything but a string.
                if (!valore.is_string() || valore.get<std::string>() != FormatoCaso)
                    throw ErroreCaso(chiave, "formato non riconosciuto: " + valore.dump() + " (atteso \"" +
                                                 FormatoCaso + "\")");
                break;
            case Tipo::Versione:
                if (!valore.is_number_integer()) throw ErroreCaso(chiave, "deve essere un numero intero");
                // A large unsigned number is compared as unsigned, since a signed reading could
                // make it negative and report it as invalid instead of too recent.
                if (valore.is_number_unsigned() ? valore.get<unsigned long long>() > VersioneCaso
                                                : valore.get<long long>() > VersioneCaso)
                    throw ErroreCaso(chiave, "versione " + valore.dump() +
                                                 " più recente di quella che questo programma sa leggere (" +
                                                 std::to_string(VersioneCaso) + ")");
                // Whatever gets here is at most VersioneCaso, so it fits a signed number; 0 and
                // negative versions stop at this test.
                if (valore.get<long long>() < 1) throw ErroreCaso(chiave, "versione non valida: " + valore.dump());
                break;
        }
    }
    // Only after the loop: Classe comes before Normativa in the sorted keys, yet its list depends
    // on Normativa.
    ControllaValori(c);
    return c;
}

// ---- One key at a time ----------------------------------------------------------------------------

// Each value taken as LeggiCaso takes it; anything LeggiCaso would refuse is declined.
int CasoPerChiavi::Prendi(std::string_view chiave, int tipi) {
    // Gives the key's index in Chiavi(), or -1 when the key is unknown, of a type not asked for,
    // or already taken.
    const Chiave* k = TrovaChiave(chiave);
    // tipi holds one bit for each Tipo, at the enumerator's position: Numero is 0 and Versione is
    // 7, so Numero() passes 1 + 128 = 129. Lists of combinations, headings, ductility blocks and
    // generic sections have no bit in the masks of the four methods below, which therefore decline
    // those keys.
    if (!k || !(tipi & (1 << static_cast<int>(k->tipo)))) return -1;
    const auto i = static_cast<std::size_t>(k - Chiavi().data());
    // Sized on the first key that matches, with one flag for each entry of Chiavi().
    if (lette_.empty()) lette_.assign(Chiavi().size(), false);
    if (lette_[i]) return -1;
    // Marked before the caller looks at the value, so a value declined afterwards uses up its key:
    // a NaN for "bo" followed by 30 for "bo" gives false both times.
    lette_[i] = true;
    return static_cast<int>(i);
}

bool CasoPerChiavi::Numero(std::string_view chiave, double valore, bool intero) {
    const int i = Prendi(chiave, 1 << static_cast<int>(Tipo::Numero) | 1 << static_cast<int>(Tipo::Versione));
    if (i < 0 || !std::isfinite(valore)) return false;
    // Checked but not stored, because TestoCaso writes the version from the constant. intero must
    // be true, so a version written as 1.0 is declined, as LeggiCaso refuses it.
    if (Chiavi()[static_cast<std::size_t>(i)].tipo == Tipo::Versione) return intero && valore == VersioneCaso;
    // The map's key is the name from the list. emplace never meets an existing entry, since Prendi
    // lets each key through once.
    caso_.numeri.emplace(Chiavi()[static_cast<std::size_t>(i)].nome, valore);
    return true;
}

bool CasoPerChiavi::Testo(std::string_view chiave, std::string_view valore) {
    const int i = Prendi(chiave, 1 << static_cast<int>(Tipo::Testo) | 1 << static_cast<int>(Tipo::Formato));
    if (i < 0) return false;
    // The format mark is compared and not stored; it leaves no trace in the case.
    if (Chiavi()[static_cast<std::size_t>(i)].tipo == Tipo::Formato) return valore == FormatoCaso;
    caso_.testi.emplace(Chiavi()[static_cast<std::size_t>(i)].nome, valore);
    return true;
}

bool CasoPerChiavi::Scelta(std::string_view chiave, bool valore) {
    const int i = Prendi(chiave, 1 << static_cast<int>(Tipo::Scelta));
    if (i < 0) return false;
    caso_.scelte.emplace(Chiavi()[static_cast<std::size_t>(i)].nome, valore);
    return true;
}

bool CasoPerChiavi::Barre(std::string_view chiave, const std::array<long long, 4>& valore) {
    const int i = Prendi(chiave, 1 << static_cast<int>(Tipo::Barre));
    if (i < 0) return false;
    RigaBarre r{};
    for (std::size_t n = 0; n < 4; ++n) {
        // The same limits as LeggiBarre, tested before the narrowing. Returning here leaves
        // caso_.barre untouched, since the row is added only when all four numbers fit.
        if (valore[n] < std::numeric_limits<int>::min() || valore[n] > std::numeric_limits<int>::max()) return false;
        r[n] = static_cast<int>(valore[n]);
    }
    caso_.barre.emplace(Chiavi()[static_cast<std::size_t>(i)].nome, r);
    return true;
}

// To be called once, after the last key: the case is moved out and lette_ keeps its marks. Unlike
// the methods above it reports a bad value by throwing ErroreCaso. Keys declined earlier are not
// remembered, so the caller must heed each false.
Caso CasoPerChiavi::Fine() {
    ControllaValori(caso_);
    return std::move(caso_);
}

// Written by hand and not derived from Chiavi(): a new key, a changed list or a changed initial
// value must be entered here too. The raw literal ends at the first closing parenthesis followed
// directly by a double quote, so the text cannot contain that pair.
std::string AiutoChiavi() {
    return R"(Chiavi di ingresso (tutte facoltative; i valori mancanti sono quelli iniziali del programma):
  TipoSezione     "Sezione Rettangolare" | "Sezione a T" | "Sezione a T rovescia" | "Sezione Circolare"
  bo, h, b, s, Diam                      dimensioni (cm): anima, altezza anima, ala, spessore ala, diametro
  M (kNm), N (kN, positivo se di compressione), T (kN)
  Asup, Csup, Ainf, Cinf                 armature (cm²) e copriferri (cm) superiore e inferiore
  Acir, Ccir                             armatura circonferenziale diffusa (cm²) e suo copriferro (cm)
  Normativa       "TA D.M. 9/1/1996" | "SLE D.M. 14/1/2008"
  Classe          "15".."50" (TA, iniziale "30") | "C8/10".."C45/55" (SLE, iniziale "C25/30")
  Acciaio         "FeB 22 k".."FeB 44 k" (iniziale "FeB 44 k") | "B450A" | "B450C" (iniziale "B450C")
  Combinazione    "comb. rara" | "comb. quasi perman."        (solo SLE)
  Verifica        "P.T. Flessione" | "Taglio"                  (Taglio solo con TA)
  Stampa          "Breve" | "Estesa"                           (tipo di relazione)
  IpotesiCompCalc "Sezione parzializzata" | "Sezione reagente a trazione"
  IpotesiPeriodo  "A tempo differito" | "Immediatamente al carico"
  n, Csi                                 coefficienti di omogeneizzazione (Opzioni PTF)
  DiamMinArm, DiamStaffa (mm), CoprifLaterale (cm), VerTeoricaFlessione (true|false)
  ArmatureTaglio  "Solo staffe" | "Staffe e ferri piegati"    (Opzioni T)
  PercAssorbTaglio (%), DiametroStaffe, DiametroFerriPiegati (mm), AsseNeutroT (true|false)
  BarreSup, BarreInf                     righe del calcolo aree armature (sezioni rettangolari e a T)
  BarreSupCircolare, BarreInfCircolare, BarreCircolare    righe del calcolo aree della sezione circolare
                  [numero, diametro (mm), numero, diametro (mm)], numeri interi
  ProgettaTaglio  risposta alla domanda sul progetto delle armature a taglio (iniziale true)
  Combinazioni    [{"Nome": "...", "M": ..., "N": ..., "T": ...}, ...]   combinazioni di carico
                  (kNm, kN, kN; chiavi facoltative: nome vuoto, azioni nulle). Con verifica e ntc
                  si ottiene una sola riga: {"combinazioni": [{"Nome": ..., "risultato": ...}, ...],
                  "governante": indice da 0 della combinazione governante o null}; ogni risultato
                  e' la riga che darebbe il caso con le sole M, N, T della combinazione
                  (in ntc: MEd, NEd, VEd; il dominio, uguale per tutte, e' dato una volta
                  sola come "dominio" prima di "governante")
  Intestazione    {"Progetto", "Committente", "Elemento", "Progettista", "Data"}: testi dell'intestazione
                  della relazione (in cima e in testa a ogni pagina del file RTF); ognuno facoltativo
Scheda "Verifiche NTC 2018" (comandi ntc e disegna --ntc; la sezione e' quella delle chiavi sopra):
  ClasseNTC       "C12/15".."C90/105" (iniziale "C25/30")
  AcciaioNTC      "B450C" | "B450A" (iniziale "B450C")
  gamma_c, gamma_s, alpha_cc             coefficienti (Opzioni NTC; iniziali 1.5, 1.15, 0.85)
  MEd (kNm, positivo se comprime il bordo superiore), NEd (kN, positivo se di compressione)
  VEd (kN)                               taglio di calcolo SLU (iniziale 0)
  StaffeDiam      "6".."16" come numero (mm; iniziale 8)
  StaffeBracci    numero intero dei bracci (iniziale 2), StaffePasso (cm; iniziale 20); 0: senza staffe
  M_SLE (kNm), N_SLE (kN)                azioni della combinazione SLE (iniziali 0)
  CombinazioneSLE "frequente" | "quasi permanente" (iniziale "frequente")
  Ambiente        "ordinario" | "aggressivo" | "molto aggressivo" (iniziale "ordinario")
  DiamBarre       diametro delle barre tese (mm; iniziale 16); n e' quello delle Opzioni PTF
  Duttilita       {"q0", "T1" (s), "TC" (s), "sigma2" (N/mm²) | "staffe": {"diametro" (mm),
                   "bracci_x", "bracci_y" (iniziali 2 e 2), "passo" (cm), "distanze_barre": [bi, ...]
                   (cm)}, "b0", "h0" | "D0" (cm, nucleo fra gli assi delle staffe, centrato a meta'
                   altezza sull'asse della sezione), "punti" (da 100, iniziale 100)}: il blocco
                  "Duttilita'" acceso; curva momento-curvatura a NEd nel verso di MEd e duttilita'
                  in curvatura; tutte le chiavi facoltative (q0, T1 e TC insieme)
  formato, versione                      "velmor-caso" e 1 nei file .velmor
Scheda "Sezione generica":
  SezioneGenerica {...}                  le chiavi del comando sezione (velmor-cli sezione --help)
I numeri sono numeri JSON; chiavi sconosciute, tipi errati e valori non previsti sono errori.
)";
}

namespace {

// The shortest text that reads back as the same double, as JSON writes numbers; a negative zero
// keeps its sign.
std::string NumeroJson(double v) {
    // -0.0 == 0 is true, so only signbit tells it apart. The decimal part matters: a JSON reader
    // may take "-0" as a whole number and lose the sign.
    if (v == 0 && std::signbit(v)) return "-0.0";
    // Always a point and no thousands separator, whatever separators the window uses, because JSON
    // admits nothing else.
    return FormaEsatta(v, Separatori{".", ""});
}

}  // namespace

std::string TestoCaso(const Caso& caso) {
    // The two leading keys come from the constants. The readers do not store them in the case, so
    // the loop below finds no value for them and does not write them twice.
    std::string out = "{\n  \"formato\": \"" + std::string(FormatoCaso) + "\",\n  \"versione\": " +
                      std::to_string(VersioneCaso);
    for (const Chiave& k : Chiavi()) {
        const std::string nome = k.nome;
        std::string valore;
        // The maps are searched by name, and a key found nowhere is left out of the file, so
        // reading it back leaves it absent again.
        if (const auto n = caso.numeri.find(nome); n != caso.numeri.end()) valore = NumeroJson(n->second);
        else if (const auto t = caso.testi.find(nome); t != caso.testi.end()) valore = json(t->second).dump();
        else if (const auto s = caso.scelte.find(nome); s != caso.scelte.end()) valore = s->second ? "true" : "false";
        else if (const auto b = caso.barre.find(nome); b != caso.barre.end())
            valore = "[" + std::to_string(b->second[0]) + ", " + std::to_string(b->second[1]) + ", " +
                     std::to_string(b->second[2]) + ", " + std::to_string(b->second[3]) + "]";
        else if (k.tipo == Tipo::Combinazioni && !caso.combinazioni.empty()) {
            // Reached only with at least one row: an empty list is written as no key at all.
            valore = "[";
            for (std::size_t i = 0; i < caso.combinazioni.size(); ++i) {
                const CombinazioneCaso& r = caso.combinazioni[i];
                // dump() adds the quotes and escapes the text, so a quote inside a name does not
                // end the string; it throws if the text is not valid UTF-8. The comma goes before
                // each row but the first.
                valore += std::string(i ? "," : "") + "\n    {\"Nome\": " + json(r.Nome).dump() + ", \"M\": " +
                          NumeroJson(r.M) + ", \"N\": " + NumeroJson(r.N) + ", \"T\": " + NumeroJson(r.T) + "}";
            }
            valore += "\n  ]";
        } else if (k.tipo == Tipo::Duttilita && caso.duttilita) {
            valore = OggettoDuttilita(*caso.duttilita).dump();
        } else if (k.tipo == Tipo::Sezione && !caso.sezione.is_null()) {
            // A null sezione means that the case has none. Otherwise the object goes out as
            // LeggiCaso or CasoDa stored it, on one line.
            valore = caso.sezione.dump();
        } else if (k.tipo == Tipo::Intestazione && !caso.intestazione.Vuota()) {
            // The opening brace makes the size 1, so the test on size() > 1 leaves out the comma
            // before the first field only.
            valore = "{";
            for (const auto& [campo, testo] : CampiIntestazione(caso.intestazione))
                valore += std::string(valore.size() > 1 ? ", " : "") + json(campo).dump() + ": " + json(testo).dump();
            valore += "}";
        } else continue;
        // Each entry brings its own leading comma, which is valid because "formato" and "versione"
        // have already been written.
        out += ",\n  " + json(nome).dump() + ": " + valore;
    }
    return out + "\n}\n";
}

}  // namespace velmor
