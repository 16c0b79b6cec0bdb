# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install build [--prefix DIR]`: both programs with their modules and plug-ins in one folder,
# commands on the PATH, the desktop's menu entries, the icon, the software-centre description and the
# man pages.

install(TARGETS teclora teclora-course RUNTIME DESTINATION ${TECLORA_INSTALL_PROGRAM_DIR})
# The programs load their modules from their own folder.
install(TARGETS teclora-sound teclora-documents teclora-charts teclora-printing LIBRARY DESTINATION ${TECLORA_INSTALL_PROGRAM_DIR})

# Relative links, so the installed tree can be moved (a package's staging folder, DESTDIR).
foreach(program IN ITEMS teclora teclora-course)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(RELATIVE_PATH target \"\${bin}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TECLORA_INSTALL_PROGRAM_DIR}/${program}\")
    message(STATUS \"Linking: \${bin}/${program} -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\${bin}/${program}\" SYMBOLIC)
  ")
endforeach()

set(linux_data ${PROJECT_SOURCE_DIR}/data/linux)
install(FILES ${linux_data}/teclora.desktop ${linux_data}/teclora-course.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_data}/teclora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${linux_data}/io.github.teclora.Teclora.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${linux_data}/teclora.1 ${linux_data}/teclora-course.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
        # The package's name, as Debian spells the folder (GNUInstallDirs' DOCDIR takes the project's).
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/teclora)
