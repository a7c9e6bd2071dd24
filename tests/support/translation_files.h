// The game's .ts files as the tests read them: each message with its
// context, its English text, its translation (one text per plural form) and
// the state lupdate left it in.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace tessarine::test {

struct TranslatedMessage {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString state;            // "", "unfinished", "vanished" or "obsolete"
    bool plural = false;
};

// The messages of a .ts file; `problem` says why there are none.
inline std::vector<TranslatedMessage> readTsFile(const QString& path, QString* problem = nullptr)
{
    std::vector<TranslatedMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TranslatedMessage message;
    // lupdate writes a carriage return as <byte value="xd"/>.
    const auto readText = [&xml] {
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                text += xml.text();
            else if (xml.isStartElement() && xml.name() == u"byte")
                text += QChar(xml.attributes().value(QLatin1String("value")).toUInt(nullptr, 16));
            else if (xml.isEndElement() && xml.name() != u"byte")
                break;
        }
        return text;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            messages.push_back(message);
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = TranslatedMessage();
            message.context = context;
            message.plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            message.source = readText();
        } else if (xml.name() == u"translation") {
            message.state = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.plural)
                message.translations = {readText()};
        } else if (xml.name() == u"numerusform") {
            message.translations << readText();
        }
    }
    if (xml.hasError() && problem)
        *problem = xml.errorString();
    return messages;
}

// The .ts files of the source tree, by language: "de" → .../tessarine_de.ts.
inline QStringList tsLanguages(const QString& folder)
{
    QStringList languages;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("tessarine_*.ts")}, QDir::Files))
        languages << name.mid(10).chopped(3);
    return languages;
}

} // namespace tessarine::test
