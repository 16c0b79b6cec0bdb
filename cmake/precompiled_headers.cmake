# Precompiled headers: the Qt and standard headers that nearly every window source includes are
# parsed once per build instead of once per source. Two sets: the windows' (the window library and the
# window benchmarks; the pastimes plug-in has a hidden copy) and the window tests' (the same with Qt
# Test). Each set is compiled once, in a target of its own, and reused by every target of its kind
# (REUSE_FROM); a reused header needs the same code-generation flags and definitions, and every one of
# these targets compiles with -fPIC (Qt asks for it). The modules and main() include too little of Qt
# for the headers to pay. Only system headers go in, so a change to our own headers
# never rebuilds them, and no source sees anything from them that it did not include itself besides
# Qt's declarations.
option(TECLORA_PRECOMPILED_HEADERS "Precompile the Qt headers of the windows and the window tests" ON)

set(TECLORA_WINDOW_PCH_HEADERS
  <algorithm> <array> <functional> <map> <memory> <optional> <string> <vector>
  <QApplication> <QCloseEvent> <QColor> <QDialog> <QElapsedTimer> <QFileInfo> <QFont> <QFontMetrics>
  <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QMenuBar> <QMouseEvent> <QPainter> <QPainterPath>
  <QPaintEvent> <QPixmap> <QPlainTextEdit> <QPushButton> <QScreen> <QString> <QSvgRenderer> <QTimer>
  <QVBoxLayout> <QWidget>)
# <QtTest> brings the whole of Qt Core, which every test source includes anyway.
set(TECLORA_TEST_PCH_HEADERS ${TECLORA_WINDOW_PCH_HEADERS} <QtTest> <QComboBox> <QDir> <QFile> <QTemporaryDir>)

# ccache caches a compile that uses precompiled headers only when told to trust the headers' macros
# and time stamps; without that every such compile would miss the shared cache.
if(TECLORA_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Makes TARGET, an object library with one empty source, the owner of one set of headers: no real
# target then waits on another's build for its headers (the window library itself waits on the
# modules). Qt Test's definitions name the folder of the target, so the tests' owner is made in the
# tests' folder.
function(teclora_add_precompiled_headers target)
  if(NOT TECLORA_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Owner of precompiled headers: nothing to compile.\n")
  add_library(${target} OBJECT ${source})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
endfunction()

# Compiles TARGET with the headers of OWNER. A header the compiler refuses (other flags) is a warning,
# not a silent slow build.
function(teclora_use_precompiled_headers target owner)
  if(NOT TECLORA_PRECOMPILED_HEADERS)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
