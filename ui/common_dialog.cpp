#include "ui/common_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QStandardPaths>
#include <QTreeView>

namespace tessarine {

namespace {

// At least this large at 100 %, so that no column is cut at its default
// width.
constexpr QSize kLeastOpenDialog{820, 560};

// Qt's own dialog, where Qt chose it, sizes its columns for short texts and
// cuts a size, a kind or a date it holds: they are as wide as what they hold,
// the names have the rest; the side bar shows its folders' names whole.
void widenColumns(QFileDialog& dialog)
{
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                                places->fontMetrics().averageCharWidth() * 2);
    }
}

// A folder the player has for that kind of file, or the home folder.
QString existingOrHome(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// Shown modal at its size, its columns widened: the file chosen, if any.
std::optional<QString> ask(QFileDialog& dialog)
{
    dialog.resize(dialog.sizeHint().expandedTo(kLeastOpenDialog));
    widenColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

// The desktop's own dialog where Qt finds one, Qt's elsewhere.
std::optional<QString> QtFileChooser::chooseFile(const QStringList& nameFilters,
                                                 const QString& selectedFilter,
                                                 const QString& folder)
{
    QFileDialog dialog(parent_);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(selectedFilter);
    dialog.setDirectory(folder);
    return ask(dialog);
}

// Games are saved and opened where documents are, then where the player
// chose last in this run; the dialog is sized as the pictures' is.
std::optional<QString> QtFileChooser::chooseGame(QFileDialog::AcceptMode mode,
                                                 const QStringList& nameFilters,
                                                 const QString& suggestedName)
{
    if (gamesFolder_.isEmpty())
        gamesFolder_ = existingOrHome(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    //: The titles of the file dialogs that save a game and open a saved one.
    dialog.setWindowTitle(mode == QFileDialog::AcceptSave
                              ? QCoreApplication::translate("FileChooser", "Save Game")
                              : QCoreApplication::translate("FileChooser", "Open Game"));
    dialog.setNameFilters(nameFilters);
    dialog.setDefaultSuffix(QStringLiteral("tessarine"));
    dialog.setDirectory(gamesFolder_);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    const std::optional<QString> chosen = ask(dialog);
    if (chosen)
        gamesFolder_ = QFileInfo(*chosen).absolutePath();
    return chosen;
}

std::optional<QString> QtFileChooser::chooseWhereToSave(const QStringList& nameFilters,
                                                        const QString& suggestedName)
{
    return chooseGame(QFileDialog::AcceptSave, nameFilters, suggestedName);
}

std::optional<QString> QtFileChooser::chooseToOpen(const QStringList& nameFilters)
{
    return chooseGame(QFileDialog::AcceptOpen, nameFilters, {});
}

CommonDialog::CommonDialog(std::unique_ptr<FileChooser> chooser) : chooser_(std::move(chooser)) {}

bool CommonDialog::ShowOpen()
{
    const QStringList filters = nameFilters(Filter);
    const QString selected =
        FilterIndex >= 1 && FilterIndex <= filters.size() ? filters.at(FilterIndex - 1) : QString();
    const std::optional<QString> chosen = chooser_->chooseFile(filters, selected, InitDir);
    if (!chosen)
        return false;
    FileName = *chosen;
    InitDir = QFileInfo(FileName).absolutePath();
    return true;
}

QString CommonDialog::picturesFolder()
{
    return existingOrHome(QStandardPaths::PicturesLocation);
}

namespace {

// "*.jpg" as "*.[jJ][pP][gG]": the dialog this component stands for matches
// names whatever their case, and a camera names its photos IMG_0001.JPG.
QString anyCase(const QString& pattern)
{
    QString matched;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            matched += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
        else
            matched += c;
    }
    return matched;
}

} // namespace

QStringList CommonDialog::nameFilters(const QString& filter)
{
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        QStringList patterns = items.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = anyCase(pattern);
        filters << QStringLiteral("%1 (%2)").arg(items.at(i), patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

} // namespace tessarine
