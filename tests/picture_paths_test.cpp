// Every way a picture arrives: the dialog, a drop, a paste and the command
// line; whole by default, read off the window's thread.
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

#include "engine/deal_number.h"
#include "tests/support/window_fixture.h"
#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/picture_box.h"

using namespace tessarine;
using namespace tessarine::test;

namespace {

// Four flat quadrants: red, green on top; blue, yellow below.
QImage quadrants(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int midX = size.width() / 2;
    const int midY = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             y < midY ? (x < midX ? qRgb(220, 0, 0) : qRgb(0, 200, 0))
                                      : (x < midX ? qRgb(0, 0, 220) : qRgb(230, 230, 0)));
    return picture;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

const QRgb kRed = qRgb(220, 0, 0);
const QRgb kGreen = qRgb(0, 200, 0);
const QRgb kBlue = qRgb(0, 0, 220);
const QRgb kYellow = qRgb(230, 230, 0);

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class PicturePaths : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        wide_ = QDir(folder_.path()).filePath("wide.png");
        ASSERT_TRUE(quadrants({900, 600}).save(wide_));
    }
    QRgb shownAt(QPoint at) const { return control<PictureBox>("p")->grab().toImage().pixel(at); }
    // The 600-pixel square in the middle, shrunk to the box: a quadrant in
    // each corner.
    bool fittedWhole() const
    {
        return near(shownAt({40, 40}), kRed) && near(shownAt({226, 40}), kGreen) &&
               near(shownAt({40, 226}), kBlue) && near(shownAt({226, 226}), kYellow);
    }
    // The top-left 267 pixels at natural size: all red.
    bool natural() const
    {
        return near(shownAt({10, 10}), kRed) && near(shownAt({250, 250}), kRed);
    }
    void resetPicture() { control<PictureBox>("p")->setPicture(QPixmap()); }

    // What a drag offers the window, and what it makes of it.
    struct DropResult {
        bool enterAccepted;
        Qt::DropAction enterAction;
        bool dropAccepted;
        Qt::DropAction dropAction;
    };
    DropResult drop(const QString& path, Qt::DropActions offered, Qt::DropAction proposed)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), offered, &data, Qt::LeftButton, {});
        enter.setDropAction(proposed);
        QApplication::sendEvent(window_.get(), &enter);
        QDropEvent dropped(QPointF(100, 100), offered, &data, Qt::LeftButton, {});
        dropped.setDropAction(proposed);
        dropped.setAccepted(false);
        const bool taken = untilLoadEnds([&] { QApplication::sendEvent(window_.get(), &dropped); });
        Q_UNUSED(taken);
        return {enter.isAccepted(), enter.dropAction(), dropped.isAccepted(), dropped.dropAction()};
    }
    void paste(QMimeData* data)
    {
        QGuiApplication::clipboard()->setMimeData(data);
        untilLoadEnds([&] { press(Qt::Key_V, Qt::ControlModifier); });
    }

    QTemporaryDir folder_;
    QString wide_;
};

TEST_F(PicturePaths, EveryWayAPictureArrivesItIsFittedWholeByDefault)
{
    start(oneMoveFromSolved(4));
    closeMenu(openBoardMenu());
    EXPECT_TRUE(control<QAction>("fitWholePicture")->isChecked()) << "ticked at start";
    ASSERT_TRUE(choosePicture(wide_));
    ASSERT_EQ(files_->offered.size(), 1u);
    EXPECT_TRUE(fittedWhole()) << "the dialog";

    resetPicture();
    drop(wide_, Qt::CopyAction, Qt::CopyAction);
    EXPECT_TRUE(fittedWhole()) << "a drop";

    resetPicture();
    auto* file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile(wide_)});
    paste(file);
    EXPECT_TRUE(fittedWhole()) << "a copied file";

    resetPicture();
    auto* bytes = new QMimeData;
    bytes->setData("image/png", encoded(quadrants({900, 600}), "PNG"));
    paste(bytes);
    EXPECT_TRUE(fittedWhole()) << "a copied picture";
    EXPECT_TRUE(messages_->shown.empty());
    EXPECT_EQ(state().tries, 0) << "the game goes on untouched";
    EXPECT_EQ(focusName(), "s");
}

