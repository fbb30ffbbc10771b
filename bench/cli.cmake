if(TARGET korvain9-cli)
  add_executable(bench_cli ${CMAKE_CURRENT_LIST_DIR}/CliBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/cli/CliProces.cpp ${PROJECT_SOURCE_DIR}/tests/common/KindProces.cpp)
  target_include_directories(bench_cli PRIVATE ${PROJECT_SOURCE_DIR}/tests/cli
    ${PROJECT_SOURCE_DIR}/tests/common)
  target_link_libraries(bench_cli PRIVATE korvain_eeprom benchmark::benchmark)
  target_compile_definitions(bench_cli PRIVATE KORVAIN9_CLI="$<TARGET_FILE:korvain9-cli>")
  add_dependencies(bench_cli korvain9-cli)
  set_target_properties(bench_cli PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
# The radio commands against the radio simulator.
if(TARGET korvain9-cli AND TARGET korvain9-radiosim)
  add_executable(bench_cli_radio ${CMAKE_CURRENT_LIST_DIR}/CliRadioBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/cli/CliProces.cpp ${PROJECT_SOURCE_DIR}/tests/cli/RadioSim.cpp
    ${PROJECT_SOURCE_DIR}/tests/common/KindProces.cpp)
  target_include_directories(bench_cli_radio PRIVATE ${PROJECT_SOURCE_DIR}/tests/cli
    ${PROJECT_SOURCE_DIR}/tests/common)
  target_link_libraries(bench_cli_radio PRIVATE benchmark::benchmark)
  target_compile_definitions(bench_cli_radio PRIVATE KORVAIN9_CLI="$<TARGET_FILE:korvain9-cli>"
    KORVAIN9_RADIOSIM="$<TARGET_FILE:korvain9-radiosim>")
  add_dependencies(bench_cli_radio korvain9-cli korvain9-radiosim)
  set_target_properties(bench_cli_radio PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
