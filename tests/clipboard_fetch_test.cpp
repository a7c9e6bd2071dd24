// A paste from another program, fetched by a process of the game's own: the
// game's side, with children that answer as the game's child would, and
// misbehave as no child should.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ui/clipboard_fetch.h"

using namespace tessarine;

namespace {

using Kind = FetchedClipboard::Kind;

// One misbehaviour or answer of the child, with the kind and the exact problem text the game must
// report for it.
struct Child {
    const char* name;
    const char* script; // %1 is a picture file
    Kind kind;
    const char* problem;
};

class PasteChild : public ::testing::TestWithParam<Child> {
protected:
    QString program(const char* script)
    {
        const QString path = folder.filePath(QStringLiteral("child"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // arg() replaces only numbered markers, so the %s that printf needs in one of the scripts
        // passes through untouched.
        file.write("#!/bin/sh\n" + QString::fromLatin1(script).arg(picturePath()).toUtf8() + "\n");
        // The file must be closed before it is run: this flushes the script, and Linux refuses to
        // execute a file still open for writing.
        file.close();
        // Read permission is needed as well as execute, since the shell opens the script to read
        // it.
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return path;
    }
    QString picturePath()
    {
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        // The picture is written once and then reused, so the script and the test's own comparison
        // refer to the same bytes.
        if (!QFile::exists(path)) {
            QImage picture(400, 300, QImage::Format_RGB32);
            picture.fill(qRgb(40, 170, 60));
            picture.save(path, "PNG");
        }
        return path;
    }
    // GoogleTest builds a new fixture for each case, so each one has its own folder, removed when
    // the case ends.
    QTemporaryDir folder;
};

TEST_P(PasteChild, AnswersWithWhatTheClipboardHeldOrWhyNot)
{
    const Child& child = GetParam();
    // The empty stop token can never ask for a stop, so the outcome depends on the child alone.
    const FetchedClipboard fetched = fetchClipboard(program(child.script), {});
    EXPECT_EQ(fetched.kind, child.kind);
    EXPECT_EQ(fetched.problem.toStdString(), child.problem);
    QFile picture(picturePath());
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    if (child.kind == Kind::Picture) {
        EXPECT_EQ(fetched.bytes, picture.readAll());
    }
    // The child prints the path without a newline and exits with 3. That code is what makes its
    // output a file name instead of picture bytes.
    if (child.kind == Kind::File) {
        EXPECT_EQ(QFile::decodeName(fetched.path), picturePath());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, PasteChild,
    ::testing::Values(Child{"PictureBytes", "cat '%1'", Kind::Picture, ""},
                      Child{"ACopiedFile", "printf '%s' '%1'; exit 3", Kind::File, ""},
                      Child{"NothingToPaste", "exit 4", Kind::Nothing, ""},
                      Child{"MoreThanThePastesBound", "head -c 70000000 /dev/zero", Kind::Refused,
                            "it is too large to be a picture for this game."},
                      Child{"MoreThanAnyPicture", "head -c 300000000 /dev/zero; sleep 5",
                            Kind::Refused, "it is too large to be a picture for this game."},
                      Child{"ACrash", "kill -SEGV $$", Kind::Refused, "it cannot be read."}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on a fixture with parameters has none of its own, so it must not call GetParam().
TEST_F(PasteChild, AStopEndsAChildThatNeverAnswers)
{
    // With exec, sleep takes the shell's place, so ending the child ends the sleep too and leaves
    // no process behind.
    const QString never = program("exec sleep 600");
    std::stop_source stop;
    std::atomic<bool> done = false;
    std::jthread paste([&] {
        EXPECT_EQ(fetchClipboard(never, stop.get_token()).kind, Kind::Stopped);
        done = true;
    });
    // This may come before the child starts or while it runs; either way the fetch must answer
    // Stopped.
    stop.request_stop();
    paste.join();
    EXPECT_TRUE(done);
}

// The game's own child, on a platform where no other program holds a
// clipboard: nothing to paste.
TEST(PasteChildOfTheGame, FindsNothingOnAnEmptyClipboard)
{
    const FetchedClipboard fetched = fetchClipboard(QStringLiteral(TESSARINE_PROGRAM), {});
    EXPECT_EQ(fetched.kind, Kind::Nothing) << fetched.problem.toStdString();
}

} // namespace
