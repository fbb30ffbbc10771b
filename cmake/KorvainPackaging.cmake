# The program as a desktop application and as a Debian package: desktop entry, icon, AppStream
# metadata, manual pages, copyright and changelog, and the CPack settings of the package.
# Included from the root CMakeLists.txt after the programs' folders.

set(KORVAIN_PAKKET_BRON ${CMAKE_SOURCE_DIR}/packaging)
set(KORVAIN_PAKKET_BOUW ${CMAKE_BINARY_DIR}/packaging)

# The application id names the desktop entry, the icon and the metadata, and the program gives
# it to the desktop as its desktop file name.
set(KORVAIN_APP_ID nl.korvain9.editor)
# The release of this version, for the metadata and the package's changelog.
set(KORVAIN_RELEASE_DATUM 2026-12-12)
set(KORVAIN_RELEASE_DATUM_RFC "Sat, 12 Dec 2026 12:00:00 +0000")
set(KORVAIN_WEBADRES "https://korvain9.example.org" CACHE STRING
  "Project web address: the metadata's home page and the base of its screenshot")
set(KORVAIN_ONDERHOUDER "The Korvain 9 EEPROM editor developers <korvain9@example.org>" CACHE
  STRING "Maintainer of the Debian package")

# --- the program icon, built into the program so that it shows uninstalled too --------------
set(KORVAIN_ICOON_MATEN 48 128 256)
if(TARGET korvain9)
  set(icoon_bestanden)
  foreach(maat ${KORVAIN_ICOON_MATEN})
    list(APPEND icoon_bestanden ${KORVAIN_PAKKET_BRON}/icons/korvain9-${maat}.png)
  endforeach()
  add_library(korvain_icoon STATIC)
  qt_add_resources(korvain_icoon korvain_icoon
    PREFIX /icoon
    BASE ${KORVAIN_PAKKET_BRON}/icons
    FILES ${icoon_bestanden})
  target_link_libraries(korvain_icoon PUBLIC Qt6::Core)
  target_link_libraries(korvain9 PRIVATE korvain_icoon)
  target_compile_definitions(korvain9 PRIVATE KORVAIN_APP_ID="${KORVAIN_APP_ID}")
endif()

# --- files filled in with the version and the id ---------------------------------------------
# The programs the package offers on the command line, for the metadata.
set(KORVAIN_PROGRAMMAS korvain9 korvain9-radiosim)
if(TARGET korvain9-cli)
  list(APPEND KORVAIN_PROGRAMMAS korvain9-cli)
endif()
set(KORVAIN_METAINFO_PROGRAMMAS "")
foreach(programma ${KORVAIN_PROGRAMMAS})
  string(APPEND KORVAIN_METAINFO_PROGRAMMAS "    <binary>${programma}</binary>\n")
endforeach()
configure_file(${KORVAIN_PAKKET_BRON}/korvain9.desktop.in
  ${KORVAIN_PAKKET_BOUW}/${KORVAIN_APP_ID}.desktop @ONLY)
configure_file(${KORVAIN_PAKKET_BRON}/korvain9.metainfo.xml.in
  ${KORVAIN_PAKKET_BOUW}/${KORVAIN_APP_ID}.metainfo.xml @ONLY)
set(CPACK_PACKAGE_CONTACT "${KORVAIN_ONDERHOUDER}")
configure_file(${KORVAIN_PAKKET_BRON}/changelog.in ${KORVAIN_PAKKET_BOUW}/changelog @ONLY)

