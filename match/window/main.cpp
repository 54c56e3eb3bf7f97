/*
 * Starts Qt, installs the font substitutes, builds the game window and runs the event loop. A
 * LoadError thrown while the window is built goes to standard error and into a message box, and
 * the program ends with a failure code.
 */
#include "fonts.h"
#include "qt_platform.h"
#include "ultimate.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

// Without a display QApplication's constructor warns several times, advises
// reinstalling and aborts. This takes its messages instead.
void reportNoDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/)
{
    if (type != QtFatalMsg)
        return;
    std::cerr << "ultimate: cannot open a display; start the game from a graphical desktop.\n";
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(reportNoDisplay);
    QApplication app(argc, argv);
    // Qt's own handler returns once the display is open; otherwise later warnings would vanish and
    // a fatal one would be blamed on the display.
    qInstallMessageHandler(nullptr);
    QApplication::setApplicationName("Ultimate");
    ultimate::installFontSubstitutes();

    std::unique_ptr<ultimate::Ultimate> window;
    try {
        window = std::make_unique<ultimate::Ultimate>();
    } catch (const ultimate::LoadError& error) {
        std::cerr << "ultimate: " << error.what() << '\n';
        ultimate::showError(error.what());
        return EXIT_FAILURE;
    }
    window->show();
    return QApplication::exec();
}
