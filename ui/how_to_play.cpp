/*
 * Builds the help text as one string of HTML and shows it in a window that stays open beside the
 * game. Small helpers wrap text in tags, and howToPlayText() joins their output with the key table
 * and the list of menu items. The key table starts from keyRows(), which holds keys in Qt's
 * portable form; keysInWords() turns them into what the player reads, and only then are they
 * escaped for HTML. The window builds its text once, in its constructor, so it keeps the language
 * that was in force when it was made.
 */
#include "ui/how_to_play.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tessarine {

namespace {

// The body must already be HTML, since it is put in as it is; so is the heading, which means a
// bare < or & in either would be read as markup.
QString section(const QString& heading, const QString& body)
{
    // Both values go in with a single arg call, which does not look for place markers inside the
    // values it inserts. Two chained calls would search the heading as well, and a heading holding
    // %2 would swallow the body.
    return QStringLiteral("<h3>%1</h3>%2").arg(heading, body);
}

// The text is not escaped, because some paragraphs carry tags of their own, such as <tt> around a
// command.
QString paragraph(const QString& text)
{
    return QStringLiteral("<p>%1</p>").arg(text);
}

// Items keep their own markup, such as the <b> around a menu item's name. Two items "a" and "b"
// give <ul><li>a</li><li>b</li></ul>, and an empty list gives an empty <ul></ul>.
QString list(const QStringList& items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString& item : items)
        html += QStringLiteral("<li>%1</li>").arg(item);
    return html + QStringLiteral("</ul>");
}

