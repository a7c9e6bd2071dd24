#pragma once

#include <QtGlobal>

namespace tessarine::pictures {

// Qt's decoders report some faults only as warnings: while one of these
// lives, warnings from its thread are caught by it instead of printed. The
// innermost catcher of a thread catches; a thread with none passes its
// messages on to the handler that was there before. Catchers may live on
// several threads at once; when the last one ends, the handler that was
// there before is put back.
class QtWarningCatcher {
public:
    QtWarningCatcher();
    ~QtWarningCatcher();
    QtWarningCatcher(const QtWarningCatcher&) = delete;
    QtWarningCatcher& operator=(const QtWarningCatcher&) = delete;

    bool caught() const { return caught_; }

private:
    friend void catchWarning(QtMsgType, const QMessageLogContext&, const QString&);

    QtWarningCatcher* outer_;
    bool caught_ = false;
};

} // namespace tessarine::pictures
