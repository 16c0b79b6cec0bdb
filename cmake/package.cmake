# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` (scripts/package.sh): a Debian package made from the install rules, with the licence and
# changelog a Debian system expects and its dependencies computed from the binaries.

set(TECLORA_PACKAGE_MAINTAINER "The Teclora developers <teclora@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME teclora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Teclora developers")
set(CPACK_PACKAGE_CONTACT ${TECLORA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bilingual typing tutor for learners, children and schools")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TECLORA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description, in lines of the control file's width; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Teclora teaches touch typing lesson by lesson, in Spanish and English:
a line to copy, every key judged against the character expected, errors
marked and counted, words and keystrokes per minute and a grade out of 100,
with an on-screen keyboard lighting the next key and hands showing the finger.

It also offers exams, a timed typing test with your own texts and documents,
adaptive lessons, a lesson generator, user accounts with saved progress and
HTML reports, a children's course and three typing games.")
# Every binary is scanned, the modules and plug-ins loaded at run time included. SDL2, the sound
# output without a PulseAudio server, is opened by the sound module itself, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0")
# Used only when present: espeak-ng (opened by the voice plug-in), the word processor that converts
# documents, Qt's own translations of its dialogs, and the fonts the windows are laid out for (metric
# twins of the fonts the windows name; DejaVu otherwise).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libespeak-ng1, libreoffice-writer-nogui | libreoffice-writer, qt6-translations-l10n, fonts-liberation2, fonts-comic-neue")

# Debian's place for the licence and the changelog; the man pages and the changelog compressed.
set(TECLORA_PACKAGE_DATE "Fri, 09 Feb 2024 00:00:00 +0000")
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${PROJECT_BINARY_DIR}/package/changelog @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/package/stage.cmake)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package_stage.cmake.in ${PROJECT_BINARY_DIR}/package/stage.cmake @ONLY)

include(CPack)
