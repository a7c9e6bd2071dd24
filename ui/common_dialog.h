#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace tessarine {

// Asks the player for a file to open. An interface, so tests can script the
// answer without a window ever blocking them.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // nameFilters are Qt name filters; returns no name when the player
    // cancels. fitWhole is the dialog's "Fit the whole picture" check box:
    // shown as it is, and left as the player set it, Open or Cancel.
    virtual std::optional<QString> chooseFile(const QStringList& nameFilters,
                                              const QString& selectedFilter, bool& fitWhole) = 0;
    // Save Game: where to write a game, starting from suggestedPath.
    virtual std::optional<QString> chooseWhereToSave(const QStringList& nameFilters,
                                                     const QString& suggestedPath) = 0;
    // Open Game: a saved game to read.
    virtual std::optional<QString> chooseToOpen(const QStringList& nameFilters) = 0;
};

// The real one, on QFileDialog.
class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
    std::optional<QString> chooseFile(const QStringList& nameFilters, const QString& selectedFilter,
                                      bool& fitWhole) override;
    std::optional<QString> chooseWhereToSave(const QStringList& nameFilters,
                                             const QString& suggestedPath) override;
    std::optional<QString> chooseToOpen(const QStringList& nameFilters) override;

private:
    QWidget* parent_;
};

// The open-file dialog component: a filter list in the form
// "description|patterns|description|patterns", the preselected pair counted
// from 1, a modal show and the name chosen last.
class CommonDialog {
public:
    explicit CommonDialog(std::unique_ptr<FileChooser> chooser);

    QString Filter;
    int FilterIndex = 0;
    QString FileName;
    // Scale a picture down to show it whole; kept for the run.
    bool FitWholePicture = false;

    // False, leaving FileName as it was, when the player cancels.
    bool ShowOpen();

    // The filter list as Qt name filters: the description as the player reads
    // it, then the patterns in the form Qt matches, whatever the case of a
    // name ("*.[bB][mM][pP] *.[jJ][pP][gG]").
    static QStringList nameFilters(const QString& filter);

    // The chooser it asks through, which other files' dialogs share.
    FileChooser& chooser() const { return *chooser_; }

private:
    std::unique_ptr<FileChooser> chooser_;
};

} // namespace tessarine
