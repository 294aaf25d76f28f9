#include "lesson/SvgText.h"

#include "lesson/SetupFormat.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace {

QString tooLarge()
{
    return QCoreApplication::translate("SvgText", "Nastavení v obrázku je větší než 1 MB, tak velké být nemůže.");
}

PictureText notSvg(const QXmlStreamReader& xml)
{
    return PictureText::refused(
        QCoreApplication::translate("SvgText", "Soubor není platný obrázek SVG ani nastavení programu Korvalis (chyba na řádku %1, "
                       "ve sloupci %2).")
            .arg(xml.lineNumber())
            .arg(xml.columnNumber()));
}

PictureText external(const QString& name)
{
    return PictureText::refused(
        QCoreApplication::translate("SvgText", "Obrázek SVG odkazuje na entitu %1 z jiného souboru; takové entity program nečte.")
            .arg(SetupFormat::quoted(name)));
}

// An entity of another file that the document uses: the reader leaves its
// uses out without a word, so a set-up would lose them unnoticed.
std::optional<QString> usedExternal(const QXmlStreamEntityDeclarations& declarations, const QByteArray& svg)
{
    for (const QXmlStreamEntityDeclaration& entity : declarations)
        if ((!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) &&
            svg.contains('&' + entity.name().toUtf8() + ';'))
            return entity.name().toString();
    return std::nullopt;
}

// How long each declared entity is once expanded, in bytes of UTF-8, at
// most limit + 1.
class Expansions {
public:
    static constexpr qsizetype longestName = 256;
    static constexpr qsizetype mostEntities = 1000; // each may use the next: as deep as the count

    Expansions(const QXmlStreamEntityDeclarations& declarations, qsizetype limit)
        : limit_(limit)
    {
        for (const QXmlStreamEntityDeclaration& entity : declarations) {
            values_.insert(entity.name().toUtf8(), entity.value().toUtf8());
            namesShort_ = namesShort_ && entity.name().size() < longestName;
        }
    }

    // Whether the uses of the entities may be more than the limit: also
    // where a name is too long to be looked for, or there are too many
    // entities to follow.
    bool tooLong(QByteArrayView text)
    {
        return !namesShort_ || values_.size() > mostEntities || growth(text) > limit_;
    }

    // How much longer a text grows when its references to declared
    // entities are expanded, at most limit + 1.
    qsizetype growth(QByteArrayView text)
    {
        if (values_.isEmpty())
            return 0;
        qsizetype grown = 0;
        for (qsizetype at = text.indexOf('&'); at >= 0 && grown <= limit_; at = text.indexOf('&', at + 1)) {
            // A name is short: a ';' far away ends no reference.
            const QByteArrayView after = text.sliced(at + 1, std::min<qsizetype>(longestName, text.size() - at - 1));
            const qsizetype end = after.indexOf(';');
            if (end < 0)
                continue;
            const QByteArray name = after.first(end).toByteArray();
            if (values_.contains(name))
                grown += std::max<qsizetype>(0, entity(name) - (end + 2));
        }
        return std::min(grown, limit_ + 1);
    }

private:
    qsizetype entity(const QByteArray& name)
    {
        if (const auto known = lengths_.constFind(name); known != lengths_.constEnd())
            return *known;
        lengths_.insert(name, limit_ + 1); // an entity that uses itself never ends
        const QByteArray value = values_.value(name);
        const qsizetype length = std::min(value.size() + growth(value), limit_ + 1);
        lengths_.insert(name, length);
        return length;
    }

    qsizetype limit_;
    bool namesShort_ = true;
    QHash<QByteArray, QByteArray> values_;
    QHash<QByteArray, qsizetype> lengths_;
};

// The reader fed a piece of the file at a time, so that no token takes
// more than longestToken bytes of it: the reader holds a whole token, and
// a text as long as the file would be held whole, twice its size.
class FedReader {
public:
    static constexpr qsizetype piece = 64 * 1024;
    static constexpr qsizetype longestToken = 16 * 1024 * 1024;

    explicit FedReader(const QByteArray& data)
        : data_(data)
    {
    }

    // The next token; Invalid at an error, and where a token runs on too long.
    QXmlStreamReader::TokenType next()
    {
        qsizetype fedForToken = 0;
        for (;;) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token != QXmlStreamReader::Invalid ||
                xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || fed_ == data_.size())
                return token;
            if (fedForToken > longestToken) {
                tooLong_ = true;
                return QXmlStreamReader::Invalid;
            }
            const qsizetype size = std::min(piece, data_.size() - fed_);
            xml.addData(data_.sliced(fed_, size));
            fed_ += size;
            fedForToken += size;
        }
    }

    // Why reading stopped at an Invalid token.
    PictureText failure() const
    {
        if (tooLong_)
            return PictureText::refused(QStringLiteral("Obrázek SVG obsahuje text nebo prvek delší než 16 MB; "
                                                       "obrázek z programu Korvalis takový není."));
        return notSvg(xml);
    }

    QXmlStreamReader xml;

private:
    const QByteArray& data_;
    qsizetype fed_ = 0;
    bool tooLong_ = false;
};

// The element's text up to its end; entities of other files and elements
// within are refused, as no picture of the program's has them.
PictureText elementText(FedReader& reader, qsizetype limit)
{
    QString text;
    for (;;) {
        switch (reader.next()) {
        case QXmlStreamReader::Characters:
            if (text.size() + reader.xml.text().size() > limit)
                return PictureText::refused(tooLarge());
            text += reader.xml.text();
            break;
        case QXmlStreamReader::EntityReference: return external(reader.xml.name().toString());
        case QXmlStreamReader::StartElement:
            return PictureText::refused(QStringLiteral(
                "Prvek s nastavením v obrázku SVG obsahuje další prvky; nastavení v něm smí být jen text."));
        case QXmlStreamReader::EndElement: {
            QByteArray utf8 = text.toUtf8();
            if (utf8.size() > limit)
                return PictureText::refused(tooLarge());
            return PictureText::found(std::move(utf8));
        }
        case QXmlStreamReader::Invalid: return reader.failure();
        default: break;
        }
    }
}

} // namespace

PictureText SvgText::find(const QByteArray& svg, const QString& id, qsizetype limit)
{
    FedReader reader(svg);
    QXmlStreamReader& xml = reader.xml;
    int depth = 0;
    for (;;) {
        switch (reader.next()) {
        case QXmlStreamReader::DTD:
            if (Expansions(xml.entityDeclarations(), limit).tooLong(svg))
                return PictureText::refused(QStringLiteral(
                    "Entity XML obrázku SVG by se rozvinuly do textu delšího než 1 MB; program obrázek nečte."));
            if (const std::optional<QString> name = usedExternal(xml.entityDeclarations(), svg))
                return external(*name);
            break;
        case QXmlStreamReader::StartElement:
            if (++depth > deepest)
                return PictureText::refused(
                    QCoreApplication::translate("SvgText",
                                                "Prvky obrázku SVG jsou vnořeny hlouběji než do %n úrovní; obrázek "
                                                "z programu Korvalis takový není.",
                                                nullptr, deepest));
            if (xml.name() == QLatin1String("metadata") && xml.attributes().value(QLatin1String("id")) == id)
                return elementText(reader, limit);
            break;
        case QXmlStreamReader::EndElement: --depth; break;
        case QXmlStreamReader::EndDocument: return PictureText::missing();
        case QXmlStreamReader::Invalid: return reader.failure();
        default: break;
        }
    }
}
