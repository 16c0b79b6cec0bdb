#pragma once
// File-dialog filters: from the Windows form "Texto (*.txt)|*.txt|Todos (*.*)|*.*" to Qt's list of
// "Texto (*.txt)" entries.

#include <QString>
#include <QStringList>

namespace teclora {

// One Qt filter per description/pattern pair. The patterns (separated by ";") are always what the
// entry matches, whatever the description says; "*.*" becomes "*" so that names without a dot match.
QStringList qtFileFilters(const QString& windowsFilter);

// The entry of `filterIndex` (1-based); the first one when out of range, empty when there is none.
QString qtSelectedFilter(const QString& windowsFilter, int filterIndex);

}  // namespace teclora
