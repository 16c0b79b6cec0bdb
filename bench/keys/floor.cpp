// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the key benchmark measures the program against: the least a Qt Widgets program can be.
// "edit": one QLineEdit in a window, focused (a key is one repaint of the box); "empty": an empty
// window (what an idle Qt program costs).
// Usage: floor edit|empty
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool edit = argc > 1 && std::strcmp(argv[1], "edit") == 0;
    QWidget window;
    window.setWindowTitle(edit ? "Floor edit box" : "Floor empty window");
    window.resize(640, 120);
    if (edit) {
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QLineEdit(&window);
        box->setMaxLength(100000);  // a whole run of keys fits
        layout->addWidget(box);
        box->setFocus();
    }
    window.show();
    return app.exec();
}
