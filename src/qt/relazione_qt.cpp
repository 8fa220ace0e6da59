// Report view over QTextDocument.
#include "qt/relazione_qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QTextImageFormat>
#include <QUrl>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace velmor::qt {

namespace {

// Twips of vertical offset, kept with the run.
constexpr int ProprietaOffset = QTextFormat::UserProperty + 1;
// A picture's PNG bytes as written, kept with it, so that saving does not encode it again.
constexpr int ProprietaPng = QTextFormat::UserProperty + 2;

// The picture of an image run: its own bytes, or (a picture the user pasted) its resource encoded.
std::shared_ptr<const Immagine> ImmagineDi(const QTextImageFormat& f, const QTextDocument& documento) {
    auto img = std::make_shared<Immagine>();
    if (f.hasProperty(ProprietaPng)) {
        const QByteArray png = f.property(ProprietaPng).toByteArray();
        img->png.assign(png.constData(), static_cast<std::size_t>(png.size()));
        img->larghezza = static_cast<int>(f.width());
        img->altezza = static_cast<int>(f.height());
        return img;
    }
    const QImage q = documento.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    if (q.isNull()) return nullptr;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    q.save(&buffer, "PNG");
    img->png.assign(png.constData(), static_cast<std::size_t>(png.size()));
    img->larghezza = q.width();
    img->altezza = q.height();
    return img;
}

QString Qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QTextCharFormat FormatoQt(const Formato& f) {
    QTextCharFormat c;
    c.setFontFamilies(QStringList{Qs(f.font)});
    c.setFontPointSize(f.dimensione);
    c.setForeground(QColor(f.colore.r, f.colore.g, f.colore.b));
    c.setFontWeight(f.grassetto ? QFont::Bold : QFont::Normal);
    // Italic, underline and strike-out only where a run has them: elsewhere the view's font decides.
    if (f.corsivo) c.setFontItalic(true);
    if (f.sottolineato) c.setFontUnderline(true);
    if (f.barrato) c.setFontStrikeOut(true);
    c.setProperty(ProprietaOffset, f.offsetVerticale);
    // The offset as a share of the text height: 20 twips to the point.
    c.setVerticalAlignment(QTextCharFormat::AlignNormal);
    c.setBaselineOffset(f.dimensione > 0 ? f.offsetVerticale / 20.0 / f.dimensione * 100.0 : 0.0);
    return c;
}

Formato FormatoDa(const QTextCharFormat& c, const Formato& base) {
    Formato f = base;
    if (c.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList famiglie = c.fontFamilies().toStringList();
        if (!famiglie.isEmpty()) f.font = famiglie.first().toStdString();
    } else if (c.hasProperty(QTextFormat::FontFamily)) {
        f.font = c.property(QTextFormat::FontFamily).toString().toStdString();
    }
    if (c.hasProperty(QTextFormat::FontPointSize)) f.dimensione = static_cast<int>(std::lround(c.fontPointSize()));
    if (c.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor q = c.foreground().color();
        f.colore = {static_cast<std::uint8_t>(q.red()), static_cast<std::uint8_t>(q.green()),
                    static_cast<std::uint8_t>(q.blue())};
    }
    if (c.hasProperty(QTextFormat::FontWeight)) f.grassetto = c.fontWeight() >= QFont::DemiBold;
    if (c.hasProperty(QTextFormat::FontItalic)) f.corsivo = c.fontItalic();
    if (c.hasProperty(QTextFormat::TextUnderlineStyle) || c.hasProperty(QTextFormat::FontUnderline))
        f.sottolineato = c.fontUnderline();
    if (c.hasProperty(QTextFormat::FontStrikeOut)) f.barrato = c.fontStrikeOut();
    if (c.hasProperty(ProprietaOffset)) {
        f.offsetVerticale = c.property(ProprietaOffset).toInt();
    } else if (c.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
        f.offsetVerticale = OffsetApice;
    } else if (c.verticalAlignment() == QTextCharFormat::AlignSubScript) {
        f.offsetVerticale = -OffsetApice;
    }
    return f;
}

std::vector<Riga> Righe(const QTextDocument& documento, const Formato& base) {
    std::vector<Riga> righe;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        righe.emplace_back();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frammento = it.fragment();
            if (!frammento.isValid()) continue;
            const Formato f = FormatoDa(frammento.charFormat(), base);
            if (frammento.charFormat().isImageFormat()) {
                if (auto img = ImmagineDi(frammento.charFormat().toImageFormat(), documento))
                    righe.back().push_back({"", f, std::move(img)});
                continue;
            }
            // A line break typed inside a paragraph starts a new line of the report.
            const QStringList parti = frammento.text().split(QChar::LineSeparator);
            for (qsizetype i = 0; i < parti.size(); ++i) {
                if (i > 0) righe.emplace_back();
                QString t = parti[i];
                t.remove(QChar::ObjectReplacementCharacter);
                AccodaPezzo(righe.back(), t.toStdString(), f);
            }
        }
    }
    if (righe.empty()) righe.emplace_back();
    return righe;
}

