# Tests of the window "Algemene instellingen", driven through its real controls.
korvain_add_test(NAME algemeen_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AlgemeenTest.cpp
  LIBS korvain_dialogs Qt6::Test)
target_include_directories(algemeen_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
