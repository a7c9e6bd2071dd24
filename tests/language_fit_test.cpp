// The window in every language the game speaks: every caption, button and
// read-out fits its control with the window's font, nothing overlaps, each
// window's and menu's access keys stay unique, and no text is left in
// English where its language has it translated. Run at 100 % and, as a
// second test, at 200 % (QT_SCALE_FACTOR=2). The checks walk whatever
// controls, windows and menus exist, in the states the player brings them
// to: at start, with the About panel open, in a game an hour long, after
// each arrow key, and paused.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <map>

#include "tests/support/text_fit.h"
#include "tests/support/translation_files.h"
#include "tests/support/window_fixture.h"
#include "ui/frame_box.h"
#include "ui/player_language.h"

QT_BEGIN_NAMESPACE
// A failing case names its language ("pt_BR"), where gtest would print a
// QString's characters as bytes; found beside QString, where gtest looks.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}
QT_END_NAMESPACE

namespace tessarine::test {
namespace {

QString accessKey(const QString& text)
{
    return QKeySequence::mnemonic(text).toString();
}

// The access keys of a window, a dialog or a menu: each pressed with Alt
// (or in the open menu) reaches one control alone.
void expectAccessKeysUnique(const QWidget& window, const QString& state)
{
    std::map<QString, QString> keys;
    const auto take = [&](const QString& text, const QString& owner) {
        const QString key = accessKey(text);
        if (key.isEmpty())
            return;
        const auto [at, inserted] = keys.emplace(key, owner);
        EXPECT_TRUE(inserted) << qPrintable(state) << ": " << qPrintable(key) << " is the key of "
                              << qPrintable(at->second) << " and of " << qPrintable(owner);
    };
    if (const auto* menu = qobject_cast<const QMenu*>(&window)) {
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible())
                take(action->text(), action->text());
        }
        return;
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            take(button->text(), button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            take(label->text(), label->text());
    }
}

// Every English text of the catalogue with its translation, to tell a text
// shown in English because no translation was found from one its language
// writes the same.
std::map<QString, QString> translationsOf(const QString& language)
{
    std::map<QString, QString> translations;
    const QString file = QStringLiteral("%1/tessarine_%2.ts")
                             .arg(QStringLiteral(TESSARINE_TRANSLATIONS_DIR), language);
    for (const TranslatedMessage& message : readTsFile(file)) {
        if (!message.plural)
            translations.emplace(message.source, message.translations.value(0));
    }
    return translations;
}

QStringList textsOf(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (const auto* frame = qobject_cast<const FrameBox*>(widget))
            texts << frame->title();
        texts << widget->accessibleName();
    }
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text();
    return texts;
}

class WindowInLanguage : public WindowTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_EQ(spoken_.spoken(), GetParam());
        translations_ = translationsOf(GetParam());
    }
    QString language() const override { return GetParam(); }

    // Each check, on every window of the game that is up (the game's own,
    // the dialogs it has opened) and every menu it has.
    void checkAll(const QString& state)
    {
        SCOPED_TRACE(qPrintable(state));
        std::vector<QWidget*> windows{window_.get()};
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window_.get() && top->isVisible() && !qobject_cast<QMenu*>(top))
                windows.push_back(top);
        }
        for (QWidget* window : windows) {
            expectTextsFit(*window, state);
            expectAccessKeysUnique(*window, state);
            expectNoTextLeftInEnglish(*window, state);
        }
        for (QMenu* menu : window_->findChildren<QMenu*>())
            expectAccessKeysUnique(*menu, state + QStringLiteral(", menu ") + menu->objectName());
    }

    void expectNoTextLeftInEnglish(const QWidget& window, const QString& state)
    {
        if (GetParam() == u"en")
            return;
        for (const QString& text : textsOf(window)) {
            const auto found = translations_.find(text);
            EXPECT_TRUE(found == translations_.end() || found->second == text)
                << qPrintable(state) << ": \"" << qPrintable(text)
                << "\" is shown in English, translated as \"" << qPrintable(found->second) << "\"";
        }
    }

    std::map<QString, QString> translations_;
};

TEST_P(WindowInLanguage, FitsItsTextsAndKeepsItsAccessKeysApart)
{
    checkAll(QStringLiteral("at start"));

    click("Command5");
    checkAll(QStringLiteral("About open"));
    click("Command6");

    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down, Direction::Right,
                                 Direction::Down, Direction::Right, Direction::Down})));
    wait(3599 * 1000); // the clock's widest minutes and seconds, 59:59
    checkAll(QStringLiteral("an hour's game"));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        press(key);
        checkAll(QStringLiteral("after an arrow key ") + caption("Lastkey"));
    }

    click("Command3");
    checkAll(QStringLiteral("paused"));

    // The dialogs the board's menu opens.
    window_->findChild<QAction*>(QStringLiteral("bestResults"))->trigger();
    checkAll(QStringLiteral("Best Results open"));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowInLanguage, ::testing::ValuesIn(gameLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace tessarine::test
