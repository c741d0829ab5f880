# Run by ctest through discover_qt_tests: writes to LIST one test for each function that PROGRAM names with
# -functions, run from FOLDER as `PROGRAM function`, which runs initTestCase and cleanupTestCase around it as well,
# with RUNTIME as its runtime folder and CACHE as its cache.
execute_process(COMMAND env XDG_RUNTIME_DIR=${runtime} XDG_CACHE_HOME=${cache} ${program} -functions
  WORKING_DIRECTORY ${folder} TIMEOUT 60
  OUTPUT_VARIABLE said ERROR_VARIABLE complaint RESULT_VARIABLE result)
string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${said}")
if(NOT result EQUAL 0 OR NOT functions)
  message(FATAL_ERROR "${program} -functions named no test functions (${result}):\n${said}${complaint}")
endif()
set(tests "")
foreach(function IN LISTS functions)
  string(REGEX REPLACE "^\n|\\(\\)$" "" function "${function}")
  string(APPEND tests "add_test([==[${name}.${function}]==] [==[${program}]==] ${function})\n"
    "set_tests_properties([==[${name}.${function}]==] PROPERTIES WORKING_DIRECTORY [==[${folder}]==]\n"
    "  ENVIRONMENT [==[XDG_RUNTIME_DIR=${runtime};XDG_CACHE_HOME=${cache}]==])\n")
endforeach()
file(WRITE ${list} "${tests}")
