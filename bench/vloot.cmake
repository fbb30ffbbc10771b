# korvain9-cli vloot against paced simulators: four radios against one.
if(TARGET korvain9-cli AND TARGET korvain9-radiosim)
  add_executable(bench_vloot ${CMAKE_CURRENT_LIST_DIR}/VlootBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/cli/CliProces.cpp ${PROJECT_SOURCE_DIR}/tests/cli/RadioSim.cpp
    ${PROJECT_SOURCE_DIR}/tests/common/KindProces.cpp)
  target_include_directories(bench_vloot PRIVATE ${PROJECT_SOURCE_DIR}/tests/cli
    ${PROJECT_SOURCE_DIR}/tests/common)
  target_link_libraries(bench_vloot PRIVATE benchmark::benchmark)
  target_compile_definitions(bench_vloot PRIVATE KORVAIN9_CLI="$<TARGET_FILE:korvain9-cli>"
    KORVAIN9_RADIOSIM="$<TARGET_FILE:korvain9-radiosim>")
  add_dependencies(bench_vloot korvain9-cli korvain9-radiosim)
  set_target_properties(bench_vloot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
