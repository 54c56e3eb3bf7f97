// The floor for the program's start-up, memory and CPU: a main window of the
// same client size with a menu bar of one menu, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("empty_window");
    QMainWindow window;
    window.menuBar()->addMenu("&Game")->addAction("E&xit", &app, &QApplication::quit);
    auto* client = new QWidget(&window);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.resize(920, 520 + window.menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
