#include "ui/window_controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "engine/game_state.h"
#include "ui/accessibility.h"
#include "ui/auto_size_label.h"
#include "ui/board_view.h"
#include "ui/drop_down_list.h"
#include "ui/embedded_pictures.h"
#include "ui/frame_box.h"
#include "ui/picture_box.h"

namespace tessarine {

namespace {

// The table's texts are marked in the window's context, where its
// translators find them beside the window's other texts.
QString translated(const char* text)
{
    return QCoreApplication::translate("tessarine::GameWindow", text);
}

} // namespace

WindowControls::WindowControls(QWidget& window, const GameSession& session, GamePicture& picture,
                               TimeSource& time)
{
    // Must come before the first read-out: Qt settles a control's
    // accessible kind the first time it is asked.
    installReadoutAccessibility();
    for (const ControlRow& row : controlRows())
        controls_[std::size_t(row.control)] = create(row, window, session, picture, time);

    auto* sizes = get<DropDownList>(Control::SizeList);
    for (int size = kSmallestSize; size <= kLargestSize; ++size)
        sizes->addItem(QString::number(size), size);
    sizes->setCurrentIndex(-1);

    // The About panel hides the pictures beneath it wherever it lies.
    auto* about = get<FrameBox>(Control::AboutPanel);
    about->setAutoFillBackground(true);
    about->hide();

    stackAndOrder(window);
}

QWidget* WindowControls::create(const ControlRow& row, QWidget& window, const GameSession& session,
                                GamePicture& picture, TimeSource& time) const
{
    QWidget* parent = row.container ? get<QWidget>(*row.container) : &window;
    QWidget* control = nullptr;
    switch (row.kind) {
    case ControlKind::Frame:
        control = new FrameBox(parent);
        break;
    case ControlKind::Button:
    case ControlKind::ArrowButton:
        control = new QPushButton(parent);
        break;
    case ControlKind::FittedLabel:
        control = new AutoSizeLabel(parent);
        break;
    case ControlKind::WrappingLabel:
        control = new QLabel(parent);
        break;
    case ControlKind::DropDown:
        control = new DropDownList(parent);
        break;
    case ControlKind::PictureBox:
        // Only the source box is a plain picture box: it shows the game's.
        control = new PictureBox(row.twips.size(), parent, &picture);
        break;
    case ControlKind::BoardView:
        control = new BoardView(session, picture, row.twips.size(), time, parent);
        break;
    }
    control->setObjectName(QLatin1String(row.objectName));
    control->setGeometry(toPixels(row.twips));
    if (row.accessibleName)
        control->setAccessibleName(translated(row.accessibleName));

    const QString caption = translated(row.caption);
    switch (row.kind) {
    case ControlKind::Frame:
        static_cast<FrameBox*>(control)->setTitle(caption);
        break;
    case ControlKind::Button:
        static_cast<QPushButton*>(control)->setText(caption);
        break;
    case ControlKind::ArrowButton: {
        // Out of the tab order: the pad never takes the focus from the board.
        auto* button = static_cast<QPushButton*>(control);
        button->setIcon(embeddedIcon(QLatin1String(row.caption)));
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::NoFocus);
        break;
    }
    case ControlKind::FittedLabel:
        static_cast<AutoSizeLabel*>(control)->setCaption(caption);
        break;
    case ControlKind::WrappingLabel: {
        auto* label = static_cast<QLabel*>(control);
        label->setText(caption);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    case ControlKind::DropDown:
    case ControlKind::PictureBox:
    case ControlKind::BoardView:
        break;
    }
    return control;
}

void WindowControls::stackAndOrder(QWidget& window) const
{
    const std::span<const ControlRow> rows = controlRows();
    // Raising from the bottom of the stack up leaves the first listed on top.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        get<QWidget>(row->control)->raise();

    std::vector<const ControlRow*> byTab;
    for (const ControlRow& row : rows)
        byTab.push_back(&row);
    std::sort(byTab.begin(), byTab.end(),
              [](const auto* a, const auto* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const ControlRow* row : byTab) {
        QWidget* current = get<QWidget>(row->control);
        if (current->focusPolicy() & Qt::TabFocus) {
            if (previous)
                window.setTabOrder(previous, current);
            previous = current;
        }
    }
}

} // namespace tessarine
