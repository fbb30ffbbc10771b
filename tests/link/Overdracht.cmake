# The transfer engine on its own, under a Qt Core event loop, with the test playing the radio.
korvain_add_test(NAME overdracht_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OverdrachtTest.cpp ${CMAKE_CURRENT_LIST_DIR}/LijnVoortgangTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OverdrachtTekstTest.cpp
  LIBS korvain_overdracht korvain_pty_test_support
  TIMEOUT 120 LABELS link LANG)
