#include "qt_platform.h"
#include "ultimate.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ultimate");
    ultimate::installFontSubstitutes();
    std::unique_ptr<ultimate::Ultimate> window;
    try {
        window = std::make_unique<ultimate::Ultimate>();
    } catch (const ultimate::LoadError& error) {
        std::cerr << "ultimate: " << error.what() << '\n';
        QMessageBox::critical(nullptr, "Ultimate", QString::fromStdString(error.what()));
        return 1;
    }
    window->show();
    return QApplication::exec();
}
