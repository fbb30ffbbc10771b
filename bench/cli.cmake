if(TARGET korvain9-cli)
  add_executable(bench_cli ${CMAKE_CURRENT_LIST_DIR}/CliBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/cli/CliProces.cpp)
  target_include_directories(bench_cli PRIVATE ${PROJECT_SOURCE_DIR}/tests/cli)
  target_link_libraries(bench_cli PRIVATE korvain_eeprom benchmark::benchmark)
  target_compile_definitions(bench_cli PRIVATE KORVAIN9_CLI="$<TARGET_FILE:korvain9-cli>")
  add_dependencies(bench_cli korvain9-cli)
  set_target_properties(bench_cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