# --- compressed changelog and manual pages, as Debian wants them ----------------------------
# gzip -n leaves out the name and time, so the same text always gives the same bytes.
find_program(KORVAIN_GZIP gzip REQUIRED)
set(gecomprimeerd)
function(korvain_gzip bron doel)
  get_filename_component(map ${doel} DIRECTORY)
  add_custom_command(OUTPUT ${doel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${map}
    COMMAND ${KORVAIN_GZIP} -9 -n -c ${bron} > ${doel}
    DEPENDS ${bron}
    VERBATIM)
  set(gecomprimeerd ${gecomprimeerd} ${doel} PARENT_SCOPE)
endfunction()
korvain_gzip(${KORVAIN_PAKKET_BOUW}/changelog ${KORVAIN_PAKKET_BOUW}/gz/changelog.gz)

# The manual pages of each language, relative to packaging/man. English pages go to man1/, the
# others to <language>/man1/, where man finds the page in the user's language (Debian's
# convention). A page that has no English version yet also goes to man1/, so that man finds it
# in any language. Adding a page is one file and one entry here.
set(KORVAIN_MAN_TALEN en nl)
set(KORVAIN_MAN_en en/korvain9.1 en/korvain9-cli.1 en/korvain9-radiosim.1)
set(KORVAIN_MAN_nl nl/korvain9.1 nl/korvain9-cli.1 nl/korvain9-radiosim.1)
# For the tests: every source page, and every installed page as folder:name:language.
set(KORVAIN_MANPAGINAS)
set(KORVAIN_MAN_GEINSTALLEERD)
set(engels)
foreach(pagina ${KORVAIN_MAN_en})
  get_filename_component(naam ${pagina} NAME_WE)
  list(APPEND engels ${naam})
endforeach()
foreach(taal ${KORVAIN_MAN_TALEN})
  foreach(pagina ${KORVAIN_MAN_${taal}})
    get_filename_component(naam ${pagina} NAME_WE)
    set(gz ${KORVAIN_PAKKET_BOUW}/gz/${taal}/${naam}.1.gz)
    korvain_gzip(${KORVAIN_PAKKET_BRON}/man/${pagina} ${gz})
    list(APPEND KORVAIN_MANPAGINAS ${KORVAIN_PAKKET_BRON}/man/${pagina})
    set(mappen man1)
    if(NOT taal STREQUAL "en")
      set(mappen ${taal}/man1)
      if(NOT naam IN_LIST engels)
        list(APPEND mappen man1)
      endif()
    endif()
    foreach(map ${mappen})
      install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/${map})
      list(APPEND KORVAIN_MAN_GEINSTALLEERD ${map}:${naam}:${taal})
    endforeach()
  endforeach()
endforeach()
add_custom_target(korvain_pakketbestanden ALL DEPENDS ${gecomprimeerd})

# --- installed layout -----------------------------------------------------------------------
install(FILES ${KORVAIN_PAKKET_BOUW}/${KORVAIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KORVAIN_PAKKET_BOUW}/${KORVAIN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KORVAIN_PAKKET_BRON}/icons/korvain9.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${KORVAIN_APP_ID}.svg)
foreach(maat ${KORVAIN_ICOON_MATEN})
  install(FILES ${KORVAIN_PAKKET_BRON}/icons/korvain9-${maat}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${maat}x${maat}/apps
    RENAME ${KORVAIN_APP_ID}.png)
endforeach()
# The command line's bash completion, where bash-completion loads it on first use.
install(FILES ${KORVAIN_PAKKET_BRON}/completion/korvain9-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${KORVAIN_PAKKET_BRON}/copyright ${KORVAIN_PAKKET_BOUW}/gz/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvain9)

# --- the Debian package (make package) ------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvain9)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "EEPROM editor and serial programmer for the Korvain 9 radio")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop program for radio technicians who maintain the Korvain 9 mobile FM
radio. It reads the radio's whole EEPROM over a serial port, shows its channel
table in a grid and its general, transmitter and receiver settings and short
dial list in dialogs, fills ranges of channels in one go, opens and saves raw
8K and 2K images, writes a text listing, prints the channel table and programs
the edited image back into the radio. Every window and message is in Dutch.
.
The package also holds a radio simulator that plays the radio on a
pseudo-terminal, for trying the link without a radio.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVAIN_ONDERHOUDER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVAIN_WEBADRES}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from dpkg-shlibdeps; what it cannot see are the program's font, Qt's Dutch
# translations, Qt's platform plugins and Qt's SQLite and PostgreSQL drivers (the ledger, local
# or shared), which Qt loads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation, qt6-translations-l10n, qt6-qpa-plugins, libqt6sql6-sqlite, libqt6sql6-psql")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
