# The workshop's windows and the comparison's lines in English on request, in Dutch otherwise:
# a program of its own, since the catalogue it loads stays with the application to the end.
korvain_add_test(NAME werkplaats_engels_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WerkplaatsEngelsTest.cpp
  LIBS korvain_dialogs korvain_logboek_teststeun korvain_taal)
target_include_directories(werkplaats_engels_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
