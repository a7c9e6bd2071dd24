#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTranslator>

namespace tessarine {

// The language the game speaks: the first of the player's languages that it
// has a translation for, English where it has none of them. It installs the
// game's own translation and Qt's for the same language (the texts of Qt's
// dialogs), and sets the locale that numbers and dates follow. Needs an
// application object, but no display: --help is translated too.
class PlayerLanguage : public QObject {
    Q_OBJECT

public:
    explicit PlayerLanguage(QObject* parent = nullptr);

    // Speaks the first of `wanted` (language tags, as the desktop's
    // QLocale::uiLanguages() gives them) that the game knows, or English;
    // any language spoken before is put away. Numbers and dates follow
    // `formats` unless it is the C locale, which stands for no choice at all:
    // then they follow the language chosen. Returns the translation's name,
    // as "de" or "pt_BR".
    QString speak(const QStringList& wanted, const QLocale& formats = QLocale::system());

    // The name of the translation spoken now.
    QString spoken() const { return spoken_; }

private:
    QTranslator game_;
    QTranslator qt_;
    QString spoken_;
};

// The names of the game's translations, English among them: "de", "en",
// "pt_BR" …
QStringList gameLanguages();

// Which of `available` a reader of `wanted` (a language tag) reads best: the
// same language in the same script, of the same country where there is one;
// empty if none.
QString closestLanguage(const QString& wanted, const QStringList& available);

} // namespace tessarine
