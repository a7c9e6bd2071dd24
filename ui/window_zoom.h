#pragma once

#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QString>

#include <chrono>
#include <optional>

class QWidget;

namespace tessarine {

class BackgroundWriter;

// The zoom of the game's window: the whole window, every control, text and
// picture, drawn as at 100 % on a screen that much denser. The layout stays
// in twips and logical pixels; what changes is how many of the screen's
// pixels a logical pixel takes, which Qt's own scaling of the screen decides,
// so that the style, the fonts and the icons draw themselves at that density
// as they would on such a screen. Zoom multiplies the screen's own density.
//
// The window's frame keeps its size but for the zoom: a new zoom keeps its
// centre where it was, inside the screen's room. The player's zoom is
// remembered in a small file, written when it changes.
class WindowZoom : public QObject {
    Q_OBJECT

public:
    // file is where the player's zoom is remembered; an empty one keeps none.
    WindowZoom(QWidget& window, QString file, QObject* parent = nullptr);
    // The screen goes back to its own density.
    ~WindowZoom() override;

    int percent() const { return percent_; }
    // The largest zoom whose window fits the screen's room, frame included.
    int largest() const;

    // The remembered zoom, or the one asked for this run alone, as far as the
    // screen has room. Before the window's controls are made, so that each
    // is made at that density once.
    void applyAtStart(std::optional<int> forRun);

    void zoomIn();
    void zoomOut();
    void normalSize();
    // The largest zoom that fits, the window centred in the screen's room;
    // again, back to the zoom before.
    void fillScreen();

    // The window moved to another screen: the zoom goes with it. True when
    // the window was drawn again for it (and zoomed() said so).
    bool followScreen(QScreen* screen);

    // Waits until the zoom is in its file, at most `bound`; true when it is.
    bool waitUntilRemembered(std::chrono::milliseconds bound);

    // zoom.txt in the player's data folder; empty where there is none.
    static QString defaultFile();

signals:
    // The window is drawn at a new density: what it painted for the old one
    // must be painted again.
    void zoomed(int percent);

private:
    enum class Place { KeepCentre, Centre };
    void zoomTo(int percent, Place place);
    void remember();

    QWidget& window_;
    QString file_;
    int percent_ = 100;
    int remembered_ = 100; // what the file holds
    std::optional<int> beforeFill_;
    QPointer<QScreen> screen_; // the screen whose density this zoom changed
    BackgroundWriter* writer_;
};

} // namespace tessarine
