# The help: the help calls the windows make, the viewer that stands in for the platform's help
# viewer, and the help file itself, which the build puts next to the programs and installs.
include(GNUInstallDirs)

add_library(korvain_help STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Help.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpBestand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpViewer.cpp)
target_include_directories(korvain_help PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_help PUBLIC korvain_taal Qt6::Widgets)
# The installed data folder as seen from the installed program, so that an installed tree
# finds its help file wherever it was put.
file(RELATIVE_PATH KORVAIN_HELP_DATAMAP_RELATIEF
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/korvain9)
target_compile_definitions(korvain_help PRIVATE
  KORVAIN_HELP_DATAMAP_RELATIEF="${KORVAIN_HELP_DATAMAP_RELATIEF}")

set(KORVAIN_HELP_BESTAND ${CMAKE_CURRENT_LIST_DIR}/EepromKorvain9.hlp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/bin/EepromKorvain9.hlp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/bin
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KORVAIN_HELP_BESTAND} ${CMAKE_BINARY_DIR}/bin/
  DEPENDS ${KORVAIN_HELP_BESTAND}
  COMMENT "Helpbestand naast de programma's zetten")
add_custom_target(korvain_helpbestand ALL DEPENDS ${CMAKE_BINARY_DIR}/bin/EepromKorvain9.hlp)
add_dependencies(korvain_help korvain_helpbestand)
install(FILES ${KORVAIN_HELP_BESTAND} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvain9)
