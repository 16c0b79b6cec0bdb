// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the sound measurement: one Qt window holding one edit box, nothing else. What the
// program costs beyond this is ours.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("edit box"));
    edit.resize(400, 40);
    edit.show();
    return app.exec();
}
