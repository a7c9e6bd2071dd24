#include "ui/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "engine/game_state.h"
#include "ui/auto_size_label.h"

namespace tessarine {

namespace {

// Name and value through Qt's interface, and the value as text too, which is
// how a screen reader on Linux (AT-SPI) reads what a label says.
class ReadoutAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadoutAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // A caption with no name of its own is read as its text alone.
        if (label()->accessibleName().isEmpty())
            return kind == QAccessible::Name ? shown() : QString();
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    // Read-only text: no cursor, no selection.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const QLabel* label() const { return static_cast<const QLabel*>(widget()); }
    QString shown() const { return label()->text().trimmed(); }
};

QAccessibleInterface* readoutFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<AutoSizeLabel*>(object);
    return label ? new ReadoutAccessible(label) : nullptr;
}

} // namespace

void installReadoutAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(readoutFactory);
        return true;
    }();
    (void)installed;
}

QString boardDescription(const GameState& state, bool finished)
{
    if (!state.dealt())
        //: Not shown: what a screen reader says of the board.
        return QCoreApplication::translate("Board", "No game dealt yet");
    const int tiles = state.cells() - 1;
    if (finished)
        return QCoreApplication::translate(
            "Board", "Solved: all %n tiles home, the picture is whole", nullptr, tiles);
    int home = 0;
    for (int k = 1; k <= tiles; ++k)
        home += state.tileIn(k) == k;
    //: Not shown: what a screen reader says of the board. %3 tiles of %n are
    //: in their home cells; rows and columns count from 1 at the top left.
    return QCoreApplication::translate("Board", "Blank at row %1, column %2; %3 of %n tiles home",
                                       nullptr, tiles)
        .arg(state.blank.y)
        .arg(state.blank.x)
        .arg(home);
}

} // namespace tessarine
