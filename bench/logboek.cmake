# The ledger on SQLite: appending a row as a transfer does (median and 99th percentile), and
# korvain9-cli logboek --radio over 100,000 rows as a whole process, and the ledger window's
# filters over them.
if(TARGET korvain_logboek AND TARGET korvain9-cli)
  add_executable(bench_logboek ${CMAKE_CURRENT_LIST_DIR}/LogboekBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/cli/CliProces.cpp ${PROJECT_SOURCE_DIR}/tests/common/KindProces.cpp)
  target_include_directories(bench_logboek PRIVATE ${PROJECT_SOURCE_DIR}/tests/cli
    ${PROJECT_SOURCE_DIR}/tests/common)
  target_link_libraries(bench_logboek PRIVATE korvain_logboek korvain_dialogs Qt6::Sql
    benchmark::benchmark)
  target_compile_definitions(bench_logboek PRIVATE KORVAIN9_CLI="$<TARGET_FILE:korvain9-cli>")
  add_dependencies(bench_logboek korvain9-cli)
  set_target_properties(bench_logboek PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
