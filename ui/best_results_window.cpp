#include "ui/best_results_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/clock_text.h"
#include "storage/best_results.h"

namespace tessarine {

BestResultsWindow::BestResultsWindow(BestResults& store, QWidget* parent)
    : QDialog(parent), store_(store), table_(new QTableWidget(this)), problem_(new QLabel(this))
{
    setObjectName(QStringLiteral("bestResults"));
    setWindowTitle(tr("Best Results"));
    setModal(false);

    table_->setObjectName(QStringLiteral("bestResultsTable"));
    table_->setAccessibleName(tr("Best results by board size"));
    table_->setRowCount(kLargestSize - kSmallestSize + 1);
    table_->setColumnCount(TriesDayColumn + 1);
    table_->setHorizontalHeaderLabels(
        {tr("Board"), tr("Best time"), tr("Set on"), tr("Fewest tries"), tr("Set on")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing in it to pick or scroll to: the keys go to Close.
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    problem_->setObjectName(QStringLiteral("bestResultsProblem"));
    problem_->setWordWrap(true);
    problem_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeBestResults"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BestResultsWindow::refresh()
{
    const BestTable bests = store_.records();
    const QString none = tr("\u2014");
    const auto put = [&](int row, int column, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(column == SizeColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                    : Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, column, item); // the table owns it
    };
    const auto dayText = [&](const std::optional<Best>& best) {
        return best ? locale().toString(best->day, QLocale::ShortFormat) : none;
    };
    for (int size = kSmallestSize; size <= kLargestSize; ++size) {
        const int row = size - kSmallestSize;
        const SizeBests& best = bests.of(size);
        put(row, SizeColumn, sizeName(size));
        put(row, TimeColumn,
            best.time ? tr("%1 Minutes").arg(QString::fromStdString(clockText(best.time->value)))
                      : none);
        put(row, TimeDayColumn, dayText(best.time));
        put(row, TriesColumn, best.tries ? QString::number(best.tries->value) : none);
        put(row, TriesDayColumn, dayText(best.tries));
    }
    table_->resizeColumnsToContents();

    const QString& problem = store_.readProblem();
    problem_->setText(problem.isEmpty() ? QString()
                                        : tr("The best results cannot be read: %1.").arg(problem));
    problem_->setVisible(!problem.isEmpty());
}

void BestResultsWindow::showEvent(QShowEvent* event)
{
    refresh();
    QDialog::showEvent(event);
}

} // namespace tessarine
