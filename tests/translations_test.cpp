// The translations as files: up to date with the code, every text finished
// in every language, and each translation keeping what its text must keep.
// Then the choice of language, as the desktop asks for one.
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/translation_files.h"
#include "ui/player_language.h"

namespace tessarine::test {
namespace {

const QString kTsFolder = QStringLiteral(TESSARINE_TRANSLATIONS_DIR);

QString where(const TranslatedMessage& message)
{
    return QStringLiteral("[%1] \"%2\"").arg(message.context, message.source);
}

// lupdate run on the sources as the build's update_translations runs it, but
// into copies and keeping what the code no longer says: what it marks
// unfinished is a text the translators have still to translate, what it
// marks vanished one the .ts files still hold but the code has dropped.
TEST(TranslationFiles, AreUpToDateWithTheCodeInEveryLanguage)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QStringList languages = tsLanguages(kTsFolder);
    ASSERT_FALSE(languages.isEmpty()) << "no .ts files in " << qPrintable(kTsFolder);
    for (const QString& language : languages) {
        const QString name = QStringLiteral("tessarine_%1.ts").arg(language);
        const QString copy = scratch.filePath(name);
        ASSERT_TRUE(QFile::copy(kTsFolder + QLatin1Char('/') + name, copy));
        QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-silent"),
                              QStringLiteral("@" TESSARINE_LUPDATE_SOURCES)};
        // English holds only the plural forms of its counts.
        if (language == u"en")
            arguments << QStringLiteral("-pluralonly");
        arguments << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral(TESSARINE_LUPDATE), arguments);
        ASSERT_TRUE(lupdate.waitForFinished(60'000)) << qPrintable(lupdate.errorString());
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QString problem;
        const std::vector<TranslatedMessage> messages = readTsFile(copy, &problem);
        ASSERT_TRUE(problem.isEmpty()) << qPrintable(problem);
        for (const TranslatedMessage& message : messages) {
            if (message.state == u"unfinished")
                ADD_FAILURE() << qPrintable(language) << ": not translated "
                              << qPrintable(where(message));
            else if (message.state == u"vanished" || message.state == u"obsolete")
                ADD_FAILURE() << qPrintable(language) << ": no longer in the code "
                              << qPrintable(where(message));
            else
                EXPECT_FALSE(message.translations.contains(QString()))
                    << qPrintable(language) << ": a plural form left empty "
                    << qPrintable(where(message));
        }
    }
}

// %1 … %9 and %n, whether or not written %L1 or %Ln.
std::multiset<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9]|n)"));
    std::multiset<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

bool hasAccessKey(const QString& text)
{
    return !QKeySequence::mnemonic(text).isEmpty();
}

// What lupdate cannot see: a translation that lost a number the code puts
// in, or the access key its caption has in English.
TEST(TranslationFiles, KeepEveryPlaceholderAndAccessKey)
{
    for (const QString& language : tsLanguages(kTsFolder)) {
        QString problem;
        const auto messages =
            readTsFile(QStringLiteral("%1/tessarine_%2.ts").arg(kTsFolder, language), &problem);
        ASSERT_TRUE(problem.isEmpty()) << qPrintable(problem);
        for (const TranslatedMessage& message : messages) {
            for (const QString& translation : message.translations) {
                // A language with one plural form may say the count in words
                // no more than English does; %n stays all the same.
                EXPECT_EQ(placeholders(translation), placeholders(message.source))
                    << qPrintable(language) << ": " << qPrintable(where(message)) << " as \""
                    << qPrintable(translation) << "\"";
                EXPECT_EQ(hasAccessKey(translation), hasAccessKey(message.source))
                    << qPrintable(language) << ": " << qPrintable(where(message)) << " as \""
                    << qPrintable(translation) << "\"";
            }
        }
    }
}

// Every .ts file is built into the program, and no catalogue is built from
// anything else.
TEST(TranslationFiles, AreTheLanguagesTheGameSpeaks)
{
    QStringList files = tsLanguages(kTsFolder);
    files.sort();
    EXPECT_EQ(gameLanguages(), files);
}

struct LanguageCase {
    const char* what;
    QStringList wanted;
    const char* spoken;
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, SpeaksTheFirstLanguageTheGameHas)
{
    PlayerLanguage language;
    EXPECT_EQ(language.speak(GetParam().wanted), QLatin1String(GetParam().spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, LanguageChoice,
    ::testing::Values(LanguageCase{"a language with its country", {"de-DE"}, "de"},
                      LanguageCase{"a country the game has no catalogue of", {"de-CH"}, "de"},
                      LanguageCase{
                          "the first the game speaks", {"sv-SE", "fi", "ja-JP", "de"}, "ja"},
                      LanguageCase{"English before any other", {"en-GB", "de"}, "en"},
                      LanguageCase{"Portuguese of Portugal, read in Brazil's", {"pt-PT"}, "pt_BR"},
                      LanguageCase{"Brazil's own", {"pt-BR"}, "pt_BR"},
                      LanguageCase{"Chinese in its simplified script", {"zh-Hans-CN"}, "zh_CN"},
                      LanguageCase{"Singapore's Chinese, simplified too", {"zh-SG"}, "zh_CN"},
                      LanguageCase{"traditional Chinese, which the game has not", {"zh-TW"}, "en"},
                      LanguageCase{"a language the game has not", {"sv-SE"}, "en"},
                      LanguageCase{"the C locale", {"C"}, "en"},
                      LanguageCase{"none at all", {}, "en"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Numbers and dates follow the desktop's own formats where it has chosen
// some, and the language spoken where it has chosen none (the C locale).
TEST(LanguageFormats, FollowTheDesktopOrElseTheLanguage)
{
    const QLocale before;
    PlayerLanguage language;
    language.speak({QStringLiteral("de")}, QLocale(QStringLiteral("fr_CH")));
    EXPECT_EQ(QLocale().name(), QStringLiteral("fr_CH"));
    language.speak({QStringLiteral("de-AT")}, QLocale::c());
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_AT"));
    QLocale::setDefault(before);
}

// English shows its counts as it always did, a try or tries.
TEST(EnglishPlurals, CountOneTryAndMany)
{
    PlayerLanguage language;
    ASSERT_EQ(language.speak({QStringLiteral("en-US")}), QStringLiteral("en"));
    const char* text = "The computer solved the puzzle for you, in %n tries.";
    EXPECT_EQ(QCoreApplication::translate("tessarine::GameWindow", text, nullptr, 1),
              QStringLiteral("The computer solved the puzzle for you, in 1 try."));
    EXPECT_EQ(QCoreApplication::translate("tessarine::GameWindow", text, nullptr, 2),
              QStringLiteral("The computer solved the puzzle for you, in 2 tries."));
}

// Qt's own dialogs speak the game's language where Debian ships their
// translation (qt6-translations-l10n).
TEST(QtTexts, SpeakTheGamesLanguage)
{
    PlayerLanguage language;
    ASSERT_EQ(language.speak({QStringLiteral("de")}), QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

} // namespace
} // namespace tessarine::test
