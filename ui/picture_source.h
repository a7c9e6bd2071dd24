#pragma once

#include <QByteArray>
#include <QObject>
#include <QPixmap>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/game_record.h"
#include "pictures/picture_reader.h"
#include "ui/common_dialog.h"

class QMimeData;

namespace tessarine {

class MessageBox;
class Ticker;
class TimeSource;

// A picture is measured as a box with a sunken 2-pixel border would hold it:
// its natural size from the file's header plus that border, in twips, however
// large.
struct PictureMeasure {
    qint64 heightTwips = 0;
    qint64 widthTwips = 0;

    // Both outer sides must exceed the source box's 4000 twips.
    bool largeEnough() const;
    friend bool operator==(const PictureMeasure&, const PictureMeasure&) = default;
};

PictureMeasure measurePicture(PictureSize natural);

// Where a picture to load is: a file, by its path as the system spells it,
// or bytes from the clipboard, with the name a message gives them.
struct PictureOrigin {
    QByteArray nativePath;
    QByteArray bytes;
    QString name;
};

// Where the source picture comes from: the Load Picture dialog, a file
// dropped on the window or named on the command line, or the clipboard. Each
// is read off the window's thread, checked and measured the same way; a
// picture that passes is handed on, anything else gets a message and changes
// nothing. A newer load replaces one still under way, and while one takes
// long the pointer says the game is busy.
class PictureSource : public QObject {
    Q_OBJECT

public:
    using Reader = std::function<Picture(const PictureOrigin&, const PictureRequest&)>;

    // box is the source box: its size and density decide what is read of a
    // picture. read, when given, stands in for the picture reader.
    PictureSource(std::unique_ptr<FileChooser> chooser, MessageBox& messages, const QWidget& box,
                  TimeSource& time, Reader read = {}, QObject* parent = nullptr);
    // Abandons a load under way and waits for its thread.
    ~PictureSource() override;

    // Pictures are fitted whole unless the player asks for their natural
    // size, in the dialog or on the command line; the choice holds for the run.
    void setFitWhole(bool fitWhole) { dialog_.FitWholePicture = fitWhole; }
    bool fitsWhole() const { return dialog_.FitWholePicture; }

    // Load Picture: asks for a file, then loads it.
    void chooseAndLoad();
    // Loads a picture from outside the dialog exactly as Load Picture would.
    void load(const QString& path);
    void load(const PictureOrigin& origin);
    // Paste: a picture on the clipboard, or a copied picture file.
    void paste(const QMimeData& clipboard);
    // A game's picture read again from its file, fitted as it was.
    void restore(const PictureNote& note);
    // The box's density changed: a load under way starts again for the new
    // one, and the picture the box shows, when it was loaded, is read again
    // from where it came, the old one in place meanwhile. A read again that
    // fails says nothing and leaves the picture as it is.
    void readAgain();

    // The file dialog layer, which Save Game and Open Game ask through too.
    FileChooser& fileChooser() const { return dialog_.chooser(); }

    bool isLoading() const { return worker_.joinable() && busy_; }

signals:
    // note says where the picture came from, for a game to name it.
    void pictureTaken(const QPixmap& picture, const tessarine::PictureNote& note);
    // Every load ends so, taken or not.
    void loadEnded(bool taken);
    // The picture shown, read again for the box's new density.
    void pictureReadAgain(const QPixmap& picture);

private:
    // What a load reads, and how.
    struct Job {
        PictureOrigin origin;
        bool fitWhole = true;
        bool again = false; // the picture shown, read for a new density
    };
    void start(const Job& job);
    PictureRequest requestFor(const Job& job) const;
    void take(const Picture& file, const Job& job);
    QPixmap forBox(const Picture& file, bool fitWhole) const;
    void stopLoading();

    CommonDialog dialog_;
    MessageBox& messages_;
    const QWidget& box_;
    Reader read_;
    std::jthread worker_;
    bool busy_ = false;
    quint64 generation_ = 0;     // a result is taken only for the last load asked
    std::optional<Job> running_; // the load under way
    std::optional<Job> shown_;   // where the picture the box shows came from
    Ticker* busyPointer_;
    bool showingBusy_ = false;
};

} // namespace tessarine
