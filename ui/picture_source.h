#pragma once

#include <QObject>
#include <QPixmap>

#include <memory>

#include "pictures/picture_reader.h"
#include "ui/common_dialog.h"

namespace tessarine {

class MessageBox;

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

// Where the source picture comes from: the Load Picture dialog, or a file
// dropped on the window or named on the command line. Each is read, checked
// and measured the same way; a picture that passes is handed on, anything
// else gets a message and changes nothing.
class PictureSource : public QObject {
    Q_OBJECT

public:
    // box is the source box: its size and density decide what is read of a
    // picture.
    PictureSource(std::unique_ptr<FileChooser> chooser, MessageBox& messages, const QWidget& box,
                  QObject* parent = nullptr);

    // Load Picture: asks for a file, then loads it.
    void chooseAndLoad();

    // Loads a picture file named from outside the dialog exactly as Load
    // Picture would. Returns whether it was taken.
    bool load(const QString& path);

signals:
    void pictureTaken(const QPixmap& picture);

private:
    PictureRequest requestForBox() const;

    CommonDialog dialog_;
    MessageBox& messages_;
    const QWidget& box_;
};

} // namespace tessarine
