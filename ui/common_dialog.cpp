#include "ui/common_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>

namespace tessarine {

std::optional<QString> QtFileChooser::chooseFile(const QStringList& nameFilters,
                                                 const QString& selectedFilter, bool& fitWhole)
{
    QFileDialog dialog(parent_);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, so that the filters read exactly as written and the
    // check box below has a place.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(selectedFilter);

    auto* fit =
        new QCheckBox(QCoreApplication::translate("FileChooser", "Fit the whole picture"), &dialog);
    fit->setObjectName(QStringLiteral("fitWholePicture"));
    fit->setChecked(fitWhole);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(fit, grid->rowCount(), 0, 1, grid->columnCount());

    const bool opened = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    fitWhole = fit->isChecked();
    if (!opened)
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The desktop's own dialog where there is one: games need no check box.
std::optional<QString> QtFileChooser::chooseWhereToSave(const QStringList& nameFilters,
                                                        const QString& suggestedPath)
{
    //: The title of the file dialog that saves a game.
    const QString chosen = QFileDialog::getSaveFileName(
        parent_, QCoreApplication::translate("FileChooser", "Save Game"), suggestedPath,
        nameFilters.join(QStringLiteral(";;")));
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

std::optional<QString> QtFileChooser::chooseToOpen(const QStringList& nameFilters)
{
    //: The title of the file dialog that opens a saved game.
    const QString chosen = QFileDialog::getOpenFileName(
        parent_, QCoreApplication::translate("FileChooser", "Open Game"), {},
        nameFilters.join(QStringLiteral(";;")));
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

CommonDialog::CommonDialog(std::unique_ptr<FileChooser> chooser) : chooser_(std::move(chooser)) {}

bool CommonDialog::ShowOpen()
{
    const QStringList filters = nameFilters(Filter);
    const QString selected =
        FilterIndex >= 1 && FilterIndex <= filters.size() ? filters.at(FilterIndex - 1) : QString();
    const std::optional<QString> chosen = chooser_->chooseFile(filters, selected, FitWholePicture);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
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
