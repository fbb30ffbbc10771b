# korvain9-cli vloot against paced simulators: four radios against one.
if(TARGET korvain9-cli AND TARGET korvain9-radiosim)
  korvain_proces_bench(NAME bench_vloot SOURCE VlootBench.cpp RADIOSIM)
endif()
