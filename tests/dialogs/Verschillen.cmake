# Widget tests of the window "Verschillen".
korvain_add_test(NAME verschillen_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VerschillenTest.cpp
  LIBS korvain_dialogs korvain_test_pasvorm Qt6::Test)
target_include_directories(verschillen_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_compile_definitions(verschillen_tests PRIVATE
  KORVAIN_HELP_BRONMAP="${PROJECT_SOURCE_DIR}/app")
