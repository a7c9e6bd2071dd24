// A paste from another program, fetched by a process of the game's own: the
// game's side, with children that answer as the game's child would, and
// misbehave as no child should.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ui/clipboard_fetch.h"

using namespace tessarine;

namespace {

struct Child {
    const char* name;
    const char* script; // %1 is a picture file
    bool noPicture;
    const char* problem; // empty: the picture is taken
};

class PasteChild : public ::testing::TestWithParam<Child> {
protected:
    QString program(const char* script)
    {
        const QString path = folder.filePath(QStringLiteral("child"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + QString::fromLatin1(script).arg(picturePath()).toUtf8() + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return path;
    }
    QString picturePath()
    {
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        if (!QFile::exists(path)) {
            QImage picture(400, 300, QImage::Format_RGB32);
            picture.fill(qRgb(40, 170, 60));
            picture.save(path, "PNG");
        }
        return path;
    }
    QTemporaryDir folder;
};

TEST_P(PasteChild, AnswersWithThePictureOrWhyNotInWordsForAPaste)
{
    const Child& child = GetParam();
    const PastedPicture pasted =
        readClipboardPicture(program(child.script), {Framing::CentredSquare, 100});
    EXPECT_EQ(pasted.noPicture, child.noPicture);
    EXPECT_EQ(pasted.picture.problem.toStdString(), child.problem);
    if (!child.noPicture && !*child.problem) {
        EXPECT_EQ(pasted.picture.image.size(), QSize(100, 100));
        EXPECT_EQ(pasted.picture.naturalSize.width, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, PasteChild,
    ::testing::Values(
        Child{"PictureBytes", "cat '%1'", false, ""},
        Child{"ACopiedFile", "printf '%s' '%1'; exit 3", false, ""},
        Child{"NothingToPaste", "exit 4", true, ""},
        Child{"DamagedBytes", "head -c 300 '%1'", false,
              "The pasted picture cannot be loaded:\r\nit is cut short."},
        Child{"NoBytesAtAll", "exit 0", false,
              "The pasted picture cannot be loaded:\r\nit is empty."},
        Child{"MoreThanAnyPicture", "head -c 300000000 /dev/zero", false,
              "The pasted picture cannot be loaded:\r\nit is too large to be a picture for this "
              "game."},
        Child{"ACrash", "kill -SEGV $$", false,
              "The pasted picture cannot be loaded:\r\nthe clipboard did not hand it over."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasteChild, AStopEndsAChildThatNeverAnswers)
{
    const QString never = program("exec sleep 600");
    std::stop_source stop;
    std::atomic<bool> done = false;
    std::jthread paste([&] {
        PictureRequest request{Framing::CentredSquare, 100};
        request.stop = stop.get_token();
        const PastedPicture pasted = readClipboardPicture(never, request);
        EXPECT_FALSE(pasted.noPicture);
        EXPECT_TRUE(pasted.picture.problem.isEmpty());
        done = true;
    });
    stop.request_stop();
    paste.join();
    EXPECT_TRUE(done);
}

// The game's own child, on a platform where no other program holds a
// clipboard: nothing to paste.
TEST(PasteChildOfTheGame, FindsNothingOnAnEmptyClipboard)
{
    const PastedPicture pasted =
        readClipboardPicture(QStringLiteral(TESSARINE_PROGRAM), {Framing::CentredSquare, 100});
    EXPECT_TRUE(pasted.noPicture) << pasted.picture.problem.toStdString();
}

} // namespace
