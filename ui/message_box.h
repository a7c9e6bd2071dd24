#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace tessarine {

// The application's title, which a message box given no title bears.
QString applicationTitle();

// A modal message with one OK button. An interface, so tests can answer it
// without a window ever blocking them.
class MessageBox {
public:
    enum class Icon { None, Information, Warning };

    virtual ~MessageBox() = default;
    // Returns once the player has closed the box. An empty title means the
    // application's title.
    virtual void show(const QString& text, const QString& title = {}, Icon icon = Icon::None) = 0;
};

// The real one, on QMessageBox.
class QtMessageBox final : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent) : parent_(parent) {}
    void show(const QString& text, const QString& title, Icon icon) override;

private:
    QWidget* parent_;
};

// Asks the player for a line of text, with OK and Cancel. An interface, so
// tests can answer it without a window ever blocking them.
class TextQuestion {
public:
    virtual ~TextQuestion() = default;
    // No text when the player cancels.
    virtual std::optional<QString> ask(const QString& title, const QString& label) = 0;
};

// The real one, on QInputDialog.
class QtTextQuestion final : public TextQuestion {
public:
    explicit QtTextQuestion(QWidget* parent) : parent_(parent) {}
    std::optional<QString> ask(const QString& title, const QString& label) override;

private:
    QWidget* parent_;
};

} // namespace tessarine
