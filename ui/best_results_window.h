#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace tessarine {

class BestResults;

// The player's best results, a row for each board size: the best time and
// the fewest tries, each with the day it was set. Not modal: the game goes on
// beside it. It reads the store each time it is shown.
class BestResultsWindow : public QDialog {
    Q_OBJECT

public:
    enum Column { SizeColumn, TimeColumn, TimeDayColumn, TriesColumn, TriesDayColumn };

    explicit BestResultsWindow(BestResults& store, QWidget* parent = nullptr);

    // Reads the store again: for a win while the window is open.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    BestResults& store_;
    QTableWidget* table_;
    QLabel* problem_;
};

} // namespace tessarine
