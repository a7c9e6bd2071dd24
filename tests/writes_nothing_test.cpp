// The game writes nothing to disk but the game it keeps for the next start:
// after play, the file dialog and its messages included, the player's home
// and configuration folders are as empty as they were. A process of its own, so that its home is a
// scratch folder from the first thing Qt reads.
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "tests/support/modal_closer.h"
#include "ui/application.h"
#include "ui/game_keeper.h"
#include "ui/game_window.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

QTemporaryDir* home = nullptr;
QTemporaryDir* config = nullptr;

// Every file and folder under folder, but the files expected there and the
// folders that lead to them (a won game may keep the player's best results in
// BestResults::defaultFilePath()).
QStringList filesUnder(const QString& folder, const QStringList& expected = {})
{
    const auto expectedOrOnTheWay = [&](const QString& path) {
        return std::any_of(expected.begin(), expected.end(), [&](const QString& file) {
            return file == path || file.startsWith(path + QLatin1Char('/'));
        });
    };
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!expectedOrOnTheWay(path))
            found << path;
    }
    return found;
}

TEST(WritesNothing, PlayTheDialogAndItsMessagesLeaveNoFileBehind)
{
    ASSERT_TRUE(filesUnder(home->path()).isEmpty() && filesUnder(config->path()).isEmpty());
    // A file the dialog picks, kept outside both folders.
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    QFile notAPicture(QDir(pictures.path()).filePath(QStringLiteral("letter.jpg")));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("Dear player");
    notAPicture.close();

    QString kept;
    {
        PlatformServices services;
        services.endProgram = [] {};
        GameWindow window(std::move(services)); // the real dialog and message box
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto click = [&](const char* name) {
            QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(name)),
                              Qt::LeftButton);
        };
        click("Command1");
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
            QTest::keyClick(QApplication::focusWidget(), key);
        click("Command3");
        click("Command3");
        click("Command5");
        click("Command6");

        int dialogs = 0;
        int messages = 0;
        ModalCloser closer([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (++dialogs == 1) {
                    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                        ->setText(notAPicture.fileName());
                    static_cast<QDialog*>(dialog)->accept();
                }
            } else {
                ++messages;
            }
        });
        click("Command2"); // picked, refused with a message
        click("Command2"); // cancelled: the closer rejects the dialog it did not accept
        EXPECT_EQ(dialogs, 2);
        EXPECT_EQ(messages, 1);
        kept = window.keeper().filePath();
    }
    QCoreApplication::processEvents();

    EXPECT_TRUE(kept.startsWith(home->path() + QStringLiteral("/.local/share/Vantrell/Tessarine/")))
        << kept.toStdString();
    for (const QTemporaryDir* folder : {home, config}) {
        const QStringList written = filesUnder(folder->path(), {kept});
        EXPECT_TRUE(written.isEmpty()) << written.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir scratchHome;
    QTemporaryDir scratchConfig;
    if (!scratchHome.isValid() || !scratchConfig.isValid())
        return EXIT_FAILURE;
    home = &scratchHome;
    config = &scratchConfig;
    qputenv("HOME", scratchHome.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", scratchConfig.path().toLocal8Bit());
    // The player's data folder, where the best results are kept, under the
    // scratch home too.
    qunsetenv("XDG_DATA_HOME");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program prepares itself.
    prepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
