# The settings, batch, dial list and read/program windows in Dutch and, on request, in English.
korvain_add_test(NAME instellingen_engels_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/InstellingenEngelsTest.cpp
  LIBS korvain_programmeer korvain_dialogs korvain_taal Qt6::Test)
target_include_directories(instellingen_engels_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