TEST_F(PicturePaths, UntickedOnTheMenuPicturesComeAtNaturalSizeForTheRun)
{
    ASSERT_TRUE(choosePicture(wide_));
    EXPECT_TRUE(fittedWhole());
    QSignalSpy ended(&window_->pictures(), &PictureSource::loadEnded);
    ASSERT_TRUE(chooseFromMenu("fitWholePicture"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(ended.size(), 1) << "the picture in the box is read again";
    EXPECT_TRUE(natural());
    EXPECT_FALSE(session().picture().fitWhole);

    resetPicture();
    drop(wide_, Qt::CopyAction, Qt::CopyAction);
    EXPECT_TRUE(natural()) << "the choice holds for a drop";
    closeMenu(openBoardMenu());
    EXPECT_FALSE(control<QAction>("fitWholePicture")->isChecked());

    ASSERT_TRUE(chooseFromMenu("fitWholePicture"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(fittedWhole()) << "ticked again";
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(PicturePaths, TheDialogOpensInThePicturesFolderThenWhereThePlayerLastChose)
{
    files_->answer.reset();
    click("Command2");
    ASSERT_TRUE(choosePicture(wide_));
    files_->answer.reset();
    click("Command2");
    ASSERT_EQ(files_->offered.size(), 3u);
    EXPECT_EQ(files_->offered[0].folder, CommonDialog::picturesFolder());
    EXPECT_EQ(files_->offered[1].folder, CommonDialog::picturesFolder())
        << "a cancel changes it not";
    EXPECT_EQ(files_->offered[2].folder, folder_.path());
}

TEST(PicturesFolder, IsThePlayersXdgPicturesFolderOrElseTheHomeFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    QDir(home.path()).mkpath(".config");
    QFile dirs(home.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    dirs.close();

    EXPECT_EQ(CommonDialog::picturesFolder(), home.path()) << "no such folder yet";
    ASSERT_TRUE(QDir(home.path()).mkdir("Bilder"));
    EXPECT_EQ(CommonDialog::picturesFolder(), home.path() + "/Bilder");

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST_F(PicturePaths, APasteIsCheckedAsALoadIs)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("no picture here"));
    untilLoadEnds([&] { press(Qt::Key_V, Qt::ControlModifier); });
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].title, "Picture Not Loaded");
    EXPECT_TRUE(messages_->shown[0].text.contains("no picture on the clipboard"));

    auto* small = new QMimeData;
    small->setData("image/png", encoded(quadrants({200, 200}), "PNG"));
    paste(small);
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_EQ(messages_->shown[1].title, "Picture Rejected");

    auto* damaged = new QMimeData;
    damaged->setData("image/png", encoded(quadrants({400, 400}), "PNG").left(300));
    paste(damaged);
    ASSERT_EQ(messages_->shown.size(), 3u);
    EXPECT_EQ(messages_->shown[2].text, "The pasted picture cannot be loaded:\r\nit is cut short.")
        << "worded for a paste, not a file";

    auto* menu = window_->findChild<QAction*>("pastePicture");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), "&Paste Picture");
    EXPECT_EQ(menu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
}

TEST_F(PicturePaths, ADropIsACopyWhateverTheSourceOffers)
{
    struct Row {
        const char* name;
        Qt::DropActions offered;
        Qt::DropAction proposed;
        bool taken;
    };
    const Row rows[] = {
        {"a copy", Qt::CopyAction, Qt::CopyAction, true},
        {"a move proposed, a copy allowed", Qt::MoveAction | Qt::CopyAction, Qt::MoveAction, true},
        {"a link proposed, a copy allowed", Qt::LinkAction | Qt::CopyAction, Qt::LinkAction, true},
        {"a move only", Qt::MoveAction, Qt::MoveAction, false},
        {"a link only", Qt::LinkAction, Qt::LinkAction, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resetPicture();
        const DropResult result = drop(wide_, row.offered, row.proposed);
        EXPECT_EQ(result.enterAccepted, row.taken);
        EXPECT_EQ(result.dropAccepted, row.taken);
        if (row.taken) {
            EXPECT_EQ(result.enterAction, Qt::CopyAction);
            EXPECT_EQ(result.dropAction, Qt::CopyAction);
            EXPECT_TRUE(fittedWhole());
        }
    }
}

// A reader that holds on until the test lets it go, as a large photo would.
class SlowPicture : public PicturePaths {
protected:
    void adjustServices(PlatformServices& services) override
    {
        services.readPicture = [this](const PictureOrigin& origin, const PictureRequest& request) {
            reading_.pass(request.stop);
            return readPictureAt(origin.nativePath, request);
        };
    }
    ThreadGate reading_;
};

TEST_F(SlowPicture, TheWindowAnswersWhileAPictureIsReadAndShowsItIsBusy)
{
    start(tilesOf(afterMoves(4, {Direction::Right, Direction::Down})));
    QSignalSpy ended(&window_->pictures(), &PictureSource::loadEnded);
    window_->pictures().load(wide_);
    ASSERT_TRUE(reading_.waitForArrivals(1));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a quick load shows nothing";
    wait(100);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // Meanwhile the game plays and the clock runs.
    press(Qt::Key_Up);
    EXPECT_EQ(state().tries, 1);
    wait(1000);
    EXPECT_EQ(caption("Timet"), "0:1 Minutes");
    EXPECT_TRUE(ended.isEmpty());

    reading_.open();
    ASSERT_TRUE(settle());
    ASSERT_EQ(ended.size(), 1);
    EXPECT_TRUE(ended.first().at(0).toBool());
    EXPECT_TRUE(fittedWhole());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SlowPicture, ANewerLoadReplacesOneStillUnderWay)
{
    const QString other = QDir(folder_.path()).filePath("green.bmp");
    QImage green(300, 300, QImage::Format_RGB32);
    green.fill(kGreen);
    ASSERT_TRUE(green.save(other));
    QSignalSpy ended(&window_->pictures(), &PictureSource::loadEnded);
    window_->pictures().load(wide_);
    ASSERT_TRUE(reading_.waitForArrivals(1));
    // The first is abandoned and its thread ended before the second starts;
    // whatever it sent comes before the second's answer.
    window_->pictures().load(other);
    ASSERT_TRUE(reading_.waitForArrivals(2));
    reading_.open();
    ASSERT_TRUE(settle());
    EXPECT_EQ(ended.size(), 1) << "only the last load ends";
    EXPECT_TRUE(near(shownAt({10, 10}), kGreen));
    EXPECT_TRUE(messages_->shown.empty());
}

// ---- The command line ----

class CommandLineWindow : public ::testing::Test {
protected:
    std::unique_ptr<GameWindow> open(const std::vector<QByteArray>& arguments)
    {
        auto messages = std::make_unique<ScriptedMessageBox>();
        messages_ = messages.get();
        PlatformServices services;
        services.messageBox = std::move(messages);
        services.keptGames = folder_.filePath(QStringLiteral("unfinished-games"));
        // The player's own zoom, if any, would change where the pictures fall.
        services.zoomFile = QString();
        auto window = openGameWindow(readCommandLine(arguments), std::move(services));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    // The load the command line started at the window's start has ended.
    bool loaded(GameWindow& window)
    {
        if (!window.pictures().isLoading())
            return true;
        QSignalSpy ended(&window.pictures(), &PictureSource::loadEnded);
        return ended.wait(int(std::chrono::milliseconds(kThreadBound).count()));
    }
    QRgb shownAt(GameWindow& window, QPoint at)
    {
        return window.findChild<PictureBox*>("p")->grab().toImage().pixel(at);
    }
    ScriptedMessageBox* messages_ = nullptr;
    QTemporaryDir folder_;
};

TEST_F(CommandLineWindow, APictureNamedThereIsShownWholeOnceTheWindowIsUp)
{
    const QString path = QDir(folder_.path()).filePath("named.png");
    ASSERT_TRUE(quadrants({900, 600}).save(path));
    const auto window = open({QFile::encodeName(path)});
    ASSERT_TRUE(loaded(*window));
    EXPECT_TRUE(near(shownAt(*window, {226, 226}), kYellow));
    EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(CommandLineWindow, NaturalAsksForTheNaturalSize)
{
    const QString path = QDir(folder_.path()).filePath("named.png");
    ASSERT_TRUE(quadrants({900, 600}).save(path));
    const auto window = open({"--natural", QFile::encodeName(path)});
    ASSERT_TRUE(loaded(*window));
    EXPECT_TRUE(near(shownAt(*window, {250, 250}), kRed));
    EXPECT_FALSE(window->pictures().fitsWhole());
}

TEST_F(CommandLineWindow, ANameThatIsNoValidUtf8Opens)
{
    // "café.bmp" in Latin-1: the byte E9 alone is no UTF-8.
    const QByteArray name = QFile::encodeName(folder_.path()) + "/caf\xE9.bmp";
    const QByteArray picture = encoded(quadrants({400, 400}), "BMP");
    const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(out, 0);
    ASSERT_EQ(::write(out, picture.constData(), std::size_t(picture.size())), picture.size());
    ::close(out);
    const auto window = open({name});
    ASSERT_TRUE(loaded(*window));
    EXPECT_TRUE(near(shownAt(*window, {226, 226}), kYellow));
    EXPECT_TRUE(messages_->shown.empty());
}

TEST(CommandLine, NamesAPictureOrAsksForHelpOrTheVersion)
{
    using Action = CommandLine::Action;
    struct Row {
        std::vector<QByteArray> arguments;
        Action action;
        QByteArray picture;
        bool natural;
    };
    const Row rows[] = {
        {{}, Action::Play, {}, false},
        {{"photo.jpg"}, Action::Play, "photo.jpg", false},
        {{"--natural", "photo.jpg"}, Action::Play, "photo.jpg", true},
        {{"--", "-odd name.jpg"}, Action::Play, "-odd name.jpg", false},
        {{"--", "-reverse"}, Action::Play, "-reverse", false},
        {{"--", "--natural"}, Action::Play, "--natural", false},
        {{"--help"}, Action::Help, {}, false},
        {{"photo.jpg", "-h"}, Action::Help, {}, false},
        {{"--version"}, Action::Version, {}, false},
        {{"-v"}, Action::Version, {}, false},
        {{"--fullscreen"}, Action::Mistake, {}, false},
        {{"a.jpg", "b.jpg"}, Action::Mistake, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.empty() ? "" : row.arguments.back().toStdString());
        const CommandLine line = readCommandLine(row.arguments);
        EXPECT_EQ(line.action, row.action);
        if (row.action == Action::Play) {
            EXPECT_EQ(line.picture, row.picture);
            EXPECT_EQ(line.natural, row.natural);
        }
        EXPECT_EQ(line.mistake.isEmpty(), row.action != Action::Mistake);
    }
    EXPECT_TRUE(usageText().startsWith("Usage: tessarine"));
    EXPECT_TRUE(versionText().startsWith("Tessarine "));
}

TEST(CommandLine, TakesADealNumberAfterDealAndRefusesAnythingElse)
{
    struct Row {
        std::vector<QByteArray> arguments;
        std::optional<DealNumber> deal; // none: a mistake
    };
    const Row rows[] = {
        {{"--deal", "5-42"}, DealNumber{5, 42}},
        {{"--deal", "3-9999999999", "photo.jpg"}, DealNumber{3, 9999999999}},
        {{"--deal", "8-1"}, std::nullopt},
        {{"--deal", "4-12345678901"}, std::nullopt},
        {{"--deal", "photo.jpg"}, std::nullopt},
        {{"--deal"}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.back().toStdString());
        const CommandLine line = readCommandLine(row.arguments);
        EXPECT_EQ(line.action == CommandLine::Action::Mistake, !row.deal);
        if (row.deal) {
            EXPECT_EQ(line.deal, row.deal);
        }
    }
}

TEST_F(CommandLineWindow, ADealNumberStartsWithThatBoardDealtAndTheClockRunning)
{
    const auto window = open({"--deal", "6-2718281828"});
    EXPECT_EQ(window->session().phase(), Phase::Running);
    EXPECT_EQ(tilesOf(window->session().state()), tilesOf(dealNumbered({6, 2718281828})));
    EXPECT_TRUE(messages_->shown.empty());
}

} // namespace