RelazioneQt::RelazioneQt(QTextDocument& documento, Formato predefinito)
    : doc_(documento), predefinito_(std::move(predefinito)), corrente_(predefinito_) {}

void RelazioneQt::Accoda(const std::string& testo, bool nuovaRigaPrima, bool nuovaRigaDopo) {
    const QTextCharFormat f = FormatoQt(corrente_);
    QTextCursor c(&doc_);
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    if (nuovaRigaPrima) c.insertBlock(QTextBlockFormat(), f);
    if (!testo.empty()) c.insertText(Qs(testo), f);
    if (nuovaRigaDopo) c.insertBlock(QTextBlockFormat(), f);
    c.endEditBlock();
}

void RelazioneQt::AggiungiRiga(const std::string& testo) {
    // An empty current line takes the text and is closed; otherwise the text starts a new line.
    if (doc_.lastBlock().text().isEmpty())
        Accoda(testo, false, true);
    else
        Accoda(testo, true, false);
}

void RelazioneQt::ScriviTesto(const std::string& testo) { Accoda(testo, false, false); }

void RelazioneQt::ImpostaFont(const std::string& nome) { corrente_.font = nome; }
void RelazioneQt::ImpostaDimensione(int punti) { corrente_.dimensione = punti; }
void RelazioneQt::ImpostaColore(ColoreTesto colore) { corrente_.colore = colore; }
void RelazioneQt::ImpostaGrassetto(bool grassetto) { corrente_.grassetto = grassetto; }
void RelazioneQt::ImpostaOffsetVerticale(int twip) { corrente_.offsetVerticale = twip; }

void RelazioneQt::AggiungiImmagine(std::shared_ptr<const Immagine> immagine) {
    if (!immagine) return;
    const QByteArray png(immagine->png.data(), static_cast<qsizetype>(immagine->png.size()));
    const QString nome = QStringLiteral("velmor-figura-%1.png").arg(++immagini_);
    doc_.addResource(QTextDocument::ImageResource, QUrl(nome), QImage::fromData(png, "PNG"));
    QTextImageFormat f;
    f.merge(FormatoQt(corrente_));
    f.setName(nome);
    f.setWidth(immagine->larghezza);
    f.setHeight(immagine->altezza);
    f.setProperty(ProprietaPng, png);
    QTextCursor c(&doc_);
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    if (!doc_.lastBlock().text().isEmpty()) c.insertBlock(QTextBlockFormat(), FormatoQt(corrente_));
    c.insertImage(f);
    c.insertBlock(QTextBlockFormat(), FormatoQt(corrente_));
    c.endEditBlock();
}

void RelazioneQt::Svuota() {
    doc_.clear();
    corrente_ = predefinito_;
}

}  // namespace velmor::qt
