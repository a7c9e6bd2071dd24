#pragma once

#include <QFileDialog>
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
    // nameFilters are Qt name filters; the dialog opens in folder. Returns
    // no name when the player cancels.
    virtual std::optional<QString> chooseFile(const QStringList& nameFilters,
                                              const QString& selectedFilter,
                                              const QString& folder) = 0;
    // Save Game: where to write a game, under the name suggested.
    virtual std::optional<QString> chooseWhereToSave(const QStringList& nameFilters,
                                                     const QString& suggestedName) = 0;
    // Open Game: a saved game to read.
    virtual std::optional<QString> chooseToOpen(const QStringList& nameFilters) = 0;
};

// The real one, on QFileDialog.
class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
    std::optional<QString> chooseFile(const QStringList& nameFilters, const QString& selectedFilter,
                                      const QString& folder) override;
    std::optional<QString> chooseWhereToSave(const QStringList& nameFilters,
                                             const QString& suggestedName) override;
    std::optional<QString> chooseToOpen(const QStringList& nameFilters) override;

private:
    std::optional<QString> chooseGame(QFileDialog::AcceptMode mode, const QStringList& nameFilters,
                                      const QString& suggestedName);

    QWidget* parent_;
    QString gamesFolder_; // where the last game was saved or opened from
};

// The open-file dialog component: a filter list in the form
// "description|patterns|description|patterns", the preselected pair counted
// from 1, the folder it opens in, a modal show and the name chosen last.
class CommonDialog {
public:
    explicit CommonDialog(std::unique_ptr<FileChooser> chooser);

    QString Filter;
    int FilterIndex = 0;
    QString FileName;
    // The player's Pictures folder at first, then the folder of the file
    // chosen last in this run.
    QString InitDir;

    // False, leaving FileName and InitDir as they were, when the player
    // cancels.
    bool ShowOpen();

    // The folder the dialog opens in first: the player's Pictures folder
    // (XDG_PICTURES_DIR), or the home folder when there is none.
    static QString picturesFolder();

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
