# The menu entries "CSV exporteren...", "CSV importeren..." and their help, against the command
# line's csv-uit and csv-in.
korvain_add_test(NAME csv_menu_tests TOEPASSING
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CsvMenuTest.cpp
  LIBS korvain_app korvain_test_cli_proces Qt6::Test)
target_include_directories(csv_menu_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_compile_definitions(csv_menu_tests PRIVATE KORVAIN9_CLI="$<TARGET_FILE:korvain9-cli>"
  KORVAIN_HELP_BRONMAP="${PROJECT_SOURCE_DIR}/app")
add_dependencies(csv_menu_tests korvain9-cli)
