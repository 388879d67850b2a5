# tvdesk_add_gtest(NAME SOURCES src... [LIBS lib...] [BINARIES MACRO=target...]
#                  [ENVIRONMENT VAR=value...] [TIMEOUT s]
#                  [ALSO_AS NAME2 ALSO_ENVIRONMENT VAR=value...])
# Native tests are discovered case by case; a Win32 test executable runs whole
# under Wine (CTest prefixes the cross-compiling emulator), one Wine process
# per executable. Each BINARIES entry hands the test the path of a built
# target as the text macro MACRO and builds that target first. The shared
# test helpers of tests/common are on the include path. ALSO_AS runs the same
# program a second time as test NAME2 under ALSO_ENVIRONMENT (say, under
# another code page).
function(tvdesk_add_gtest name)
  cmake_parse_arguments(ARG "" "TIMEOUT;ALSO_AS" "SOURCES;LIBS;BINARIES;ENVIRONMENT;ALSO_ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
  foreach(binary IN LISTS ARG_BINARIES)
    string(REPLACE "=" ";" parts "${binary}")
    list(GET parts 0 macro)
    list(GET parts 1 target)
    target_compile_definitions(${name} PRIVATE ${macro}="$<TARGET_FILE:${target}>")
    add_dependencies(${name} ${target})
  endforeach()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(WIN32)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_ENVIRONMENT)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    if(ARG_ALSO_AS)
      add_test(NAME ${ARG_ALSO_AS} COMMAND ${name})
      set_tests_properties(${ARG_ALSO_AS} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
      if(ARG_ALSO_ENVIRONMENT)
        set_tests_properties(${ARG_ALSO_AS} PROPERTIES ENVIRONMENT "${ARG_ALSO_ENVIRONMENT}")
      endif()
    endif()
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${ARG_ENVIRONMENT}")
    if(ARG_ALSO_AS)
      gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_SUFFIX ".${ARG_ALSO_AS}"
        PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${ARG_ALSO_ENVIRONMENT}")
    endif()
  endif()
endfunction()
