#include "common_dialog.h"

#include <QFileDialog>

namespace tessarine {

std::optional<QString> QtFileChooser::chooseFile(const QStringList& nameFilters,
                                                 const QString& selectedFilter)
{
    QFileDialog dialog(parent_);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog, so that the filters read exactly as written.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(selectedFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

CommonDialog::CommonDialog(std::unique_ptr<FileChooser> chooser) : chooser_(std::move(chooser)) {}

bool CommonDialog::ShowOpen()
{
    const QStringList filters = nameFilters(Filter);
    const QString selected =
        FilterIndex >= 1 && FilterIndex <= filters.size() ? filters.at(FilterIndex - 1) : QString();
    const std::optional<QString> chosen = chooser_->chooseFile(filters, selected);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

QStringList CommonDialog::nameFilters(const QString& filter)
{
    const QStringList items = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString patterns =
            QString(items.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(items.at(i), patterns);
    }
    return filters;
}

} // namespace tessarine
