# poorten and dokter as whole processes, here and on a fake busy desktop; and what a trace costs
# a transfer.
if(TARGET korvain9-cli AND TARGET korvain_nep_systeem)
  korvain_proces_bench(NAME bench_poorten SOURCE PoortenBench.cpp LIBS korvain_nep_systeem)
endif()
if(TARGET korvain_overdracht AND TARGET korvain9-radiosim)
  add_executable(bench_spoor ${CMAKE_CURRENT_LIST_DIR}/SpoorBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/common/KindProces.cpp)
  target_include_directories(bench_spoor PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  target_link_libraries(bench_spoor PRIVATE korvain_overdracht Qt6::Test benchmark::benchmark)
  target_compile_definitions(bench_spoor PRIVATE
    KORVAIN9_RADIOSIM="$<TARGET_FILE:korvain9-radiosim>")
  add_dependencies(bench_spoor korvain9-radiosim)
  set_target_properties(bench_spoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
