#include "pictures/qt_warnings.h"

#include <QString>

namespace tessarine::pictures {

namespace {

thread_local QtWarningCatcher* tCatcher = nullptr;
thread_local bool* tCaught = nullptr;
QtMessageHandler gPrevious = nullptr;

void catchWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (tCaught != nullptr && (type == QtWarningMsg || type == QtCriticalMsg)) {
        *tCaught = true;
        return;
    }
    if (gPrevious != nullptr)
        gPrevious(type, context, message);
}

} // namespace

QtWarningCatcher::QtWarningCatcher()
    : previous_(qInstallMessageHandler(catchWarning)), outer_(tCatcher)
{
    if (previous_ != catchWarning)
        gPrevious = previous_;
    tCatcher = this;
    tCaught = &caught_;
}

QtWarningCatcher::~QtWarningCatcher()
{
    tCatcher = outer_;
    tCaught = outer_ != nullptr ? &outer_->caught_ : nullptr;
    qInstallMessageHandler(previous_);
}

} // namespace tessarine::pictures
