#pragma once

#include <QByteArray>
#include <QObject>
#include <QPixmap>

#include <functional>
#include <memory>
#include <optional>

#include "engine/game_record.h"
#include "pictures/picture_reader.h"
#include "ui/clipboard_fetch.h"
#include "ui/common_dialog.h"
#include "ui/latest_answer.h"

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

// The least width and height, in pixels, of a picture the measure passes.
int leastPictureSide();

// Where a picture to load is: a file, by its path as the system spells it,
// or bytes from the clipboard, with the name a message gives them.
struct PictureOrigin {
    QByteArray nativePath;
    QByteArray bytes;
    QString name;
};

// The room Choose the Part shows the whole picture in, in logical pixels: the
// picture is read for it, and a smaller one is shown at its own size.
inline constexpr QSize kChoosingRoom{640, 480};

// What Choose the Part offers the player: the picture in the box, whole.
struct PartChoice {
    QImage whole;        // the whole upright picture, scaled down to a modest size
    PictureSize natural; // its size in its own pixels
    PicturePart part;    // the square offered first
    // The sides a square may have: the box's, a picture pixel to a screen
    // pixel, up to the picture's shorter side.
    qint64 leastSide = 1;
    qint64 mostSide = 1;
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
    // size, on the board's menu or the command line; the choice holds for the
    // run.
    void setFitWhole(bool fitWhole) { fitWhole_ = fitWhole; }
    bool fitsWhole() const { return fitWhole_; }
    // Fit the Whole Picture ticked or not: the choice, and the player's picture
    // in the box read again so, whatever part of it was chosen.
    void refit(bool fitWhole);

    // Choose the Part: a picture of the player's is in the box, and can be
    // read again.
    bool canChoosePart() const { return !shown_.nativePath.isEmpty() || !shown_.bytes.isEmpty(); }
    // Reads the picture in the box whole, at a modest size, off the window's
    // thread, and offers it (partOffered) for the player to choose a square.
    void offerPart();
    // The square chosen, read at the box's density as a new picture is.
    void takePart(const PicturePart& part);

    // Load Picture: asks for a file, then loads it.
    void chooseAndLoad();
    // Loads a picture from outside the dialog exactly as Load Picture would.
    void load(const QString& path);
    void load(const PictureOrigin& origin);
    // Paste: a picture on the clipboard, or a copied picture file. Another
    // program's clipboard is fetched off the window's thread, by a process
    // of the game's own; data this process holds is read in place.
    void pasteClipboard();
    void paste(const QMimeData& clipboard);
    // The game's own program, which fetches another program's clipboard.
    void setPasteProgram(const QString& program) { pasteProgram_ = program; }
    // A game's picture read again from its file, fitted, or of the part
    // chosen, as it was.
    void restore(const PictureNote& note);
    // The box's density changed: a load under way starts again for the new
    // one, and the picture the box shows, when it was loaded, is read again
    // from where it came, the old one in place meanwhile. A read again that
    // fails says nothing and leaves the picture as it is.
    void readAgain();

    // The file dialog layer, which Save Game and Open Game ask through too.
    FileChooser& fileChooser() const { return dialog_.chooser(); }

    bool isLoading() const { return loads_.isBusy() || fetching_.isBusy(); }

signals:
    // note says where the picture came from, for a game to name it.
    void pictureTaken(const QPixmap& picture, const tessarine::PictureNote& note);
    // Every load ends so, taken or not.
    void loadEnded(bool taken);
    // The picture in the box, read whole for Choose the Part.
    void partOffered(const tessarine::PartChoice& choice);
    // The picture shown, read again for the box's new density.
    void pictureReadAgain(const QPixmap& picture);

private:
    using Answer = std::function<void(const Picture&)>;

    int boxSide() const;
    PictureRequest requestFor(const PictureNote& note) const;
    // Reads off the window's thread; answer runs on the window's thread,
    // only for the latest read asked.
    void read(const PictureOrigin& origin, const PictureRequest& request, Answer answer);
    void load(const PictureOrigin& origin, const PictureNote& note);
    void take(const Picture& file, const PictureOrigin& origin, const PictureNote& note);
    void offer(const Picture& whole);
    QPixmap forBox(const Picture& file, const PictureNote& note) const;
    void stopLoading();
    void stopBusyPointer();
    void takeFetched(const FetchedClipboard& fetched);

    CommonDialog dialog_;
    bool fitWhole_ = true;
    // The player's picture in the box, to read again; empty for the game's
    // own.
    PictureOrigin shown_;
    PictureNote shownNote_;
    MessageBox& messages_;
    const QWidget& box_;
    QString pasteProgram_;
    Reader read_;
    // Only the last read asked, and the last paste, are taken.
    LatestAnswer<Picture> loads_{*this};
    LatestAnswer<FetchedClipboard> fetching_{*this};
    // The load under way, to start again at a new density.
    std::optional<std::pair<PictureOrigin, PictureNote>> loading_;
    Ticker* busyPointer_;
    bool showingBusy_ = false;
};

} // namespace tessarine