// Unlike the other helpers, this one takes plain text from keyRows() and escapes it itself, so the
// descriptions there must not contain tags or entities: they would be shown literally.
QString keyTable()
{
    QString html = QStringLiteral("<table cellpadding=\"3\">");
    // keyRows() returns a new vector, which the loop keeps alive until its end, so the references
    // to its rows stay valid.
    for (const KeyRow& row : keyRows()) {
        // Escaping comes after keysInWords(), on the final words, so a < in a key's name or in a
        // translation becomes &lt; and is shown as a character. Keys are aligned to the top so
        // that they stay level with the first line of a description that wraps.
        html += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                    .arg(keysInWords(row.keys).toHtmlEscaped(), row.what.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

// The board's menu, item by item, as the player finds it there.
QStringList menuItems()
{
    // These strings are HTML, and go through list() unescaped, so a translation has to keep the
    // <b> tags balanced. The English text is also the key a translation is looked up by: changing
    // a word here shows the English until the translation is updated to match.
    return {
        HowToPlayWindow::tr(
            "<b>Undo</b> takes the last move back, and <b>Redo</b> makes it again; each "
            "counts as a try."),
        HowToPlayWindow::tr(
            "<b>Hint</b> outlines, for a moment, the tile to move next on a shortest way "
            "home."),
        HowToPlayWindow::tr(
            "<b>Solve</b> plays the rest of the way for you, a move at a time; any key or "
            "click stops it. A game the computer finished is not kept among the best "
            "results."),
        HowToPlayWindow::tr("<b>Restart</b> deals the same board again, from no tries and 0:0."),
        HowToPlayWindow::tr(
            "<b>Play a Deal</b> deals the board of a deal number, such as 4-2718281828: the "
            "same board on any computer, to race a friend on."),
        HowToPlayWindow::tr(
            "<b>Open Game</b> and <b>Save Game</b> read and write a game in a file of your "
            "choosing, with all its moves, to play on later or to hand on."),
        HowToPlayWindow::tr(
            "<b>Copy Deal Number</b> copies the number of the board you are playing."),
        HowToPlayWindow::tr(
            "<b>Show Tile Numbers</b> writes each tile's number in its corner, for pictures "
            "whose tiles are hard to tell apart."),
        HowToPlayWindow::tr(
            "<b>Best Results</b> shows the best time and the fewest tries for each size."),
        HowToPlayWindow::tr("<b>Paste Picture</b> takes a picture from the clipboard."),
        HowToPlayWindow::tr(
            "<b>Choose the Part</b> shows your picture whole, with the square the tiles are "
            "cut from over it. Drag the square to move it, or a corner of it to resize it, "
            "from the box's size to the picture's shorter side; the wheel and + and \u2212 "
            "resize it too, and the arrow keys move it. Enter plays it from the next move or "
            "game; Escape leaves it as it was."),
        HowToPlayWindow::tr(
            "<b>Fit the Whole Picture</b>, ticked at the start, plays a picture's centred "
            "square scaled down to the box; unticked, its top-left corner at its natural "
            "size. It holds for every picture you take, and sets aside a part you chose."),
        HowToPlayWindow::tr(
            "<b>Zoom In</b> and <b>Zoom Out</b> draw the whole window larger or smaller, a "
            "quarter at a time, as a screen that much denser would show it; <b>Normal Size</b> "
            "brings it back to 100 %. <b>Fill the Screen</b> makes it as large as the screen "
            "has room for, and chosen again, as it was. The game goes on as it was, and the "
            "zoom is kept for the next start."),
        HowToPlayWindow::tr("<b>How to Play</b> opens this window."),
    };
}

} // namespace

namespace {

// A button's access key as its caption in the player's language gives it:
// "Alt+S" for "&Start".
QString accessKey(const char* caption)
{
    // The translation is found by the context and the exact caption, ampersand included, so both
    // must match those of the button. Where a translation moves the ampersand to another letter,
    // the help follows it. A caption with no ampersand gives an empty sequence, and so an empty
    // string.
    const QKeySequence key =
        QKeySequence::mnemonic(QCoreApplication::translate("tessarine::GameWindow", caption));
    // Portable text matches the form of the keys written out in keyRows(), so keysInWords() can
    // parse them all in the same way.
    return key.toString(QKeySequence::PortableText);
}

} // namespace

// Descriptions and access keys are translated on each call, so the rows are in the language in
// force at that moment.
std::vector<KeyRow> keyRows()
{
    // Several keys in one row are alternatives for one entry, each its own string, as with
    // Ctrl+Shift+Z and Ctrl+Y for redo. The one exception is the pair for Pause and Resume, whose
    // description covers both actions.
    return {
        {{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"),
          QStringLiteral("Down")},
         HowToPlayWindow::tr(
             "While a game runs, slide the tile beside the blank: Left slides the tile on the "
             "blank's right into it, and so on.")},
        {{accessKey("&Start")}, HowToPlayWindow::tr("Start: deal a new board.")},
        {{accessKey("&Load Picture")},
         HowToPlayWindow::tr("Load Picture: play with a picture of your own.")},
        {{accessKey("&Pause"), accessKey("&Resume")},
         HowToPlayWindow::tr("Pause the game and hide the board; Resume it.")},
        {{accessKey("&About")}, HowToPlayWindow::tr("About the game.")},
        {{accessKey("&Exit")},
         HowToPlayWindow::tr("Exit the game, keeping it for the next start.")},
        {{QStringLiteral("H")}, HowToPlayWindow::tr("Hint: outline the tile to move next.")},
        {{QStringLiteral("Ctrl+Z")}, HowToPlayWindow::tr("Undo the last move.")},
        {{QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")},
         HowToPlayWindow::tr("Redo the last move taken back.")},
        {{QStringLiteral("Ctrl+S")}, HowToPlayWindow::tr("Save the game in a file.")},
        {{QStringLiteral("Ctrl+O")}, HowToPlayWindow::tr("Open a saved game.")},
        {{QStringLiteral("Ctrl+V")},
         HowToPlayWindow::tr("Paste a picture, or a copied picture file.")},
        {{QStringLiteral("Ctrl+="), QStringLiteral("Ctrl++")},
         HowToPlayWindow::tr("Zoom in: the whole window a step larger.")},
        {{QStringLiteral("Ctrl+-")},
         HowToPlayWindow::tr("Zoom out: the whole window a step smaller.")},
        {{QStringLiteral("Ctrl+0")}, HowToPlayWindow::tr("The window at its normal size.")},
        {{QStringLiteral("F11")},
         HowToPlayWindow::tr("Fill the screen with the window; again, as it was.")},
        {{QStringLiteral("F1")}, HowToPlayWindow::tr("This help.")},
        {{QStringLiteral("Shift+F10"), QStringLiteral("Menu")},
         HowToPlayWindow::tr("Open the board's menu, or the picture's where it has the focus.")},
        {{QStringLiteral("Tab"), QStringLiteral("Shift+Tab")},
         HowToPlayWindow::tr("Move between the window's controls.")},
    };
}

// The result is plain text, which a caller must escape before putting it in HTML.
QString keysInWords(const QStringList& keys)
{
    // The order must stay the same as in the first row of keyRows(), because the lists are
    // compared element by element. In another order the row would be spelled out in words instead
    // of drawn as arrows.
    static const QStringList arrows = {QStringLiteral("Left"), QStringLiteral("Right"),
                                       QStringLiteral("Up"), QStringLiteral("Down")};
    // Only the full set of four gets the arrow signs; a row with just Left and Right would go
    // through the loop below and be named in words.
    if (keys == arrows)
        return QStringLiteral("\u2190 \u2192 \u2191 \u2193");
    QStringList words;
    // Each key is parsed from its portable form and written again in the platform's own, with Qt's
    // translated key names. In English on Linux, Ctrl+Shift+Z and Ctrl+Y come out as
    // "Ctrl+Shift+Z, Ctrl+Y".
    for (const QString& key : keys)
        words << QKeySequence::fromString(key, QKeySequence::PortableText)
                     .toString(QKeySequence::NativeText);
    return words.join(QStringLiteral(", "));
}

// The sections appear in the order they are joined here. Sizes, key names and paths within the
// sentences are written out by hand rather than taken from constants, so a change to one of them
// in the game needs the same change here and in the translations.
QString howToPlayText()
{
    return section(HowToPlayWindow::tr("The goal"),
                   paragraph(HowToPlayWindow::tr(
                       "The picture on the left is cut into tiles, which are dealt "
                       "onto the board on the right with one grey blank. Slide the "
                       "tiles back home until the board shows the picture whole, "
                       "with the blank at the bottom right. The fewer tries and the "
                       "less time, the better."))) +
           section(HowToPlayWindow::tr("Moving the tiles"),
                   paragraph(HowToPlayWindow::tr(
                       "Press Start, or pick a size from 3 to 7 under \"Number of "
                       "divisions to be made on picture:\". Then slide a tile next "
                       "to the blank into it: with the arrow pad at the bottom left, "
                       "with the arrow keys, or with the mouse: click a tile in the "
                       "blank's row or column, and it slides with every tile "
                       "between it and the blank. You can also drag such a tile "
                       "toward the blank."))) +
           section(HowToPlayWindow::tr("Keys"), keyTable()) +
           section(HowToPlayWindow::tr("The board's menu"),
                   paragraph(HowToPlayWindow::tr(
                       "Right-click the board, or press Shift+F10 or the Menu key, "
                       "for its menu:")) +
                       list(menuItems())) +
           section(HowToPlayWindow::tr("Your own pictures"),
                   paragraph(HowToPlayWindow::tr(
                       "Press Load Picture to play with a picture of your own, at "
                       "least 263 \u00d7 263 pixels. You can also drop a picture "
                       "file on the window, paste one, or name one when you start "
                       "the game: <tt>tessarine photo.jpg</tt>. A new picture "
                       "comes to the board at the next move or game.")) +
                       paragraph(HowToPlayWindow::tr(
                           "Right-click the picture on the left for its own menu: Load "
                           "Picture, Paste Picture, Choose the Part and Fit the Whole "
                           "Picture."))) +
           section(
               HowToPlayWindow::tr("What the game keeps"),
               paragraph(HowToPlayWindow::tr(
                   "A game you leave unfinished, by Exit, the close box or the end of your "
                   "session, is kept and comes back paused at the next start; so does a game "
                   "whose window you hide or minimise, which pauses meanwhile. Right after "
                   "Start, a size pick, Open Game or Play a Deal, and until the new game's "
                   "first move, Undo brings back the game you left. A game you win, or that "
                   "Solve finished, is not kept.")) +
                   paragraph(HowToPlayWindow::tr(
                       "The kept games and your best results are in the game's own folder of "
                       "your data (<tt>~/.local/share/Vantrell/Tessarine</tt>); saved games are "
                       "where you save them. Only a fresh deal played from its start counts "
                       "among the best results.")));
}

// The browser is a child of the dialog, as are the widgets made below, so Qt deletes them with it
// and the class needs no destructor.
HowToPlayWindow::HowToPlayWindow(QWidget* parent) : QDialog(parent), text_(new QTextBrowser(this))
{
    // Object names are left untranslated, so looking a widget up by name works in any language.
    setObjectName(QStringLiteral("howToPlay"));
    setWindowTitle(tr("How to Play"));
    // This holds when the window is opened with show(); exec() would make it modal all the same
    // and block the game.
    setModal(false);

    text_->setObjectName(QStringLiteral("howToPlayText"));
    text_->setAccessibleName(tr("How to play"));
    // Following a link would make the browser replace the help with the link's target; with this
    // off, the text stays in place.
    text_->setOpenLinks(false);
    text_->setHtml(howToPlayText());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeHowToPlay"));
    // The Close button has the reject role, so a click arrives as rejected() and ends in reject(),
    // the same way out as Escape. That hides the dialog without deleting it, so it can be shown
    // again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // The button box has a fixed height, so the browser takes up the extra room when the window is
    // made taller.
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // Wide enough for the table of keys, tall enough for a section or two.
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 34);
}

QString HowToPlayWindow::plainText() const
{
    // Read back from the browser's document, so tags are gone and escaped characters are
    // themselves again: &lt; reads as <.
    return text_->toPlainText();
}

} // namespace tessarine
