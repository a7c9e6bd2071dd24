// Real modal windows in tests: each one that opens is handed to the test as
// soon as it is up and closed right after, whatever the test did with it, so
// that no test ever waits on a dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace tessarine::test {

class ModalCloser {
public:
    explicit ModalCloser(std::function<void(QWidget*)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(10);
    }

    int opened() const { return opened_; }

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (modal != current_) {
            current_ = modal;
            ++opened_;
            act_(modal);
        }
        if (current_ && current_->isVisible()) {
            if (auto* dialog = qobject_cast<QDialog*>(current_.data()))
                dialog->reject();
            else
                current_->close();
        }
    }

    std::function<void(QWidget*)> act_;
    QTimer timer_;
    QPointer<QWidget> current_;
    int opened_ = 0;
};

} // namespace tessarine::test
