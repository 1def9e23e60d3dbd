# set(bench_<name>_LIBS <libraries>) for each bench/<name>.cpp
