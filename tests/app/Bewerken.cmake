# The grid's selection and the record commands of the menu "Bewerken", driven through the
# grid, the menu and their shortcuts.
korvain_add_test(NAME grid_bewerken_tests TOEPASSING
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GridSelectieTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RecordMenuTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KlembordTest.cpp ${CMAKE_CURRENT_LIST_DIR}/VullenZoekenTest.cpp
  LIBS korvain_app Qt6::Test)
target_include_directories(grid_bewerken_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
