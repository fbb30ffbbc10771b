# Widget tests of the transmitter, receiver and short dial list windows.
korvain_add_test(NAME instellingen_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/InstellingenTest.cpp
  LIBS korvain_dialogs Qt6::Test)
target_include_directories(instellingen_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_compile_definitions(instellingen_tests PRIVATE
  KORVAIN_HELP_BRONMAP="${PROJECT_SOURCE_DIR}/app")
