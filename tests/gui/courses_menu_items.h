// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the course windows' menu tests: each named item, triggered, runs exactly the command recorded
// as its call.

#include <QAction>
#include <QStringList>
#include <QtTest>
#include <span>
#include <utility>

namespace teclora::testing {

using ItemCall = std::pair<const char*, QString>;

inline void checkItemsRunTheirCommands(const QObject& root, std::span<const ItemCall> cases,
                                       QStringList& calls) {
    for (const auto& [name, call] : cases) {
        auto* a = root.findChild<QAction*>(name);
        QVERIFY2(a, name);
        calls.clear();
        a->trigger();
        QVERIFY2(calls == QStringList{call}, qPrintable(QString("%1 ran %2").arg(name, calls.join(", "))));
    }
}

}  // namespace teclora::testing
