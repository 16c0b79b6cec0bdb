#include "gui/foundation/file_dialog_filter.h"

#include <QRegularExpression>

namespace teclora {

QStringList qtFileFilters(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
            if (!p.isEmpty()) patterns << p;
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        // Qt reads the patterns from the last parentheses of the entry: a description that already shows
        // its patterns in parentheses would be taken at its word, so those parentheses are dropped.
        static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        description.remove(trailing);
        if (description.isEmpty()) description = patterns.join(QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

QString qtSelectedFilter(const QString& windowsFilter, int filterIndex) {
    const QStringList filters = qtFileFilters(windowsFilter);
    if (filters.isEmpty()) return {};
    return filterIndex >= 1 && filterIndex <= filters.size() ? filters[filterIndex - 1] : filters.front();
}

}  // namespace teclora
