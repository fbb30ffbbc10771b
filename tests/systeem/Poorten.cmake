# The port inventory and the checks against fake system trees.
add_library(korvain_nep_systeem STATIC ${CMAKE_CURRENT_LIST_DIR}/NepSysteem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NepSysteem.h)
target_include_directories(korvain_nep_systeem PUBLIC ${CMAKE_CURRENT_LIST_DIR})

korvain_add_test(NAME poorten_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UsbIdentiteitTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DokterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PoortInventarisTest.cpp
  LIBS korvain_poorten korvain_nep_systeem korvain_serieel)

# The same texts in English when asked for, and what stays Dutch whatever the language.
korvain_add_test(NAME poorten_taal_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PoortTaalTest.cpp
  LIBS korvain_dokter_tekst korvain_nep_systeem korvain_taal)
