#include "ui/message_box.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace tessarine {

QString applicationTitle()
{
    //: The game's name, the window's title and that of its messages: a
    //: name, the same in every language unless it is written in another script.
    return QCoreApplication::translate("Application", "Vantrell - Tessarine");
}

void QtMessageBox::show(const QString& text, const QString& title, Icon icon)
{
    const QMessageBox::Icon shown = icon == Icon::Information ? QMessageBox::Information
                                    : icon == Icon::Warning   ? QMessageBox::Warning
                                                              : QMessageBox::NoIcon;
    QMessageBox box(shown, title.isEmpty() ? applicationTitle() : title, text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

std::optional<QString> QtTextQuestion::ask(const QString& title, const QString& label)
{
    bool answered = false;
    const QString text =
        QInputDialog::getText(parent_, title, label, QLineEdit::Normal, {}, &answered);
    return answered ? std::optional(text) : std::nullopt;
}

} // namespace tessarine
