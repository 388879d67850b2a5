# cmake -DBUILD_DIR=... -DTARGET=... -DHEADER=... -DEXPECT=refused|compiles -P build_probe.cmake
# Builds one probe of the installer's layers and checks how it ends: an
# include upward must fail for want of the header itself, not for any other
# reason; an include downward must compile.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "refused")
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET}: ${HEADER} was reachable from a lower layer")
  endif()
  string(FIND "${output}" "${HEADER}: No such file or directory" missing)
  if(missing EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed for another reason than the missing ${HEADER}:\n${output}")
  endif()
else()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET}: ${HEADER} did not compile from a layer above:\n${output}")
  endif()
endif()
