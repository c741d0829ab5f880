# discover_qt_tests(TARGET NAME): a Qt Test program as one ctest entry for each of its test functions, NAME.function,
# so that ctest lists behaviours and runs them side by side. The functions are asked of the program itself when ctest
# starts and the program is newer than the list, so that a function added to it needs no change here.
set(qt_test_functions_script ${CMAKE_CURRENT_LIST_DIR}/qt_test_functions.cmake)
# Qt makes a runtime folder in the temporary folder, and leaves it there, where the environment names none, and keeps
# what it compiles of the QML in the home folder's cache; the tests are given both in the build.
set(qt_test_runtime ${PROJECT_BINARY_DIR}/runtime)
file(MAKE_DIRECTORY ${qt_test_runtime})
file(CHMOD ${qt_test_runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(qt_test_cache ${PROJECT_BINARY_DIR}/cache)

function(discover_qt_tests target name)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(program $<TARGET_FILE:${target}>)
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT "\
if(EXISTS [==[${program}]==])
  if(NOT EXISTS [==[${base}_tests.cmake]==] OR
     NOT [==[${base}_tests.cmake]==] IS_NEWER_THAN [==[${program}]==] OR
     NOT [==[${base}_tests.cmake]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    set(program [==[${program}]==])
    set(name [==[${name}]==])
    set(folder [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    set(list [==[${base}_tests.cmake]==])
    set(runtime [==[${qt_test_runtime}]==])
    set(cache [==[${qt_test_cache}]==])
    include([==[${qt_test_functions_script}]==])
  endif()
  include([==[${base}_tests.cmake]==])
else()
  add_test([==[${name}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
