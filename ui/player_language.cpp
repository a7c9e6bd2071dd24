/*
 * Turns the player's list of language tags into installed translators and a default locale. The
 * translations found in the program's resources are the candidates, and each tag is matched
 * against them in turn until one fits. The two translators are members that are loaded anew on
 * every change, so they last as long as their owner.
 */
#include "ui/player_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace tessarine {

namespace {

// Where the build puts the compiled translations, inside the program, as
// tessarine_<name>.qm.
constexpr QLatin1String kCatalogFolder(":/i18n");
constexpr QLatin1String kCatalogPrefix("tessarine_");
constexpr QLatin1String kCatalogSuffix(".qm");

} // namespace

PlayerLanguage::PlayerLanguage(QObject* parent) : QObject(parent) {}

QString PlayerLanguage::speak(const QStringList& wanted, const QLocale& formats)
{
    // Both come out first, so a load that fails below leaves no earlier language installed.
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);

    const QStringList available = gameLanguages();
    QString chosen;
    QString chosenTag;
    for (const QString& tag : wanted) {
        chosen = closestLanguage(tag, available);
        if (!chosen.isEmpty()) {
            chosenTag = tag;
            break;
        }
    }
    if (chosen.isEmpty())
        chosen = chosenTag = QStringLiteral("en");

    // English too has a translation: the plural forms of its counts.
    if (game_.load(kCatalogPrefix + chosen, kCatalogFolder, {}, kCatalogSuffix))
        QCoreApplication::installTranslator(&game_);
    // Where Debian has none for the language, Qt's dialogs speak English.
    if (qt_.load(QStringLiteral("qtbase_") + chosen,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);

    // The tag keeps the player's country where the translation's name may not: "de_AT" served by
    // "de" still formats as Austria does.
    QLocale::setDefault(formats.language() == QLocale::C ? QLocale(chosenTag) : formats);
    spoken_ = chosen;
    return chosen;
}

QStringList gameLanguages()
{
    QStringList names = QDir(kCatalogFolder)
                            .entryList({kCatalogPrefix + QLatin1Char('*') + kCatalogSuffix},
                                       QDir::Files, QDir::Name);
    // "tessarine_pt_BR.qm" becomes "pt_BR".
    for (QString& name : names)
        name = name.mid(kCatalogPrefix.size()).chopped(kCatalogSuffix.size());
    return names;
}

QString closestLanguage(const QString& wanted, const QStringList& available)
{
    // A tag QLocale cannot parse becomes the C locale, which matches nothing.
    const QLocale reader(wanted);
    if (reader.language() == QLocale::C)
        return {};
    QString sameLanguage;
    for (const QString& name : available) {
        const QLocale catalog(name);
        // The script keeps "zh_TW" from being given "zh_CN".
        if (catalog.language() != reader.language() || catalog.script() != reader.script())
            continue;
        if (catalog.territory() == reader.territory())
            return name;
        // The first in name order is kept, while the search goes on for the same country.
        if (sameLanguage.isEmpty())
            sameLanguage = name;
    }
    return sameLanguage;
}

} // namespace tessarine
