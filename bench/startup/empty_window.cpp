// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up figures: the smallest Qt Widgets program that maps a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
