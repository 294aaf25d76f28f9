/*
 * Reads a Qt Linguist XML file in one forward pass into a flat list of messages. read() walks the
 * contexts and hands each message element to readMessage(), which consumes it up to its end tag so
 * that the caller's loop goes on with the next sibling.
 */
#include "tests/translations/TranslationFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

void readMessage(QXmlStreamReader& xml, TranslationMessage& message)
{
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Taken before the text is read, while the reader still stands on the start tag that
            // holds the attributes; any type at all, such as "unfinished", makes the message
            // unfinished.
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            message.finished = type.isEmpty();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.translations << xml.readElementText();
            } else {
                message.translations << xml.readElementText();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

} // namespace

TranslationFile TranslationFile::read(const QString& path)
{
    TranslationFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return file;
    QXmlStreamReader xml(&input);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        return file;
    file.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // Messages copy this name as they are read, so it has to precede them in its
                // context.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                TranslationMessage message;
                message.context = context;
                readMessage(xml, message);
                file.messages.push_back(message);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // Set only after the whole walk: broken XML leaves it false, though messages read before the
    // error stay in the list.
    file.valid = !xml.hasError();
    return file;
}
