#include <QApplication>

#include "frmpuzzle.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vantrell"));
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

    tessarine::frmpuzzle window;
    window.show();
    return QApplication::exec();
}
