#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QTextBrowser;

namespace tessarine {

// A row of the help's table of keys: the keys in Qt's portable form
// ("Ctrl+Shift+Z"), each a key the game takes, and what they do.
struct KeyRow {
    QStringList keys;
    QString what;
};

// Every key the game takes, in the order the help lists them, in the
// player's language. The README's table of keys is checked against these.
std::vector<KeyRow> keyRows();

// How a row's keys read: each in the player's own words, the four arrows as
// the arrows printed on them.
QString keysInWords(const QStringList& keys);

// The whole "How to Play" text, as rich text, in the player's language.
QString howToPlayText();

// How to play, in a window of its own beside the game: read at leisure,
// closed with Escape. Not modal: the game can go on while it is open.
class HowToPlayWindow : public QDialog {
    Q_OBJECT

public:
    explicit HowToPlayWindow(QWidget* parent = nullptr);

    // The text as a screen reader reads it.
    QString plainText() const;

private:
    QTextBrowser* text_;
};

} // namespace tessarine
